#!/usr/bin/python3
"""Draws the pictures of the hourglass hall.

    /usr/bin/python3 tools/make_hourglass_art.py

Sprites go to data/sprites/hourglass/ (PNG plus the sprite JSON). A dim stone hall with a flagged
floor; a lever on the west wall, its red knob up until pulled; the tall hourglass on its stand,
held fast by an iron clamp with a chain running to the lever, and free of it once the lever is
down, its sand at the bottom, the top or halfway; the double doors in the east wall with an
hourglass carved over them, closed and then swung open on the light beyond; and the arrow of the
way on. Drawn art replaces any file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import OUTLINE, SpriteWriter, canvas, sky  # noqa: E402
from make_pass_art import arrow_sign  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "hourglass"
PPU = 32

STONE, STONE_DARK, FLOOR = (95, 90, 100, 255), (60, 56, 66, 255), (145, 128, 105, 255)
SEAM = (172, 156, 128, 255)  # the floor's joints, lighter still: apart from the dark wall
WOOD, WOOD_DARK, IRON = (150, 95, 50, 255), (90, 55, 25, 255), (70, 72, 80, 255)
GLASS, SAND, BRASS = (205, 230, 240, 255), (230, 190, 90, 255), (200, 160, 60, 255)
RED, LIGHT = (200, 40, 35, 255), (250, 235, 170, 255)

save = SpriteWriter(OUT, PPU)


def px(x, y):
    # The backdrop is 20 x 11.25 units centred at (0, 0.8).
    return int((x + 10) * PPU), int((6.425 - y) * PPU)


def backdrop():
    image, d = canvas(640, 360)
    sky(d, 640, 360, (55, 50, 62), STONE)
    for row, y in enumerate(range(0, 300, 28)):
        for x in range(-(row % 2) * 40, 640, 80):
            d.rectangle([x, y, x + 80, y + 28], outline=STONE_DARK, width=2)  # the wall's blocks
    _, ground = px(0, -2.5)
    d.rectangle([0, ground, 639, 359], fill=FLOOR)
    for x in range(20, 640, 64):  # off the half-unit steps the walk is drawn at
        d.line([(x, ground), (x - 30, 359)], fill=SEAM, width=2)
    for x in (px(-7.5, 0)[0], px(2.5, 0)[0]):  # two torches in their brackets
        d.rectangle([x - 4, 110, x + 4, 150], fill=WOOD_DARK, outline=OUTLINE)
        d.polygon([(x - 10, 110), (x, 78), (x + 10, 110)], fill=(250, 150, 40, 255))
    return image


def lever(pulled):
    image, d = canvas(48, 80)
    d.rectangle([8, 50, 40, 79], fill=IRON, outline=OUTLINE, width=2)  # the wall plate
    end = (38, 68) if pulled else (36, 8)
    d.line([(24, 60), end], fill=(110, 110, 118, 255), width=6)
    d.ellipse([end[0] - 7, end[1] - 7, end[0] + 7, end[1] + 7], fill=RED, outline=OUTLINE, width=2)
    return image


def hourglass(sand):
    # `sand`: "down" (run through), "top" (just turned) or "half" (running).
    image, d = canvas(56, 96)
    d.rectangle([4, 0, 51, 8], fill=WOOD, outline=OUTLINE, width=2)
    d.rectangle([4, 87, 51, 95], fill=WOOD, outline=OUTLINE, width=2)
    for x in (8, 47):
        d.line([(x, 8), (x, 87)], fill=WOOD_DARK, width=4)
    bulb = [(12, 10), (44, 10), (30, 47), (44, 85), (12, 85), (26, 47)]
    d.polygon(bulb, fill=GLASS, outline=OUTLINE)
    if sand in ("top", "half"):
        top = 14 if sand == "top" else 30
        shrink = (top - 10) * 14 // 37
        d.polygon([(13 + shrink, top), (43 - shrink, top), (28, 46)], fill=SAND)
    if sand in ("down", "half"):
        heap = 56 if sand == "down" else 72
        d.polygon([(14, 84), (42, 84), (42 - (84 - heap) // 3, heap), (14 + (84 - heap) // 3, heap)],
                  fill=SAND)
    if sand == "half":
        d.line([(28, 46), (28, 84)], fill=SAND, width=2)
    d.polygon(bulb, outline=OUTLINE)
    return image


def clamp():
    # The iron bands round the hourglass's waist, and the chain off to the lever's side.
    image, d = canvas(72, 40)
    d.rounded_rectangle([10, 8, 62, 30], 4, outline=IRON, width=6)
    d.rectangle([30, 14, 42, 24], fill=IRON, outline=OUTLINE)  # the lock plate
    for x in range(0, 12, 6):
        d.ellipse([x, 14, x + 8, 24], outline=(140, 140, 150, 255), width=2)
    return image


def chain():
    # The chain from the lever's plate to the clamp, along the wall.
    image, d = canvas(108, 12)
    for x in range(0, 100, 10):
        d.ellipse([x, 2, x + 12, 10], outline=(140, 140, 150, 255), width=2)
    return image


def frame(d):
    d.rectangle([0, 24, 111, 143], fill=STONE_DARK, outline=OUTLINE, width=3)
    d.polygon([(40, 2), (72, 2), (58, 12), (72, 22), (40, 22), (54, 12)], fill=BRASS,
              outline=OUTLINE)  # the hourglass carved over the doors


def doors(opened):
    image, d = canvas(112, 144)
    frame(d)
    if opened:
        d.rectangle([12, 36, 99, 143], fill=LIGHT)
        for x0, x1 in ((12, 26), (86, 99)):  # the leaves swung back to the jambs
            d.rectangle([x0, 36, x1, 143], fill=WOOD, outline=OUTLINE, width=2)
    else:
        for x0, x1 in ((12, 55), (56, 99)):
            d.rectangle([x0, 36, x1, 143], fill=WOOD, outline=OUTLINE, width=2)
            for y in (56, 110):
                d.line([(x0, y), (x1, y)], fill=IRON, width=5)
        d.ellipse([48, 84, 64, 100], fill=BRASS, outline=OUTLINE)  # the keyless boss
    return image


def door_half(opened_by):
    # The leaves halfway round: a share `opened_by` of the doorway shows the light.
    image, d = canvas(112, 144)
    frame(d)
    d.rectangle([12, 36, 99, 143], fill=LIGHT)
    w = int(43 * (1 - opened_by)) + 14
    for x0, x1 in ((12, 12 + w), (99 - w, 99)):
        d.rectangle([x0, 36, x1, 143], fill=WOOD, outline=OUTLINE, width=2)
    return image


def main():
    save("Backdrop", backdrop(), [0.5, 0.5])
    save("LeverUp", lever(False), [0.5, 0])
    save("LeverDown", lever(True), [0.5, 0])
    for sand in ("down", "top", "half"):
        save(f"Hourglass_{sand}", hourglass(sand))  # turned about its middle
    save("Clamp", clamp(), [0.5, 0.5])
    save("Chain", chain(), [0, 0.5])
    save("DoorsClosed", doors(False), [0.5, 0])
    save("DoorsAjar", door_half(0.5), [0.5, 0])
    save("DoorsOpen", doors(True), [0.5, 0])
    save("WayOn", arrow_sign(), [0.5, 0])


if __name__ == "__main__":
    main()
