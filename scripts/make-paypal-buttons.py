#!/usr/bin/env python3
"""Draws the payment buttons' pictures, resources/paypal/*.gif: a rounded
amber button with a dark outline and its caption in capitals (a 5 x 7 pixel
font drawn at twice its size). Our own drawing: the payment service's
artwork is never used. Run from the source root; it needs only the standard
library (the GIF writer sends uncompressed LZW codes, which every reader
takes)."""
import os
import struct
import sys

GLYPHS = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    ' ': ["000", "000", "000", "000", "000", "000", "000"],
}

BUTTONS = [
    ("buynow10.gif", "BUY NOW"),
    ("addtocart.gif", "ADD TO CART"),
    ("viewcart.gif", "VIEW CART"),
    ("subscribe.gif", "SUBSCRIBE"),
    ("donate.gif", "DONATE"),
]

SCALE = 2
HEIGHT = 30
RADIUS = 8

# The palette: white, the outline, the caption, then the fill's steps.
FILL_TOP = (255, 214, 120)
FILL_BOTTOM = (240, 160, 40)
STEPS = 12
PALETTE = [(255, 255, 255), (120, 70, 10), (20, 40, 90)]
for i in range(STEPS):
    t = i / (STEPS - 1)
    PALETTE.append(tuple(round(a + (b - a) * t) for a, b in zip(FILL_TOP, FILL_BOTTOM)))
while len(PALETTE) < 16:
    PALETTE.append((0, 0, 0))


def inside(x, y, width, height, inset):
    """Whether the pixel lies inside the rounded rectangle inset by inset."""
    r = RADIUS - inset
    left, top, right, bottom = inset, inset, width - 1 - inset, height - 1 - inset
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + r), right - r)
    cy = min(max(y, top + r), bottom - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r


def draw(caption):
    text_width = sum((len(GLYPHS[c][0]) + 1) * SCALE for c in caption) - SCALE
    width = text_width + 28
    pixels = [[0] * width for _ in range(HEIGHT)]
    for y in range(HEIGHT):
        step = 3 + min(STEPS - 1, y * STEPS // HEIGHT)
        for x in range(width):
            if inside(x, y, width, HEIGHT, 1):
                pixels[y][x] = step
            elif inside(x, y, width, HEIGHT, 0):
                pixels[y][x] = 1
    x0 = (width - text_width) // 2
    y0 = (HEIGHT - 7 * SCALE) // 2
    for c in caption:
        glyph = GLYPHS[c]
        for gy, row in enumerate(glyph):
            for gx, bit in enumerate(row):
                if bit == "1":
                    for dy in range(SCALE):
                        for dx in range(SCALE):
                            pixels[y0 + gy * SCALE + dy][x0 + gx * SCALE + dx] = 2
        x0 += (len(glyph[0]) + 1) * SCALE
    return width, pixels


def lzw_literal(indices, min_code_size=4):
    """LZW data of literal codes only, a clear code before every 12."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    bits, count, out = 0, 0, bytearray()

    def put(code):
        nonlocal bits, count
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8

    for i, index in enumerate(indices):
        if i % 12 == 0:
            put(clear)
        put(index)
    put(end)
    if count:
        out.append(bits & 0xFF)
    return bytes(out)


def gif(width, pixels):
    height = len(pixels)
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", width, height, 0xF3, 0, 0)  # global table of 16 colours
    for colour in PALETTE:
        data += bytes(colour)
    data += b"," + struct.pack("<HHHHB", 0, 0, width, height, 0)
    data.append(4)
    stream = lzw_literal([p for row in pixels for p in row])
    for i in range(0, len(stream), 255):
        chunk = stream[i:i + 255]
        data.append(len(chunk))
        data += chunk
    data += b"\x00;"
    return bytes(data)


def main():
    folder = os.path.join("resources", "paypal")
    os.makedirs(folder, exist_ok=True)
    for name, caption in BUTTONS:
        width, pixels = draw(caption)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(gif(width, pixels))
    return 0


if __name__ == "__main__":
    sys.exit(main())
