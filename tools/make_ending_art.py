#!/usr/bin/python3
"""Draws the two ending pictures shown after the last scene.

    /usr/bin/python3 tools/make_ending_art.py

Sprites go to data/sprites/ending/ (PNG plus the sprite JSON), 16:9, drawn to fill the screen.
Bold shapes read at a glance: the true ending is a dawn over green hills, the mirror whole and
shining, the hero and the freed queen walking towards the sun; the false ending is a dark
cave, the mirror broken into shards, the hero alone and the companion's shadow fading away.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_village_art import OUTLINE  # noqa: E402
from sprite_files import canvas, save_sprite  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "ending"
W, H = 640, 360
PPU = 36


def gradient(d, top, bottom, height):
    for y in range(height):
        t = y / max(1, height - 1)
        d.line([0, y, W, y], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))


def figure(d, x, ground, body, head=(240, 205, 170, 255), scale=1.0):
    # A plain standing figure: legs, a coat and a round head.
    s = scale
    d.rectangle([x - 9 * s, ground - 26 * s, x - 3 * s, ground], fill=OUTLINE)
    d.rectangle([x + 3 * s, ground - 26 * s, x + 9 * s, ground], fill=OUTLINE)
    d.polygon([(x - 16 * s, ground - 24 * s), (x + 16 * s, ground - 24 * s),
               (x + 10 * s, ground - 70 * s), (x - 10 * s, ground - 70 * s)],
              fill=body, outline=OUTLINE)
    d.ellipse([x - 13 * s, ground - 98 * s, x + 13 * s, ground - 72 * s], fill=head, outline=OUTLINE)


def mirror_frame(d, x, y, w, h):
    d.rounded_rectangle([x - 8, y - 8, x + w + 8, y + h + 8], radius=18,
                        fill=(170, 130, 50, 255), outline=OUTLINE, width=3)


def true_ending():
    image, d = canvas(W, H)
    gradient(d, (250, 190, 120), (255, 240, 200), 230)
    d.ellipse([270, 120, 370, 220], fill=(255, 250, 210, 255))  # the rising sun
    for i in range(12):
        a = i * math.pi / 6
        d.line([320 + 60 * math.cos(a), 170 + 60 * math.sin(a),
                320 + 95 * math.cos(a), 170 + 95 * math.sin(a)], fill=(255, 235, 170, 255), width=4)
    d.ellipse([-120, 190, 380, 420], fill=(110, 170, 80, 255), outline=OUTLINE)
    d.ellipse([260, 200, 780, 440], fill=(90, 150, 70, 255), outline=OUTLINE)
    d.rectangle([0, 290, W, H], fill=(80, 140, 60, 255))
    mirror_frame(d, 70, 150, 70, 120)  # the mirror whole, shining with the dawn
    d.rounded_rectangle([70, 150, 140, 270], radius=12, fill=(200, 235, 255, 255))
    d.line([85, 170, 110, 250], fill=(255, 255, 255, 255), width=5)
    figure(d, 430, 320, (60, 90, 170, 255))  # the hero
    figure(d, 480, 320, (200, 70, 120, 255), scale=0.8)  # the companion, free at last
    d.polygon([(469, 246), (469, 234), (474, 240), (480, 230), (486, 240), (491, 234), (491, 246)],
              fill=(240, 200, 60, 255), outline=OUTLINE)  # her crown
    d.line([445, 268, 466, 275], fill=OUTLINE, width=4)  # hand in hand
    return image


def false_ending():
    image, d = canvas(W, H)
    gradient(d, (20, 18, 30), (55, 45, 70), H)
    d.polygon([(0, 0), (W, 0), (W, 40), (520, 70), (400, 30), (260, 80), (120, 40), (0, 70)],
              fill=(10, 8, 15, 255))
    d.rectangle([0, 300, W, H], fill=(40, 35, 50, 255))
    mirror_frame(d, 260, 90, 120, 190)
    d.rounded_rectangle([260, 90, 380, 280], radius=14, fill=(60, 70, 90, 255))
    centre = (322, 170)
    for a in range(0, 360, 40):  # the cracks running out of the blow
        r = math.radians(a)
        d.line([centre, (centre[0] + 90 * math.cos(r), centre[1] + 110 * math.sin(r))],
               fill=(220, 230, 240, 255), width=3)
    for x, y in [(210, 310), (240, 322), (400, 315), (430, 328), (300, 330)]:  # fallen shards
        d.polygon([(x, y), (x + 14, y - 6), (x + 8, y + 8)], fill=(200, 215, 235, 255))
    figure(d, 150, 320, (60, 90, 170, 255))  # the hero, alone
    ghost = (200, 70, 120, 70)
    d.polygon([(500, 296), (530, 296), (524, 240), (506, 240)], fill=ghost)  # the companion fading
    d.ellipse([503, 214, 527, 238], fill=ghost)
    return image


def main():
    save_sprite(OUT, PPU, "True", true_ending(), [0.5, 0.5])
    save_sprite(OUT, PPU, "False", false_ending(), [0.5, 0.5])


if __name__ == "__main__":
    main()
