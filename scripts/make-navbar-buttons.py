#!/usr/bin/env python3
"""Draws the shipped navigation bar button images, resources/navbar/*.gif:
100 x 30 buttons with rounded corners (transparent outside), a vertical
gradient and a one-pixel outline. button01.gif is the default image of new
bars, button02.gif its hover partner. Run from the source root; it needs only
the standard library (GIF with an uncompressed LZW stream)."""
import struct
import sys

WIDTH, HEIGHT, RADIUS = 100, 30, 4

BUTTONS = {
    # name: (top colour, bottom colour, outline)
    "button01.gif": ((250, 250, 252), (214, 216, 222), (150, 152, 160)),
    "button02.gif": ((232, 242, 252), (176, 204, 236), (96, 132, 180)),
    "button03.gif": ((92, 96, 104), (44, 46, 52), (24, 24, 28)),
    "button04.gif": ((255, 236, 200), (240, 180, 96), (176, 120, 48)),
}


def inside(x, y):
    """Whether pixel (x, y) lies inside the rounded rectangle."""
    for cx, cy in ((RADIUS, RADIUS), (WIDTH - 1 - RADIUS, RADIUS), (RADIUS, HEIGHT - 1 - RADIUS),
                   (WIDTH - 1 - RADIUS, HEIGHT - 1 - RADIUS)):
        if (x < RADIUS and cx == RADIUS or x > WIDTH - 1 - RADIUS and cx != RADIUS) and \
           (y < RADIUS and cy == RADIUS or y > HEIGHT - 1 - RADIUS and cy != RADIUS):
            return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS * RADIUS + 1
    return True


def on_edge(x, y):
    return inside(x, y) and not all(inside(x + dx, y + dy) and 0 <= x + dx < WIDTH and 0 <= y + dy < HEIGHT
                                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))


def pixels(top, bottom, outline):
    rows = []
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        fill = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        row = []
        for x in range(WIDTH):
            if not inside(x, y):
                row.append(None)
            elif on_edge(x, y):
                row.append(outline)
            else:
                row.append(fill)
        rows.append(row)
    return rows


def lzw_uncompressed(indices, min_code_size=8):
    """An LZW stream that the table never outgrows: a clear code every 250
    literals keeps every code at min_code_size + 1 bits."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    codes = []
    for i, index in enumerate(indices):
        if i % 250 == 0:
            codes.append(clear)
        codes.append(index)
    codes.append(end)
    out, acc, bits = bytearray(), 0, 0
    for code in codes:
        acc |= code << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif(rows):
    palette = [(255, 255, 255)]  # index 0: transparent
    lookup = {}
    indices = []
    for row in rows:
        for colour in row:
            if colour is None:
                indices.append(0)
                continue
            if colour not in lookup:
                lookup[colour] = len(palette)
                palette.append(colour)
            indices.append(lookup[colour])
    if len(palette) > 256:
        sys.exit("too many colours")
    palette += [(0, 0, 0)] * (256 - len(palette))
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF7, 0, 0)
    for colour in palette:
        data += bytes(colour)
    # Graphic control extension: index 0 is transparent.
    data += bytes([0x21, 0xF9, 4, 0x01, 0, 0, 0, 0])
    data += b"," + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
    stream = lzw_uncompressed(indices)
    data.append(8)
    for start in range(0, len(stream), 255):
        block = stream[start:start + 255]
        data.append(len(block))
        data += block
    data += bytes([0, 0x3B])
    return bytes(data)


def main():
    for name, (top, bottom, outline) in BUTTONS.items():
        with open("resources/navbar/" + name, "wb") as out:
            out.write(gif(pixels(top, bottom, outline)))


if __name__ == "__main__":
    main()
