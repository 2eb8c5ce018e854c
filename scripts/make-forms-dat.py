#!/usr/bin/python3
"""Writes resources/forms.dat, the form wizard's template library, with a
preview picture of each template drawn as the wizard lays the form out
(labels in a left column, controls to the right, rows 5 px apart).

    make-forms-dat.py OUTPUT
"""
import base64
import struct
import sys
import zlib

PROCESSOR = '&lt;?php echo basename(__FILE__); ?&gt;'

TEMPLATES = [
    {'title': 'Contact Form', 'name': 'contact', 'controls': [
        ('EDITBOX', 'Name:', 'name', ''),
        ('EDITBOX', 'Email:', 'email', ''),
        ('EDITBOX', 'Subject:', 'subject', ''),
        ('TEXTAREA', 'Message:', 'message', ''),
        ('SUBMITBUTTON', '', 'send', 'Send'),
        ('RESETBUTTON', '', 'reset', 'Reset'),
    ]},
    {'title': 'Feedback Form', 'name': 'feedback', 'controls': [
        ('EDITBOX', 'Name:', 'name', ''),
        ('EDITBOX', 'Email:', 'email', ''),
        ('LABEL', 'How did you like our site?', '', ''),
        ('RADIOBUTTON', 'Excellent', 'rating', 'excellent', 'true'),
        ('RADIOBUTTON', 'Good', 'rating', 'good'),
        ('RADIOBUTTON', 'Fair', 'rating', 'fair'),
        ('COMBOBOX', 'Found us by:', 'found', '', '',
         [('Search engine', 'search', 'true'), ('A friend', 'friend', ''), ('An advertisement', 'advert', ''),
          ('Other', 'other', '')]),
        ('TEXTAREA', 'Comments:', 'comments', ''),
        ('CHECKBOX', 'Keep me informed', 'informed', 'yes'),
        ('HIDDEN', '', 'form_type', 'feedback'),
        ('SUBMITBUTTON', '', 'send', 'Send Feedback'),
    ]},
    {'title': 'Order Form', 'name': 'order', 'controls': [
        ('EDITBOX', 'Name:', 'name', ''),
        ('EDITBOX', 'Company:', 'company', ''),
        ('EDITBOX', 'Address:', 'address', ''),
        ('EDITBOX', 'City:', 'city', ''),
        ('EDITBOX', 'Postal code:', 'postal_code', ''),
        ('COMBOBOX', 'Country:', 'country', '', '', [('Please select', 'none', 'true'), 'COUNTRIES']),
        ('EDITBOX', 'Email:', 'email', ''),
        ('EDITBOX', 'Phone:', 'phone', ''),
        ('COMBOBOX', 'Product:', 'product', '', '',
         [('Basic package', 'basic', 'true'), ('Standard package', 'standard', ''),
          ('Premium package', 'premium', '')]),
        ('EDITBOX', 'Quantity:', 'quantity', '1'),
        ('TEXTAREA', 'Notes:', 'notes', ''),
        ('HIDDEN', '', 'form_type', 'order'),
        ('SUBMITBUTTON', '', 'order', 'Order'),
        ('RESETBUTTON', '', 'reset', 'Reset'),
    ]},
    {'title': 'Newsletter Sign-up', 'name': 'newsletter', 'controls': [
        ('EDITBOX', 'Name:', 'name', ''),
        ('EDITBOX', 'Email:', 'email', ''),
        ('CHECKBOX', 'Mails in HTML', 'html_mail', 'yes', 'true'),
        ('SUBMITBUTTON', '', 'subscribe', 'Subscribe'),
    ]},
]

SIZES = {'CHECKBOX': (20, 20), 'RADIOBUTTON': (20, 20), 'COMBOBOX': (200, 25), 'EDITBOX': (200, 25),
         'FILEUPLOAD': (200, 25), 'SUBMITBUTTON': (96, 25), 'RESETBUTTON': (96, 25), 'TEXTAREA': (200, 100)}


def png(width, height, pixels):
    raw = b''.join(b'\x00' + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def preview(template):
    """The form as the wizard lays it out, text drawn as grey bars."""
    char, th = 7, 20
    controls = template['controls']
    cw = max([len(c[1]) * char for c in controls if c[0] not in ('LABEL', 'HIDDEN')] + [0])
    lw = max([len(c[1]) * char for c in controls if c[0] == 'LABEL'] + [20])
    boxes, y, width, height = [], 15, 100, 50
    for control in controls:
        kind, label = control[0], control[1]
        if kind == 'HIDDEN':
            continue
        if label:
            boxes.append(('text', 10, y + 6, len(label) * char, 8))
        if kind == 'LABEL':
            y += th + 5
            width = max(width, lw + 25)
            continue
        w, h = SIZES[kind]
        left = cw + 25
        boxes.append((kind, left, y, w, h))
        width = max(width, left + w + 20)
        height = max(height, y + h + 20)
        y += h + 5
    pixels = bytearray(b'\xff' * (width * height * 3))

    def fill(x0, y0, w, h, colour):
        for yy in range(max(0, y0), min(height, y0 + h)):
            for xx in range(max(0, x0), min(width, x0 + w)):
                pixels[(yy * width + xx) * 3:(yy * width + xx) * 3 + 3] = bytes(colour)

    def frame(x0, y0, w, h, colour):
        fill(x0, y0, w, 1, colour)
        fill(x0, y0 + h - 1, w, 1, colour)
        fill(x0, y0, 1, h, colour)
        fill(x0 + w - 1, y0, 1, h, colour)

    frame(0, 0, width, height, (160, 160, 160))
    for kind, x0, y0, w, h in boxes:
        if kind == 'text':
            fill(x0, y0, w, h, (90, 90, 90))
        elif kind in ('SUBMITBUTTON', 'RESETBUTTON'):
            fill(x0, y0, w, h, (225, 225, 225))
            frame(x0, y0, w, h, (166, 166, 166))
            fill(x0 + 20, y0 + 9, w - 40, 7, (40, 40, 40))
        else:
            frame(x0, y0, w, h, (128, 128, 128))
            if kind == 'COMBOBOX':
                fill(x0 + w - 18, y0 + 1, 17, h - 2, (225, 225, 225))
    return png(width, height, pixels)


def wrap(text, width=76):
    return '\n'.join(text[i:i + width] for i in range(0, len(text), width))


def attribute(name, value):
    return ' %s="%s"' % (name, value.replace('&', '&amp;').replace('"', '&quot;').replace('<', '&lt;')
                         .replace('>', '&gt;'))


def main():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<FORM_TEMPLATES>']
    for template in TEMPLATES:
        lines.append('\t<FORM_TEMPLATE title="%s" name="%s" action="%s" encodingtype="multipart/form-data" '
                     'method="POST">' % (template['title'], template['name'], PROCESSOR))
        lines.append('\t\t<FORM_PREVIEW>')
        lines.append(wrap(base64.b64encode(preview(template)).decode('ascii')))
        lines.append('\t\t</FORM_PREVIEW>')
        for control in template['controls']:
            kind, label, name, value = control[:4]
            selected = control[4] if len(control) > 4 else ''
            tag = '\t\t<FORM_CONTROL' + attribute('type', kind) + attribute('label', label) + \
                attribute('name', name) + attribute('value', value)
            if selected:
                tag += attribute('selected', selected)
            options = control[5] if len(control) > 5 else None
            if not options:
                lines.append(tag + ' />')
                continue
            lines.append(tag + '>')
            for option in options:
                if option == 'COUNTRIES':
                    lines.append('\t\t\t<SELECT_COUNTRY />')
                else:
                    extra = attribute('selected', option[2]) if option[2] else ''
                    lines.append('\t\t\t<SELECT_OPTION' + attribute('name', option[0]) +
                                 attribute('value', option[1]) + extra + ' />')
            lines.append('\t\t</FORM_CONTROL>')
        lines.append('\t</FORM_TEMPLATE>')
    lines.append('</FORM_TEMPLATES>')
    with open(sys.argv[1], 'w', encoding='utf-8', newline='\r\n') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
