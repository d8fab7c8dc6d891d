#!/usr/bin/env python3
"""Writes the placeholder sprites (data/sprites/) and the renderer's test pictures
(tests/fixtures/sprites/) as PNG files, with the standard library only.

    tools/make_placeholder_sprites.py            # both sets
    tools/make_placeholder_sprites.py --check    # fail when a file on disk differs

Real art replaces a placeholder by dropping a PNG of the same name into data/sprites/.
"""
import json
import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def png_bytes(width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), rows from the top."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter
        for x in range(width):
            raw.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def solid(c):
    return lambda x, y: c


def framed(width, height, fill, edge, border=2):
    def pixel(x, y):
        inside = border <= x < width - border and border <= y < height - border
        return fill if inside else edge
    return pixel


def disc(size, fill, edge):
    r = size / 2

    def pixel(x, y):
        d = math.hypot(x + 0.5 - r, y + 0.5 - r)
        if d > r:
            return (0, 0, 0, 0)
        return edge if d > r - 2 else fill
    return pixel


def hero(width, height):
    """A capsule body with a round head: readable as a person at a glance."""
    def pixel(x, y):
        cx = width / 2
        head_r = width * 0.3
        if math.hypot(x + 0.5 - cx, y + 0.5 - head_r - 2) <= head_r:
            return (240, 200, 160, 255)
        body_top, body_w = head_r * 2 + 4, width * 0.4
        if y >= body_top and abs(x + 0.5 - cx) <= body_w:
            return (40, 90, 200, 255) if y < height * 0.75 else (60, 50, 40, 255)
        return (0, 0, 0, 0)
    return pixel


def vertical_gradient(height, top, bottom):
    def pixel(x, y):
        t = y / max(1, height - 1)
        return tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
    return pixel


def quadrants(size, tl, tr, bl, br):
    half = size // 2

    def pixel(x, y):
        if y < half:
            return tl if x < half else tr
        return bl if x < half else br
    return pixel


# name -> (width, height, pixel function, sidecar or None)
PLACEHOLDERS = {
    "Placeholder/Background": (64, 36, vertical_gradient(36, (120, 170, 230, 255), (230, 240, 250, 255)),
                               {"pixelsPerUnit": 3.6}),
    "Placeholder/Ground": (64, 8, framed(64, 8, (120, 85, 50, 255), (70, 50, 30, 255)), {"pixelsPerUnit": 8}),
    "Placeholder/Hero": (32, 64, hero(32, 64), {"pixelsPerUnit": 32, "pivot": [0.5, 0]}),
    "Placeholder/Door": (32, 64, framed(32, 64, (150, 90, 40, 255), (80, 45, 20, 255), 3),
                         {"pixelsPerUnit": 32, "pivot": [0.5, 0]}),
    "Placeholder/Item": (32, 32, disc(32, (250, 200, 40, 255), (150, 110, 10, 255)), {"pixelsPerUnit": 64}),
    "Placeholder/Clickable": (32, 32, framed(32, 32, (90, 200, 120, 255), (30, 110, 60, 255), 3),
                              {"pixelsPerUnit": 32}),
    "Placeholder/Marker": (16, 16, disc(16, (230, 60, 60, 255), (120, 20, 20, 255)), {"pixelsPerUnit": 64}),
    "Placeholder/Button": (64, 24, framed(64, 24, (70, 70, 90, 255), (200, 200, 220, 255)), None),
    "Placeholder/Panel": (32, 32, framed(32, 32, (20, 20, 30, 220), (180, 180, 200, 255)), None),
    "Placeholder/White": (4, 4, solid((255, 255, 255, 255)), None),
}

# Test pictures: colours the renderer tests sample for.
FIXTURES = {
    # Four opaque quadrants: orientation, flips and the texture rectangle show in them.
    "quadrants": (20, 20, quadrants(20, (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255),
                                    (255, 255, 255, 255)), {"pixelsPerUnit": 10}),
    # A sheet whose sidecar cuts out the right half only.
    "sheet": (40, 20, lambda x, y: (255, 255, 0, 255) if x < 20 else (0, 255, 255, 255),
              {"pixelsPerUnit": 10, "rect": [20, 0, 20, 20], "pivot": [0, 0]}),
    "grey": (10, 10, solid((100, 100, 100, 255)), {"pixelsPerUnit": 10}),
    "half_transparent": (10, 10, solid((255, 255, 255, 128)), {"pixelsPerUnit": 10}),
    "broken_sidecar": (10, 10, solid((0, 128, 0, 255)), {"pixelsPerUnit": 10, "pivot": "middle"}),
}


def outputs():
    for folder, table in ((ROOT / "data" / "sprites", PLACEHOLDERS),
                          (ROOT / "tests" / "fixtures" / "sprites", FIXTURES)):
        for name, (w, h, pixel, sidecar) in table.items():
            yield folder / (name + ".png"), png_bytes(w, h, pixel)
            if sidecar is not None:
                yield folder / (name + ".json"), (json.dumps(sidecar) + "\n").encode()
    # Not a picture at all: the loader must say so and draw the placeholder.
    yield ROOT / "tests" / "fixtures" / "sprites" / "not_a_png.png", b"this is not a PNG file\n"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, data in outputs():
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    for path in stale:
        print(f"{path.relative_to(ROOT)}: differs from what the tool writes", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
