#!/usr/bin/python3
"""Draws the pictures of the lake shore.

    /usr/bin/python3 tools/make_lake_art.py

Sprites go to data/sprites/lake/ (PNG plus the sprite JSON). Plain bold shapes: a grey-blue lake
under an evening sky between a sandy near bank and the far bank with the temple steps, the wreck
on the sand with its long pole on deck, the stranded boat at the water's edge, the waves, the
wreck's drifting planks, the bubbles, and the arrow of the way on. The bar's icon for the pole is
drawn here too. Drawn art replaces any file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import SpriteWriter, canvas  # noqa: E402
from make_village_art import OUTLINE, PPU, WOOD, WOOD_DARK, icon  # noqa: E402
from make_pass_art import arrow_sign  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "lake"

SKY, HILL = (235, 200, 170, 255), (120, 110, 130, 255)
WATER, WATER_LIGHT, SAND = (70, 110, 150, 255), (150, 190, 220, 255), (215, 190, 140, 255)
STONE, POLE = (175, 170, 160, 255), (235, 200, 120, 255)

save = SpriteWriter(OUT, PPU)


def px(x, y):
    # The backdrop is 20 x 11.25 units centred at (0, 0.8).
    return int((x + 10) * PPU), int((6.425 - y) * PPU)


def backdrop():
    image, d = canvas(640, 360)
    d.rectangle([0, 0, 639, 359], fill=SKY)
    d.polygon([(0, 200), (160, 120), (340, 190), (520, 110), (639, 170), (639, 240), (0, 240)],
              fill=HILL, outline=OUTLINE)
    _, shore = px(0, -2.5)
    water_left, _ = px(-1.2, 0)
    water_right, _ = px(5.0, 0)
    d.rectangle([0, 230, 639, 359], fill=WATER)  # the lake
    d.polygon([(0, shore - 10), (water_left, shore - 10), (water_left + 40, 359), (0, 359)],
              fill=SAND, outline=OUTLINE)  # the near bank
    d.polygon([(water_right, shore - 10), (639, shore - 10), (639, 359), (water_right - 40, 359)],
              fill=SAND, outline=OUTLINE)  # the far bank
    steps_left, steps_top = px(7.0, 1.5)
    for i in range(5):  # the temple steps on the far bank
        d.rectangle([steps_left + i * 12, steps_top + i * 18, 639, steps_top + i * 18 + 18],
                    fill=STONE, outline=OUTLINE)
    return image


def wreck():
    # A broken hull lying on the sand with the pole across its deck.
    image, d = canvas(128, 64)
    d.polygon([(4, 30), (120, 22), (104, 62), (20, 62)], fill=WOOD_DARK, outline=OUTLINE)
    for x in range(24, 110, 16):
        d.line([(x, 28), (x - 4, 60)], fill=WOOD, width=2)
    d.polygon([(60, 26), (72, 6), (80, 25)], fill=SKY, outline=OUTLINE)  # the hole in its side
    return image


def pole(size=None):
    # A long punt pole lying slant across the deck.
    image, d = canvas(112, 24) if size is None else canvas(size, size)
    if size is None:
        d.line([(4, 20), (108, 4)], fill=OUTLINE, width=10)
        d.line([(5, 20), (107, 4)], fill=POLE, width=6)
    else:
        d.line([(size * 0.1, size * 0.9), (size * 0.9, size * 0.1)], fill=POLE, width=size // 8)
    return image


def boat():
    image, d = canvas(112, 44)
    d.polygon([(2, 6), (110, 6), (92, 42), (18, 42)], fill=WOOD, outline=OUTLINE)
    d.line([(8, 16), (104, 16)], fill=WOOD_DARK, width=3)
    return image


def boat_pole():
    # The pole stood in the boat, ready to push off.
    image, d = canvas(24, 96)
    d.line([(6, 94), (18, 2)], fill=POLE, width=6)
    return image


def wave():
    image, d = canvas(96, 12)
    for x in range(0, 96, 24):
        d.arc([x, 0, x + 24, 16], 200, 340, fill=WATER_LIGHT, width=3)
    return image


def planks():
    image, d = canvas(64, 16)
    d.rectangle([2, 4, 34, 12], fill=WOOD_DARK, outline=OUTLINE)
    d.rectangle([40, 2, 62, 10], fill=WOOD_DARK, outline=OUTLINE)
    return image


def bubbles():
    image, d = canvas(24, 40)
    for x, y, r in ((6, 32, 5), (16, 20, 4), (8, 8, 3)):
        d.ellipse([x - r, y - r, x + r, y + r], outline=(240, 250, 255, 255), width=2)
    return image


def main():
    save("Backdrop", backdrop(), [0.5, 0.5])
    save("Wreck", wreck(), [0.5, 0])
    save("Pole", pole(), [0.5, 0.5])
    save("Boat", boat(), [0.5, 0])
    save("BoatPole", boat_pole(), [0.5, 0])
    save("Wave", wave(), [0.5, 0.5])
    save("Planks", planks(), [0.5, 0.5])
    save("Bubbles", bubbles(), [0.5, 0])
    save("WayOn", arrow_sign(), [0.5, 0])
    icon(pole).save(OUT / "icon_ShipStick.png")


if __name__ == "__main__":
    main()
