#!/usr/bin/python3
"""Draws the sprites of the clock room (data/sprites/keys/) and of the chasm bridge
(data/sprites/bridge/). Needs Pillow: run with /usr/bin/python3.

    /usr/bin/python3 tools/make_weights_art.py

The clock's hand the player moves is black, the target hand red; the factor plaques under the
scale's positions show how far a load there turns the hand (green forward, red back). Stone
weights are grey with an iron ring; the chain they hang on is dark iron.
"""
import math
from pathlib import Path

from PIL import ImageDraw

from art_kit import canvas, save_sprite, sky

ROOT = Path(__file__).resolve().parent.parent
KEYS = ROOT / "data" / "sprites" / "keys"
BRIDGE = ROOT / "data" / "sprites" / "bridge"
PPU = 64
IRON = (52, 50, 56, 255)
IRON_LIGHT = (110, 108, 116, 255)
STONE = (128, 124, 118, 255)
STONE_DARK = (78, 74, 70, 255)
WOOD = (128, 86, 50, 255)
WOOD_DARK = (82, 54, 30, 255)
BRASS = (196, 160, 72, 255)
RED = (206, 48, 40, 255)
GREEN = (70, 168, 70, 255)


def save(folder, name, image, pivot=(0.5, 0.5), ppu=PPU):
    save_sprite(folder, ppu, name, image, list(pivot))


def wall_backdrop(top, bottom, floor, stones=True):
    w, h = 704, 352  # 22 x 11 units at 32 per unit
    image, draw = canvas(w, h)
    sky(draw, w, h, top, bottom)
    if stones:
        for row in range(0, h, 40):
            off = 0 if (row // 40) % 2 else 36
            for x in range(-72 + off, w, 72):
                draw.rectangle([x, row, x + 70, row + 38], outline=(0, 0, 0, 50), width=2)
    draw.rectangle([0, floor, w, h], fill=(70, 58, 46, 255))
    draw.line([(0, floor), (w, floor)], fill=(40, 32, 26, 255), width=4)
    return image


def clock_room():
    save(KEYS, "Backdrop", wall_backdrop((74, 66, 80), (104, 92, 96), 288), ppu=32)

    image, draw = canvas(224, 224)
    draw.ellipse([4, 4, 219, 219], fill=(236, 226, 196, 255), outline=BRASS, width=10)
    for hour in range(12):
        a = math.radians(hour * 30)
        r1, r2 = (78, 98) if hour % 3 else (68, 98)
        x1, y1 = 112 + r1 * math.sin(a), 112 - r1 * math.cos(a)
        x2, y2 = 112 + r2 * math.sin(a), 112 - r2 * math.cos(a)
        draw.line([(x1, y1), (x2, y2)], fill=(40, 36, 30, 255), width=8 if hour % 3 == 0 else 4)
    draw.ellipse([100, 100, 124, 124], fill=BRASS)
    save(KEYS, "ClockFace", image)

    # The half-day windows: a sun before noon, a moon after; the target's window is framed red.
    for name, frame in (("HalfDayWindow", (40, 36, 30, 255)), ("HalfDayWindowTarget", RED)):
        image, draw = canvas(40, 40)
        draw.ellipse([1, 1, 38, 38], fill=(40, 52, 84, 255), outline=frame, width=5)
        save(KEYS, name, image)
    image, draw = canvas(28, 28)
    draw.ellipse([6, 6, 21, 21], fill=(250, 210, 60, 255))
    for a in range(0, 360, 45):
        r = math.radians(a)
        draw.line([(14 + 9 * math.cos(r), 14 + 9 * math.sin(r)), (14 + 13 * math.cos(r), 14 + 13 * math.sin(r))],
                  fill=(250, 210, 60, 255), width=3)
    save(KEYS, "Sun", image)
    image, draw = canvas(28, 28)
    draw.ellipse([4, 4, 23, 23], fill=(236, 236, 214, 255))
    draw.ellipse([10, 1, 29, 20], fill=(40, 52, 84, 255))
    save(KEYS, "Moon", image)

    # Hands point up; the pivot is at their hub.
    image, draw = canvas(28, 96)
    draw.polygon([(14, 0), (26, 26), (18, 26), (18, 88), (10, 88), (10, 26), (2, 26)], fill=RED)
    draw.ellipse([4, 76, 24, 95], fill=RED)
    save(KEYS, "HandTarget", image, pivot=(0.5, 0.09))
    image, draw = canvas(24, 80)
    draw.polygon([(12, 0), (22, 20), (15, 20), (15, 72), (9, 72), (9, 20), (2, 20)], fill=(20, 20, 24, 255))
    draw.ellipse([3, 62, 21, 79], fill=(20, 20, 24, 255))
    save(KEYS, "HandMovable", image, pivot=(0.5, 0.11))

    # Each crack splinters from one side of the face across it.
    cracks = [[[(30, 40), (70, 80), (60, 110), (100, 150), (90, 190)],
               [(70, 80), (120, 70), (150, 30)], [(60, 110), (20, 130)], [(100, 150), (150, 160)]],
              [[(190, 60), (150, 100), (170, 130), (120, 170), (140, 210)],
               [(150, 100), (100, 90), (80, 40)], [(170, 130), (210, 140)], [(120, 170), (70, 180)]]]
    for n, lines in enumerate(cracks):
        image, draw = canvas(224, 224)
        for pts in lines:
            draw.line(pts, fill=(30, 24, 20, 255), width=20, joint="curve")
            draw.line(pts, fill=(250, 250, 240, 140), width=3)
        save(KEYS, f"Crack{n}", image)

    # The clock's weight on its short chain; the pivot is the chain's top.
    image, draw = canvas(48, 160)
    for y in range(0, 96, 16):
        draw.ellipse([16, y, 32, y + 18], outline=IRON, width=4)
    draw.rounded_rectangle([4, 96, 44, 158], radius=8, fill=BRASS, outline=(120, 92, 30, 255), width=3)
    save(KEYS, "ClockWeight", image, pivot=(0.5, 1.0))

    image, draw = canvas(512, 24)
    draw.rounded_rectangle([0, 2, 511, 21], radius=8, fill=WOOD, outline=WOOD_DARK, width=3)
    save(KEYS, "ScaleBeam", image)
    image, draw = canvas(64, 160)
    draw.polygon([(24, 0), (40, 0), (44, 140), (20, 140)], fill=WOOD_DARK)
    draw.rectangle([4, 140, 60, 159], fill=WOOD)
    save(KEYS, "ScalePost", image, pivot=(0.5, 0.0))

    # Empty position: a flat plate; the bowl stands on it.
    image, draw = canvas(96, 20)
    draw.rounded_rectangle([0, 4, 95, 18], radius=6, fill=IRON_LIGHT, outline=IRON, width=3)
    save(KEYS, "Plate", image, pivot=(0.5, 0.0))
    image, draw = canvas(96, 44)
    draw.chord([0, -40, 95, 43], 0, 180, fill=(176, 112, 64, 255), outline=(100, 60, 30, 255), width=3)
    save(KEYS, "BowlBack", image, pivot=(0.5, 0.0))
    image, draw = canvas(96, 44)
    draw.chord([0, -40, 95, 43], 0, 180, fill=(196, 128, 76, 255), outline=(100, 60, 30, 255), width=3)
    draw.line([(10, 8), (86, 8)], fill=(230, 180, 120, 255), width=3)
    save(KEYS, "BowlFront", image, pivot=(0.5, 0.0))
    image, draw = canvas(96, 48)
    draw.chord([0, -40, 95, 47], 0, 180, fill=(196, 128, 76, 255), outline=(100, 60, 30, 255), width=3)
    save(KEYS, "Bowl", image, pivot=(0.5, 0.0))
    for name, fill, edge in (("WhiteEgg", (246, 242, 232, 255), (150, 140, 120, 255)),
                             ("BlackEgg", (34, 30, 36, 255), (120, 110, 130, 255))):
        image, draw = canvas(28, 36)
        draw.ellipse([2, 1, 25, 34], fill=fill, outline=edge, width=2)
        save(KEYS, name, image, pivot=(0.5, 0.0))

    # Factor plaques: pips show how many hours a unit of load there turns the hand.
    for name, pips, colour, arrow in (("FactorP3", 3, GREEN, 1), ("FactorP2", 2, GREEN, 1),
                                      ("FactorM2", 2, RED, -1), ("FactorM3", 3, RED, -1)):
        image, draw = canvas(96, 40)
        draw.rounded_rectangle([0, 0, 95, 39], radius=6, fill=(226, 214, 180, 255), outline=WOOD_DARK, width=3)
        for i in range(pips):
            x = 14 + i * 18
            draw.ellipse([x, 12, x + 14, 26], fill=colour)
        # A curved arrow: clockwise for forward, the other way for back.
        cx = 78
        draw.arc([cx - 12, 8, cx + 12, 32], 200, 340 if arrow > 0 else 340, fill=colour, width=4)
        tip = (cx + 12, 20) if arrow > 0 else (cx - 12, 20)
        d = 6 if arrow > 0 else -6
        draw.polygon([(tip[0] - d, tip[1] - 6), (tip[0] + d, tip[1] - 6), (tip[0], tip[1] + 2)], fill=colour)
        save(KEYS, name, image)

    image, draw = canvas(160, 24)
    draw.rectangle([0, 0, 159, 23], fill=WOOD, outline=WOOD_DARK, width=3)
    save(KEYS, "Shelf", image, pivot=(0.5, 1.0))
    image, draw = canvas(112, 48)
    draw.chord([0, -30, 111, 47], 0, 180, fill=(170, 140, 80, 255), outline=(110, 84, 40, 255), width=3)
    for x in range(8, 104, 12):
        draw.line([(x, 4), (x + 8, 40)], fill=(120, 96, 50, 255), width=2)
    save(KEYS, "Nest", image, pivot=(0.5, 0.0))


def bridge():
    image = wall_backdrop((120, 150, 184), (176, 196, 210), 352, stones=False)
    draw = ImageDraw.Draw(image)
    # Near cliff on the left, far cliff on the right, the chasm between (x -1.25 to 3.75).
    draw.polygon([(0, 288), (312, 288), (330, 352), (0, 352)], fill=(96, 84, 70, 255))
    draw.polygon([(472, 288), (704, 288), (704, 352), (454, 352)], fill=(96, 84, 70, 255))
    draw.polygon([(330, 352), (312, 288), (472, 288), (454, 352)], fill=(36, 30, 40, 255))
    # The gatehouse ledge the ladder reaches, with its doorway.
    draw.rectangle([560, 150, 704, 208], fill=(84, 74, 62, 255))
    draw.rectangle([600, 40, 704, 150], fill=(110, 100, 90, 255), outline=(60, 52, 44, 255), width=3)
    draw.line([(0, 288), (312, 288)], fill=(50, 40, 30, 255), width=3)
    draw.line([(472, 288), (704, 288)], fill=(50, 40, 30, 255), width=3)
    save(BRIDGE, "Backdrop", image, ppu=32)

    image, draw = canvas(44, 48)
    draw.ellipse([14, 0, 30, 16], outline=IRON, width=4)
    draw.rounded_rectangle([2, 12, 41, 47], radius=10, fill=STONE, outline=STONE_DARK, width=3)
    save(BRIDGE, "Weight", image)
    image, draw = canvas(160, 24)
    draw.rectangle([0, 0, 159, 23], fill=WOOD, outline=WOOD_DARK, width=3)
    save(BRIDGE, "Pallet", image, pivot=(0.5, 0.0))

    # The chain hangs down from its pivot at the top.
    image, draw = canvas(28, 384)
    for y in range(0, 376, 16):
        draw.ellipse([2, y, 25, y + 22], outline=IRON, width=7)
    save(BRIDGE, "Chain", image, pivot=(0.5, 1.0))
    # The hook bar the weights hang on, drawn along its turning axis.
    image, draw = canvas(128, 16)
    draw.rounded_rectangle([0, 3, 127, 12], radius=4, fill=IRON_LIGHT, outline=IRON, width=2)
    save(BRIDGE, "HookBar", image, pivot=(0.0, 0.5))
    image, draw = canvas(96, 40)
    draw.ellipse([30, 2, 66, 38], fill=WOOD, outline=WOOD_DARK, width=4)
    draw.rectangle([0, 16, 95, 24], fill=WOOD_DARK)
    save(BRIDGE, "Pulley", image)

    # The drawbridge that hangs in the chasm: planks with an iron band and a ring at each end.
    image, draw = canvas(320, 40)
    draw.rectangle([0, 12, 319, 35], fill=WOOD, outline=WOOD_DARK, width=3)
    for x in range(32, 320, 32):
        draw.line([(x, 14), (x, 33)], fill=WOOD_DARK, width=2)
    draw.rectangle([0, 20, 319, 25], fill=IRON)
    for x in (10, 310):
        draw.ellipse([x - 9, 0, x + 9, 18], outline=IRON, width=4)
    save(BRIDGE, "BridgeDeck", image)

    # The tag on each chain: how far a stone on it tips the bridge's far end, up (green) or
    # down (red), one arrow a step.
    for name, count, colour, up in (("MarkUp3", 3, GREEN, True), ("MarkDown4", 4, RED, False),
                                    ("MarkUp2", 2, GREEN, True)):
        image, draw = canvas(88, 40)
        draw.rounded_rectangle([0, 0, 87, 39], radius=6, fill=(226, 214, 180, 255), outline=WOOD_DARK, width=3)
        start = 44 - count * 10
        for i in range(count):
            x = start + i * 20
            tri = [(x + 2, 30), (x + 18, 30), (x + 10, 9)] if up else [(x + 2, 10), (x + 18, 10), (x + 10, 31)]
            draw.polygon(tri, fill=colour)
        save(BRIDGE, name, image)

    image, draw = canvas(48, 192)
    draw.rectangle([4, 0, 12, 191], fill=WOOD_DARK)
    draw.rectangle([36, 0, 44, 191], fill=WOOD_DARK)
    for y in range(12, 192, 28):
        draw.rectangle([4, y, 44, y + 6], fill=WOOD)
    save(BRIDGE, "Ladder", image, pivot=(0.5, 0.0))


if __name__ == "__main__":
    clock_room()
    bridge()
