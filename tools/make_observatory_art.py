#!/usr/bin/python3
"""Draws the pictures of the observatory: the telescope, the night sky it shows and the symbol
mechanism by the door.

    /usr/bin/python3 tools/make_observatory_art.py

Sprites go to data/sprites/observatory/ (PNG plus the sprite JSON). The room: indigo stone, a tall
window onto the night, a brass telescope on a tripod aimed at it, a wall mechanism of five
symbol windows below a plaque with a constellation carved in dots, and a stone slab door. The
close-ups fill the whole view: the round sky of the eyepiece with three star clusters, and the
mechanism's face. A traced constellation joins its stars with lines and shows a sign at each
end; the plaque's constellation (the arch) rings its two end stars and points them at the first
and fifth windows, so the signs to set are read off the sky. Symbols are the vault's strokes.
Drawn art replaces any file by name.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_character_art import BRASS, BRASS_DARK, OUTLINE, PPU, WOOD_DARK, canvas, save  # noqa: E402
from make_locks_art import symbol  # noqa: E402

FOLDER = "observatory"
WALL, WALL_DARK = (58, 56, 92, 255), (36, 34, 62, 255)
NIGHT, NIGHT_DEEP = (22, 30, 78, 255), (10, 14, 40, 255)
FLOOR, FLOOR_DARK = (96, 70, 52, 255), (66, 46, 34, 255)
STARLIGHT, PALE, GOLD = (255, 244, 190, 255), (190, 200, 235, 255), (250, 205, 70, 255)
RIM, RIM_DARK = (12, 10, 16, 255), (40, 34, 30, 255)
CROSS = (200, 50, 45, 255)
PLATE, PLATE_DARK = (84, 96, 110, 255), (50, 58, 70, 255)

# The sky's three clusters: their place in the sky (units from the view's centre), their stars
# (units from the cluster's centre, in the order the lines join them) and the signs at the first
# and the last star. The arch is the one carved on the mechanism.
CONSTELLATIONS = {
    "Crown": {"at": (-2.3, 1.5), "stars": [(-1.3, 0.1), (-0.65, 0.9), (0.0, 0.2), (0.65, 0.9), (1.3, 0.1)],
              "signs": ("Sun", "Eye")},
    "Hook": {"at": (2.3, 1.3), "stars": [(-1.1, 0.9), (-1.2, -0.3), (-0.4, -0.9), (0.6, -0.7), (1.2, 0.2)],
             "signs": ("Star", "Sun")},
    "Arch": {"at": (0.0, -1.6), "stars": [(-1.3, -0.9), (-1.3, 0.3), (-0.6, 1.0), (0.6, 1.0), (1.3, 0.3),
                                          (1.3, -0.9)],
             "signs": ("Moon", "Key")},
}
PLAQUE = "Arch"
SKY_RADIUS = 4.6  # units
FIGURE_SIZE = (4.0, 3.4)  # units: every traced figure's picture, centred on its cluster
SYMBOLS = ["Sun", "Moon", "Star", "Eye", "Key"]


def px(units):
    return int(round(units * PPU))


def to_image(point, size, scale=1.0):
    """A point in units (y up) from a picture's centre, in that picture's pixels."""
    return (size[0] / 2 + point[0] * PPU * scale, size[1] / 2 - point[1] * PPU * scale)


def twinkle(d, cx, cy, r, colour):
    d.polygon([(cx, cy - r), (cx + r * 0.25, cy - r * 0.25), (cx + r, cy), (cx + r * 0.25, cy + r * 0.25),
               (cx, cy + r), (cx - r * 0.25, cy + r * 0.25), (cx - r, cy), (cx - r * 0.25, cy - r * 0.25)],
              fill=colour)


def faint_stars(d, box, count, seed):
    x0, y0, x1, y1 = box
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) % (1 << 31)
        x = x0 + state % max(1, x1 - x0)
        state = (state * 1103515245 + 12345) % (1 << 31)
        y = y0 + state % max(1, y1 - y0)
        yield x, y


def backdrop():
    image, d = canvas(640, 360)
    d.rectangle([0, 0, 639, 359], fill=WALL_DARK)
    for row, y in enumerate(range(0, 262, 26)):  # stone courses
        off = 0 if row % 2 else 34
        for x in range(-68 + off, 640, 68):
            shade = (x * 3 + y * 5) % 14
            d.rectangle([x + 1, y + 1, x + 66, y + 24], fill=(WALL[0] + shade, WALL[1] + shade, WALL[2] + shade, 255),
                        outline=WALL_DARK)
    # The tall window onto the night, upper left, where the telescope looks.
    d.rectangle([60, 40, 180, 200], fill=NIGHT_DEEP)
    d.pieslice([60, -20, 180, 100], 180, 360, fill=NIGHT_DEEP)
    for x, y in faint_stars(d, (66, 20, 174, 196), 26, 7):
        if (x - 120) ** 2 / 60 ** 2 + max(0, 40 - y) ** 2 / 60 ** 2 <= 1:
            d.point((x, y), fill=PALE)
    twinkle(d, 100, 70, 5, STARLIGHT)
    twinkle(d, 150, 120, 4, STARLIGHT)
    d.arc([60, -20, 180, 100], 180, 360, fill=OUTLINE, width=5)
    d.line([(60, 40), (60, 200), (180, 200), (180, 40)], fill=OUTLINE, width=5)
    d.line([(120, -20), (120, 200)], fill=OUTLINE, width=3)
    d.rectangle([50, 198, 190, 208], fill=WALL, outline=OUTLINE)
    # The floor.
    d.rectangle([0, 262, 639, 359], fill=FLOOR)
    d.rectangle([0, 262, 639, 268], fill=FLOOR_DARK)
    for x in range(0, 640, 48):
        d.line([(x, 268), (x, 359)], fill=FLOOR_DARK, width=2)
    return image


def telescope():
    """The tripod and the tube, aimed up and left; the pivot is the tripod's feet."""
    size = (160, 160)
    image, d = canvas(*size)
    foot = (104, 159)
    head = (104, 96)
    for fx in (72, 104, 136):  # the tripod's legs
        d.line([head, (fx, foot[1])], fill=WOOD_DARK, width=6)
    d.ellipse([head[0] - 8, head[1] - 8, head[0] + 8, head[1] + 8], fill=BRASS_DARK, outline=OUTLINE)
    # The tube from the eyepiece end (low right) to the objective (high left).
    low, high = (128, 88), (16, 18)
    d.line([low, high], fill=OUTLINE, width=20)
    d.line([low, high], fill=BRASS, width=14)
    for t in (0.3, 0.6):  # bands
        x, y = low[0] + (high[0] - low[0]) * t, low[1] + (high[1] - low[1]) * t
        d.line([(x - 6, y - 9), (x + 6, y + 9)], fill=BRASS_DARK, width=4)
    d.ellipse([high[0] - 12, high[1] - 12, high[0] + 12, high[1] + 12], fill=BRASS, outline=OUTLINE, width=3)
    d.ellipse([high[0] - 7, high[1] - 7, high[0] + 7, high[1] + 7], fill=NIGHT)
    return image


def eyepiece():
    image, d = canvas(24, 24)
    d.rounded_rectangle([2, 6, 21, 17], 4, fill=BRASS_DARK, outline=OUTLINE, width=2)
    d.rectangle([16, 4, 21, 19], fill=BRASS, outline=OUTLINE, width=2)
    return image


def dots(d, name, centre, scale, colour, radius, lines=None):
    stars = [to_image(p, (0, 0), scale) for p in CONSTELLATIONS[name]["stars"]]
    stars = [(centre[0] + x, centre[1] + y) for x, y in stars]
    if lines:
        d.line(stars, fill=lines, width=max(2, int(radius / 2)), joint="curve")
    for x, y in stars:
        twinkle(d, x, y, radius, colour)
    return stars


def mechanism_panel():
    """The mechanism on the wall: the plaque's constellation above five little windows; the first
    and fifth are framed in gold."""
    image, d = canvas(112, 120)
    d.rounded_rectangle([2, 2, 109, 117], 8, fill=PLATE, outline=OUTLINE, width=3)
    d.rounded_rectangle([14, 8, 97, 62], 5, fill=PLATE_DARK, outline=BRASS_DARK, width=2)
    ends = dots(d, PLAQUE, (56, 36), 0.55, STARLIGHT, 4, lines=PALE)
    for x, y in (ends[0], ends[-1]):
        d.ellipse([x - 7, y - 7, x + 7, y + 7], outline=GOLD, width=2)
    for i in range(5):
        x = 10 + i * 19
        frame = GOLD if i in (0, 4) else BRASS_DARK
        d.rectangle([x, 76, x + 15, 96], fill=NIGHT_DEEP, outline=frame, width=3 if i in (0, 4) else 1)
    d.rectangle([44, 102, 68, 112], fill=BRASS_DARK, outline=OUTLINE)
    return image


def door(open_):
    image, d = canvas(72, 120)
    if open_:  # the dark doorway behind the slab
        d.rectangle([4, 12, 67, 119], fill=(14, 12, 20, 255))
        d.pieslice([4, 0, 67, 40], 180, 360, fill=(14, 12, 20, 255))
        d.arc([4, 0, 67, 40], 180, 360, fill=OUTLINE, width=4)
        d.line([(4, 20), (4, 119)], fill=OUTLINE, width=4)
        d.line([(67, 20), (67, 119)], fill=OUTLINE, width=4)
        return image
    d.rectangle([8, 14, 63, 119], fill=PLATE_DARK, outline=OUTLINE, width=3)
    for y in (40, 70, 100):
        d.line([(10, y), (61, y)], fill=PLATE, width=2)
    twinkle(d, 36, 56, 12, GOLD)  # the star over the slab: the observatory's way on
    return image


def sky_view():
    """The eyepiece's view: a round night sky in a black rim, with faint stars; the red cross on
    the rim is where a tap steps back."""
    size = (640, 360)
    image, d = canvas(*size)
    d.rectangle([0, 0, 639, 359], fill=RIM)
    r = px(SKY_RADIUS)
    cx, cy = size[0] // 2, size[1] // 2
    for k in range(r, 0, -6):  # deeper towards the rim
        t = k / r
        colour = tuple(int(NIGHT[i] * (1 - t) + NIGHT_DEEP[i] * t) for i in range(3)) + (255,)
        d.ellipse([cx - k, cy - k, cx + k, cy + k], fill=colour)
    for x, y in faint_stars(d, (cx - r, cy - r, cx + r, cy + r), 140, 11):
        if (x - cx) ** 2 + (y - cy) ** 2 < (r - 4) ** 2:
            d.point((x, y), fill=PALE)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=RIM_DARK, width=8)
    d.ellipse([cx - r - 8, cy - r - 8, cx + r + 8, cy + r + 8], outline=BRASS_DARK, width=4)
    return image


def close_cross():
    image, d = canvas(48, 48)
    d.ellipse([2, 2, 45, 45], fill=(40, 30, 30, 255), outline=CROSS, width=3)
    d.line([(14, 14), (34, 34)], fill=CROSS, width=6)
    d.line([(34, 14), (14, 34)], fill=CROSS, width=6)
    return image


def figure(name):
    """A traced constellation: its stars joined by lines, a sign shining beyond each end star."""
    size = (px(FIGURE_SIZE[0]), px(FIGURE_SIZE[1]))
    image, d = canvas(*size)
    stars = [to_image(p, size) for p in CONSTELLATIONS[name]["stars"]]
    d.line(stars, fill=(250, 225, 140, 200), width=3, joint="curve")
    first, last = CONSTELLATIONS[name]["signs"]
    for sign, star in ((first, stars[0]), (last, stars[-1])):
        x, y = star[0], min(size[1] - 16, star[1] + 22)
        d.ellipse([x - 15, y - 15, x + 15, y + 15], fill=(20, 24, 60, 230), outline=GOLD, width=2)
        symbol(d, sign, x, y, 11, GOLD, 3)
    return image


def star(shine):
    image, d = canvas(24, 24)
    twinkle(d, 12, 12, 11 if shine else 7, STARLIGHT if shine else PALE)
    return image


def mechanism_closeup():
    """The mechanism's face, filling the view: the plaque's constellation big at the top, its end
    stars ringed and pointed at the first and fifth windows."""
    size = (640, 360)
    image, d = canvas(*size)
    d.rectangle([0, 0, 639, 359], fill=PLATE_DARK)
    d.rounded_rectangle([150, 14, 489, 346], 14, fill=PLATE, outline=OUTLINE, width=4)
    # Low enough to stay clear of the inventory bar drawn over the view's top.
    d.rounded_rectangle([230, 62, 409, 184], 8, fill=NIGHT_DEEP, outline=BRASS_DARK, width=3)
    ends = dots(d, PLAQUE, (320, 118), 1.3, STARLIGHT, 8, lines=PALE)
    windows = [(320 + px(2.0) * (i - 2), 236) for i in range(5)]
    for (x, y), (wx, wy) in zip((ends[0], ends[-1]), (windows[0], windows[-1])):
        d.ellipse([x - 14, y - 14, x + 14, y + 14], outline=GOLD, width=3)
        d.line([(x, y + 14), (wx, wy - 40)], fill=GOLD, width=4)
        d.polygon([(wx - 9, wy - 46), (wx + 9, wy - 46), (wx, wy - 34)], fill=GOLD)
    for i, (x, y) in enumerate(windows):
        frame = GOLD if i in (0, 4) else BRASS_DARK
        d.rectangle([x - 27, y - 30, x + 27, y + 30], fill=NIGHT_DEEP, outline=frame, width=5 if i in (0, 4) else 2)
    return image


def main():
    save(FOLDER, "Backdrop", backdrop(), [0.5, 0.5])
    save(FOLDER, "Telescope", telescope(), [0.5, 0])
    save(FOLDER, "Eyepiece", eyepiece(), [0.5, 0.5])
    save(FOLDER, "MechanismPanel", mechanism_panel(), [0.5, 0.5])
    save(FOLDER, "Door", door(False), [0.5, 0])
    save(FOLDER, "Doorway", door(True), [0.5, 0])
    save(FOLDER, "SkyView", sky_view(), [0.5, 0.5])
    save(FOLDER, "CloseCross", close_cross(), [0.5, 0.5])
    save(FOLDER, "MechanismCloseup", mechanism_closeup(), [0.5, 0.5])
    save(FOLDER, "Star", star(False), [0.5, 0.5])
    save(FOLDER, "StarShine", star(True), [0.5, 0.5])
    for name in CONSTELLATIONS:
        save(FOLDER, "Figure" + name, figure(name), [0.5, 0.5])


if __name__ == "__main__":
    main()
