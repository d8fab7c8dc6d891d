#!/usr/bin/python3
"""Draws the pictures of the crypt under the chapel.

    /usr/bin/python3 tools/make_crypt_art.py

Sprites go to data/sprites/crypt/ (PNG plus the sprite JSON). Shapes are plain and bold: grey
vaults over a black pool, a straw broom, a brown rat on a heap of gold, a ginger cat on a slab of
meat, a chained grey dog with its bowl, a man in a white mask with a sword at his belt, two drowned
men hanging on ropes over the pool, a green monster with teeth and a black raven on the trapdoor
to the stairs. Drawn art replaces any file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_character_art import (BLACK, BRASS, OUTLINE, SKIN, STEEL, STEEL_DARK, WHITE,  # noqa: E402
                                WOOD, WOOD_DARK, canvas, save)

FOLDER = "crypt"
STONE, STONE_DARK = (70, 68, 80, 255), (40, 38, 48, 255)
WATER, WATER_LIGHT = (25, 40, 60, 255), (60, 90, 120, 255)
STRAW = (215, 180, 80, 255)
RAT, CAT, CAT_DARK = (120, 90, 70, 255), (225, 135, 50, 255), (170, 90, 30, 255)
MEAT, MEAT_FAT = (190, 50, 55, 255), (240, 210, 200, 255)
DOG, DOG_DARK = (130, 130, 135, 255), (80, 80, 85, 255)
CLOAK, MASK = (90, 30, 40, 255), (245, 245, 235, 255)
DROWNED, RAGS = (150, 180, 150, 255), (95, 100, 80, 255)
MONSTER, MONSTER_DARK = (70, 150, 70, 255), (30, 90, 40, 255)
GOLD = (250, 205, 50, 255)


def backdrop():
    image, d = canvas(640, 360)
    d.rectangle([0, 0, 639, 359], fill=STONE_DARK)
    for cx in (80, 240, 400, 560):  # vaults
        d.pieslice([cx - 90, -40, cx + 90, 200], 180, 360, fill=STONE, outline=OUTLINE, width=3)
        d.rectangle([cx - 90, 80, cx + 90, 262], fill=STONE, outline=OUTLINE, width=3)
        d.rectangle([cx - 60, 70, cx + 60, 262], fill=(55, 52, 64, 255))
    for x in (0, 160, 320, 480, 636):  # pillars
        d.rectangle([x - 8, 40, x + 8, 262], fill=(90, 88, 100, 255), outline=OUTLINE, width=2)
    d.rectangle([0, 262, 639, 359], fill=(60, 55, 52, 255))
    for x in range(0, 640, 40):
        d.line([(x, 262), (x - 20, 359)], fill=(45, 40, 38, 255), width=2)
    d.rectangle([468, 266, 639, 359], fill=WATER, outline=OUTLINE, width=3)  # the pool
    for y in (285, 310, 335):
        d.line([(480, y), (520, y - 4), (560, y), (600, y - 4), (630, y)], fill=WATER_LIGHT, width=2)
    return image


def broom():
    image, d = canvas(24, 72)
    d.line([(12, 0), (12, 50)], fill=WOOD, width=5)
    d.polygon([(4, 48), (20, 48), (23, 71), (1, 71)], fill=STRAW, outline=OUTLINE)
    for x in (5, 9, 13, 17):
        d.line([(x + 1, 52), (x, 70)], fill=WOOD_DARK, width=1)
    return image


def rat(pose):
    image, d = canvas(48, 28)
    if pose == "impaled":
        d.line([(0, 14), (47, 14)], fill=WOOD, width=3)
    d.ellipse([10, 8, 38, 26], fill=RAT, outline=OUTLINE, width=2)
    d.ellipse([32, 8, 46, 20], fill=RAT, outline=OUTLINE, width=2)
    d.ellipse([38, 4, 44, 10], fill=(230, 160, 160, 255), outline=OUTLINE)
    d.ellipse([40, 11, 43, 14], fill=BLACK if pose != "impaled" else WHITE)
    d.line([(10, 20), (0, 24)], fill=(230, 160, 160, 255), width=2)
    return image


def gold():
    image, d = canvas(56, 24)
    d.pieslice([0, 2, 55, 44], 180, 360, fill=GOLD, outline=OUTLINE, width=2)
    for x, y in ((12, 12), (26, 7), (40, 12), (20, 17), (34, 17)):
        d.ellipse([x - 4, y - 3, x + 4, y + 3], outline=(190, 140, 20, 255), width=1)
    return image


def cat(pose):
    image, d = canvas(48, 56)
    d.ellipse([6, 22, 40, 55], fill=CAT, outline=OUTLINE, width=2)
    head = [18, 2, 46, 28] if pose == "alert" else [16, 10, 42, 34]
    d.ellipse(head, fill=CAT, outline=OUTLINE, width=2)
    for ex in (head[0] + 3, head[2] - 11):
        d.polygon([(ex, head[1] + 6), (ex + 4, head[1] - 6), (ex + 8, head[1] + 6)], fill=CAT_DARK, outline=OUTLINE)
    eye = 5 if pose == "alert" else 2
    for ex in (head[0] + 8, head[2] - 9):
        d.ellipse([ex - eye, head[1] + 11 - eye, ex + eye, head[1] + 11 + eye], fill=(180, 230, 60, 255), outline=OUTLINE)
    d.line([(8, 48), (0, 30)], fill=CAT_DARK, width=5)
    return image


def meat():
    image, d = canvas(44, 26)
    d.ellipse([0, 2, 43, 25], fill=MEAT, outline=OUTLINE, width=2)
    d.ellipse([8, 8, 22, 18], fill=MEAT_FAT)
    d.ellipse([30, 4, 42, 14], fill=WHITE, outline=OUTLINE)
    return image


def bowl(full):
    image, d = canvas(44, 22)
    if full:
        d.ellipse([6, 0, 38, 14], fill=MEAT, outline=OUTLINE)
    d.chord([0, -10, 43, 21], 0, 180, fill=STEEL, outline=OUTLINE, width=2)
    return image


def dog(pose):
    image, d = canvas(72, 64)
    d.ellipse([4, 26, 54, 62], fill=DOG, outline=OUTLINE, width=2)
    hy = 22 if pose == "eat" else 4
    hx = 40
    d.ellipse([hx, hy, hx + 30, hy + 28], fill=DOG, outline=OUTLINE, width=2)
    d.polygon([(hx + 2, hy + 4), (hx - 4, hy + 20), (hx + 8, hy + 12)], fill=DOG_DARK, outline=OUTLINE)
    if pose == "growl":
        d.rectangle([hx + 14, hy + 18, hx + 29, hy + 25], fill=(120, 20, 20, 255), outline=OUTLINE)
        for tx in range(hx + 15, hx + 29, 4):
            d.polygon([(tx, hy + 18), (tx + 2, hy + 22), (tx + 4, hy + 18)], fill=WHITE)
        d.line([(hx + 10, hy + 6), (hx + 20, hy + 10)], fill=BLACK, width=3)
    d.ellipse([hx + 16, hy + 8, hx + 21, hy + 13], fill=BLACK)
    d.ellipse([hx + 25, hy + 14, hx + 30, hy + 19], fill=BLACK)
    d.line([(8, 40), (0, 20 if pose != "eat" else 30)], fill=DOG_DARK, width=5)
    d.line([(30, 30), (0, 8)], fill=STEEL_DARK, width=3)  # the chain
    return image


def masked_man(masked):
    image, d = canvas(48, 96)
    d.polygon([(8, 30), (40, 30), (46, 95), (2, 95)], fill=CLOAK, outline=OUTLINE)
    d.ellipse([12, 4, 36, 32], fill=SKIN, outline=OUTLINE, width=2)
    if masked:
        d.ellipse([11, 3, 37, 33], fill=MASK, outline=OUTLINE, width=2)
        for ex in (18, 30):
            d.ellipse([ex - 3, 13, ex + 3, 18], fill=BLACK)
        d.arc([17, 20, 31, 28], 200, 340, fill=BLACK, width=2)
    else:
        for ex in (19, 29):
            d.ellipse([ex - 2, 14, ex + 2, 18], fill=BLACK)
        d.arc([17, 20, 31, 30], 20, 160, fill=BLACK, width=2)
    d.line([(8, 60), (40, 60)], fill=WOOD_DARK, width=4)  # the belt
    return image


def mask():
    image, d = canvas(28, 32)
    d.ellipse([1, 1, 26, 30], fill=MASK, outline=OUTLINE, width=2)
    for ex in (8, 19):
        d.ellipse([ex - 3, 10, ex + 3, 15], fill=BLACK)
    return image


def sword():
    image, d = canvas(20, 64)
    d.polygon([(7, 18), (13, 18), (12, 63), (10, 63), (8, 63)], fill=STEEL, outline=OUTLINE)
    d.rectangle([1, 14, 19, 18], fill=BRASS, outline=OUTLINE)
    d.rectangle([8, 0, 12, 14], fill=WOOD_DARK, outline=OUTLINE)
    return image


def dead_man(pose):
    w, h = (80, 40) if pose == "float" else (40, 120)
    image, d = canvas(w, h)
    if pose == "float":
        d.ellipse([4, 10, 70, 34], fill=RAGS, outline=OUTLINE, width=2)
        d.ellipse([56, 8, 78, 30], fill=DROWNED, outline=OUTLINE, width=2)
        d.line([(62, 16), (66, 20)], fill=BLACK, width=2)
        d.line([(66, 16), (62, 20)], fill=BLACK, width=2)
        return image
    d.line([(20, 0), (20, 30)], fill=WOOD, width=3)  # the rope
    d.ellipse([10, 28, 30, 48], fill=DROWNED, outline=OUTLINE, width=2)
    for ex in (16, 24):
        d.line([(ex - 2, 35), (ex + 2, 39)], fill=BLACK, width=2)
        d.line([(ex + 2, 35), (ex - 2, 39)], fill=BLACK, width=2)
    d.polygon([(8, 48), (32, 48), (36, 100), (4, 100)], fill=RAGS, outline=OUTLINE)
    d.line([(14, 100), (12, 119)], fill=DROWNED, width=6)
    d.line([(26, 100), (28, 119)], fill=DROWNED, width=6)
    return image


def arm():
    image, d = canvas(36, 14)
    d.line([(2, 7), (30, 7)], fill=DROWNED, width=7)
    d.ellipse([26, 2, 35, 12], fill=DROWNED, outline=OUTLINE)
    return image


def head():
    image, d = canvas(24, 24)
    d.ellipse([1, 1, 22, 22], fill=DROWNED, outline=OUTLINE, width=2)
    for ex in (8, 15):
        d.line([(ex - 2, 8), (ex + 2, 12)], fill=BLACK, width=2)
        d.line([(ex + 2, 8), (ex - 2, 12)], fill=BLACK, width=2)
    return image


def monster(open_):
    image, d = canvas(120, 80)
    d.ellipse([4, 10, 116, 110], fill=MONSTER, outline=OUTLINE, width=3)
    for ex in (36, 84):
        d.ellipse([ex - 10, 18, ex + 10, 38], fill=(250, 230, 60, 255), outline=OUTLINE, width=2)
        d.ellipse([ex - 3, 22, ex + 3, 34], fill=BLACK)
    mouth = [24, 44, 96, 78] if open_ else [30, 50, 90, 62]
    d.rectangle(mouth, fill=(60, 10, 20, 255), outline=OUTLINE, width=2)
    for tx in range(mouth[0] + 2, mouth[2] - 6, 10):
        d.polygon([(tx, mouth[1]), (tx + 4, mouth[1] + 9), (tx + 8, mouth[1])], fill=WHITE)
    return image


def raven():
    image, d = canvas(48, 40)
    d.ellipse([6, 12, 38, 38], fill=(25, 25, 30, 255), outline=OUTLINE, width=2)
    d.ellipse([26, 2, 44, 20], fill=(25, 25, 30, 255), outline=OUTLINE, width=2)
    d.polygon([(42, 9), (47, 13), (42, 15)], fill=BRASS)
    d.ellipse([34, 7, 38, 11], fill=(240, 60, 40, 255))
    d.polygon([(6, 24), (0, 34), (12, 32)], fill=(25, 25, 30, 255))
    return image


def trapdoor(open_):
    image, d = canvas(96, 120)
    d.rectangle([8, 10, 88, 119], fill=(30, 26, 30, 255), outline=OUTLINE, width=3)
    for y in range(20, 119, 16):  # the stairs up
        d.rectangle([14, y, 82, y + 6], fill=(110, 100, 95, 255), outline=OUTLINE)
    if open_:
        d.rectangle([30, 0, 66, 12], fill=(255, 230, 150, 255), outline=OUTLINE, width=2)
    else:
        d.rectangle([8, 0, 88, 14], fill=WOOD, outline=OUTLINE, width=3)
        d.line([(48, 0), (48, 14)], fill=WOOD_DARK, width=3)
        d.rectangle([40, 4, 56, 10], fill=STEEL_DARK)
    return image


def write_sprites():
    f = FOLDER
    save(f, "Backdrop", backdrop(), [0.5, 0.5])
    save(f, "Broom", broom(), [0.5, 0])
    save(f, "Rat", rat("sit"), [0.5, 0])
    save(f, "RatImpaled", rat("impaled"), [0.5, 0.5])
    save(f, "Gold", gold(), [0.5, 0])
    save(f, "Cat", cat("sit"), [0.5, 0])
    save(f, "CatAlert", cat("alert"), [0.5, 0])
    save(f, "Meat", meat(), [0.5, 0])
    save(f, "Bowl", bowl(False), [0.5, 0])
    save(f, "BowlFull", bowl(True), [0.5, 0])
    for pose in ("sit", "growl", "eat"):
        save(f, f"Dog_{pose}", dog(pose), [0.5, 0])
    save(f, "MaskedMan", masked_man(True), [0.5, 0])
    save(f, "UnmaskedMan", masked_man(False), [0.5, 0])
    save(f, "Mask", mask(), [0.5, 0.5])
    save(f, "Sword", sword(), [0.5, 0.5])
    save(f, "DeadMan", dead_man("hang"), [0.5, 1])
    save(f, "DeadManFloat", dead_man("float"), [0.5, 0.5])
    save(f, "Arm", arm(), [0.5, 0.5])
    save(f, "Head", head(), [0.5, 0.5])
    save(f, "Monster", monster(False), [0.5, 0])
    save(f, "MonsterBite", monster(True), [0.5, 0])
    save(f, "Raven", raven(), [0.5, 0])
    save(f, "Trapdoor", trapdoor(False), [0.5, 0])
    save(f, "TrapdoorOpen", trapdoor(True), [0.5, 0])


if __name__ == "__main__":
    write_sprites()
