#!/usr/bin/python3
"""Draws the pictures of the bakehouse.

    /usr/bin/python3 tools/make_fireplace_art.py

Sprites go to data/sprites/fireplace/ (PNG plus the sprite JSON). Shapes are plain and bold so a
newcomer reads them at a glance: the big stone hearth with its chimney, a bundle of brown
branches, a red tinder box, a white flour sack, a wooden ladder, a pit of glowing embers with a red
warning sign, the dashed outline of a ladder over the pit where one can be laid, and the door. The
bar's icons for the ladder, the branches, the tinder, the flour and the bread are drawn here too.
Drawn art replaces any file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import SpriteWriter  # noqa: E402
# The loaf, the blank canvas and the bar's icon frame are the village's own.
from make_village_art import OUTLINE, PPU, WOOD, WOOD_DARK, bread, canvas, icon  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "fireplace"

STONE, STONE_DARK = (150, 140, 130, 255), (95, 88, 80, 255)
TWIG = (120, 80, 40, 255)
FLAME, FLAME_CORE, EMBER = (240, 120, 30, 255), (255, 220, 80, 255), (200, 50, 20, 255)
SACK, SACK_DARK, RED = (240, 235, 220, 255), (190, 180, 160, 255), (200, 40, 35, 255)


save = SpriteWriter(OUT, PPU)


def backdrop():
    # 20 x 11.25 units centred at (0, 0.8): the floor line (y -2.5) is 285 px from the top and the
    # pit spans x 2.6 .. 4.8.
    image, d = canvas(640, 360)
    d.rectangle([0, 0, 639, 285], fill=(110, 90, 75, 255))  # the plastered walls
    for y in range(20, 285, 40):
        for x in range((y // 40 % 2) * 30, 640, 60):
            d.rectangle([x, y, x + 58, y + 38], outline=(95, 78, 64, 255))
    d.rectangle([0, 0, 639, 22], fill=WOOD_DARK)  # the ceiling beam
    d.rectangle([580, 60, 620, 120], fill=(120, 170, 220, 255), outline=OUTLINE)  # a window
    d.rectangle([0, 285, 639, 359], fill=(120, 85, 50, 255))  # the plank floor
    for x in range(0, 640, 48):
        d.line([(x, 285), (x, 359)], fill=WOOD_DARK, width=2)
    d.rectangle([403, 285, 474, 359], fill=(30, 15, 10, 255))  # the pit in the floor
    return image


def hearth():
    image, d = canvas(112, 176)
    d.rectangle([36, 0, 76, 60], fill=STONE, outline=OUTLINE)  # the chimney
    d.rectangle([4, 56, 108, 175], fill=STONE, outline=OUTLINE)
    for y in (80, 104, 128, 152):
        d.line([(4, y), (108, y)], fill=STONE_DARK, width=2)
    d.rectangle([0, 50, 112, 62], fill=STONE_DARK, outline=OUTLINE)  # the mantel
    d.pieslice([22, 100, 90, 200], 180, 360, fill=(25, 15, 10, 255), outline=OUTLINE)  # the mouth
    d.rectangle([22, 150, 90, 175], fill=(25, 15, 10, 255))
    return image


def laid_branches():
    image, d = canvas(64, 24)
    for x0, x1 in ((4, 58), (8, 60), (2, 54)):
        d.line([(x0, 18), (x1, 6)], fill=TWIG, width=5)
    d.line([(6, 6), (60, 20)], fill=WOOD_DARK, width=5)
    return image


def flames():
    image, d = canvas(64, 48)
    for cx, h in ((16, 30), (32, 44), (48, 32)):
        d.polygon([(cx - 12, 47), (cx, 47 - h), (cx + 12, 47)], fill=FLAME)
        d.polygon([(cx - 6, 47), (cx, 47 - h // 2), (cx + 6, 47)], fill=FLAME_CORE)
    return image


def branch_pile(size=48):
    image, d = canvas(size, size)
    s = size / 48
    for y in (30, 36, 42):
        d.line([(4 * s, y * s), (44 * s, (y - 8) * s)], fill=TWIG, width=max(2, int(5 * s)))
        d.line([(30 * s, (y - 5) * s), (38 * s, (y - 14) * s)], fill=TWIG, width=max(1, int(3 * s)))
    d.line([(8 * s, 24 * s), (40 * s, 44 * s)], fill=WOOD_DARK, width=max(2, int(5 * s)))
    return image


def tinder_box(size=32):
    image, d = canvas(size, size)
    s = size / 32
    d.rectangle([4 * s, 12 * s, 28 * s, 28 * s], fill=RED, outline=OUTLINE)
    d.rectangle([2 * s, 8 * s, 30 * s, 13 * s], fill=(150, 25, 20, 255), outline=OUTLINE)
    d.polygon([(12 * s, 8 * s), (16 * s, 1 * s), (20 * s, 8 * s)], fill=FLAME)  # a spark
    return image


def flour_sack(size=40):
    image, d = canvas(size, size)
    s = size / 40
    d.ellipse([4 * s, 10 * s, 36 * s, 39 * s], fill=SACK, outline=OUTLINE)
    d.polygon([(14 * s, 12 * s), (20 * s, 2 * s), (26 * s, 12 * s)], fill=SACK, outline=OUTLINE)
    d.line([(13 * s, 12 * s), (27 * s, 12 * s)], fill=WOOD_DARK, width=max(1, int(3 * s)))
    d.ellipse([14 * s, 20 * s, 26 * s, 32 * s], outline=SACK_DARK, width=max(1, int(2 * s)))
    return image


def ladder(length, rungs, horizontal=False, dashed=False):
    # Drawn upright, turned when laid flat.
    w = 28
    image, d = canvas(w, length)
    colour = (255, 240, 200, 200) if dashed else WOOD
    rails = [(3, 0, 7, length - 1), (w - 8, 0, w - 4, length - 1)]
    if dashed:
        for x0, _, x1, _ in rails:
            for y in range(0, length, 12):
                d.rectangle([x0, y, x1, min(length - 1, y + 6)], fill=colour)
    else:
        for rail in rails:
            d.rectangle(rail, fill=colour, outline=OUTLINE)
    for i in range(rungs):
        y = int((i + 0.5) * length / rungs)
        d.rectangle([7, y - 2, w - 8, y + 2], fill=colour if dashed else WOOD_DARK)
    return image.rotate(90, expand=True) if horizontal else image


def ember_pit():
    image, d = canvas(72, 40)
    d.rectangle([0, 0, 71, 39], fill=(40, 15, 10, 255))
    for i, (x, y) in enumerate(((8, 30), (20, 24), (34, 32), (46, 22), (60, 30), (28, 14), (52, 12))):
        r = 6 + i % 3
        d.ellipse([x - r, y - r, x + r, y + r], fill=EMBER if i % 2 else FLAME)
        d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=FLAME_CORE)
    return image


def danger_sign():
    image, d = canvas(40, 56)
    d.rectangle([18, 24, 22, 55], fill=WOOD_DARK, outline=OUTLINE)
    d.polygon([(20, 2), (38, 32), (2, 32)], fill=(250, 210, 40, 255), outline=OUTLINE)
    d.polygon([(14, 28), (20, 12), (26, 28)], fill=RED)  # a flame on the warning
    return image


def door(open_):
    image, d = canvas(56, 96)
    d.rectangle([0, 0, 55, 95], fill=STONE_DARK, outline=OUTLINE)
    if open_:
        d.rectangle([6, 6, 49, 95], fill=(170, 210, 240, 255))
        d.rectangle([6, 6, 16, 95], fill=WOOD, outline=OUTLINE)
    else:
        d.rectangle([6, 6, 49, 95], fill=WOOD, outline=OUTLINE)
        for x in (20, 34):
            d.line([(x, 6), (x, 95)], fill=WOOD_DARK, width=2)
        d.ellipse([38, 48, 46, 56], fill=(220, 190, 60, 255), outline=OUTLINE)
    return image


def ladder_icon(size):
    picture = ladder(size, 5)
    return picture.rotate(-35, expand=True).resize((size, size))


def main():
    save("Backdrop", backdrop(), [0.5, 0.5])
    save("Hearth", hearth(), [0.5, 0])
    save("LaidBranches", laid_branches(), [0.5, 0])
    save("Flames", flames(), [0.5, 0])
    save("Bread", bread(), [0.5, 0])
    save("BranchPile", branch_pile(), [0.5, 0])
    save("TinderBox", tinder_box(), [0.5, 0])
    save("FlourSack", flour_sack(), [0.5, 0])
    save("LadderLying", ladder(96, 5, horizontal=True), [0.5, 0])
    save("LadderBridge", ladder(96, 6, horizontal=True), [0.5, 0.5])
    save("LadderOutline", ladder(96, 6, horizontal=True, dashed=True), [0.5, 0.5])
    save("EmberPit", ember_pit(), [0.5, 1])
    save("DangerSign", danger_sign(), [0.5, 0])
    save("Door", door(False), [0.5, 0])
    for name, draw in (("Ladder", ladder_icon), ("Branches", branch_pile), ("Tinder", tinder_box),
                       ("Flour", flour_sack), ("Bread", bread)):
        icon(draw).save(OUT / f"icon_{name}.png")


if __name__ == "__main__":
    main()
