#!/usr/bin/env python3
"""Writes the pictures of the herb that the hero collects across the chapter, with the standard
library only.

    tools/make_herb_sprites.py

"items/Herb" is the herb lying in a scene: a silvery-green, feathery stalk with a cluster of
small yellow flower heads, so it reads as a plant and not as an item of the story.
"""
from pathlib import Path

from art_kit import write_sidecar
from make_item_sprites import Picture, png_bytes

OUT = Path(__file__).resolve().parent.parent / "data" / "sprites" / "items"
STEM, STEM_DARK = (120, 150, 110, 255), (60, 85, 55, 255)
LEAF, LEAF_LIGHT = (150, 185, 140, 255), (200, 225, 190, 255)
BLOSSOM, BLOSSOM_DARK = (235, 205, 60, 255), (170, 130, 20, 255)
GLOW = (255, 250, 200, 90)


def herb():
    p = Picture(32, 32)
    p.disc(16, 14, 14, GLOW)  # a faint halo so the herb stands out against any ground
    p.line(16, 30, 16, 8, 2, STEM_DARK)
    p.line(16, 30, 16, 8, 1, STEM)
    for y, side in ((25, -1), (22, 1), (18, -1), (15, 1), (12, -1)):
        tip_x = 16 + side * 9
        p.line(16, y, tip_x, y - 4, 3, LEAF)
        p.line(16, y, tip_x, y - 4, 1, LEAF_LIGHT)
        p.line(16 + side * 4, y - 2, 16 + side * 5, y - 6, 1, LEAF)
    for cx, cy in ((16, 5), (12, 7), (20, 7), (14, 3.5), (18, 3.5)):
        p.disc(cx, cy, 2.2, BLOSSOM_DARK)
        p.disc(cx, cy, 1.5, BLOSSOM)
    return p


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "Herb.png").write_bytes(png_bytes(herb().rows))
    write_sidecar(OUT, "Herb", 32, [0.5, 0.5])


if __name__ == "__main__":
    main()
