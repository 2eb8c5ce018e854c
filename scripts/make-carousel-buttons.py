#!/usr/bin/env python3
"""Draws the carousel's built-in back and next buttons,
resources/icons/carousel_back.png and resources/icons/carousel_next.png:
30 x 30 pictures with transparency, a black disc inside a white ring with a
white chevron pointing left (back) or right (next). Run from the source
root; it needs only the standard library (the pictures are anti-aliased by
4 x 4 supersampling)."""
import math
import struct
import sys
import zlib

SIZE = 30
SAMPLES = 4


def on_chevron(px, py, pointing_right):
    """Whether a point lies on the chevron: two strokes meeting at the tip."""
    sx = px if pointing_right else -px
    half_width = 1.5
    tip, arm = 3.5, 6.0
    # Each stroke runs from the tip (tip, 0) to (tip - arm, +-arm).
    for sign in (1.0, -1.0):
        ax, ay = tip, 0.0
        bx, by = tip - arm, sign * arm
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((sx - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        cx, cy = ax + t * dx, ay + t * dy
        if math.hypot(sx - cx, py - cy) <= half_width:
            return True
    return False


def coverage(x, y, pointing_right):
    """RGBA of one pixel, from SAMPLES x SAMPLES points inside it."""
    centre = SIZE / 2.0
    outer, inner = 14.5, 12.0
    acc = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            px = x + (sx + 0.5) / SAMPLES - centre
            py = y + (sy + 0.5) / SAMPLES - centre
            r = math.hypot(px, py)
            if r > outer:
                continue
            if r > inner or on_chevron(px, py, pointing_right):
                colour = (255, 255, 255)
            else:
                colour = (0, 0, 0)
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
    folder = sys.argv[1] if len(sys.argv) > 1 else 'resources/icons'
    for name, right in (('carousel_back.png', False), ('carousel_next.png', True)):
        rows = [[coverage(x, y, right) for x in range(SIZE)] for y in range(SIZE)]
        with open(folder + '/' + name, 'wb') as out:
            out.write(png(SIZE, SIZE, rows))


if __name__ == '__main__':
    main()
