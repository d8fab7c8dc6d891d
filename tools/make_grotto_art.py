#!/usr/bin/python3
"""Draws the pictures of the bat grotto.

    /usr/bin/python3 tools/make_grotto_art.py

Sprites go to data/sprites/grotto/ (PNG plus the sprite JSON); the grotto's sounds are the
chapter's own. A dead fish lies on a slab with a knife in its eye and a sword in its belly; a
bird hangs snared in a net under the roof; bats sleep above a bowl of blood while a skeleton
throws them flies, dried bat wings at its feet; bone pipes over the bare bat altar spit out its
candles, stone hand and crystal ball around a dry socket, and the book on the lectern glows once
the candles burn. Drawn art replaces any file by
name.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_character_art import (BLACK, BRASS, CAVE, FLAME, FLAME_CORE, MEAT_DARK, OUTLINE, ROCK,  # noqa: E402
                                ROCK_DARK, STEEL, STEEL_DARK, WHITE, WOOD, WOOD_DARK, canvas, save)

FISH, FISH_DARK, FISH_BELLY = (110, 150, 170, 255), (60, 90, 110, 255), (220, 150, 150, 255)
NET, BIRD, BIRD_DARK = (200, 180, 120, 255), (230, 200, 60, 255), (170, 130, 30, 255)
BAT, BAT_WING = (70, 50, 80, 255), (100, 70, 110, 255)
BLOOD, CANDLE, CRYSTAL, GLOW = (170, 20, 30, 255), (235, 225, 190, 255), (150, 200, 255, 220), (255, 240, 150, 150)


def fish(open_):
    # 96 x 40 pixels (3 x 1.25 units), lying on its side, head to the left.
    image, d = canvas(96, 40)
    d.ellipse([8, 4, 80, 36], fill=FISH, outline=OUTLINE)
    d.polygon([(78, 20), (95, 4), (95, 36)], fill=FISH_DARK, outline=OUTLINE)
    for x in (40, 52, 64):
        d.arc([x - 8, 10, x + 8, 30], 300, 60, fill=FISH_DARK, width=2)
    if open_:
        d.ellipse([28, 18, 70, 34], fill=FISH_BELLY, outline=MEAT_DARK)
    return image


def fish_eye():
    image, d = canvas(12, 12)
    d.ellipse([1, 1, 10, 10], fill=WHITE, outline=OUTLINE)
    d.ellipse([4, 4, 7, 7], fill=BLACK)
    return image


def knife(stuck):
    # Blade up when it stands in the eye; lying flat as an icon.
    image, d = canvas(16, 32) if stuck else canvas(32, 16)
    if stuck:
        d.polygon([(6, 0), (10, 0), (10, 18), (6, 18)], fill=STEEL, outline=OUTLINE)
        d.rectangle([4, 18, 11, 31], fill=WOOD_DARK, outline=OUTLINE)
    else:
        d.polygon([(2, 6), (20, 5), (20, 10), (2, 10)], fill=STEEL, outline=OUTLINE)
        d.rectangle([20, 4, 30, 11], fill=WOOD_DARK, outline=OUTLINE)
    return image


def sword(upright):
    image, d = canvas(16, 56) if upright else canvas(56, 16)
    if upright:  # stuck point down in the snare's beam
        d.polygon([(6, 20), (10, 20), (10, 52), (8, 55), (6, 52)], fill=STEEL, outline=OUTLINE)
        d.rectangle([1, 16, 14, 20], fill=BRASS, outline=OUTLINE)
        d.rectangle([6, 2, 10, 16], fill=WOOD_DARK, outline=OUTLINE)
    else:
        d.polygon([(2, 8), (5, 6), (38, 6), (38, 10), (5, 10)], fill=STEEL, outline=OUTLINE)
        d.rectangle([38, 2, 42, 14], fill=BRASS, outline=OUTLINE)
        d.rectangle([42, 6, 54, 10], fill=WOOD_DARK, outline=OUTLINE)
    return image


def snare(knots):
    # The net under its beam: 64 x 72 pixels (2 x 2.25 units), hung from the top centre.
    image, d = canvas(64, 72)
    if knots:  # the knots and the rope to the beam, drawn over the net
        d.line([(32, 0), (32, 14)], fill=NET, width=3)
        for x, y in ((12, 30), (32, 22), (52, 30), (20, 54), (44, 54)):
            d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=WOOD, outline=OUTLINE)
        return image
    d.polygon([(32, 14), (4, 34), (12, 68), (52, 68), (60, 34)], outline=NET)
    for i in range(0, 64, 8):
        d.line([(32, 14), (i, 68)], fill=NET)
    for y in range(28, 70, 8):
        d.line([(6, y), (58, y)], fill=NET)
    return image


def beam():
    image, d = canvas(72, 8)
    d.rectangle([0, 0, 71, 7], fill=WOOD, outline=OUTLINE)
    return image


def bird(flying):
    image, d = canvas(40, 32)
    d.ellipse([6, 10, 30, 28], fill=BIRD, outline=OUTLINE)
    d.ellipse([24, 4, 38, 18], fill=BIRD, outline=OUTLINE)
    d.polygon([(37, 10), (40, 12), (37, 14)], fill=FLAME, outline=OUTLINE)
    d.point([(32, 9)], fill=OUTLINE)
    if flying:
        d.polygon([(10, 14), (2, 0), (24, 12)], fill=BIRD_DARK, outline=OUTLINE)
    else:
        d.polygon([(10, 18), (0, 28), (22, 22)], fill=BIRD_DARK, outline=OUTLINE)
    return image


def bats(flying):
    # Five bats: hanging head down from the roof, or flapping off. 128 x 40 pixels.
    image, d = canvas(128, 40)
    for i, x in enumerate(range(12, 128, 24)):
        y = 6 + (i % 2) * 6
        if flying:
            d.polygon([(x - 12, y + 4), (x, y + 12), (x + 12, y + 4), (x, y + 18)], fill=BAT_WING, outline=OUTLINE)
            d.ellipse([x - 4, y + 8, x + 4, y + 18], fill=BAT, outline=OUTLINE)
        else:
            d.line([(x, 0), (x, y)], fill=OUTLINE)
            d.ellipse([x - 6, y, x + 6, y + 22], fill=BAT, outline=OUTLINE)
            d.point([(x - 2, y + 18), (x + 2, y + 18)], fill=(240, 60, 60, 255))
    return image


def blood_bowl():
    image, d = canvas(32, 20)
    d.pieslice([2, -10, 30, 18], 0, 180, fill=ROCK_DARK, outline=OUTLINE)
    d.ellipse([5, 0, 27, 8], fill=BLOOD, outline=OUTLINE)
    return image


def altar():
    # 128 x 64 pixels (4 x 2 units), standing on its base.
    image, d = canvas(128, 64)
    d.rectangle([8, 16, 120, 63], fill=ROCK, outline=OUTLINE)
    d.rectangle([0, 10, 127, 18], fill=ROCK_DARK, outline=OUTLINE)
    for x in (20, 64, 108):  # carved bats
        d.polygon([(x - 10, 34), (x, 40), (x + 10, 34), (x, 48)], fill=ROCK_DARK, outline=OUTLINE)
    return image


def socket(filled):
    image, d = canvas(28, 16)
    d.pieslice([0, -12, 27, 15], 0, 180, fill=ROCK_DARK, outline=OUTLINE)
    d.ellipse([4, 0, 23, 6], fill=BLOOD if filled else CAVE, outline=OUTLINE)
    return image


def candle():
    image, d = canvas(8, 24)
    d.rectangle([1, 4, 6, 23], fill=CANDLE, outline=OUTLINE)
    d.line([(4, 0), (4, 4)], fill=OUTLINE)
    return image


def flame():
    image, d = canvas(10, 14)
    d.ellipse([0, 2, 9, 13], fill=FLAME)
    d.ellipse([3, 6, 6, 12], fill=FLAME_CORE)
    return image


def hand():
    image, d = canvas(24, 32)
    d.rectangle([6, 14, 18, 31], fill=ROCK, outline=OUTLINE)
    for x in (4, 9, 14, 19):
        d.rectangle([x, 2, x + 3, 16], fill=ROCK, outline=OUTLINE)
    return image


def ball():
    image, d = canvas(24, 24)
    d.ellipse([1, 1, 22, 22], fill=CRYSTAL, outline=OUTLINE)
    d.ellipse([6, 5, 10, 9], fill=WHITE)
    return image


def dust():
    image, d = canvas(64, 32)
    for x, y, r in ((12, 20, 8), (28, 14, 10), (44, 20, 9), (54, 10, 6), (20, 8, 5)):
        d.ellipse([x - r, y - r, x + r, y + r], fill=(150, 130, 160, 150))
    return image


def book(glow):
    image, d = canvas(48, 56)
    d.rectangle([20, 24, 28, 55], fill=WOOD_DARK, outline=OUTLINE)  # the lectern
    d.polygon([(2, 24), (46, 24), (40, 10), (8, 10)], fill=WOOD, outline=OUTLINE)
    d.polygon([(8, 6), (24, 10), (40, 6), (40, 20), (24, 24), (8, 20)], fill=(120, 30, 40, 255), outline=OUTLINE)
    if glow:
        d.polygon([(10, 8), (23, 12), (23, 22), (10, 18)], fill=CANDLE)
        d.polygon([(25, 12), (38, 8), (38, 18), (25, 22)], fill=CANDLE)
    return image


def halo():
    image, d = canvas(64, 64)
    for r, a in ((30, 60), (22, 90), (14, 130)):
        d.ellipse([32 - r, 32 - r, 32 + r, 32 + r], fill=GLOW[:3] + (a,))
    return image


def wings():
    # A pair of dried wings, spread: finger bones from the shoulder, scalloped between them.
    image, d = canvas(48, 24)
    for side in (-1, 1):
        root = (24, 6)
        tips = [(24 + side * 23, 2), (24 + side * 20, 14), (24 + side * 12, 22)]
        edge = [root, tips[0], (24 + side * 17, 11), tips[1], (24 + side * 13, 17), tips[2], (24 + side * 3, 16)]
        d.polygon(edge, fill=BAT_WING, outline=OUTLINE)
        for tip in tips:
            d.line([root, tip], fill=BAT, width=1)
    d.ellipse([21, 3, 27, 12], fill=BAT, outline=OUTLINE)
    return image


def pipes():
    # Three bone pipes on the wall above the altar, mouths down: 96 x 80 pixels (3 x 2.5 units).
    image, d = canvas(96, 80)
    d.rectangle([0, 0, 95, 10], fill=ROCK_DARK, outline=OUTLINE)
    for x, low in ((16, 70), (48, 79), (80, 64)):
        d.rectangle([x - 8, 10, x + 8, low], fill=CANDLE, outline=OUTLINE)
        d.ellipse([x - 10, low - 6, x + 10, low], fill=WHITE, outline=OUTLINE)
        d.ellipse([x - 4, low - 5, x + 4, low - 1], fill=BLACK)
    return image


def spark():
    image, d = canvas(16, 16)
    d.polygon([(8, 0), (10, 6), (16, 8), (10, 10), (8, 16), (6, 10), (0, 8), (6, 6)], fill=FLAME_CORE, outline=FLAME)
    return image


def backdrop():
    # 22 units wide, from x = -11 to 11: a cave with a dark pool, the ledge path along its floor.
    image, d = canvas(704, 320)
    d.rectangle([0, 0, 703, 319], fill=CAVE)
    d.polygon([(0, 0), (703, 0), (703, 40), (600, 70), (450, 45), (300, 75), (150, 50), (0, 70)],
              fill=ROCK_DARK, outline=OUTLINE)  # the roof
    for x in range(30, 704, 70):  # stalactites
        d.polygon([(x - 8, 55), (x + 8, 55), (x, 95)], fill=ROCK_DARK, outline=OUTLINE)
    d.rectangle([0, 236, 703, 319], fill=ROCK, outline=OUTLINE)  # the floor
    d.rectangle([0, 250, 703, 270], fill=(140, 120, 90, 255))  # the path
    d.ellipse([60, 270, 300, 316], fill=(30, 50, 70, 255), outline=OUTLINE)  # the pool
    for x in range(10, 704, 55):
        d.line([(x, 272), (x + 15, 300)], fill=ROCK_DARK, width=2)  # cracks below the path
    return image


def write_sprites():
    g = "grotto"
    save(g, "Backdrop", backdrop(), [0.5, 0.5])
    save(g, "Fish", fish(False), [0.5, 0])
    save(g, "FishOpen", fish(True), [0.5, 0])
    save(g, "FishEye", fish_eye(), [0.5, 0.5])
    save(g, "KnifeStuck", knife(True), [0.5, 0])
    save(g, "Knife", knife(False), [0.5, 0.5])
    save(g, "Sword", sword(False), [0.5, 0.5])
    save(g, "SwordStuck", sword(True), [0.5, 1])
    save(g, "Snare", snare(False), [0.5, 1])
    save(g, "SnareKnots", snare(True), [0.5, 1])
    save(g, "Beam", beam(), [0.5, 0])
    save(g, "Bird", bird(False), [0.5, 0.5])
    save(g, "BirdFlying", bird(True), [0.5, 0.5])
    save(g, "Bats", bats(False), [0.5, 1])
    save(g, "BatsFlying", bats(True), [0.5, 1])
    save(g, "BatBlood", blood_bowl(), [0.5, 0])
    save(g, "Altar", altar(), [0.5, 0])
    save(g, "Socket", socket(False), [0.5, 0])
    save(g, "SocketFilled", socket(True), [0.5, 0])
    save(g, "Candle", candle(), [0.5, 0])
    save(g, "Flame", flame(), [0.5, 0])
    save(g, "Hand", hand(), [0.5, 0])
    save(g, "Ball", ball(), [0.5, 0])
    save(g, "Dust", dust(), [0.5, 0.5])
    save(g, "Book", book(False), [0.5, 0])
    save(g, "BookOpen", book(True), [0.5, 0])
    save(g, "Halo", halo(), [0.5, 0.5])
    save(g, "BatWings", wings(), [0.5, 0])
    save(g, "Pipes", pipes(), [0.5, 0])
    save(g, "Spark", spark(), [0.5, 0.5])


if __name__ == "__main__":
    write_sprites()
