#!/usr/bin/env python3
"""Writes the desktop icon packaging/veldgrim.png (256x256) with the standard library only: the
hero standing in a green dell under a dusk sky, inside a rounded frame.

    tools/make_icon.py            # write it
    tools/make_icon.py --check    # fail when the file on disk differs
"""
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "packaging" / "veldgrim.png"
SIZE = 256

SKY_TOP = (38, 52, 92)
SKY_LOW = (214, 140, 96)
HILL = (70, 120, 64)
HILL_DARK = (44, 84, 48)
FRAME = (30, 26, 34)
SKIN = (236, 188, 150)
SHIRT = (52, 112, 196)
TROUSERS = (86, 64, 48)
OUTLINE = (24, 20, 26)


def inside_frame(x, y, radius=36):
    # A square with rounded corners: transparent outside.
    cx = min(max(x, radius), SIZE - 1 - radius)
    cy = min(max(y, radius), SIZE - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def pixel(x, y):
    if not inside_frame(x, y):
        return (0, 0, 0, 0)
    if not inside_frame(x, y, 36) or x < 8 or y < 8 or x > SIZE - 9 or y > SIZE - 9:
        return FRAME + (255,)
    t = y / SIZE
    sky = tuple(int(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_LOW))
    colour = sky
    # the moon
    if (x - 190) ** 2 + (y - 62) ** 2 < 18 ** 2:
        colour = (246, 238, 206)
    # two hills
    far = 168 + 18 * ((x - 60) / 120.0) ** 2
    near = 196 - 30 * (1 - ((x - 170) / 110.0) ** 2)
    if y > far:
        colour = HILL_DARK
    if y > near:
        colour = HILL
    # the hero: head, shirt, legs, with a dark outline
    body = [
        ((112, 92, 144, 124), SKIN),   # head
        ((104, 124, 152, 176), SHIRT), # shirt
        ((108, 176, 124, 214), TROUSERS),
        ((132, 176, 148, 214), TROUSERS),
    ]
    for (x0, y0, x1, y1), c in body:
        if x0 - 3 <= x < x1 + 3 and y0 - 3 <= y < y1 + 3:
            colour = OUTLINE
    for (x0, y0, x1, y1), c in body:
        if x0 <= x < x1 and y0 <= y < y1:
            colour = c
    if 120 <= x < 124 and 104 <= y < 108 or 132 <= x < 136 and 104 <= y < 108:
        colour = OUTLINE  # eyes
    return colour + (255,)


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    data = png(SIZE, SIZE, [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)])
    if "--check" in sys.argv:
        if not OUT.exists() or OUT.read_bytes() != data:
            print(f"{OUT} differs from what the tool writes", file=sys.stderr)
            return 1
        return 0
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
