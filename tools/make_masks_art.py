#!/usr/bin/python3
"""Draws the sprites of the hall of masks (data/sprites/masks/) and of the vision chamber
(data/sprites/vision/). Needs Pillow: run with /usr/bin/python3.

    /usr/bin/python3 tools/make_masks_art.py

The three stone masks (sun, moon, horns) each have a floor slab carved with the ghost of their
face. The wall carries six painted faces, each with its own colour and shape; the clue raised from
the grave shows three of them, the ones to press.
"""
import math
from pathlib import Path

from art_kit import canvas, save_sprite

ROOT = Path(__file__).resolve().parent.parent
MASKS = ROOT / "data" / "sprites" / "masks"
VISION = ROOT / "data" / "sprites" / "vision"
PPU = 64
STONE = (150, 146, 132, 255)
STONE_DARK = (84, 82, 74, 255)
INK = (30, 24, 28, 255)
GHOST = (210, 206, 190, 110)
BOTTOM = [0.5, 0.0]
CENTRE = [0.5, 0.5]

# The wall's faces: colour and the feature that tells them apart at a glance.
FACES = {
    "Owl": ((150, 96, 52, 255), "owl"),
    "Fish": ((70, 130, 220, 255), "fish"),
    "Star": ((240, 206, 60, 255), "star"),
    "Cat": ((80, 170, 90, 255), "cat"),
    "Crown": ((150, 80, 190, 255), "crown"),
    "Tusk": ((236, 232, 220, 255), "tusk"),
}
CLUE = ["Owl", "Star", "Tusk"]


def backdrop(folder, name, top, bottom, floor, window=False):
    w, h = 704, 352  # 22 x 11 units at 32 per unit
    image, draw = canvas(w, h)
    for y in range(h):
        t = y / h
        draw.line([(0, y), (w, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    for row in range(0, 288, 36):
        off = 0 if (row // 36) % 2 else 40
        for x in range(-80 + off, w, 80):
            draw.rectangle([x, row, x + 78, row + 34], outline=(0, 0, 0, 60), width=2)
    if window:
        draw.ellipse([300, 96, 404, 200], fill=(20, 22, 52, 255), outline=INK, width=4)
        for sx, sy in [(322, 126), (330, 178), (352, 186), (318, 150), (388, 170)]:
            draw.ellipse([sx - 3, sy - 3, sx + 3, sy + 3], fill=(240, 236, 200, 255))
    draw.rectangle([0, 288, w, h], fill=floor)
    draw.line([(0, 288), (w, 288)], fill=INK, width=4)
    save_sprite(folder, 32, name, image, CENTRE)


def stone_face(draw, box, kind, fill, line=INK, width=4):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    cx = (x0 + x1) / 2
    if kind == "sun":
        for i in range(12):
            a = i * math.pi / 6
            r0, r1 = w * 0.36, w * 0.5
            draw.line([(cx + r0 * math.cos(a), y0 + h * 0.5 + r0 * math.sin(a)),
                       (cx + r1 * math.cos(a), y0 + h * 0.5 + r1 * math.sin(a))], fill=line, width=width)
        draw.ellipse([x0 + w * 0.14, y0 + h * 0.14, x1 - w * 0.14, y1 - h * 0.14], fill=fill, outline=line, width=width)
    elif kind == "moon":
        draw.ellipse([x0 + w * 0.08, y0 + h * 0.04, x1 - w * 0.08, y1 - h * 0.04], fill=fill, outline=line, width=width)
        draw.chord([x0 + w * 0.44, y0 + h * 0.04, x1 + w * 0.2, y1 - h * 0.04], 100, 260, fill=STONE_DARK if fill[3] == 255 else (0, 0, 0, 0))
    else:  # horns
        draw.polygon([(x0 + w * 0.2, y0 + h * 0.35), (x0, y0), (x0 + w * 0.38, y0 + h * 0.22)], fill=fill, outline=line)
        draw.polygon([(x1 - w * 0.2, y0 + h * 0.35), (x1, y0), (x1 - w * 0.38, y0 + h * 0.22)], fill=fill, outline=line)
        draw.ellipse([x0 + w * 0.12, y0 + h * 0.18, x1 - w * 0.12, y1], fill=fill, outline=line, width=width)
    if fill[3] == 255:
        ey = y0 + h * 0.45
        draw.ellipse([cx - w * 0.2, ey, cx - w * 0.06, ey + h * 0.1], fill=INK)
        draw.ellipse([cx + w * 0.06, ey, cx + w * 0.2, ey + h * 0.1], fill=INK)
        draw.line([(cx - w * 0.12, y0 + h * 0.74), (cx + w * 0.12, y0 + h * 0.74)], fill=INK, width=width)


STONE_KINDS = {"Sun": (220, 196, 120, 255), "Moon": (190, 200, 216, 255), "Horns": (196, 120, 104, 255)}


def stone_masks():
    for name, fill in STONE_KINDS.items():
        image, draw = canvas(84, 96)
        stone_face(draw, (4, 4, 80, 92), name.lower(), fill)
        save_sprite(MASKS, PPU, f"Stone{name}", image, BOTTOM)
        # The floor slab and the carved ghost of the face that belongs on it.
        image, draw = canvas(128, 128)
        stone_face(draw, (22, 20, 106, 116), name.lower(), GHOST, line=(230, 226, 210, 170), width=3)
        draw.rectangle([4, 112, 124, 127], fill=STONE, outline=INK, width=3)
        save_sprite(MASKS, PPU, f"Slab{name}", image, [0.5, 0.1])


def face(draw, box, name):
    fill, kind = FACES[name]
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    cx = (x0 + x1) / 2
    if kind == "cat":
        draw.polygon([(x0 + w * 0.1, y0 + h * 0.3), (x0 + w * 0.18, y0), (x0 + w * 0.42, y0 + h * 0.18)], fill=fill, outline=INK)
        draw.polygon([(x1 - w * 0.1, y0 + h * 0.3), (x1 - w * 0.18, y0), (x1 - w * 0.42, y0 + h * 0.18)], fill=fill, outline=INK)
    if kind == "crown":
        draw.polygon([(x0 + w * 0.2, y0 + h * 0.25), (x0 + w * 0.2, y0), (x0 + w * 0.35, y0 + h * 0.12),
                      (cx, y0), (x1 - w * 0.35, y0 + h * 0.12), (x1 - w * 0.2, y0), (x1 - w * 0.2, y0 + h * 0.25)],
                     fill=(240, 200, 60, 255), outline=INK)
    if kind == "fish":
        draw.polygon([(x0, y0 + h * 0.4), (x0 + w * 0.16, y0 + h * 0.55), (x0, y0 + h * 0.7)], fill=fill, outline=INK)
        draw.polygon([(x1, y0 + h * 0.4), (x1 - w * 0.16, y0 + h * 0.55), (x1, y0 + h * 0.7)], fill=fill, outline=INK)
    draw.ellipse([x0 + w * 0.12, y0 + h * 0.16, x1 - w * 0.12, y1], fill=fill, outline=INK, width=4)
    ey = y0 + h * 0.45
    if kind == "owl":
        for ex in (cx - w * 0.17, cx + w * 0.17):
            draw.ellipse([ex - w * 0.14, ey - h * 0.12, ex + w * 0.14, ey + h * 0.16], fill=(250, 236, 160, 255), outline=INK, width=3)
            draw.ellipse([ex - w * 0.05, ey - h * 0.02, ex + w * 0.05, ey + h * 0.08], fill=INK)
        draw.polygon([(cx - w * 0.06, ey + h * 0.2), (cx + w * 0.06, ey + h * 0.2), (cx, ey + h * 0.34)], fill=(236, 160, 40, 255), outline=INK)
        return
    if kind == "star":
        for ex in (cx - w * 0.17, cx + w * 0.17):
            pts = []
            for i in range(10):
                r = w * (0.12 if i % 2 == 0 else 0.05)
                a = -math.pi / 2 + i * math.pi / 5
                pts.append((ex + r * math.cos(a), ey + r * math.sin(a)))
            draw.polygon(pts, fill=(200, 40, 40, 255), outline=INK)
    else:
        draw.ellipse([cx - w * 0.24, ey - h * 0.04, cx - w * 0.1, ey + h * 0.08], fill=INK)
        draw.ellipse([cx + w * 0.1, ey - h * 0.04, cx + w * 0.24, ey + h * 0.08], fill=INK)
    my = y0 + h * 0.76
    if kind == "tusk":
        draw.line([(cx - w * 0.16, my), (cx + w * 0.16, my)], fill=INK, width=4)
        draw.polygon([(cx - w * 0.16, my), (cx - w * 0.1, my), (cx - w * 0.2, y0 + h * 0.5)], fill=(255, 255, 255, 255), outline=INK)
        draw.polygon([(cx + w * 0.16, my), (cx + w * 0.1, my), (cx + w * 0.2, y0 + h * 0.5)], fill=(255, 255, 255, 255), outline=INK)
    elif kind == "fish":
        draw.ellipse([cx - w * 0.08, my - h * 0.06, cx + w * 0.08, my + h * 0.06], outline=INK, width=4)
    elif kind == "cat":
        draw.polygon([(cx - w * 0.05, my - h * 0.1), (cx + w * 0.05, my - h * 0.1), (cx, my - h * 0.04)], fill=(230, 120, 140, 255))
        for d in (-1, 1):
            draw.line([(cx + d * w * 0.08, my - h * 0.04), (cx + d * w * 0.36, my - h * 0.1)], fill=INK, width=2)
            draw.line([(cx + d * w * 0.08, my), (cx + d * w * 0.36, my + h * 0.02)], fill=INK, width=2)
    else:
        draw.arc([cx - w * 0.16, my - h * 0.1, cx + w * 0.16, my + h * 0.06], 20, 160, fill=INK, width=4)


def faces():
    for name in FACES:
        image, draw = canvas(112, 128)
        face(draw, (6, 4, 106, 124), name)
        save_sprite(MASKS, PPU, f"Face{name}", image, CENTRE)


def panel(width_faces, names, size, gap, frame, name, folder, ppu):
    w = width_faces * (size + gap) + gap
    h = size + 2 * gap
    image, draw = canvas(w, h)
    draw.rectangle([0, 0, w - 1, h - 1], fill=frame, outline=INK, width=4)
    for i, n in enumerate(names):
        x = gap + i * (size + gap)
        face(draw, (x, gap, x + size, gap + size * 1.1 if size * 1.1 + gap <= h else gap + size), n)
    save_sprite(folder, ppu, name, image, CENTRE)


def wall():
    # The wall as the hall shows it: six small faces in a wooden frame, and its stone shutter.
    panel(6, list(FACES), 40, 8, (96, 64, 40, 255), "MaskWall", MASKS, PPU)
    image, draw = canvas(300, 64)
    draw.rectangle([0, 0, 299, 63], fill=STONE_DARK, outline=INK, width=4)
    for x in range(30, 300, 60):
        draw.line([(x, 6), (x, 58)], fill=(60, 58, 52, 255), width=3)
    draw.ellipse([136, 18, 164, 46], outline=(190, 186, 170, 255), width=4)
    save_sprite(MASKS, PPU, "WallShutter", image, CENTRE)
    # The clue that rises from the grave: the three faces to press.
    panel(3, CLUE, 60, 10, (200, 190, 160, 255), "Clue", MASKS, PPU)
    # The close-up's board.
    image, draw = canvas(640, 400)
    draw.rectangle([0, 0, 639, 399], fill=(70, 46, 32, 255), outline=INK, width=8)
    draw.rectangle([24, 24, 615, 375], outline=(130, 92, 56, 255), width=4)
    save_sprite(MASKS, PPU, "Board", image, CENTRE)
    image, draw = canvas(64, 64)
    draw.ellipse([2, 2, 61, 61], fill=(170, 40, 40, 255), outline=INK, width=4)
    draw.line([(18, 18), (46, 46)], fill=(255, 255, 255, 255), width=8)
    draw.line([(46, 18), (18, 46)], fill=(255, 255, 255, 255), width=8)
    save_sprite(MASKS, PPU, "CloseMark", image, CENTRE)


def grave():
    image, draw = canvas(416, 96)
    draw.rectangle([0, 20, 415, 95], fill=STONE, outline=INK, width=4)
    draw.rectangle([12, 32, 403, 84], outline=STONE_DARK, width=3)
    save_sprite(MASKS, PPU, "Grave", image, BOTTOM)
    image, draw = canvas(432, 28)
    draw.rectangle([0, 0, 431, 27], fill=(120, 116, 104, 255), outline=INK, width=4)
    save_sprite(MASKS, PPU, "GraveLid", image, BOTTOM)


def specks(name, colour, folder):
    image, draw = canvas(96, 96)
    for i, (x, y) in enumerate([(20, 70), (48, 40), (76, 66), (30, 24), (66, 16), (50, 80), (12, 44), (84, 40)]):
        r = 6 if i % 2 else 9
        draw.ellipse([x - r, y - r, x + r, y + r], fill=colour, outline=INK, width=2)
    save_sprite(folder, PPU, name, image, CENTRE)


def gate():
    image, draw = canvas(160, 256)
    draw.rectangle([0, 0, 159, 255], fill=(28, 24, 30, 255))
    draw.rectangle([0, 0, 20, 255], fill=STONE_DARK, outline=INK, width=3)
    draw.rectangle([139, 0, 159, 255], fill=STONE_DARK, outline=INK, width=3)
    draw.rectangle([0, 0, 159, 22], fill=STONE_DARK, outline=INK, width=3)
    save_sprite(MASKS, PPU, "GateFrame", image, BOTTOM)
    image, draw = canvas(120, 230)
    for x in range(8, 120, 22):
        draw.rectangle([x, 0, x + 9, 229], fill=(12, 10, 14, 255), outline=(70, 66, 80, 255), width=2)
    for y in (30, 120, 210):
        draw.rectangle([0, y, 119, y + 9], fill=(12, 10, 14, 255), outline=(70, 66, 80, 255), width=2)
    save_sprite(MASKS, PPU, "GateBars", image, BOTTOM)


def vision_art():
    backdrop(VISION, "Backdrop", (30, 30, 54), (56, 50, 76), (60, 52, 62, 255), window=True)
    image, draw = canvas(96, 120)
    draw.polygon([(28, 119), (68, 119), (58, 70), (38, 70)], fill=STONE, outline=INK)
    draw.ellipse([8, 4, 88, 84], fill=(120, 170, 230, 230), outline=INK, width=4)
    draw.ellipse([24, 16, 44, 36], fill=(235, 245, 255, 220))
    save_sprite(VISION, PPU, "CrystalBall", image, BOTTOM)
    image, draw = canvas(96, 120)
    for x, y in [(24, 30), (40, 50), (60, 22), (70, 56), (30, 66), (54, 70), (46, 34)]:
        draw.ellipse([x - 8, y - 6, x + 8, y + 6], fill=(120, 110, 96, 210))
    save_sprite(VISION, PPU, "BallDust", image, BOTTOM)
    image, draw = canvas(96, 120)
    draw.ellipse([8, 4, 88, 84], fill=(24, 20, 34, 255), outline=INK, width=4)
    save_sprite(VISION, PPU, "BallSpent", image, BOTTOM)
    image, draw = canvas(144, 224)
    draw.rectangle([0, 0, 143, 223], fill=(96, 92, 84, 255), outline=INK, width=4)
    for y in range(28, 224, 40):
        draw.line([(4, y), (139, y)], fill=STONE_DARK, width=3)
    draw.ellipse([52, 80, 92, 120], outline=(170, 140, 220, 255), width=5)
    save_sprite(VISION, PPU, "Door", image, BOTTOM)
    image, draw = canvas(144, 224)
    draw.rectangle([0, 0, 143, 223], fill=(18, 30, 22, 255), outline=INK, width=4)
    draw.polygon([(20, 223), (124, 223), (84, 120), (60, 120)], fill=(46, 74, 48, 255))
    save_sprite(VISION, PPU, "Passage", image, BOTTOM)
    specks("Sparkles", (200, 170, 255, 255), VISION)
    # What the ball shows: the pond ahead under the moon, the swarm over the boardwalk.
    w, h = 1216, 704
    image, draw = canvas(w, h)
    for y in range(h):
        t = y / h
        draw.line([(0, y), (w, y)], fill=(int(40 + 30 * t), int(30 + 60 * t), int(90 + 20 * t), 255))
    draw.ellipse([900, 80, 1040, 220], fill=(240, 236, 200, 255))
    draw.rectangle([0, 470, w, h], fill=(34, 70, 60, 255))
    draw.rectangle([0, 440, w, 470], fill=(70, 90, 50, 255))
    draw.rectangle([300, 430, 900, 450], fill=(120, 84, 50, 255), outline=INK, width=3)
    for x in range(320, 900, 80):
        draw.rectangle([x, 450, x + 12, 520], fill=(100, 70, 40, 255))
    for i in range(40):
        x = 520 + 160 * math.cos(i * 2.4) * (i % 5) / 5
        y = 330 + 60 * math.sin(i * 1.7) * (i % 4) / 4
        draw.ellipse([x - 7, y - 5, x + 7, y + 5], fill=(16, 14, 16, 255))
    draw.rectangle([1000, 330, 1012, 450], fill=(110, 76, 44, 255))
    draw.polygon([(960, 330), (1080, 330), (1100, 350), (1080, 370), (960, 370)], fill=(150, 110, 64, 255), outline=INK)
    save_sprite(VISION, PPU, "Vision", image, CENTRE)
    image, draw = canvas(256, 256)
    for i in range(16):
        a = i * math.pi / 8
        draw.line([(128, 128), (128 + 124 * math.cos(a), 128 + 124 * math.sin(a))], fill=(255, 250, 220, 200), width=8)
    draw.ellipse([88, 88, 168, 168], fill=(255, 255, 240, 255))
    save_sprite(VISION, PPU, "Burst", image, CENTRE)
    # The moon in the window, calm and smiling (a tap on it).
    for name, happy in (("Moon", False), ("MoonHappy", True)):
        image, draw = canvas(64, 64)
        draw.ellipse([4, 4, 59, 59], fill=(244, 236, 190, 255), outline=INK, width=3)
        if happy:
            draw.arc([18, 16, 28, 28], 200, 340, fill=INK, width=3)
            draw.arc([36, 16, 46, 28], 200, 340, fill=INK, width=3)
            draw.chord([18, 30, 46, 50], 0, 180, fill=(180, 60, 60, 255), outline=INK)
        else:
            draw.ellipse([20, 20, 26, 26], fill=INK)
            draw.ellipse([38, 20, 44, 26], fill=INK)
            draw.line([(24, 42), (40, 42)], fill=INK, width=3)
        save_sprite(VISION, PPU, name, image, CENTRE)
    # A plain square the vision tints black over the ball's view.
    image, draw = canvas(64, 64)
    draw.rectangle([0, 0, 63, 63], fill=(255, 255, 255, 255))
    save_sprite(VISION, PPU, "Veil", image, CENTRE)


def main():
    backdrop(MASKS, "Backdrop", (44, 36, 50), (70, 58, 70), (68, 58, 52, 255))
    stone_masks()
    faces()
    wall()
    grave()
    gate()
    specks("RightSparks", (120, 230, 120, 255), MASKS)
    specks("WrongPuff", (220, 70, 60, 255), MASKS)
    vision_art()


if __name__ == "__main__":
    main()
