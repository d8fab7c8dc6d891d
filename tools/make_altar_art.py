#!/usr/bin/python3
"""Draws the altar of the last scene and what goes on it.

    /usr/bin/python3 tools/make_altar_art.py

Sprites go to data/sprites/altar/ (PNG plus the sprite JSON). Shapes are plain and bold so a
newcomer reads them at a glance: a grey stone altar with a wide bowl, the bowl empty, bubbling,
brewed dark red and, with the herb, glowing green; the golden chalice beside it; a red apple, a
yellow pear and a dead black beetle lying about, each small again as it lies in the bowl; and the
bar's icons for the three and the herb. Drawn art replaces any file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import SpriteWriter, canvas  # noqa: E402
from make_village_art import OUTLINE, PPU, icon  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "altar"

STONE, STONE_DARK = (150, 145, 150, 255), (95, 90, 100, 255)
GOLD, GOLD_DARK = (235, 190, 60, 255), (160, 120, 30, 255)
APPLE, PEAR, LEAF = (210, 40, 40, 255), (235, 215, 70, 255), (70, 150, 60, 255)
BEETLE, HERB = (30, 30, 35, 255), (110, 190, 80, 255)
BREWS = {"Empty": None, "Brewing": (150, 90, 160, 255), "Brewed": (130, 20, 30, 255),
         "Strong": (90, 220, 110, 255)}


save = SpriteWriter(OUT, PPU)


def altar(brew):
    # 3 x 2 units: the slab on its foot, the wide bowl on its left half.
    image, d = canvas(96, 64)
    d.rectangle([30, 30, 66, 63], fill=STONE_DARK, outline=OUTLINE)
    d.rectangle([2, 22, 94, 34], fill=STONE, outline=OUTLINE)
    d.pieslice([6, 2, 58, 38], 0, 180, fill=STONE, outline=OUTLINE)  # the bowl
    colour = BREWS[brew]
    if colour:
        d.ellipse([10, 14, 54, 26], fill=colour, outline=OUTLINE)
        if brew == "Brewing":
            for x in (18, 30, 42):
                d.ellipse([x, 6, x + 7, 13], outline=colour, width=2)
        if brew == "Strong":
            for x, y in ((14, 4), (30, 0), (46, 6)):
                d.line([(x, y), (x + 4, y + 8)], fill=colour, width=3)
    else:
        d.ellipse([10, 14, 54, 26], fill=STONE_DARK, outline=OUTLINE)
    return image


def chalice():
    image, d = canvas(24, 32)
    d.pieslice([2, -10, 22, 18], 0, 180, fill=GOLD, outline=OUTLINE)
    d.rectangle([10, 16, 14, 26], fill=GOLD_DARK, outline=OUTLINE)
    d.rectangle([4, 26, 20, 31], fill=GOLD, outline=OUTLINE)
    return image


def apple(size=28):
    image, d = canvas(size, size)
    s = size / 28
    d.ellipse([2 * s, 6 * s, 26 * s, 27 * s], fill=APPLE, outline=OUTLINE)
    d.line([(14 * s, 7 * s), (15 * s, 1 * s)], fill=OUTLINE, width=max(1, int(2 * s)))
    d.ellipse([15 * s, 1 * s, 23 * s, 6 * s], fill=LEAF)
    return image


def pear(size=28):
    image, d = canvas(size, size)
    s = size / 28
    d.ellipse([3 * s, 11 * s, 25 * s, 27 * s], fill=PEAR, outline=OUTLINE)
    d.ellipse([8 * s, 3 * s, 20 * s, 17 * s], fill=PEAR, outline=OUTLINE)
    d.rectangle([9 * s, 12 * s, 19 * s, 16 * s], fill=PEAR)
    d.line([(14 * s, 4 * s), (15 * s, 0)], fill=OUTLINE, width=max(1, int(2 * s)))
    return image


def beetle(size=28):
    # On its back, legs up: dead.
    image, d = canvas(size, size)
    s = size / 28
    for x in (7, 12, 17, 22):
        d.line([(x * s, 14 * s), ((x - 3) * s, 4 * s)], fill=BEETLE, width=max(1, int(2 * s)))
    d.ellipse([2 * s, 12 * s, 26 * s, 26 * s], fill=BEETLE, outline=(120, 120, 130, 255))
    return image


def herb(size=28):
    image, d = canvas(size, size)
    s = size / 28
    d.line([(14 * s, 27 * s), (14 * s, 4 * s)], fill=LEAF, width=max(1, int(3 * s)))
    for y, side in ((8, -1), (13, 1), (18, -1), (22, 1)):
        d.ellipse([(14 + side * 10 - 5) * s, y * s, (14 + side * 10 + 5) * s, (y + 6) * s],
                  fill=HERB, outline=OUTLINE)
    return image


def main():
    for brew in BREWS:
        save("Altar" + brew, altar(brew), [0.5, 0])
    save("Chalice", chalice(), [0.5, 0])
    for name, draw in (("Fruit4", apple), ("Fruit6", pear), ("BugDead", beetle),
                       ("Artemisia", herb)):
        save(name, draw(), [0.5, 0])
        save(name + "InBowl", draw(16), [0.5, 0])
        icon(draw).save(OUT / f"icon_{name}.png")


if __name__ == "__main__":
    main()
