#!/usr/bin/env python3
"""Writes the placeholder inventory icons data/sprites/items/icon_<Item>.png with the standard
library only: a coloured tile with the item's short name in block letters, readable at a glance.

    tools/make_item_icons.py            # write them
    tools/make_item_icons.py --check    # fail when a file on disk differs

Real art replaces an icon by dropping a PNG of the same name into data/sprites/items/.
"""
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "items"
SIZE = 96

# item name -> (tile colour, label of at most 5 letters)
ICONS = {
    "Seeds": ((112, 160, 64), "SEEDS"),
    "Key": ((214, 178, 60), "KEY"),
    "Twig": ((140, 100, 60), "TWIG"),
    "Bone": ((226, 222, 204), "BONE"),
    "Knife": ((150, 160, 176), "KNIFE"),
    "SharpBone": ((200, 110, 90), "SHARP"),
    "Coin": ((230, 196, 60), "COIN"),
    "MultipleCoins": ((240, 170, 40), "COINS"),
}

FONT = {  # 5x7 block letters, rows from the top
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
}


def png_bytes(width, height, pixel):
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def icon(colour, label):
    scale = 3
    text_w = len(label) * 6 * scale - scale
    left = (SIZE - text_w) // 2
    top = (SIZE - 7 * scale) // 2
    edge = tuple(max(0, c - 70) for c in colour)

    def letter_pixel(x, y):
        gx, gy = (x - left) // scale, (y - top) // scale
        if gy < 0 or gy >= 7 or gx < 0:
            return False
        index, column = divmod(gx, 6)
        if index >= len(label) or column == 5:
            return False
        return FONT[label[index]][gy][column] == "1"

    def pixel(x, y):
        corner = 10
        dx = max(corner - x, x - (SIZE - 1 - corner), 0)
        dy = max(corner - y, y - (SIZE - 1 - corner), 0)
        if dx * dx + dy * dy > corner * corner:
            return (0, 0, 0, 0)
        if x < 4 or y < 4 or x >= SIZE - 4 or y >= SIZE - 4:
            return edge + (255,)
        if letter_pixel(x, y):
            return (30, 30, 30, 255)
        return colour + (255,)
    return png_bytes(SIZE, SIZE, pixel)


def main():
    check = "--check" in sys.argv[1:]
    OUT.mkdir(parents=True, exist_ok=True)
    stale = []
    for name, (colour, label) in ICONS.items():
        path = OUT / f"icon_{name}.png"
        data = icon(colour, label)
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(str(path.relative_to(ROOT)))
        else:
            path.write_bytes(data)
    if stale:
        print("out of date (run tools/make_item_icons.py):", *stale, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
