#!/usr/bin/env python3
"""Draws the tab menu's themes, resources/tabmenu/<Theme>/: for each theme a
4-pixel left door "<Theme>left.gif" and a wide body "<Theme>right.gif",
each three bands of equal height stacked (normal tab, tab under the mouse,
current page's tab), and the theme's "themedata.ini" (its font, text and
border colours and text styles). Run from the source root; it needs only the
standard library, so it writes the GIF pictures (LZW and all) itself."""
import os
import struct
import sys

BAND = 30          # height of one band
LEFT_WIDTH = 4     # the door; the published tab starts its text 4 pixels in
RIGHT_WIDTH = 400  # the body, whose right end shows behind each caption
RADIUS = 4         # the tabs' top corners

# name: (border, [(top, bottom) of normal, hover, current], ini values)
THEMES = {
    'Blue': ((40, 90, 150), [((120, 170, 225), (60, 115, 185)), ((150, 195, 240), (80, 140, 210)),
                             ((255, 255, 255), (225, 236, 248))],
             {'TextColor': '#FFFFFF', 'HoverTextColor': '#FFFFFF', 'ActiveTextColor': '#1F4E79',
              'BorderColor': '#285A96', 'HoverUnderline': '0', 'ActiveBold': '1'}),
    'Graphite': ((70, 70, 76), [((150, 150, 158), (95, 95, 104)), ((175, 175, 184), (120, 120, 130)),
                                ((250, 250, 250), (228, 228, 232))],
                 {'TextColor': '#FFFFFF', 'HoverTextColor': '#FFFFFF', 'ActiveTextColor': '#333333',
                  'BorderColor': '#46464C', 'HoverUnderline': '1'}),
    'Green': ((45, 110, 50), [((140, 200, 120), (70, 145, 70)), ((165, 220, 140), (95, 170, 90)),
                              ((255, 255, 255), (230, 245, 228))],
              {'TextColor': '#FFFFFF', 'HoverTextColor': '#FFFFFF', 'ActiveTextColor': '#2D6E32',
               'BorderColor': '#2D6E32', 'HoverBold': '1'}),
    'Orange': ((170, 85, 20), [((250, 185, 110), (225, 120, 40)), ((255, 205, 140), (240, 145, 60)),
                               ((255, 255, 255), (252, 238, 224))],
               {'TextColor': '#FFFFFF', 'HoverTextColor': '#FFFFFF', 'ActiveTextColor': '#AA5514',
                'BorderColor': '#AA5514', 'HoverItalic': '0'}),
}

TRANSPARENT = None


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def corner_out(dx, dy):
    """Whether the pixel (dx, dy) from a corner's outer edges lies outside
    the rounded corner."""
    cx = cy = RADIUS - 0.5
    return dx < RADIUS and dy < RADIUS and (dx - cx) ** 2 + (dy - cy) ** 2 > (RADIUS - 0.5) ** 2 + 0.5


def corner_edge(dx, dy):
    cx = cy = RADIUS - 0.5
    d = (dx - cx) ** 2 + (dy - cy) ** 2
    return dx < RADIUS and dy < RADIUS and (RADIUS - 1.5) ** 2 <= d <= (RADIUS - 0.5) ** 2 + 0.5


def band_pixel(x, y, width, border, fill, left):
    """The pixel (x, y) of one band of width pixels; left: the door, whose
    rounded corner is on the left, else the body, rounded on the right."""
    dx = x if left else width - 1 - x
    if corner_out(dx, y):
        return TRANSPARENT
    if y == 0 or dx == 0 or corner_edge(dx, y):
        return border
    top, bottom = fill
    return mix(top, bottom, y / (BAND - 1))


def picture(width, border, fills, left):
    rows = []
    for band in range(3):
        for y in range(BAND):
            rows.append([band_pixel(x, y, width, border, fills[band], left) for x in range(width)])
    return rows


def lzw(indices):
    """The image data of 8-bit indices: literal codes of 9 bits only, with
    a clear code before the table would need wider codes."""
    clear, end = 256, 257
    codes = [clear]
    run = 0
    for index in indices:
        if run == 250:
            codes.append(clear)
            run = 0
        codes.append(index)
        run += 1
    codes.append(end)
    data = bytearray()
    bits = value = 0
    for code in codes:
        value |= code << bits
        bits += 9
        while bits >= 8:
            data.append(value & 0xFF)
            value >>= 8
            bits -= 8
    if bits:
        data.append(value & 0xFF)
    blocks = bytearray([8])
    for start in range(0, len(data), 255):
        chunk = data[start:start + 255]
        blocks.append(len(chunk))
        blocks += chunk
    blocks.append(0)
    return bytes(blocks)


def gif(rows):
    height, width = len(rows), len(rows[0])
    colours = []
    for row in rows:
        for pixel in row:
            if pixel is not TRANSPARENT and pixel not in colours:
                colours.append(pixel)
    if len(colours) > 255:
        raise SystemExit('too many colours')
    transparent = len(colours)
    palette = colours + [(255, 0, 255)] + [(0, 0, 0)] * (256 - len(colours) - 1)
    lookup = {c: i for i, c in enumerate(colours)}
    indices = [transparent if p is TRANSPARENT else lookup[p] for row in rows for p in row]
    out = bytearray(b'GIF89a')
    out += struct.pack('<HHBBB', width, height, 0xF7, transparent, 0)
    for colour in palette:
        out += bytes(colour)
    out += bytes([0x21, 0xF9, 4, 0x01, 0, 0, transparent, 0])
    out += bytes([0x2C]) + struct.pack('<HHHHB', 0, 0, width, height, 0)
    out += lzw(indices)
    out += b'\x3B'
    return bytes(out)


def ini(values):
    lines = ['[Style]', 'Font=Arial', 'FontSize=10']
    keys = ['BorderColor', 'TextColor', 'Bold', 'Italic', 'Underline', 'HoverTextColor', 'HoverBold', 'HoverItalic',
            'HoverUnderline', 'ActiveTextColor', 'ActiveBold', 'ActiveItalic', 'ActiveUnderline']
    defaults = {'Bold': '0', 'Italic': '0', 'Underline': '0', 'HoverBold': '0', 'HoverItalic': '0',
                'HoverUnderline': '0'}
    for key in keys:
        value = values.get(key, defaults.get(key))
        if value is not None:
            lines.append('%s=%s' % (key, value))
    return '\n'.join(lines) + '\n'


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else 'resources/tabmenu'
    for name, (border, fills, values) in THEMES.items():
        folder = os.path.join(root, name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + 'left.gif'), 'wb') as f:
            f.write(gif(picture(LEFT_WIDTH, border, fills, True)))
        with open(os.path.join(folder, name + 'right.gif'), 'wb') as f:
            f.write(gif(picture(RIGHT_WIDTH, border, fills, False)))
        with open(os.path.join(folder, 'themedata.ini'), 'w', newline='\n') as f:
            f.write(ini(values))


if __name__ == '__main__':
    main()
