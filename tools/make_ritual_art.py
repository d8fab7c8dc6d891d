#!/usr/bin/python3
"""Draws the pictures of the two ritual rooms: the star board on the chamber wall and the stone
rings of the altar room.

    /usr/bin/python3 tools/make_ritual_art.py

Sprites go to data/sprites/ritual/ (PNG plus the sprite JSON). Every sign is a plain bold shape
with its own colour, so it reads in any language: a yellow sun, a white moon, a red flame, a blue
drop and a green leaf. A hole of the star board that wants a sign shows that sign's grey ghost;
the other holes are plain dark rings. The rings of the altar room carry the five signs around their
rim; a brass arrow above each ring marks the sign that counts, and a chain joins the rings that\nturn together. Drawn art replaces any file by name.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_character_art import (BLACK, BRASS, BRASS_DARK, OUTLINE, ROCK, ROCK_DARK, WHITE,  # noqa: E402
                                canvas, save)

FOLDER = "ritual"
SUN, MOON, FLAME = (250, 205, 40, 255), (235, 235, 250, 255), (225, 60, 40, 255)
DROP, LEAF = (60, 130, 230, 255), (70, 180, 70, 255)
GHOST = (205, 205, 215, 190)
STONE, STONE_DARK = (105, 100, 110, 255), (60, 56, 66, 255)
RED = (210, 30, 30, 255)
SIGNS = ["sun", "moon", "flame", "drop", "leaf"]
COLOURS = {"sun": SUN, "moon": MOON, "flame": FLAME, "drop": DROP, "leaf": LEAF}

# The star board: eight holes on the points of an eight-pointed star, 256 pixels wide (8 units).
BOARD = 256
HOLE_RADIUS = 104


def hole_points():
    # Hole 0 at the top, then clockwise.
    return [(BOARD // 2 + HOLE_RADIUS * math.sin(i * math.pi / 4),
             BOARD // 2 - HOLE_RADIUS * math.cos(i * math.pi / 4)) for i in range(8)]


def sign(d, kind, cx, cy, r, colour=None, width=0):
    """A sign centred at (cx, cy) of radius r; `colour` overrides its own (for ghosts)."""
    fill = colour or COLOURS[kind]
    line = OUTLINE if colour is None else colour
    if kind == "sun":
        for k in range(8):
            a = k * math.pi / 4
            d.line([(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)),
                    (cx + r * math.cos(a), cy + r * math.sin(a))], fill=fill, width=max(2, int(r / 5)))
        d.ellipse([cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55], fill=fill, outline=line, width=2)
    elif kind == "moon":
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=fill, outline=line, width=2)
        d.ellipse([cx - r * 0.35, cy - r * 1.05, cx + r * 1.25, cy + r * 0.75], fill=(0, 0, 0, 0))
    elif kind == "flame":
        d.polygon([(cx, cy - r), (cx + r * 0.75, cy + r * 0.2), (cx + r * 0.45, cy + r),
                   (cx - r * 0.45, cy + r), (cx - r * 0.75, cy + r * 0.2)], fill=fill, outline=line)
        if colour is None:
            d.polygon([(cx, cy - r * 0.2), (cx + r * 0.35, cy + r * 0.5), (cx, cy + r * 0.9),
                       (cx - r * 0.35, cy + r * 0.5)], fill=SUN)
    elif kind == "drop":
        d.polygon([(cx, cy - r), (cx + r * 0.65, cy + r * 0.15), (cx - r * 0.65, cy + r * 0.15)], fill=fill)
        d.ellipse([cx - r * 0.65, cy - r * 0.3, cx + r * 0.65, cy + r], fill=fill, outline=line, width=2)
    elif kind == "leaf":
        d.ellipse([cx - r * 0.5, cy - r, cx + r * 0.5, cy + r], fill=fill, outline=line, width=2)
        d.line([(cx, cy - r * 0.9), (cx, cy + r)], fill=OUTLINE if colour is None else colour, width=2)


def sign_picture(kind, size=40):
    image, d = canvas(size, size)
    sign(d, kind, size / 2, size / 2, size / 2 - 3)
    return image


def stone(kind):
    # A sign cut into a round grey stone, lying on the floor.
    image, d = canvas(36, 30)
    d.ellipse([1, 2, 34, 28], fill=STONE, outline=OUTLINE, width=2)
    sign(d, kind, 18, 15, 10)
    return image


def star(d, cx, cy, r, colour, width):
    for offset in (0, math.pi / 4):
        pts = [(cx + r * math.sin(offset + k * math.pi / 2), cy - r * math.cos(offset + k * math.pi / 2))
               for k in range(4)]
        d.polygon(pts, outline=colour, width=width)


def board(targets):
    image, d = canvas(BOARD + 16, BOARD + 16)
    d.rounded_rectangle([0, 0, BOARD + 15, BOARD + 15], radius=18, fill=(70, 55, 45, 255), outline=OUTLINE, width=3)
    d.rounded_rectangle([8, 8, BOARD + 7, BOARD + 7], radius=14, fill=(45, 38, 36, 255))
    star(d, 8 + BOARD / 2, 8 + BOARD / 2, HOLE_RADIUS + 4, BRASS, 4)
    for i, (x, y) in enumerate(hole_points()):
        x, y = x + 8, y + 8
        if i in targets:
            sign(d, targets[i], x, y, 11, GHOST)
    return image


def hole_ring():
    image, d = canvas(40, 40)
    d.ellipse([2, 2, 37, 37], outline=BRASS_DARK, width=4)
    d.ellipse([7, 7, 32, 32], outline=(25, 20, 20, 200), width=2)
    return image


def close_mark():
    image, d = canvas(40, 40)
    d.ellipse([1, 1, 38, 38], fill=(150, 40, 40, 255), outline=OUTLINE, width=2)
    d.line([(12, 12), (27, 27)], fill=WHITE, width=5)
    d.line([(27, 12), (12, 27)], fill=WHITE, width=5)
    return image


def wall_board(targets):
    # The board as it hangs on the chamber wall, small, with a brass frame that invites a tap.
    image = board(targets).resize((96, 96))
    return image


def bird():
    image, d = canvas(64, 40)
    d.polygon([(4, 8), (30, 22), (20, 30)], fill=BLACK)  # left wing up
    d.polygon([(60, 8), (34, 22), (44, 30)], fill=BLACK)
    d.ellipse([22, 16, 42, 34], fill=BLACK)
    d.ellipse([36, 12, 48, 24], fill=BLACK)  # head
    d.polygon([(47, 17), (56, 19), (47, 21)], fill=BRASS)
    d.ellipse([40, 15, 43, 18], fill=WHITE)
    return image


def backdrop(room_colour):
    image, d = canvas(640, 360)
    d.rectangle([0, 0, 639, 359], fill=room_colour)
    for row, y in enumerate(range(0, 262, 24)):
        off = 0 if row % 2 else 26
        for x in range(-52 + off, 640, 52):
            shade = room_colour[0] + 8 + (x * 5 + y * 3) % 12
            d.rectangle([x + 1, y + 1, x + 50, y + 22], fill=(shade, shade - 6, shade + 6, 255),
                        outline=(room_colour[0] - 20, room_colour[1] - 20, room_colour[2] - 16, 255))
    d.rectangle([0, 262, 639, 359], fill=(60, 52, 48, 255))
    d.rectangle([0, 262, 639, 268], fill=(38, 32, 30, 255))
    return image


def ring():
    # 96 pixels (3 units): a stone ring with the five signs around its rim, sun at the top.
    image, d = canvas(96, 96)
    d.ellipse([2, 2, 93, 93], fill=STONE, outline=OUTLINE, width=3)
    d.ellipse([30, 30, 65, 65], fill=STONE_DARK, outline=OUTLINE, width=2)
    for k, kind in enumerate(SIGNS):
        a = k * 2 * math.pi / 5
        sign(d, kind, 48 + 31 * math.sin(a), 48 - 31 * math.cos(a), 11)
    return image


def pointer():
    image, d = canvas(28, 24)
    d.polygon([(2, 2), (25, 2), (14, 22)], fill=BRASS, outline=OUTLINE)
    return image


def skull():
    image, d = canvas(44, 44)
    d.ellipse([4, 2, 39, 34], fill=WHITE, outline=OUTLINE, width=2)
    d.rectangle([12, 28, 31, 41], fill=WHITE, outline=OUTLINE, width=2)
    d.ellipse([11, 13, 19, 22], fill=BLACK)
    d.ellipse([24, 13, 32, 22], fill=BLACK)
    for x in (16, 21, 26):
        d.line([(x, 33), (x, 40)], fill=OUTLINE, width=1)
    return image


def red_pentagram():
    image, d = canvas(128, 128)
    pts = [(64 + 58 * math.sin(k * 4 * math.pi / 5), 66 - 58 * math.cos(k * 4 * math.pi / 5)) for k in range(5)]
    d.ellipse([4, 6, 123, 125], outline=RED, width=4)
    d.line(pts + [pts[0]], fill=RED, width=5)
    return image


def altar():
    image, d = canvas(96, 64)
    d.rectangle([6, 10, 89, 22], fill=ROCK, outline=OUTLINE, width=2)
    d.rectangle([16, 22, 79, 63], fill=ROCK_DARK, outline=OUTLINE, width=2)
    return image


def door(open_):
    image, d = canvas(64, 112)
    d.rectangle([0, 0, 63, 111], fill=ROCK_DARK, outline=OUTLINE, width=2)
    if open_:
        d.rectangle([8, 8, 55, 111], fill=(15, 12, 14, 255))
    else:
        d.rectangle([8, 8, 55, 111], fill=(95, 70, 45, 255), outline=OUTLINE, width=2)
        for y in (30, 60, 90):
            d.line([(8, y), (55, y)], fill=(60, 45, 30, 255), width=3)
    return image


def chain():
    image, d = canvas(96, 16)
    for x in range(0, 96, 12):
        d.ellipse([x, 3, x + 15, 12], outline=(140, 140, 150, 255), width=3)
    return image


def main():
    targets = {0: "sun", 3: "moon", 5: "flame"}
    save(FOLDER, "ChamberWall", backdrop((62, 54, 70, 255)), [0.5, 0.5])
    save(FOLDER, "AltarRoomWall", backdrop((70, 50, 50, 255)), [0.5, 0.5])
    save(FOLDER, "StarBoard", board(targets), [0.5, 0.5])
    save(FOLDER, "WallStarBoard", wall_board(targets), [0.5, 0.5])
    save(FOLDER, "HoleRing", hole_ring(), [0.5, 0.5])
    save(FOLDER, "CloseMark", close_mark(), [0.5, 0.5])
    save(FOLDER, "Bird", bird(), [0.5, 0.5])
    for kind in SIGNS:
        save(FOLDER, f"Sign_{kind}", sign_picture(kind), [0.5, 0.5])
        save(FOLDER, f"Stone_{kind}", stone(kind), [0.5, 0])
    save(FOLDER, "Ring", ring(), [0.5, 0.5])
    save(FOLDER, "RingPointer", pointer(), [0.5, 0.5])
    save(FOLDER, "Skull", skull(), [0.5, 0])
    save(FOLDER, "RedPentagram", red_pentagram(), [0.5, 0.5])
    save(FOLDER, "Altar", altar(), [0.5, 0])
    save(FOLDER, "DoorClosed", door(False), [0.5, 0])
    save(FOLDER, "DoorOpen", door(True), [0.5, 0])
    save(FOLDER, "Chain", chain(), [0.5, 0.5])


if __name__ == "__main__":
    main()
