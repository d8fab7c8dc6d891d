#!/usr/bin/python3
"""Draws the pictures of the mountain pass.

    /usr/bin/python3 tools/make_pass_art.py

Sprites go to data/sprites/pass/ (PNG plus the sprite JSON). Shapes are plain and bold so a
newcomer reads them at a glance: grey peaks under a pale sky, a stony path, the tall cliff that
bars the pass with a ledge on top and a dark climbing crack up its face, a pile of white bones, a
skull with a knife stuck in its eye, a flat grey whetstone on a stump, the bone pegs driven into
the crack, the climbers' board, the lever on the ledge with the plank bridge it lowers over the
gap, and the arrow of the way on. The bar's icons for the bone, the knife and the sharp bone are
drawn here too. Drawn art replaces any file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import SpriteWriter, canvas  # noqa: E402
from make_village_art import OUTLINE, PPU, WOOD, WOOD_DARK, icon  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "pass"

SKY, PEAK, SNOW = (190, 215, 235, 255), (120, 125, 140, 255), (245, 248, 252, 255)
ROCK, ROCK_DARK, PATH = (135, 120, 105, 255), (85, 75, 65, 255), (170, 150, 120, 255)
BONE, BONE_DARK, STEEL = (245, 240, 220, 255), (190, 180, 150, 255), (200, 205, 215, 255)


save = SpriteWriter(OUT, PPU)


def px(x, y):
    # The backdrop is 20 x 11.25 units centred at (0, 0.8).
    return int((x + 10) * PPU), int((6.425 - y) * PPU)


def backdrop():
    image, d = canvas(640, 360)
    d.rectangle([0, 0, 639, 359], fill=SKY)
    for x0, top, x1 in ((-40, 60, 260), (150, 30, 470), (380, 80, 700)):
        peak = (x0 + x1) // 2
        d.polygon([(x0, 300), (peak, top), (x1, 300)], fill=PEAK, outline=OUTLINE)
        d.polygon([(peak - 30, top + 36), (peak, top), (peak + 30, top + 36)], fill=SNOW)
    _, ground = px(0, -2.5)
    d.rectangle([0, ground, 639, 359], fill=PATH)  # the stony path
    for x in range(12, 640, 46):
        d.ellipse([x, ground + 20, x + 14, ground + 28], fill=ROCK_DARK)
    left, ledge = px(3.0, 0.5)
    d.rectangle([left, ledge, 639, ground], fill=ROCK, outline=OUTLINE)  # the cliff
    for y in range(ledge + 24, ground, 30):
        d.line([(left + 40, y), (639, y - 6)], fill=ROCK_DARK, width=2)
    d.rectangle([left - 6, ledge - 8, 639, ledge + 4], fill=ROCK_DARK, outline=OUTLINE)  # ledge
    gap_left, _ = px(5.6, 0)
    gap_right, gap_floor = px(6.8, -1.2)
    d.rectangle([gap_left, ledge - 8, gap_right, gap_floor], fill=SKY)  # the gap in the ledge
    d.line([(gap_left, ledge - 8), (gap_left, gap_floor)], fill=OUTLINE, width=2)
    d.line([(gap_right, ledge - 8), (gap_right, gap_floor)], fill=OUTLINE, width=2)
    return image


def crack():
    # The climbing crack up the cliff's face, 3 units from the foot to the ledge.
    image, d = canvas(40, 96)
    points = [(14 if i % 2 else 26, 95 - i * 19) for i in range(6)]
    d.line(points, fill=(35, 28, 22, 255), width=9)
    return image


def bone(d, x0, y0, x1, y1, width=6):
    d.line([(x0, y0), (x1, y1)], fill=BONE, width=width)
    for x, y in ((x0, y0), (x1, y1)):
        d.ellipse([x - width, y - width, x + width, y + width], fill=BONE, outline=BONE_DARK)


def bone_pile():
    image, d = canvas(72, 36)
    for x0, y0, x1, y1 in ((8, 30, 56, 22), (14, 20, 64, 30), (20, 12, 50, 24), (30, 28, 66, 14)):
        bone(d, x0, y0, x1, y1)
    return image


def skull():
    image, d = canvas(48, 44)
    d.ellipse([4, 0, 44, 36], fill=BONE, outline=OUTLINE)
    d.rectangle([14, 30, 34, 43], fill=BONE, outline=OUTLINE)
    for x in (12, 28):
        d.ellipse([x, 12, x + 9, 22], fill=(30, 25, 20, 255))
    for x in (18, 24, 30):
        d.line([(x, 34), (x, 42)], fill=OUTLINE, width=1)
    return image


def knife(size=40):
    image, d = canvas(size, size)
    s = size / 40
    d.polygon([(4 * s, 36 * s), (26 * s, 10 * s), (30 * s, 14 * s)], fill=STEEL, outline=OUTLINE)
    d.line([(26 * s, 14 * s), (36 * s, 4 * s)], fill=WOOD_DARK, width=max(2, int(6 * s)))
    return image


def whetstone():
    image, d = canvas(88, 56)
    d.rectangle([22, 26, 66, 55], fill=WOOD, outline=OUTLINE)  # the stump
    d.ellipse([22, 20, 66, 32], fill=(190, 150, 100, 255), outline=OUTLINE)
    d.rounded_rectangle([4, 8, 84, 26], 6, fill=(150, 155, 165, 255), outline=OUTLINE)
    for x in range(14, 80, 12):
        d.line([(x, 12), (x + 6, 22)], fill=(115, 120, 130, 255), width=2)
    return image


def laid(kind):
    # A bone or the knife lying on the whetstone.
    image, d = canvas(48, 20)
    if kind == "Bone":
        bone(d, 8, 12, 40, 8, 5)
    else:
        d.polygon([(4, 12), (30, 6), (30, 14)], fill=STEEL, outline=OUTLINE)
        d.line([(30, 10), (44, 10)], fill=WOOD_DARK, width=6)
    return image


def bone_icon(size):
    image, d = canvas(size, size)
    bone(d, size * 0.2, size * 0.75, size * 0.8, size * 0.25, max(4, size // 10))
    return image


def sharp_bone_icon(size):
    # A bone with one end cut to a point: the peg.
    image, d = canvas(size, size)
    w = max(4, size // 10)
    d.line([(size * 0.25, size * 0.75), (size * 0.7, size * 0.3)], fill=BONE, width=w)
    d.ellipse([size * 0.25 - w, size * 0.75 - w, size * 0.25 + w, size * 0.75 + w], fill=BONE,
              outline=BONE_DARK)
    d.polygon([(size * 0.66, size * 0.24), (size * 0.9, size * 0.1), (size * 0.76, size * 0.34)],
              fill=BONE, outline=BONE_DARK)
    return image


def pegs():
    # The sharp bones driven into the crack, a foothold every step up.
    image, d = canvas(40, 96)
    for y in range(10, 90, 22):
        bone(d, 6, y + 6, 34, y, 4)
    return image


def lever(pulled):
    # A post with a lever arm: up until pulled, then down towards the gap.
    image, d = canvas(40, 56)
    d.rectangle([14, 24, 26, 55], fill=WOOD_DARK, outline=OUTLINE)
    end = (36, 40) if pulled else (30, 2)
    d.line([(20, 30), end], fill=(90, 90, 95, 255), width=5)
    d.ellipse([end[0] - 5, end[1] - 5, end[0] + 5, end[1] + 5], fill=(200, 40, 35, 255),
              outline=OUTLINE)
    return image


def plank_bridge():
    # 1.5 units of planks, pivoting at its left end over the gap.
    image, d = canvas(48, 10)
    d.rectangle([0, 0, 47, 9], fill=WOOD, outline=OUTLINE)
    for x in range(8, 48, 8):
        d.line([(x, 0), (x, 9)], fill=WOOD_DARK, width=2)
    return image


def arrow_sign():
    # The way on, pointing east along the ledge.
    image, d = canvas(56, 80)
    d.rectangle([25, 26, 31, 79], fill=WOOD_DARK, outline=OUTLINE)
    d.polygon([(2, 6), (40, 6), (54, 18), (40, 30), (2, 30)], fill=WOOD, outline=OUTLINE)
    d.polygon([(44, 18), (30, 10), (30, 14), (10, 14), (10, 22), (30, 22), (30, 26)],
              fill=(250, 250, 245, 255))
    return image


def climbers_sign():
    # A board showing a crack with a bone peg across it: what the climbers' way wants.
    image, d = canvas(56, 80)
    d.rectangle([25, 40, 31, 79], fill=WOOD_DARK, outline=OUTLINE)
    d.rectangle([2, 2, 54, 44], fill=(235, 225, 195, 255), outline=OUTLINE, width=2)
    d.line([(22, 6), (30, 14), (22, 22), (30, 30), (22, 40)], fill=(35, 28, 22, 255), width=5)
    bone(d, 10, 28, 44, 20, 5)
    return image


def main():
    save("Backdrop", backdrop(), [0.5, 0.5])
    save("BonePile", bone_pile(), [0.5, 0])
    save("Skull", skull(), [0.5, 0])
    save("Knife", knife(), [0.5, 0.5])
    save("Whetstone", whetstone(), [0.5, 0])
    save("LaidBone", laid("Bone"), [0.5, 0])
    save("LaidKnife", laid("Knife"), [0.5, 0])
    save("CrackMark", crack(), [0.5, 0])
    save("BonePegs", pegs(), [0.5, 0])
    save("ClimbersSign", climbers_sign(), [0.5, 0])
    save("WayOn", arrow_sign(), [0.5, 0])
    save("LeverUp", lever(False), [0.5, 0])
    save("LeverDown", lever(True), [0.5, 0])
    save("PlankBridge", plank_bridge(), [0, 0.5])
    for name, draw in (("Bone", bone_icon), ("Knife", knife), ("SharpBone", sharp_bone_icon)):
        icon(draw).save(OUT / f"icon_{name}.png")


if __name__ == "__main__":
    main()
