#!/usr/bin/env python3
"""Writes the hero's placeholder sprites (data/sprites/hero/) with the standard library only.

    tools/make_hero_sprites.py

Each pose is readable at a glance: the nose points the way he faces, the walk frames swap the
legs, the arm reaches low, middle or high, the shrug lifts both hands, the back view has no face, the
peer holds a hand to the eye.
"""
import struct
import zlib
from pathlib import Path

from art_kit import write_sidecar

OUT = Path(__file__).resolve().parent.parent / "data" / "sprites" / "hero"
W, H = 32, 64
SKIN, SHIRT, TROUSERS, OUTLINE, EYE = (
    (236, 200, 160, 255), (60, 120, 200, 255), (80, 60, 40, 255), (20, 20, 20, 255), (0, 0, 0, 255))


def png_bytes(width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def rect(img, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(H, y1)):
        for x in range(max(0, x0), min(W, x1)):
            img[y][x] = colour


def figure(legs="stand", arm=None, shrug=False, back=False):
    img = [[(0, 0, 0, 0)] * W for _ in range(H)]
    rect(img, 10, 4, 22, 18, SKIN)  # head
    if not back:
        rect(img, 22, 10, 25, 13, SKIN)  # nose: the facing side
        rect(img, 18, 8, 20, 10, EYE)
    rect(img, 9, 18, 23, 40, SHIRT)  # body
    if legs == "stand":
        rect(img, 11, 40, 15, 64, TROUSERS)
        rect(img, 17, 40, 21, 64, TROUSERS)
    elif legs == "stride_a":
        rect(img, 7, 40, 11, 64, TROUSERS)
        rect(img, 21, 40, 25, 64, TROUSERS)
    else:
        rect(img, 13, 40, 19, 64, TROUSERS)
    if shrug:
        rect(img, 3, 12, 9, 16, SKIN)
        rect(img, 23, 12, 29, 16, SKIN)
    elif arm == "low":
        rect(img, 22, 36, 30, 40, SKIN)
    elif arm == "mid":
        rect(img, 22, 22, 32, 26, SKIN)
    elif arm == "high":
        rect(img, 22, 0, 26, 20, SKIN)
    elif arm == "eye":  # a hand cupped over the eye, as at an eyepiece
        rect(img, 22, 12, 25, 22, SKIN)
        rect(img, 16, 6, 23, 12, SKIN)
        rect(img, 9, 20, 13, 30, SKIN)  # the other hand steadies the tube
    else:
        rect(img, 22, 20, 25, 36, SKIN)
    return img


POSES = {
    "idle": figure(),
    "walk_0": figure(legs="stride_a"),
    "walk_1": figure(legs="stride_b"),
    "reach_low": figure(arm="low"),
    "reach_mid": figure(arm="mid"),
    "reach_high": figure(arm="high"),
    "shrug": figure(shrug=True),
    "back": figure(back=True),
    "peer": figure(arm="eye"),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, img in POSES.items():
        (OUT / f"{name}.png").write_bytes(png_bytes(W, H, img))
        write_sidecar(OUT, name, 32, [0.5, 0])


if __name__ == "__main__":
    main()
