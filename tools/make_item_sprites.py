#!/usr/bin/env python3
"""Writes the placeholder pictures of the demo scene's items (data/sprites/items/) with the
standard library only.

    tools/make_item_sprites.py

Each is readable at a glance: a golden key, a brown twig, a wicker basket, a wooden door with a
keyhole (closed) and the same frame with a dark doorway (open), the round hint button with a
star, and the inventory bar's two page arrows.
"""
import math
from pathlib import Path

from art_kit import write_sidecar
from make_hero_sprites import png_bytes as hero_png_bytes

OUT = Path(__file__).resolve().parent.parent / "data" / "sprites" / "items"
CLEAR = (0, 0, 0, 0)
GOLD, GOLD_DARK = (240, 196, 40, 255), (150, 110, 10, 255)
BARK, BARK_DARK, LEAF = (130, 84, 40, 255), (80, 50, 20, 255), (70, 160, 60, 255)
WICKER, WICKER_DARK = (210, 160, 90, 255), (140, 96, 40, 255)
WOOD, WOOD_DARK, IRON, DARK = (150, 90, 45, 255), (95, 55, 25, 255), (60, 60, 70, 255), (25, 20, 20, 255)
BLUE, BLUE_DARK, WHITE = (70, 130, 220, 255), (30, 60, 130, 255), (255, 255, 240, 255)


def png_bytes(rows):
    return hero_png_bytes(len(rows[0]), len(rows), rows)


class Picture:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.rows = [[CLEAR] * width for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.rows[y][x] = colour

    def disc(self, cx, cy, r, colour):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.rows[y][x] = colour

    def line(self, x0, y0, x1, y1, width, colour):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour)


def key():
    p = Picture(32, 16)
    p.disc(7, 8, 6, GOLD_DARK)
    p.disc(7, 8, 5, GOLD)
    p.disc(7, 8, 2, CLEAR)
    p.rect(12, 6, 30, 10, GOLD)
    p.rect(12, 9, 30, 10, GOLD_DARK)
    p.rect(22, 10, 25, 14, GOLD)
    p.rect(27, 10, 30, 13, GOLD)
    return p


def twig():
    p = Picture(32, 16)
    p.line(2, 12, 29, 5, 3, BARK_DARK)
    p.line(2, 11, 29, 4, 2, BARK)
    p.line(16, 8, 21, 2, 2, BARK)
    p.disc(22, 2.5, 2, LEAF)
    return p


def basket():
    p = Picture(32, 32)
    p.line(6, 14, 16, 3, 2, WICKER_DARK)
    p.line(16, 3, 26, 14, 2, WICKER_DARK)
    p.rect(3, 14, 29, 30, WICKER_DARK)
    p.rect(4, 15, 28, 29, WICKER)
    for y in range(17, 29, 4):
        p.rect(4, y, 28, y + 1, WICKER_DARK)
    for x in range(8, 28, 6):
        p.rect(x, 15, x + 1, 29, WICKER_DARK)
    return p


def door(open_):
    p = Picture(32, 64)
    p.rect(0, 0, 32, 64, WOOD_DARK)
    if open_:
        p.rect(4, 4, 28, 64, DARK)
        p.rect(4, 4, 8, 64, WOOD)  # the leaf swung against the frame
        return p
    p.rect(3, 3, 29, 64, WOOD)
    for x in (10, 17, 24):
        p.rect(x, 3, x + 1, 64, WOOD_DARK)
    p.rect(3, 14, 29, 16, IRON)
    p.rect(3, 46, 29, 48, IRON)
    p.disc(23, 34, 3, IRON)
    p.rect(22, 34, 24, 39, DARK)
    p.disc(23, 34, 1.2, DARK)
    return p


def hint_button():
    p = Picture(64, 64)
    p.disc(32, 32, 31, BLUE_DARK)
    p.disc(32, 32, 28, BLUE)
    points = []
    for i in range(10):
        r = 20 if i % 2 == 0 else 8
        a = math.pi / 2 + i * math.pi / 5
        points.append((32 + r * math.cos(a), 32 - r * math.sin(a)))
    for a, b in zip(points, points[1:] + points[:1]):
        p.line(a[0], a[1], b[0], b[1], 3, WHITE)
    p.disc(32, 32, 7, WHITE)
    return p


def bar_arrow(pointing_right):
    """The inventory bar's page arrow: a gold chevron on a dark tab, readable at icon size."""
    p = Picture(32, 64)
    p.rect(2, 2, 30, 62, WOOD_DARK)
    p.rect(4, 4, 28, 60, WOOD)
    tip, back = (24, 9) if pointing_right else (8, 23)
    p.line(back, 16, tip, 32, 5, GOLD)
    p.line(tip, 32, back, 48, 5, GOLD)
    return p


# name: (picture, pixels per unit, pivot)
SPRITES = {
    "Key": (key(), 32, [0.5, 0.5]),
    "Twig": (twig(), 32, [0.5, 0.5]),
    "Basket": (basket(), 32, [0.5, 0.5]),
    "DoorClosed": (door(False), 32, [0.5, 0]),
    "DoorOpen": (door(True), 32, [0.5, 0]),
    "HintButton": (hint_button(), 64, [0.5, 0.5]),
    "BarArrowLeft": (bar_arrow(False), 64, [0.5, 0.5]),
    "BarArrowRight": (bar_arrow(True), 64, [0.5, 0.5]),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (picture, ppu, pivot) in SPRITES.items():
        (OUT / f"{name}.png").write_bytes(png_bytes(picture.rows))
        write_sidecar(OUT, name, ppu, pivot)


if __name__ == "__main__":
    main()
