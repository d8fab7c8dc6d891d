#!/usr/bin/python3
"""Draws the pictures of the dungeon and its crate's number lock.

    /usr/bin/python3 tools/make_dungeon_art.py

Sprites go to data/sprites/dungeon/ (PNG plus the sprite JSON). Shapes are plain and bold: stone
walls and a straw floor, a hanged prisoner on a rope, pink tongues each with a big white number,
a brown crate with a brass lock of three wheels, the torturer in a black hood on his stool by the
portcullis, a brown booze bottle and a green poison bottle with a skull, the padlocked chain and
its iron ball. Numbers are drawn as thick segments, so they read at any size. Drawn art replaces
any file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_character_art import (BLACK, BRASS, BRASS_DARK, OUTLINE, ROCK, ROCK_DARK, SKIN,  # noqa: E402
                                STEEL, STEEL_DARK, WHITE, WOOD, WOOD_DARK, canvas, save)

FOLDER = "dungeon"
TONGUE, TONGUE_DARK = (225, 110, 130, 255), (160, 60, 80, 255)
POISON, BOOZE = (110, 210, 60, 255), (150, 90, 30, 255)
HOOD, HOOD_DARK = (40, 35, 40, 255), (15, 12, 15, 255)
STRAW = (190, 160, 80, 255)

# Seven segments: top, upper right, lower right, bottom, lower left, upper left, middle.
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc"}


def digit(d, number, box, colour, width):
    x0, y0, x1, y1 = box
    ym = (y0 + y1) // 2
    lines = {"a": [(x0, y0), (x1, y0)], "b": [(x1, y0), (x1, ym)], "c": [(x1, ym), (x1, y1)],
             "d": [(x0, y1), (x1, y1)], "e": [(x0, ym), (x0, y1)], "f": [(x0, y0), (x0, ym)],
             "g": [(x0, ym), (x1, ym)]}
    for s in SEGMENTS[number]:
        d.line(lines[s], fill=colour, width=width)
        for p in lines[s]:
            d.ellipse([p[0] - width // 2, p[1] - width // 2, p[0] + width // 2, p[1] + width // 2], fill=colour)


def backdrop():
    image, d = canvas(640, 360)
    d.rectangle([0, 0, 639, 359], fill=(55, 50, 58, 255))
    for row, y in enumerate(range(0, 262, 22)):
        off = 0 if row % 2 else 24
        for x in range(-48 + off, 640, 48):
            shade = 62 + (x * 7 + y * 3) % 14
            d.rectangle([x + 1, y + 1, x + 46, y + 20], fill=(shade, shade - 4, shade + 4, 255), outline=(35, 32, 38, 255))
    for x in (150, 470):  # chains on the wall
        for y in range(20, 120, 10):
            d.ellipse([x - 4, y, x + 4, y + 12], outline=STEEL_DARK, width=2)
    d.rectangle([0, 262, 639, 359], fill=(70, 60, 50, 255))
    d.rectangle([0, 262, 639, 268], fill=(45, 38, 32, 255))
    for x in range(6, 640, 17):  # straw on the floor
        d.line([(x, 272 + x % 9), (x + 9, 266 + x % 7)], fill=STRAW, width=2)
    return image


def hanged():
    # Pivot at the top of the rope, so he swings when turned; his tongue is a pickup of its own.
    image, d = canvas(48, 128)
    d.line([(24, 0), (24, 40)], fill=WOOD, width=3)  # the rope
    d.rectangle([17, 36, 31, 52], fill=(200, 190, 170, 255), outline=OUTLINE)  # head, pale
    d.line([(19, 42), (22, 42)], fill=OUTLINE)
    d.line([(26, 42), (29, 42)], fill=OUTLINE)
    d.rectangle([15, 52, 33, 90], fill=(110, 100, 80, 255), outline=OUTLINE)  # rags
    d.rectangle([17, 90, 22, 122], fill=(90, 80, 60, 255), outline=OUTLINE)
    d.rectangle([26, 90, 31, 122], fill=(90, 80, 60, 255), outline=OUTLINE)
    return image


def tongue(number=None, size=(64, 40)):
    w, h = size
    image, d = canvas(w, h)
    d.rounded_rectangle([2, 4, w - 3, h - 3], radius=h // 2 - 2, fill=TONGUE, outline=OUTLINE, width=2)
    if number is None:
        d.line([(w // 2, 8), (w // 2, h - 8)], fill=TONGUE_DARK, width=2)
    else:
        digit(d, number, (w // 2 - h // 4, 7, w // 2 + h // 4, h - 7), WHITE, 4 if h < 40 else 5)
    return image


def crate(open_):
    image, d = canvas(80, 64)
    d.rectangle([2, 20, 77, 63], fill=WOOD, outline=OUTLINE, width=2)
    for x in (14, 62):
        d.rectangle([x, 20, x + 4, 63], fill=STEEL_DARK)
    if open_:
        d.rectangle([6, 22, 73, 30], fill=BLACK)
        d.polygon([(2, 20), (12, 0), (68, 0), (77, 20)], fill=WOOD_DARK, outline=OUTLINE)
    else:
        d.rectangle([2, 8, 77, 22], fill=WOOD_DARK, outline=OUTLINE, width=2)
        d.rectangle([24, 26, 56, 44], fill=BRASS, outline=OUTLINE, width=2)  # the lock plate
        for i in range(3):
            d.rectangle([28 + i * 9, 29, 33 + i * 9, 41], fill=BRASS_DARK, outline=OUTLINE)
    return image


def bottle(colour, skull):
    image, d = canvas(24, 40)
    d.rectangle([9, 2, 15, 14], fill=colour, outline=OUTLINE)
    d.rectangle([8, 0, 16, 4], fill=WOOD, outline=OUTLINE)  # cork
    d.rounded_rectangle([3, 12, 21, 39], radius=5, fill=colour, outline=OUTLINE, width=2)
    if skull:
        d.ellipse([7, 18, 17, 28], fill=WHITE, outline=OUTLINE)
        d.point([(10, 22), (14, 22)], fill=OUTLINE)
        d.line([(8, 32), (16, 36)], fill=WHITE, width=2)
        d.line([(16, 32), (8, 36)], fill=WHITE, width=2)
    else:
        d.rectangle([6, 22, 18, 30], fill=(230, 210, 160, 255), outline=OUTLINE)  # label
    return image


def table():
    image, d = canvas(64, 40)
    d.rectangle([0, 0, 63, 8], fill=WOOD, outline=OUTLINE, width=2)
    d.rectangle([4, 8, 10, 39], fill=WOOD_DARK, outline=OUTLINE)
    d.rectangle([53, 8, 59, 39], fill=WOOD_DARK, outline=OUTLINE)
    return image


def rack():
    image, d = canvas(112, 48)
    d.rectangle([0, 8, 111, 20], fill=WOOD, outline=OUTLINE, width=2)
    for x in (6, 98):
        d.rectangle([x, 20, x + 8, 47], fill=WOOD_DARK, outline=OUTLINE)
    for x in (2, 104):
        d.ellipse([x - 2, 0, x + 10, 12], fill=STEEL, outline=OUTLINE)  # the winding wheels
    return image


def torturer(pose):
    image, d = canvas(64, 96)
    if pose == "poisoned":  # slumped on the floor, green in the face
        d.rectangle([4, 70, 60, 92], fill=HOOD, outline=OUTLINE)
        d.rectangle([44, 62, 62, 80], fill=(150, 200, 110, 255), outline=OUTLINE)
        d.line([(48, 68), (52, 72)], fill=OUTLINE, width=2)
        d.line([(52, 68), (48, 72)], fill=OUTLINE, width=2)
        d.line([(56, 68), (60, 72)], fill=OUTLINE, width=2)
        d.line([(60, 68), (56, 72)], fill=OUTLINE, width=2)
        d.rectangle([0, 88, 44, 95], fill=WOOD_DARK, outline=OUTLINE)  # the stool, fallen
        return image
    d.rectangle([14, 70, 50, 78], fill=WOOD, outline=OUTLINE)  # stool
    d.rectangle([18, 78, 22, 95], fill=WOOD_DARK)
    d.rectangle([42, 78, 46, 95], fill=WOOD_DARK)
    d.rectangle([16, 30, 48, 72], fill=SKIN, outline=OUTLINE)  # bare belly
    d.rectangle([16, 58, 48, 64], fill=WOOD_DARK)  # belt
    d.rectangle([18, 4, 46, 32], fill=HOOD, outline=OUTLINE)  # hood
    d.rectangle([24, 12, 29, 16], fill=WHITE)
    d.rectangle([35, 12, 40, 16], fill=WHITE)
    if pose == "drink":  # the bottle at his mouth
        d.line([(46, 40), (40, 24)], fill=SKIN, width=6)
        d.rounded_rectangle([34, 14, 44, 30], radius=3, fill=BOOZE, outline=OUTLINE)
    elif pose == "grab":  # the poison at his mouth
        d.line([(46, 40), (40, 24)], fill=SKIN, width=6)
        d.rounded_rectangle([34, 14, 44, 30], radius=3, fill=POISON, outline=OUTLINE)
    else:
        d.line([(48, 36), (56, 56)], fill=SKIN, width=6)
    return image


def keys():
    image, d = canvas(24, 20)
    d.ellipse([2, 2, 12, 12], outline=STEEL_DARK, width=2)
    for x, l in ((8, 12), (14, 8)):
        d.rectangle([x, 8, x + 3, 8 + l], fill=BRASS, outline=OUTLINE)
    return image


def arch():
    image, d = canvas(80, 144)
    d.rectangle([0, 0, 79, 143], fill=ROCK, outline=OUTLINE, width=2)
    for y in range(10, 140, 22):
        d.line([(0, y), (79, y)], fill=ROCK_DARK, width=2)
    d.rounded_rectangle([10, 14, 69, 143], radius=26, fill=(200, 150, 60, 255))  # the way out, lit
    d.rounded_rectangle([22, 40, 57, 143], radius=16, fill=(240, 200, 110, 255))
    return image


def grille():
    image, d = canvas(64, 128)
    for x in range(2, 62, 10):
        d.rectangle([x, 0, x + 4, 127], fill=STEEL_DARK, outline=OUTLINE)
    for y in (30, 76, 120):
        d.rectangle([0, y, 63, y + 4], fill=STEEL_DARK, outline=OUTLINE)
    return image


def chain():
    image, d = canvas(12, 96)
    for y in range(0, 90, 9):
        d.ellipse([2, y, 10, y + 12], outline=STEEL, width=2)
    return image


def padlock():
    image, d = canvas(28, 32)
    d.arc([6, 0, 22, 18], 180, 360, fill=STEEL, width=4)
    d.line([(6, 9), (6, 14)], fill=STEEL, width=4)
    d.line([(22, 9), (22, 14)], fill=STEEL, width=4)
    d.rectangle([2, 12, 26, 31], fill=BRASS, outline=OUTLINE, width=2)
    d.ellipse([11, 17, 17, 23], fill=OUTLINE)
    d.rectangle([13, 22, 15, 28], fill=OUTLINE)
    return image


def steel_ball():
    # Pivot at the top of its chain, so it swings when turned.
    image, d = canvas(40, 72)
    for y in range(0, 36, 9):
        d.ellipse([16, y, 24, y + 12], outline=STEEL, width=2)
    d.ellipse([4, 34, 36, 66], fill=(70, 72, 80, 255), outline=OUTLINE, width=2)
    d.ellipse([12, 40, 20, 48], fill=(140, 145, 155, 255))
    return image


def lock_plate():
    image, d = canvas(480, 320)
    d.rounded_rectangle([0, 0, 479, 319], radius=24, fill=WOOD, outline=OUTLINE, width=4)
    d.rounded_rectangle([60, 130, 420, 300], radius=16, fill=BRASS, outline=OUTLINE, width=4)
    for i in range(3):
        d.rectangle([100 + i * 110, 150, 160 + i * 110, 280], fill=BRASS_DARK, outline=OUTLINE, width=3)
    return image


def wheel(number):
    image, d = canvas(60, 80)
    d.rounded_rectangle([0, 0, 59, 79], radius=8, fill=(240, 230, 200, 255), outline=OUTLINE, width=3)
    digit(d, number, (16, 14, 44, 66), OUTLINE, 7)
    return image


def arrow(up):
    image, d = canvas(56, 40)
    points = [(4, 36), (28, 4), (52, 36)] if up else [(4, 4), (28, 36), (52, 4)]
    d.polygon(points, fill=BRASS, outline=OUTLINE)
    return image


def close_button():
    image, d = canvas(56, 56)
    d.ellipse([0, 0, 55, 55], fill=(150, 40, 40, 255), outline=OUTLINE, width=3)
    d.line([(16, 16), (39, 39)], fill=WHITE, width=7)
    d.line([(39, 16), (16, 39)], fill=WHITE, width=7)
    return image


def write_sprites():
    f = FOLDER
    save(f, "Backdrop", backdrop(), [0.5, 0.5])
    save(f, "Hanged", hanged(), [0.5, 1])
    for n in (4, 1, 2):
        save(f, f"Tongue{n}", tongue(n, (48, 34)), [0.5, 0.5])
        save(f, f"TongueBig{n}", tongue(n), [0.5, 0.5])
    save(f, "Tongue", tongue(None, (48, 34)), [0.5, 0.5])
    save(f, "Crate", crate(False), [0.5, 0])
    save(f, "CrateOpen", crate(True), [0.5, 0])
    save(f, "PoisonBottle", bottle(POISON, True), [0.5, 0])
    save(f, "Booze", bottle(BOOZE, False), [0.5, 0])
    save(f, "Table", table(), [0.5, 0])
    save(f, "Rack", rack(), [0.5, 0])
    for pose in ("sit", "drink", "grab", "poisoned"):
        save(f, f"torturer_{pose}", torturer(pose), [0.5, 0])
    save(f, "Keys", keys(), [0.5, 0.5])
    save(f, "Arch", arch(), [0.5, 0])
    save(f, "Grille", grille(), [0.5, 0])
    save(f, "Chain", chain(), [0.5, 1])
    save(f, "Padlock", padlock(), [0.5, 0.5])
    save(f, "SteelBall", steel_ball(), [0.5, 1])
    save(f, "LockPlate", lock_plate(), [0.5, 0.5])
    for n in range(5):
        save(f, f"Wheel{n}", wheel(n), [0.5, 0.5])
    save(f, "ArrowUp", arrow(True), [0.5, 0.5])
    save(f, "ArrowDown", arrow(False), [0.5, 0.5])
    save(f, "Close", close_button(), [0.5, 0.5])


if __name__ == "__main__":
    write_sprites()
