#!/usr/bin/python3
"""Draws the pictures and synthesises the sounds of the cliff of birds.

    /usr/bin/python3 tools/make_aviary_art.py

Sprites go to data/sprites/aviary/ (PNG plus the sprite JSON), sounds to data/audio/. The great
bird squats on the cliff path with two long necks: a blue head on the left and a red one, its last
head, on the right; fed, a head closes its beak. Tickled at its tail, the bird
spits at the rat by the basket, which runs off. The
fish lies in a wicker basket. Drawn art replaces any file by name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import sky  # noqa: E402
from make_character_art import (DIRT, OUTLINE, ROCK, ROCK_DARK, WHITE, WOOD, canvas, save,  # noqa: E402
                                write_sounds)
from make_sounds import chirp, noise  # noqa: E402

FEATHERS, FEATHERS_DARK = (120, 90, 150, 255), (70, 50, 100, 255)
BLUE, RED, BEAK = (70, 130, 220, 255), (220, 70, 60, 255), (240, 190, 60, 255)
FISH, FISH_DARK = (200, 210, 220, 255), (120, 140, 160, 255)
SKY_TOP, SKY_LOW = (120, 160, 210), (230, 215, 200)


def body():
    # 160 x 96 pixels (5 x 3 units), feet at the bottom centre.
    image, d = canvas(160, 96)
    d.ellipse([10, 10, 150, 92], fill=FEATHERS, outline=OUTLINE)
    for x in range(30, 140, 18):
        d.arc([x - 14, 30, x + 14, 70], 200, 340, fill=FEATHERS_DARK, width=2)
    for x in (55, 105):  # claws
        d.polygon([(x - 8, 95), (x, 84), (x + 8, 95)], fill=BEAK, outline=OUTLINE)
    return image


def head(colour, fed):
    # A head at the top of its neck, 48 x 48 pixels, beak to the left; fed heads close the beak.
    image, d = canvas(48, 48)
    d.ellipse([10, 8, 46, 40], fill=colour, outline=OUTLINE)
    d.ellipse([18, 14, 26, 22], fill=WHITE, outline=OUTLINE)
    d.point([(21, 18)], fill=OUTLINE)
    if fed:
        d.polygon([(12, 22), (0, 26), (12, 30)], fill=BEAK, outline=OUTLINE)
    else:  # wide open, begging
        d.polygon([(12, 20), (0, 12), (10, 26)], fill=BEAK, outline=OUTLINE)
        d.polygon([(12, 28), (0, 38), (10, 26)], fill=BEAK, outline=OUTLINE)
    return image


def neck(colour):
    image, d = canvas(16, 64)
    d.rectangle([3, 0, 12, 63], fill=colour, outline=OUTLINE)
    return image


def fishmeat():
    image, d = canvas(32, 16)
    d.ellipse([2, 2, 24, 14], fill=FISH, outline=OUTLINE)
    d.polygon([(22, 8), (31, 1), (31, 15)], fill=FISH_DARK, outline=OUTLINE)
    d.point([(8, 6)], fill=OUTLINE)
    return image


def basket():
    image, d = canvas(48, 28)
    d.polygon([(2, 4), (46, 4), (40, 27), (8, 27)], fill=WOOD, outline=OUTLINE)
    for y in (10, 16, 22):
        d.line([(5, y), (43, y)], fill=OUTLINE)
    return image


def rat(running):
    image, d = canvas(40, 20)
    lift = 3 if running else 0
    d.ellipse([4, 4 - lift, 30, 18 - lift], fill=(110, 100, 95, 255), outline=OUTLINE)
    d.ellipse([24, 2 - lift, 38, 14 - lift], fill=(110, 100, 95, 255), outline=OUTLINE)
    d.point([(33, 6 - lift)], fill=WHITE)
    d.line([(4, 12 - lift), (0, 4 if running else 18)], fill=(200, 140, 140, 255), width=2)  # tail
    return image


def spit():
    image, d = canvas(16, 12)
    d.ellipse([1, 1, 14, 10], fill=(200, 230, 160, 230), outline=OUTLINE)
    return image


def perch():
    # The bird's tail over a dead branch: a tap tickles it.
    image, d = canvas(64, 40)
    d.line([(0, 36), (63, 24)], fill=WOOD, width=6)
    for i, c in enumerate((FEATHERS, FEATHERS_DARK, FEATHERS)):
        d.polygon([(4 + i * 8, 4), (30 + i * 10, 28), (18 + i * 8, 30)], fill=c, outline=OUTLINE)
    return image


def backdrop():
    # 22 units wide, from x = -11 to 11: sky over a cliff edge, the path along its top.
    image, d = canvas(704, 320)
    sky(d, 704, 320, SKY_TOP, SKY_LOW)
    d.polygon([(0, 120), (120, 90), (260, 110), (420, 70), (560, 100), (703, 80), (703, 319), (0, 319)],
              fill=ROCK, outline=OUTLINE)
    for x in range(40, 704, 90):
        d.line([(x, 150), (x + 30, 300)], fill=ROCK_DARK, width=2)
    d.rectangle([0, 232, 703, 262], fill=DIRT)  # the path
    for x, y in ((80, 40), (300, 20), (520, 50)):  # gulls far off
        d.line([(x - 10, y), (x, y + 6), (x + 10, y)], fill=OUTLINE, width=2)
    return image


def write_sprites():
    a = "aviary"
    save(a, "BirdBody", body(), [0.5, 0])
    for name, colour in (("Blue", BLUE), ("Red", RED)):
        save(a, f"{name}Head", head(colour, False), [0.5, 0.5])
        save(a, f"{name}HeadFed", head(colour, True), [0.5, 0.5])
        save(a, f"{name}Neck", neck(colour), [0.5, 0])
    save(a, "Fishmeat", fishmeat(), [0.5, 0.5])
    save(a, "Basket", basket(), [0.5, 0])
    save(a, "Rat", rat(False), [0.5, 0])
    save(a, "RatRunning", rat(True), [0.5, 0])
    save(a, "Spit", spit(), [0.5, 0.5])
    save(a, "Perch", perch(), [0.5, 0.5])
    save(a, "Backdrop", backdrop(), [0.5, 0.5])


SOUNDS = {
    "BirdSquawkSound": {"layers": [chirp(900, 500, 0.18, "square", 0.25), chirp(1100, 600, 0.15, "square", 0.2, at=0.2)]},
    "BirdGulpSound": {"layers": [chirp(300, 140, 0.2, "sine", 0.4), noise(0.08, 0.6, 0.15, at=0.05)]},
}


if __name__ == "__main__":
    write_sprites()
    write_sounds(SOUNDS)
