#!/usr/bin/python3
"""Draws the pictures and synthesises the sounds of the ferry landing.

    /usr/bin/python3 tools/make_ferry_art.py

Sprites go to data/sprites/ferry/ (PNG plus the sprite JSON), sounds to data/audio/. The river runs
between two grassy banks under a dusk sky; the boatman is a tall hooded figure in grey with a pole,
standing in a long dark boat; the coffin hangs by ropes from a wooden crane on the left bank and
gets iron chains drawn round it; the lever is a red-handled post; the
sleeping draught is a blue bottle with a crescent moon on its label; the coin is gold on a grey stone.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import sky  # noqa: E402
from make_character_art import (BRASS, BRASS_DARK, DIRT, GRASS, GRASS_DARK, OUTLINE, RED, ROCK,  # noqa: E402
                                ROCK_DARK, SKIN, STEEL, STEEL_DARK, WOOD, WOOD_DARK, canvas, save,
                                write_sounds)
from make_sounds import chirp, noise, tone  # noqa: E402

WATER, WATER_DARK = (60, 110, 160, 255), (35, 70, 115, 255)
ROBE, ROBE_DARK = (110, 110, 120, 255), (60, 60, 70, 255)
COFFIN, COFFIN_DARK = (95, 60, 35, 255), (55, 35, 20, 255)
ROPE = (200, 175, 120, 255)


def backdrop():
    # 18 units wide, 10 high, centred on the camera: banks left of x = -1 and right of x = 5.5.
    image, d = canvas(576, 320)
    sky(d, 576, 320, (70, 80, 140), (240, 170, 120))
    d.rectangle([0, 250, 575, 319], fill=WATER)
    for x in range(0, 576, 24):
        d.line([(x, 262 + (x // 24) % 3 * 14), (x + 12, 262 + (x // 24) % 3 * 14)], fill=WATER_DARK, width=2)
    # The trees stand behind the far bank's edge, so the path under his feet stays light grass.
    for x in (420, 500, 540):
        d.ellipse([x, 150, x + 60, 240], fill=GRASS_DARK)  # trees on the far bank
    d.polygon([(0, 236), (262, 236), (280, 319), (0, 319)], fill=GRASS, outline=OUTLINE)  # left bank
    d.rectangle([0, 244, 262, 252], fill=DIRT)
    d.polygon([(440, 319), (458, 236), (575, 236), (575, 319)], fill=GRASS, outline=OUTLINE)  # right bank
    d.rectangle([458, 244, 575, 252], fill=DIRT)
    d.rectangle([262, 236, 290, 244], fill=WOOD, outline=OUTLINE)  # the landing
    return image


def boat():
    image, d = canvas(112, 28)
    d.polygon([(0, 2), (111, 2), (96, 27), (14, 27)], fill=WOOD_DARK, outline=OUTLINE)
    d.line([(4, 8), (107, 8)], fill=WOOD, width=2)
    return image


def boatman():
    image, d = canvas(48, 84)
    d.line([(40, 0), (40, 83)], fill=WOOD, width=3)  # the pole
    d.polygon([(8, 83), (14, 24), (34, 24), (40, 83)], fill=ROBE, outline=OUTLINE)
    d.ellipse([12, 4, 36, 30], fill=ROBE_DARK, outline=OUTLINE)  # the hood
    d.ellipse([19, 12, 31, 26], fill=(30, 25, 30, 255))
    d.point([(23, 18), (28, 18)], fill=(240, 220, 120, 255))
    d.line([(30, 40), (40, 36)], fill=SKIN, width=3)  # the open palm
    d.ellipse([24, 40, 34, 48], fill=SKIN, outline=OUTLINE)
    return image


def coffin(chained=False):
    image, d = canvas(72, 26)
    d.polygon([(0, 6), (12, 0), (71, 4), (71, 22), (12, 25), (0, 19)], fill=COFFIN, outline=OUTLINE)
    d.line([(20, 12), (32, 12)], fill=COFFIN_DARK, width=2)
    d.line([(26, 6), (26, 19)], fill=COFFIN_DARK, width=2)  # the cross on the lid
    if chained:
        for x in (10, 44, 62):
            for y in range(0, 26, 5):
                d.ellipse([x - 3, y, x + 3, y + 5], outline=STEEL_DARK, width=2)
    return image


def chains():
    image, d = canvas(36, 30)
    for i in range(6):
        d.ellipse([4 + i * 4, 2 + i * 4, 14 + i * 4, 10 + i * 4], outline=STEEL, width=3)
    return image


def rope():
    image, d = canvas(80, 120)
    d.line([(8, 0), (8, 119)], fill=ROPE, width=2)
    d.line([(64, 0), (64, 119)], fill=ROPE, width=2)
    d.rectangle([0, 0, 79, 6], fill=WOOD_DARK, outline=OUTLINE)  # the trolley
    return image


def crane():
    # 5 units wide, 4.5 high: the post stands at the left, the beam reaches over the landing.
    image, d = canvas(160, 144)
    d.rectangle([8, 8, 20, 143], fill=WOOD, outline=OUTLINE)
    d.rectangle([0, 0, 159, 10], fill=WOOD, outline=OUTLINE)
    d.line([(20, 40), (52, 10)], fill=WOOD_DARK, width=4)
    return image


def lever(pulled=False):
    image, d = canvas(24, 40)
    d.rectangle([4, 30, 20, 39], fill=ROCK_DARK, outline=OUTLINE)
    top = (20, 2) if pulled else (4, 2)
    d.line([(12, 32), top], fill=WOOD_DARK, width=4)
    d.ellipse([top[0] - 5, top[1] - 2, top[0] + 5, top[1] + 8], fill=RED, outline=OUTLINE)
    return image


def coin():
    image, d = canvas(16, 16)
    d.ellipse([1, 1, 14, 14], fill=BRASS, outline=BRASS_DARK, width=2)
    d.line([(8, 4), (8, 11)], fill=BRASS_DARK, width=2)
    return image


def draught():
    # The sleeping draught: a blue bottle with a pale moon on its label, so it reads as sleep.
    image, d = canvas(22, 36)
    d.rectangle([8, 0, 13, 8], fill=WOOD, outline=OUTLINE)  # the cork
    d.rectangle([7, 6, 14, 12], fill=(90, 120, 200, 255), outline=OUTLINE)
    d.rounded_rectangle([1, 11, 20, 35], 5, fill=(70, 100, 190, 255), outline=OUTLINE)
    d.rectangle([4, 17, 17, 29], fill=(235, 230, 210, 255), outline=OUTLINE)  # the label
    d.ellipse([7, 19, 14, 27], fill=(240, 210, 90, 255))
    d.ellipse([9, 18, 16, 26], fill=(235, 230, 210, 255))  # a crescent
    return image


def stone():
    image, d = canvas(40, 20)
    d.ellipse([0, 2, 39, 19], fill=ROCK, outline=OUTLINE)
    return image


def write_sprites():
    f = "ferry"
    save(f, "Backdrop", backdrop(), [0.5, 0.5])
    save(f, "Boat", boat(), [0.5, 0.5])
    save(f, "BoatMan", boatman(), [0.5, 0])
    save(f, "Coffin", coffin(), [0.5, 0.5])
    save(f, "CoffinChained", coffin(True), [0.5, 0.5])
    save(f, "Chains", chains(), [0.5, 0.5])
    save(f, "Rope", rope(), [0.5, 1])
    save(f, "Crane", crane(), [0, 0])
    save(f, "Lever", lever(), [0.5, 0])
    save(f, "LeverPulled", lever(True), [0.5, 0])
    save(f, "Coin", coin(), [0.5, 0.5])
    save(f, "Stone", stone(), [0.5, 0])
    save(f, "SleepingDraught", draught(), [0.5, 0])


SOUNDS = {
    "BoatSound": {"layers": [noise(1.2, 0.9, 0.25), tone(120, 0.8, "sine", 0.2, at=0.2)]},
    "LeverSound": {"layers": [chirp(300, 180, 0.25, "square", 0.2), noise(0.3, 0.5, 0.2, at=0.2)]},
    "CoffinSound": {"layers": [tone(90, 0.4, "triangle", 0.35), noise(0.4, 0.7, 0.2, at=0.1)]},
    "ChainSound": {"layers": [tone(1800, 0.05, "square", 0.15, at=t) for t in (0, 0.08, 0.15, 0.25)]},
    "CoinSound": {"layers": [tone(1600, 0.1, "sine", 0.3), tone(2400, 0.25, "sine", 0.25, at=0.08)]},
    "DrinkSound": {"layers": [chirp(400, 700, 0.15, "sine", 0.25, at=t) for t in (0, 0.25, 0.5)]},
}


if __name__ == "__main__":
    write_sprites()
    write_sounds(SOUNDS)
