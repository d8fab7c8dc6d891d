#!/usr/bin/python3
"""Draws the pictures of the locked vault and its three locks.

    /usr/bin/python3 tools/make_locks_art.py

Sprites go to data/sprites/locks/ (PNG plus the sprite JSON). The vault: grey stone walls, a
letter console under a carved word, a wall locket, a brass coin plate with three sockets, and a
symbol box beside the barred door. Letters and symbols are drawn as thick strokes, never taken
from a font, so they read the same whatever language the texts are in; the carved word uses the
very strokes of the wheels. Coins carry a sun, a moon or a star on the front and one of the box's
symbols on the back. Drawn art replaces any file by name.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_character_art import (BLACK, BRASS, BRASS_DARK, OUTLINE, ROCK, ROCK_DARK,  # noqa: E402
                                STEEL, STEEL_DARK, WHITE, WOOD, WOOD_DARK, canvas, save)

FOLDER = "locks"
STONE, STONE_DARK = (92, 90, 100, 255), (55, 52, 62, 255)
COPPER, SILVER, GOLD = (200, 110, 60, 255), (200, 205, 215, 255), (240, 200, 60, 255)
INK = (40, 30, 25, 255)
GLOW = (120, 230, 255, 255)

# The wheels' letters and the word they must spell.
LETTERS = "ADELNORV"
WORD = "VELD"
# Letter strokes on a 0..1 box: lines, and arcs as (cx, cy, rx, ry, start, end) in degrees.
STROKES = {
    "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.22, 0.6), (0.78, 0.6)]],
    "D": [[(0.05, 0), (0.05, 1)], ("arc", 0.05, 0.5, 0.9, 0.5, -90, 90)],
    "E": [[(0.9, 0), (0.1, 0), (0.1, 1), (0.9, 1)], [(0.1, 0.5), (0.7, 0.5)]],
    "L": [[(0.15, 0), (0.15, 1), (0.9, 1)]],
    "N": [[(0.1, 1), (0.1, 0), (0.9, 1), (0.9, 0)]],
    "O": [("arc", 0.5, 0.5, 0.45, 0.5, 0, 360)],
    "R": [[(0.1, 1), (0.1, 0), (0.6, 0)], ("arc", 0.6, 0.25, 0.3, 0.25, -90, 90), [(0.6, 0.5), (0.1, 0.5)],
          [(0.45, 0.5), (0.9, 1)]],
    "V": [[(0, 0), (0.5, 1), (1, 0)]],
}
SYMBOLS = ["Sun", "Moon", "Star", "Eye", "Key"]


def letter(d, ch, box, colour, width):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    for stroke in STROKES[ch]:
        if stroke[0] == "arc":
            _, cx, cy, rx, ry, a0, a1 = stroke
            pts = [(x0 + (cx + rx * math.cos(math.radians(a))) * w, y0 + (cy + ry * math.sin(math.radians(a))) * h)
                   for a in range(a0, a1 + 1, 6)]
        else:
            pts = [(x0 + px * w, y0 + py * h) for px, py in stroke]
        d.line(pts, fill=colour, width=width, joint="curve")
        for p in (pts[0], pts[-1]):
            d.ellipse([p[0] - width / 2, p[1] - width / 2, p[0] + width / 2, p[1] + width / 2], fill=colour)


def symbol(d, name, cx, cy, r, colour, width):
    if name == "Sun":
        d.ellipse([cx - r * 0.5, cy - r * 0.5, cx + r * 0.5, cy + r * 0.5], outline=colour, width=width)
        for k in range(8):
            a = k * math.pi / 4
            d.line([(cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7),
                    (cx + math.cos(a) * r, cy + math.sin(a) * r)], fill=colour, width=width)
    elif name == "Moon":
        d.arc([cx - r, cy - r, cx + r, cy + r], 60, 300, fill=colour, width=width)
        d.arc([cx - r * 0.3, cy - r * 0.8, cx + r * 1.0, cy + r * 0.8], 100, 260, fill=colour, width=width)
    elif name == "Star":
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.42
            pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        d.line(pts + [pts[0]], fill=colour, width=width, joint="curve")
    elif name == "Eye":
        top = [(cx + r * math.cos(math.radians(a)), cy - r * 0.55 * math.sin(math.radians(a))) for a in range(0, 181, 10)]
        bottom = [(cx + r * math.cos(math.radians(a)), cy + r * 0.55 * math.sin(math.radians(a))) for a in range(0, 181, 10)]
        d.line(top, fill=colour, width=width, joint="curve")
        d.line(bottom, fill=colour, width=width, joint="curve")
        d.ellipse([cx - r * 0.25, cy - r * 0.25, cx + r * 0.25, cy + r * 0.25], fill=colour)
    elif name == "Key":
        d.ellipse([cx - r, cy - r * 0.4, cx - r * 0.2, cy + r * 0.4], outline=colour, width=width)
        d.line([(cx - r * 0.2, cy), (cx + r, cy)], fill=colour, width=width)
        d.line([(cx + r * 0.6, cy), (cx + r * 0.6, cy + r * 0.45)], fill=colour, width=width)
        d.line([(cx + r * 0.9, cy), (cx + r * 0.9, cy + r * 0.45)], fill=colour, width=width)


def backdrop():
    image, d = canvas(640, 360)
    d.rectangle([0, 0, 639, 359], fill=STONE_DARK)
    for row, y in enumerate(range(0, 262, 26)):
        off = 0 if row % 2 else 30
        for x in range(-60 + off, 640, 60):
            shade = 80 + (x * 5 + y * 7) % 16
            d.rectangle([x + 1, y + 1, x + 58, y + 24], fill=(shade, shade - 2, shade + 8, 255), outline=STONE_DARK)
    d.rectangle([0, 262, 639, 359], fill=(75, 65, 60, 255))
    d.rectangle([0, 262, 639, 268], fill=(45, 40, 38, 255))
    for x in range(0, 640, 64):  # floor flags
        d.line([(x, 270), (x - 20, 359)], fill=(55, 48, 45, 255), width=2)
    return image


def console():
    image, d = canvas(80, 72)
    d.polygon([(8, 18), (72, 18), (64, 72), (16, 72)], fill=WOOD, outline=OUTLINE)
    d.rectangle([4, 8, 76, 22], fill=WOOD_DARK, outline=OUTLINE)
    for i in range(4):  # the four little wheels
        x = 14 + i * 15
        d.rectangle([x, 28, x + 11, 44], fill=BRASS, outline=OUTLINE)
        d.line([(x + 2, 36), (x + 9, 36)], fill=BRASS_DARK, width=2)
    return image


def carving():
    # The word over the console, cut into a stone plaque with the wheels' own strokes.
    image, d = canvas(128, 44)
    d.rounded_rectangle([1, 1, 126, 42], radius=6, fill=(150, 145, 135, 255), outline=OUTLINE, width=2)
    for i, ch in enumerate(WORD):
        x = 10 + i * 29
        letter(d, ch, (x, 9, x + 20, 35), INK, 4)
    return image


def locket(open_):
    image, d = canvas(48, 56)
    d.rectangle([2, 2, 45, 53], fill=STEEL_DARK, outline=OUTLINE, width=2)
    d.rectangle([6, 6, 41, 49], fill=BLACK)
    if open_:
        d.polygon([(2, 2), (-2, 6), (-2, 50), (2, 53)], fill=STEEL)  # the door swung aside
        return image
    d.rectangle([6, 6, 41, 49], fill=STEEL, outline=OUTLINE)
    d.ellipse([19, 22, 29, 32], fill=BRASS, outline=OUTLINE)
    d.rectangle([22, 29, 26, 37], fill=BLACK)
    return image


COIN_COLOURS = {1: COPPER, 2: SILVER, 3: GOLD}
COIN_FRONT = {1: "Sun", 2: "Moon", 3: "Star"}
# The back each coin shows when the plate is solved, in socket order.
COIN_BACK = {1: "Eye", 2: "Key", 3: "Moon"}


def coin(n, size, back=False):
    image, d = canvas(size, size)
    c = COIN_COLOURS[n]
    dark = tuple(int(v * 0.6) for v in c[:3]) + (255,)
    d.ellipse([1, 1, size - 2, size - 2], fill=c, outline=OUTLINE, width=max(1, size // 16))
    d.ellipse([size * 0.12, size * 0.12, size * 0.88, size * 0.88], outline=dark, width=max(1, size // 20))
    if back:
        d.ellipse([size * 0.18, size * 0.18, size * 0.82, size * 0.82], fill=(30, 50, 70, 255))
        symbol(d, COIN_BACK[n], size / 2, size / 2, size * 0.26, GLOW, max(2, size // 12))
    else:
        symbol(d, COIN_FRONT[n], size / 2, size / 2, size * 0.28, dark, max(2, size // 12))
    return image


def coin_plate_small():
    # The plate on the wall: three empty sockets.
    image, d = canvas(64, 32)
    d.rounded_rectangle([1, 1, 62, 30], radius=5, fill=BRASS, outline=OUTLINE, width=2)
    for i in range(3):
        x = 6 + i * 19
        d.ellipse([x, 8, x + 14, 22], fill=BRASS_DARK, outline=OUTLINE)
    return image


SOCKET_ORDER = [2, 3, 1]  # moon, star, sun from left to right


def coin_closeup():
    # The plate close up: each socket shows the outline of the coin it wants.
    image, d = canvas(320, 160)
    d.rounded_rectangle([2, 2, 317, 157], radius=18, fill=BRASS, outline=OUTLINE, width=4)
    d.rounded_rectangle([10, 10, 309, 149], radius=14, outline=BRASS_DARK, width=3)
    for i, n in enumerate(SOCKET_ORDER):
        cx = 60 + i * 100
        d.ellipse([cx - 38, 42, cx + 38, 118], fill=BRASS_DARK, outline=OUTLINE, width=3)
        symbol(d, COIN_FRONT[n], cx, 80, 22, (120, 85, 20, 255), 4)
    return image


def symbol_box(open_):
    # The box by the door: three small sockets (mirrors of the coin plate) over three symbol windows.
    image, d = canvas(72, 64)
    d.rectangle([2, 10, 69, 61], fill=WOOD, outline=OUTLINE, width=2)
    d.rectangle([0, 4, 71, 14] if not open_ else [0, 0, 71, 6], fill=WOOD_DARK, outline=OUTLINE)
    for i in range(3):
        x = 8 + i * 21
        d.ellipse([x, 18, x + 14, 32], fill=BRASS_DARK, outline=OUTLINE)
        d.rectangle([x - 1, 38, x + 15, 56], fill=(30, 50, 70, 255), outline=OUTLINE)
    return image


def latch(open_):
    image, d = canvas(16, 20)
    d.rectangle([3, 8, 12, 19], fill=BRASS, outline=OUTLINE)
    if open_:
        d.arc([2, -2, 13, 14], 180, 300, fill=STEEL_DARK, width=3)
    else:
        d.arc([2, 0, 13, 16], 180, 360, fill=STEEL_DARK, width=3)
    return image


def symbol_closeup():
    image, d = canvas(320, 200)
    d.rounded_rectangle([2, 2, 317, 197], radius=16, fill=WOOD, outline=OUTLINE, width=4)
    for i in range(3):
        cx = 60 + i * 100
        d.ellipse([cx - 20, 10, cx + 20, 50], fill=BRASS_DARK, outline=OUTLINE, width=2)  # mirror socket
        d.rectangle([cx - 40, 62, cx + 40, 178], fill=(30, 50, 70, 255), outline=OUTLINE, width=3)
        d.polygon([(cx - 8, 186), (cx + 8, 186), (cx, 194)], fill=BRASS_DARK)  # tap here
    return image


def symbol_picture(name):
    image, d = canvas(64, 64)
    symbol(d, name, 32, 32, 24, GLOW, 5)
    return image


def letter_panel():
    image, d = canvas(360, 220)
    d.rounded_rectangle([2, 2, 357, 217], radius=16, fill=WOOD, outline=OUTLINE, width=4)
    d.rounded_rectangle([12, 12, 347, 207], radius=12, outline=WOOD_DARK, width=3)
    return image


def letter_tile(ch):
    image, d = canvas(56, 72)
    d.rounded_rectangle([1, 1, 54, 70], radius=6, fill=BRASS, outline=OUTLINE, width=2)
    letter(d, ch, (12, 12, 44, 60), INK, 5)
    return image


def door():
    image, d = canvas(72, 110)
    d.rectangle([0, 0, 71, 109], fill=STONE_DARK, outline=OUTLINE, width=2)
    d.rectangle([8, 8, 63, 109], fill=BLACK)
    return image


def bars():
    image, d = canvas(56, 102)
    for x in range(4, 56, 12):
        d.rectangle([x, 0, x + 4, 101], fill=STEEL, outline=OUTLINE)
    for y in (10, 50, 90):
        d.rectangle([0, y, 55, y + 5], fill=STEEL_DARK, outline=OUTLINE)
    return image


def shelf():
    image, d = canvas(72, 40)
    d.rectangle([0, 30, 71, 37], fill=WOOD, outline=OUTLINE)
    d.polygon([(8, 37), (14, 37), (8, 44)], fill=WOOD_DARK)
    return image


def write_sprites():
    f = FOLDER
    save(f, "Backdrop", backdrop(), [0.5, 0.5])
    save(f, "Console", console(), [0.5, 0])
    save(f, "Carving", carving(), [0.5, 0.5])
    save(f, "Locket", locket(False), [0.5, 0.5])
    save(f, "LocketOpen", locket(True), [0.5, 0.5])
    for n in (1, 2, 3):
        save(f, f"Coin{n}", coin(n, 20), [0.5, 0.5])
        save(f, f"CoinBig{n}", coin(n, 72), [0.5, 0.5])
        save(f, f"CoinBack{n}", coin(n, 72, True), [0.5, 0.5])
        save(f, f"CoinSmall{n}", coin(n, 14), [0.5, 0.5])
        save(f, f"CoinSmallBack{n}", coin(n, 14, True), [0.5, 0.5])
    save(f, "CoinPlate", coin_plate_small(), [0.5, 0.5])
    save(f, "CoinCloseup", coin_closeup(), [0.5, 0.5])
    save(f, "SymbolBox", symbol_box(False), [0.5, 0])
    save(f, "Latch", latch(False), [0.5, 0.5])
    save(f, "LatchOpen", latch(True), [0.5, 0.5])
    save(f, "SymbolCloseup", symbol_closeup(), [0.5, 0.5])
    for name in SYMBOLS:
        save(f, f"Symbol{name}", symbol_picture(name), [0.5, 0.5])
    save(f, "LetterPanel", letter_panel(), [0.5, 0.5])
    for ch in LETTERS:
        save(f, f"Letter{ch}", letter_tile(ch), [0.5, 0.5])
    save(f, "Door", door(), [0.5, 0])
    save(f, "Bars", bars(), [0.5, 0])
    save(f, "Shelf", shelf(), [0.5, 0])


if __name__ == "__main__":
    write_sprites()
