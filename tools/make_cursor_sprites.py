#!/usr/bin/env python3
"""Draws the game's cursor pictures into data/sprites/ui/cursor_<Kind>.png (32x32, hotspot in
the sprite JSON beside each): the arrow, the hand over something to act on, the grabbing hand for
things to pick up and the plus for a place to use an item on; the inactive variants are greyed.

    /usr/bin/python3 tools/make_cursor_sprites.py
"""
from pathlib import Path

from PIL import Image, ImageDraw

from art_kit import write_sidecar

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "ui"
SIZE = 32
INK = (24, 20, 14, 255)
PAPER = (250, 244, 226, 255)
GOLD = (238, 196, 82, 255)
GREY = (150, 146, 138, 255)


def arrow(draw, fill):
    points = [(2, 2), (2, 25), (8, 19), (12, 29), (16, 27), (12, 18), (21, 18)]
    draw.polygon(points, fill=fill, outline=INK)
    draw.line(points + [points[0]], fill=INK, width=2)


def hand(draw, fill, closed=False):
    # A pointing (or closed) hand: palm, fingers, thumb; the fingertip is the hotspot.
    draw.rounded_rectangle((7, 14, 25, 30), radius=5, fill=fill, outline=INK, width=2)
    if closed:
        for x in (9, 13, 17, 21):
            draw.rounded_rectangle((x, 9, x + 4, 17), radius=2, fill=fill, outline=INK, width=1)
    else:
        draw.rounded_rectangle((11, 1, 16, 18), radius=2, fill=fill, outline=INK, width=2)
        for x in (16, 20):
            draw.rounded_rectangle((x, 9, x + 5, 17), radius=2, fill=fill, outline=INK, width=1)
    draw.rounded_rectangle((2, 15, 9, 21), radius=3, fill=fill, outline=INK, width=2)


def plus(draw, fill):
    arrow(draw, PAPER)
    draw.ellipse((15, 15, 31, 31), fill=fill, outline=INK, width=2)
    draw.rectangle((22, 18, 24, 28), fill=INK)
    draw.rectangle((18, 22, 28, 24), fill=INK)


CURSORS = {
    "Default": (lambda d: arrow(d, PAPER), (2, 2)),
    "Action": (lambda d: hand(d, GOLD), (13, 1)),
    "PickUpActive": (lambda d: hand(d, GOLD, closed=True), (16, 16)),
    "PickUpInactive": (lambda d: hand(d, GREY, closed=True), (16, 16)),
    "CombineActive": (lambda d: plus(d, GOLD), (2, 2)),
    "CombineInactive": (lambda d: plus(d, GREY), (2, 2)),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for kind, (paint, hotspot) in CURSORS.items():
        image = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
        paint(ImageDraw.Draw(image))
        image.save(OUT / f"cursor_{kind}.png")
        # The pivot is the hotspot, y up, so the picture can also be drawn as a sprite.
        pivot = [hotspot[0] / SIZE, 1 - hotspot[1] / SIZE]
        write_sidecar(OUT, f"cursor_{kind}", 32, pivot)


if __name__ == "__main__":
    main()
