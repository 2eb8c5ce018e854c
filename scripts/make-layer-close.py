#!/usr/bin/env python3
"""Draws the close button of modal layers, resources/icons/layer_close.png:
a 30 x 30 picture with transparency, a dark disc inside a white ring with a
white cross in its middle. Run from the source root; it needs only the
standard library (the picture is anti-aliased by 4 x 4 supersampling)."""
import math
import struct
import sys
import zlib

SIZE = 30
SAMPLES = 4


def coverage(x, y):
    """RGBA of one pixel, from SAMPLES x SAMPLES points inside it."""
    centre = SIZE / 2.0
    outer, inner = 14.5, 12.0
    arm, half_width = 5.5, 1.4
    acc = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            px = x + (sx + 0.5) / SAMPLES - centre
            py = y + (sy + 0.5) / SAMPLES - centre
            r = math.hypot(px, py)
            if r > outer:
                continue
            # The cross: two bars along the diagonals.
            u = (px + py) / math.sqrt(2)
            v = (px - py) / math.sqrt(2)
            on_cross = (abs(u) <= half_width and abs(v) <= arm) or (abs(v) <= half_width and abs(u) <= arm)
            if r > inner or on_cross:
                colour = (255, 255, 255)
            else:
                colour = (34, 34, 34)
            acc[0] += colour[0]
            acc[1] += colour[1]
            acc[2] += colour[2]
            acc[3] += 255
    n = SAMPLES * SAMPLES
    alpha = acc[3] / n
    if alpha == 0:
        return (0, 0, 0, 0)
    scale = 255.0 / acc[3]
    return (round(acc[0] * scale), round(acc[1] * scale), round(acc[2] * scale), round(alpha))


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
    raw = b''.join(b'\x00' + bytes(v for px in row for v in px) for row in rows)
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9)) +
            chunk(b'IEND', b''))


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else 'resources/icons/layer_close.png'
    rows = [[coverage(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open(target, 'wb') as out:
        out.write(png(SIZE, SIZE, rows))


if __name__ == '__main__':
    main()
