#!/usr/bin/env python3
"""Builds extension packages (".xmz") for the tests.

A package is a zip archive whose entry names are written reversed and whose
bytes are then stored in reverse order. It holds a manifest (".xml"), the
extension definition (".xmx") and a toolbox icon (".bmp", any picture).

    make-extension-package.py OUT.xmz [--fixture NAME] [--definition FILE]
                              [--title T] [--version V] [--no-definition]

--fixture full (the default) writes a definition with every code section
(some Base64, some plain text), every property type, files in nested
folders (raw, processed and named by a property) and the three collections
with their templates. --definition takes a definition file as it is.
"""
import argparse
import base64
import io
import struct
import sys
import zipfile
import zlib


def b64(text):
    return base64.b64encode(text.encode("utf-8")).decode("ascii")


def attr(text):
    return (text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;").replace(">", "&gt;"))


def png(width, height, rgb):
    """A one-colour PNG, written without any imaging library."""
    raw = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


GALLERY_TEMPLATE = ('<xsl:stylesheet><xsl:template match="/"><ul class="gallery">'
                    '<xsl:for-each select="GALLERY/IMAGE"><li>'
                    '<img src="{FILENAME}" alt="{TITLE}" width="{WIDTH}" height="{HEIGHT}"/>'
                    '</li></xsl:for-each></ul></xsl:template></xsl:stylesheet>')
DATASET_TEMPLATE = ('<xsl:stylesheet><xsl:template match="/"><ol class="records">'
                    '<xsl:for-each select="DATASET/ITEM"><li data-position="{NAME}">'
                    '<a href="{LINK}"><xsl:value-of select="NAME"/></a>'
                    '<xsl:if test="PHOTO"><img src="{PHOTO}" alt="{NAME}"/></xsl:if>'
                    '</li></xsl:for-each></ol></xsl:template></xsl:stylesheet>')
MENU_TEMPLATE = ('<xsl:stylesheet><xsl:template match="/"><ul class="menu">'
                 '<xsl:apply-templates select="MENU/ITEM"/></ul></xsl:template>'
                 '<xsl:template match="ITEM"><li><a href="{URL}" title="{ALT}"><xsl:value-of select="TITLE"/></a>'
                 '<xsl:if test="ITEM"><ul><xsl:apply-templates select="ITEM"/></ul></xsl:if></li></xsl:template>'
                 '</xsl:stylesheet>')


def full_definition():
    body = ('<div id="$ID$" class="addon-demo" style="width:$WIDTH$px;height:$HEIGHT$px;color:$COLOR$;'
            'font-family:$FACE$;font-size:$SIZEpx">'
            '<p class="$ALIGN$" data-flag="$FLAG$" data-count="$COUNT$">$TEXT$</p>'
            '<img src="$LOGO$" alt="logo" width="16" height="16">'
            '<a href="$LINK$">link</a>$GALLERY$$DATASET$$MENU$</div>')
    render = '<div class="addon-demo-design">$TEXT$ (design)</div>'
    head = ('<link href="addon-demo/demo.css" rel="stylesheet">\n'
            '<style>#$ID$ .wide{width:$CALC$($WIDTH$-20)px;}</style>')
    script = "$('#$ID$').addClass('ready').attr('data-size', '$SIZE');"
    begin = '<div id="$ID$_begin" class="addon-begin" hidden></div>'
    end = '<div id="$ID$_end" class="addon-end" hidden></div>'
    css = "/* $TEXT$ */\n.addon-demo p.center { text-align: center; }\n/* café */\n"
    readme = "Made for $TEXT$.\n"
    props = []

    def prop(name, variable, type_, value="", **extra):
        extras = "".join(' %s="%s"' % (k, attr(v)) for k, v in extra.items())
        props.append('<PROPERTY name="%s" description="%s help" variable="%s" type="%d" value="%s"%s/>' %
                     (attr(name), attr(name), attr(variable), type_, attr(value), extras))

    prop("Flag", "$FLAG$", 0, "true")
    prop("Colour", "$COLOR$", 1, "#336699")
    prop("Text", "$TEXT$", 2, "Hello & welcome", edittype="1")
    prop("Logo", "$LOGO$", 3, "", publishtofolder="addon-demo/pictures")
    prop("Face", "$FACE$", 4, "Arial")
    prop("Size", "$SIZE", 5, "10")
    prop("Align", "$ALIGN$", 7, "Middle", options="Left~left|Middle~center|Right~right")
    prop("Link", "$LINK$", 8, "https://example.com/")
    prop("Count", "$COUNT$", 10, "3", min="0", max="10")
    prop("Hidden", "$HIDDEN$", 11, "kept")
    general = "".join(props)
    props.clear()
    prop("Pictures", "$GALLERY$", 6, "", gallerytemplate=b64(GALLERY_TEMPLATE))
    data_fields = ('<ITEM propertyname="Name" description="Name help" elementname="NAME" type="2" value="New"/>'
                   '<ITEM propertyname="Link" elementname="LINK" type="8" value="#"/>'
                   '<ITEM propertyname="Photo" elementname="PHOTO" type="3" value="" publishtoimages="1"/>'
                   '<ITEM propertyname="Shown" elementname="SHOWN" type="0" value="true"/>'
                   '<ITEM propertyname="Tint" elementname="TINT" type="1" value="#FF0000" colortype="2"/>'
                   '<ITEM propertyname="Kind" elementname="KIND" type="7" value="a" options="Alpha~a|Beta~b"/>'
                   '<ITEM propertyname="Rank" elementname="RANK" type="10" value="1" min="0" max="5"/>')
    props.append('<PROPERTY name="Records" description="Records help" variable="$DATASET$" type="9" value="" '
                 'gallerytemplate="%s">%s</PROPERTY>' % (b64(DATASET_TEMPLATE), data_fields))
    prop("Menu", "$MENU$", 12, "", menutype="1", gallerytemplate=b64(MENU_TEMPLATE))
    prop("Flat menu", "$FLAT$", 12, "", menutype="0", gallerytemplate=b64(MENU_TEMPLATE))
    collections = "".join(props)
    preview = base64.b64encode(png(24, 24, (51, 102, 153))).decode("ascii")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<extension minwidth="40" minheight="30" usediv="1" rendermethod="0" text="Demo add-on" '
            'title="Demo" developer="Brisel tests" website="https://example.com/demo">\n'
            '<IMAGE>%s</IMAGE>\n'
            '<HTML_BODY>%s</HTML_BODY>\n<HTML_RENDER>%s</HTML_RENDER>\n'
            '<HTML_HEAD>%s</HTML_HEAD>\n<HTML_TAIL></HTML_TAIL>\n'
            '<SCRIPT_DOCREADY>%s</SCRIPT_DOCREADY>\n'
            '<BEGIN_OF_BODY>%s</BEGIN_OF_BODY>\n<END_OF_BODY>%s</END_OF_BODY>\n'
            '<JQUERY><MODULE>jquery-1.9.1.min.js</MODULE><MODULE>jquery.effects.core.min.js</MODULE><MODULE>jquery.effects.fade.min.js</MODULE></JQUERY>\n'
            '<FILES><FOLDER name="addon-demo"><FILE filename="demo.css" process_file="1">%s</FILE>'
            '<FOLDER name="notes"><FILE filename="readme.txt" process_file="1">%s</FILE>'
            '<FILE filename="raw.bin">%s</FILE></FOLDER></FOLDER>'
            '<FOLDER name="../escape"><FILE filename="evil.txt">%s</FILE></FOLDER>'
            '<FILE filename="$LOGO$">%s</FILE></FILES>\n'
            '<PROPERTIES><CATEGORY name="Settings">%s</CATEGORY><CATEGORY name="Collections">%s</CATEGORY>'
            '</PROPERTIES>\n</extension>\n' %
            (preview, b64(body), attr(render), b64(head), b64(script), attr(begin), b64(end), b64(css),
             b64(readme), base64.b64encode(bytes(range(256))).decode("ascii"), b64("no"),
             base64.b64encode(png(4, 4, (200, 0, 0))).decode("ascii"), general, collections))


def stored(entries):
    memory = io.BytesIO()
    with zipfile.ZipFile(memory, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, data in entries:
            archive.writestr(name[::-1], data)
    return memory.getvalue()[::-1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--fixture", default="full")
    parser.add_argument("--definition")
    parser.add_argument("--title", default="Demo add-on")
    parser.add_argument("--version", default="1.0")
    parser.add_argument("--no-definition", action="store_true")
    args = parser.parse_args()
    if args.definition:
        with open(args.definition, "rb") as f:
            definition = f.read()
    elif args.fixture == "full":
        definition = full_definition().encode("utf-8")
    elif args.fixture == "empty":
        definition = b"<extension/>"
    else:
        sys.exit("unknown fixture " + args.fixture)
    manifest = ('<?xml version="1.0"?><extension title="%s" description="A package for tests" version="%s"/>' %
                (attr(args.title), attr(args.version))).encode("utf-8")
    entries = [("demo.xml", manifest), ("demo.bmp", png(16, 16, (0, 120, 200)))]
    if not args.no_definition:
        entries.append(("demo.xmx", definition))
    with open(args.out, "wb") as f:
        f.write(stored(entries))


if __name__ == "__main__":
    main()
