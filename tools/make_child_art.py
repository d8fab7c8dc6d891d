#!/usr/bin/python3
"""Draws the pictures and synthesises the sounds of the boy's cave.

    /usr/bin/python3 tools/make_child_art.py

Sprites go to data/sprites/child/ (PNG plus the sprite JSON), sounds to data/audio/. The boy is
small, in a green tunic with straw hair, so he never reads as the hero; the stations he walks to
are white chalk rings on the ground, and an arrow stands over the one he goes to next; the black
gate is iron bars in a dark arch; the birds sit in a row on a stone wall. Drawn art replaces any
file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import sky  # noqa: E402
from make_character_art import (BLACK, CAVE, DIRT, GRASS, GRASS_DARK, OUTLINE, ROCK, ROCK_DARK,  # noqa: E402
                                SKIN, WHITE, WOOD, canvas, save, write_sounds)
from make_sounds import chirp, tone  # noqa: E402

TUNIC, TUNIC_DARK, HAIR = (60, 150, 90, 255), (30, 90, 50, 255), (240, 210, 90, 255)
BONE, FEATHER, LEAF = (245, 240, 220, 255), (230, 90, 60, 255), (200, 120, 40, 255)
IRON = (40, 40, 48, 255)


# The boy: 28 x 56 pixels (0.9 x 1.75 units), feet at the bottom centre, facing right.
def boy(pose="idle"):
    image, d = canvas(28, 56)
    crouch = 10 if pose == "pick" else 0
    legs = {"walk_0": (6, 16), "walk_1": (9, 13)}.get(pose, (8, 15))
    for x in legs:
        d.rectangle([x, 40, x + 4, 55], fill=TUNIC_DARK, outline=OUTLINE)
    d.rectangle([6, 22 + crouch, 21, 42], fill=TUNIC, outline=OUTLINE)  # tunic
    d.rectangle([8, 8 + crouch, 19, 22 + crouch], fill=SKIN, outline=OUTLINE)  # head
    d.rectangle([8, 6 + crouch, 19, 10 + crouch], fill=HAIR, outline=OUTLINE)
    d.point([(16, 14 + crouch)], fill=OUTLINE)
    d.rectangle([19, 14 + crouch, 21, 16 + crouch], fill=SKIN)  # nose: the way he faces
    if pose == "pick":
        d.line([(16, 30), (24, 52)], fill=SKIN, width=3)  # reaching for the ground
    elif pose == "give":
        d.line([(16, 28), (27, 28)], fill=SKIN, width=3)  # holding it out
    else:
        d.line([(16, 26), (19, 36)], fill=SKIN, width=3)
    return image


def bone():
    image, d = canvas(28, 12)
    d.rectangle([5, 4, 22, 7], fill=BONE, outline=OUTLINE)
    for x in (1, 19):
        d.ellipse([x, 0, x + 7, 5], fill=BONE, outline=OUTLINE)
        d.ellipse([x, 6, x + 7, 11], fill=BONE, outline=OUTLINE)
    return image


def feather():
    image, d = canvas(12, 28)
    d.ellipse([1, 0, 11, 22], fill=FEATHER, outline=OUTLINE)
    d.line([(6, 2), (6, 27)], fill=OUTLINE, width=1)
    return image


def tree():
    image, d = canvas(112, 192)
    d.rectangle([48, 90, 64, 191], fill=WOOD, outline=OUTLINE)
    for box in ([8, 10, 104, 110], [0, 50, 60, 120], [52, 40, 111, 118]):
        d.ellipse(box, fill=GRASS, outline=GRASS_DARK)
    return image


def birds_wall(sitting, flying=False):
    image, d = canvas(128, 96)
    d.rectangle([0, 40, 127, 95], fill=ROCK, outline=OUTLINE)
    for x in range(0, 128, 32):
        d.line([(x, 40), (x, 95)], fill=ROCK_DARK)
    d.line([(0, 68), (127, 68)], fill=ROCK_DARK)
    if flying:  # scattering upwards, wings spread
        for x, y in ((10, 22), (44, 8), (80, 16), (112, 4)):
            d.polygon([(x - 12, y - 6), (x, y + 2), (x + 12, y - 6), (x, y + 8)], fill=BLACK, outline=OUTLINE)
    if sitting:
        for x in (14, 46, 78, 106):
            d.ellipse([x - 9, 20, x + 9, 40], fill=BLACK, outline=OUTLINE)  # body
            d.ellipse([x + 2, 14, x + 12, 24], fill=BLACK, outline=OUTLINE)  # head
            d.polygon([(x + 12, 18), (x + 18, 20), (x + 12, 22)], fill=LEAF)  # beak
            d.point([(x + 8, 17)], fill=WHITE)
    return image


def black_gate(open_):
    image, d = canvas(80, 128)
    d.rectangle([0, 20, 79, 127], fill=ROCK_DARK, outline=OUTLINE)
    d.ellipse([0, 0, 79, 50], fill=ROCK_DARK, outline=OUTLINE)
    d.rectangle([10, 28, 69, 127], fill=CAVE)
    d.ellipse([10, 10, 69, 50], fill=CAVE)
    if open_:
        d.line([(12, 40), (12, 127)], fill=IRON, width=4)  # the bars pulled aside
        d.line([(67, 40), (67, 127)], fill=IRON, width=4)
    else:
        for x in range(16, 68, 10):
            d.line([(x, 26), (x, 127)], fill=IRON, width=4)
        d.rectangle([34, 70, 46, 82], fill=(200, 60, 60, 255), outline=OUTLINE)  # the feather lock
    return image


def station():
    image, d = canvas(32, 10)
    d.ellipse([1, 1, 30, 9], outline=WHITE, width=2)
    return image


def next_mark():
    # A white arrow pointing down at the ring the boy walks to next.
    image, d = canvas(24, 32)
    d.rectangle([8, 0, 15, 16], fill=WHITE, outline=OUTLINE)
    d.polygon([(1, 16), (22, 16), (11, 31)], fill=WHITE, outline=OUTLINE)
    return image


def leaves():
    image, d = canvas(64, 24)
    for x, y in ((4, 8), (16, 4), (30, 8), (42, 2), (50, 10), (22, 12)):
        d.ellipse([x, y, x + 14, y + 10], fill=LEAF, outline=OUTLINE)
    return image


def backdrop():
    # 25 units wide, from x = -10 to 15: meadow on the left, the cave's rock on the right.
    image, d = canvas(800, 360)
    sky(d, 800, 360, (110, 170, 230), (220, 235, 250))
    d.rectangle([0, 200, 799, 359], fill=GRASS)
    d.rectangle([0, 232, 799, 262], fill=DIRT)  # the path
    d.rectangle([560, 20, 799, 359], fill=ROCK, outline=OUTLINE)  # the cave's rock
    d.ellipse([540, -60, 820, 120], fill=ROCK)
    d.rectangle([600, 110, 799, 262], fill=CAVE)  # inside the cave
    d.ellipse([590, 60, 700, 180], fill=CAVE)
    return image


def write_sprites():
    c = "child"
    for pose in ("idle", "walk_0", "walk_1", "pick", "give"):
        save(c, f"boy_{pose}", boy(pose), [0.5, 0])
    save(c, "Bone", bone(), [0.5, 0.5])
    save(c, "Feather", feather(), [0.5, 0.5])
    save(c, "Tree", tree(), [0.5, 0])
    save(c, "BirdsWall", birds_wall(True), [0.5, 0])
    save(c, "BirdsWallEmpty", birds_wall(False), [0.5, 0])
    save(c, "BirdsWallFlying", birds_wall(False, flying=True), [0.5, 0])
    save(c, "BlackGate", black_gate(False), [0.5, 0])
    save(c, "BlackGateOpen", black_gate(True), [0.5, 0])
    save(c, "Station", station(), [0.5, 0.5])
    save(c, "NextMark", next_mark(), [0.5, 0])
    save(c, "Leaves", leaves(), [0.5, 0])
    save(c, "Backdrop", backdrop(), [0.5, 0.5])


SOUNDS = {
    "ChildCallSound": {"layers": [chirp(600, 900, 0.1, "triangle", 0.3), chirp(900, 700, 0.12, "triangle", 0.3, at=0.12)]},
    "ChildGiveSound": {"layers": [tone(700, 0.15, "sine", 0.3), tone(1050, 0.2, "sine", 0.25, at=0.12)]},
}


if __name__ == "__main__":
    write_sprites()
    write_sounds(SOUNDS)
