#!/usr/bin/python3
"""Draws the sprites of the coffin hall (data/sprites/coffin_hall/). Needs Pillow: run with
/usr/bin/python3.

    /usr/bin/python3 tools/make_coffin_hall_art.py

A grey crypt hall: the stone coffin on the floor lies over the stairway down; above it hangs the
iron press on two chains, with a yellow pointer that reads the brass gauge beside it (notches 0 to
10, the top one red). Three wheels on the left wall carry their step on a plaque ("+4", "+3",
"-1") and a lamp for each turn they have left; a big cog by the press turns with it.
"""
import math
import sys
from pathlib import Path

from PIL import ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import canvas, save_sprite, sky  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "coffin_hall"
PPU = 64
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

STONE, STONE_DARK, STONE_LIGHT = (120, 116, 112, 255), (70, 66, 64, 255), (160, 156, 150, 255)
IRON, IRON_DARK = (84, 84, 92, 255), (40, 40, 46, 255)
BRASS, BRASS_DARK = (204, 168, 76, 255), (120, 92, 30, 255)
RED, GREEN, YELLOW = (210, 50, 40, 255), (70, 170, 70, 255), (250, 214, 60, 255)
PAPER, INK = (232, 222, 190, 255), (30, 26, 22, 255)
WOOD, WOOD_DARK = (128, 86, 50, 255), (82, 54, 30, 255)


def save(name, image, pivot=(0.5, 0.5), ppu=PPU):
    save_sprite(OUT, ppu, name, image, list(pivot))


def font(size):
    return ImageFont.truetype(FONT, size)


def backdrop():
    w, h = 640, 352  # 20 x 11 units at 32 per unit
    image, draw = canvas(w, h)
    sky(draw, w, h, (58, 56, 66), (92, 86, 84))
    for row in range(0, 288, 36):
        off = 0 if (row // 36) % 2 else 40
        for x in range(-80 + off, w, 80):
            draw.rectangle([x, row, x + 78, row + 34], outline=(0, 0, 0, 60), width=2)
    draw.rectangle([0, 288, w, h], fill=(74, 64, 56, 255))
    draw.line([(0, 288), (w, 288)], fill=(36, 30, 26, 255), width=4)
    # The way in on the left: a dark arch.
    draw.rectangle([0, 200, 40, 288], fill=(24, 22, 28, 255))
    save("Backdrop", image, ppu=32)


def coffin():
    image, draw = canvas(208, 80)
    draw.polygon([(8, 16), (200, 16), (190, 79), (18, 79)], fill=STONE, outline=STONE_DARK)
    draw.rectangle([0, 0, 207, 18], fill=STONE_LIGHT, outline=STONE_DARK, width=3)
    draw.line([(104, 26), (104, 70)], fill=STONE_DARK, width=6)
    draw.line([(86, 40), (122, 40)], fill=STONE_DARK, width=6)
    save("Coffin", image, pivot=(0.5, 0.0))
    # The stairway the coffin covers, going down to the right.
    image, draw = canvas(176, 40)
    draw.rectangle([0, 0, 175, 39], fill=(20, 18, 24, 255))
    for i in range(5):
        draw.rectangle([16 + i * 30, 6 + i * 6, 175, 12 + i * 6], fill=(70, 64, 60, 255))
    save("Stairs", image, pivot=(0.5, 1.0))
    # Over the opened stairway: a yellow arrow pointing down.
    image, draw = canvas(48, 64)
    draw.polygon([(14, 0), (34, 0), (34, 34), (47, 34), (24, 63), (0, 34), (14, 34)], fill=YELLOW, outline=INK)
    save("DownArrow", image)


def press():
    image, draw = canvas(224, 48)
    draw.rectangle([0, 0, 223, 47], fill=IRON, outline=IRON_DARK, width=4)
    for x in range(16, 224, 32):
        draw.ellipse([x - 5, 18, x + 5, 28], fill=IRON_DARK)
    save("Press", image, pivot=(0.5, 0.0))
    image, draw = canvas(16, 480)
    for y in range(0, 472, 14):
        draw.ellipse([1, y, 14, y + 18], outline=IRON_DARK, width=4)
    save("PressChain", image, pivot=(0.5, 0.0))
    # The pointer on the press: a yellow arrow pointing right at the gauge.
    image, draw = canvas(48, 28)
    draw.polygon([(0, 8), (30, 8), (30, 0), (47, 14), (30, 27), (30, 20), (0, 20)], fill=YELLOW, outline=INK)
    save("Pointer", image, pivot=(1.0, 0.5))


def gauge():
    # Notches 0 (bottom) to 10 (top), 0.4 units (25.6 px) apart; the picture's pivot is notch 0.
    step = 25.6
    h = int(10 * step) + 48
    image, draw = canvas(72, h)
    draw.rectangle([20, 0, 71, h - 1], fill=BRASS, outline=BRASS_DARK, width=3)
    f = font(18)
    for n in range(11):
        y = h - 24 - n * step
        colour = RED if n == 10 else INK
        draw.line([(20, y), (36, y)], fill=colour, width=4 if n == 10 else 2)
        draw.text((40, y - 10), str(n), fill=colour, font=f)
    draw.rectangle([20, 24 - 12 - 2, 71, 24 + 12 - 2], outline=RED, width=3)
    save("Gauge", image, pivot=(0.0, 24 / h))


def wheels():
    image, draw = canvas(84, 84)
    draw.ellipse([4, 4, 79, 79], outline=WOOD_DARK, width=9)
    draw.ellipse([10, 10, 73, 73], outline=WOOD, width=4)
    for a in range(0, 180, 45):
        r = math.radians(a)
        dx, dy = 34 * math.cos(r), 34 * math.sin(r)
        draw.line([(42 - dx, 42 - dy), (42 + dx, 42 + dy)], fill=WOOD_DARK, width=6)
    draw.ellipse([34, 34, 50, 50], fill=IRON)
    draw.ellipse([38, 6, 50, 18], fill=RED)  # a handle, to see it turn
    save("Wheel", image)
    image, draw = canvas(120, 120)
    for i in range(12):
        a = math.radians(i * 30)
        draw.polygon([(60 + 48 * math.cos(a - 0.12), 60 + 48 * math.sin(a - 0.12)),
                      (60 + 58 * math.cos(a - 0.08), 60 + 58 * math.sin(a - 0.08)),
                      (60 + 58 * math.cos(a + 0.08), 60 + 58 * math.sin(a + 0.08)),
                      (60 + 48 * math.cos(a + 0.12), 60 + 48 * math.sin(a + 0.12))], fill=IRON)
    draw.ellipse([12, 12, 107, 107], fill=IRON, outline=IRON_DARK, width=4)
    draw.ellipse([44, 44, 75, 75], fill=IRON_DARK)
    draw.line([(60, 18), (60, 44)], fill=BRASS, width=6)
    save("Cog", image)
    f = font(30)
    for name, text, colour in (("StepPlus4", "+4", GREEN), ("StepPlus3", "+3", GREEN),
                               ("StepMinus1", "\u22121", RED)):
        image, draw = canvas(76, 44)
        draw.rounded_rectangle([0, 0, 75, 43], radius=6, fill=PAPER, outline=WOOD_DARK, width=3)
        box = draw.textbbox((0, 0), text, font=f)
        draw.text(((76 - box[2] - box[0]) / 2, (44 - box[3] - box[1]) / 2), text, fill=colour, font=f)
        save(name, image)
    for name, fill in (("LampLit", YELLOW), ("LampOut", (60, 56, 52, 255))):
        image, draw = canvas(20, 20)
        draw.ellipse([1, 1, 18, 18], fill=fill, outline=INK, width=2)
        save(name, image)


if __name__ == "__main__":
    backdrop()
    coffin()
    press()
    gauge()
    wheels()
