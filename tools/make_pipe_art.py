#!/usr/bin/python3
"""Draws the waterworks scene's sprites (data/sprites/pipes/) and synthesises its two new sounds
(data/audio/PipeTurnSound.wav, WheelTurnSound.wav). Needs Pillow: run with /usr/bin/python3.

    /usr/bin/python3 tools/make_pipe_art.py

Pipes are grey with a dark channel; water is blue; things the player turns are drawn so that
their turn is visible (spokes, teeth, a handle). Board tiles are drawn in their state-0
orientation: the game turns them a quarter per state.
"""
import sys
from pathlib import Path


ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "pipes"
sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import canvas, save_sprite  # noqa: E402
import make_sounds  # noqa: E402

PPU = 64
PIPE = (150, 155, 165, 255)
PIPE_EDGE = (60, 62, 70, 255)
CHANNEL = (70, 60, 50, 255)
WATER = (60, 130, 230, 255)
STONE = (120, 110, 100, 255)
TILE_BG = (205, 190, 150, 255)
CLEAR = (0, 0, 0, 0)


def tile_base():
    image, draw = canvas(PPU, PPU, TILE_BG)
    draw.rectangle([0, 0, PPU - 1, PPU - 1], outline=(110, 95, 70, 255), width=2)
    return image, draw


# Centre of each side of a tile, and the tile's centre.
C = PPU // 2
SIDE = {"left": (0, C), "up": (C, 0), "right": (PPU - 1, C), "down": (C, PPU - 1)}
W = 20  # pipe width


def straight_arm(draw, side, fill=PIPE, channel=CHANNEL, width=W):
    x, y = SIDE[side]
    draw.line([(C, C), (x, y)], fill=PIPE_EDGE, width=width + 6)
    draw.line([(C, C), (x, y)], fill=fill, width=width)
    draw.line([(C, C), (x, y)], fill=channel, width=width // 3)


def arc_join(draw, a, b):
    """A turn joining two neighbouring sides: a quarter circle about their shared corner."""
    corner = {frozenset(["right", "down"]): (PPU, PPU), frozenset(["right", "up"]): (PPU, 0),
              frozenset(["up", "left"]): (0, 0), frozenset(["left", "down"]): (0, PPU)}[
        frozenset([a, b])]
    cx, cy = corner
    for width, colour in ((W + 6, PIPE_EDGE), (W, PIPE), (W // 3, CHANNEL)):
        r0, r1 = C - width / 2, C + width / 2
        draw.ellipse([cx - r1, cy - r1, cx + r1, cy + r1], fill=colour)
        draw.ellipse([cx - r0, cy - r0, cx + r0, cy + r0], fill=TILE_BG)
    # Clear what fell outside the tile's own quarter is not needed: the tile crops it.


def tile(kind):
    image, draw = tile_base()
    if kind == "Straight":
        straight_arm(draw, "up")
        straight_arm(draw, "down")
    elif kind == "Turn":
        arc_join(draw, "right", "down")
    elif kind == "Cross":
        arc_join(draw, "left", "up")
        arc_join(draw, "right", "down")
    elif kind == "Exception":
        straight_arm(draw, "left")
        straight_arm(draw, "right")
        # The up-down pipe bridges over the left-right one.
        draw.rectangle([C - W // 2 - 5, 0, C + W // 2 + 5, PPU - 1], fill=PIPE_EDGE)
        draw.rectangle([C - W // 2, 0, C + W // 2, PPU - 1], fill=(175, 180, 190, 255))
        draw.rectangle([C - W // 6, 0, C + W // 6, PPU - 1], fill=CHANNEL)
    elif kind == "Inlet":
        image, draw = canvas(PPU, PPU, (170, 200, 235, 255))
        draw.rectangle([0, 0, PPU - 1, PPU - 1], outline=(40, 80, 150, 255), width=3)
        straight_arm(draw, "up", channel=WATER)
        straight_arm(draw, "down", channel=WATER)
        draw.ellipse([C - 12, C - 12, C + 12, C + 12], fill=(200, 60, 50, 255),
                     outline=PIPE_EDGE, width=2)
    elif kind == "Outlet":
        image, draw = canvas(PPU, PPU, (170, 200, 235, 255))
        draw.rectangle([0, 0, PPU - 1, PPU - 1], outline=(40, 80, 150, 255), width=3)
        straight_arm(draw, "up")
        straight_arm(draw, "down")
        draw.polygon([(C - 14, PPU - 20), (C + 14, PPU - 20), (C, PPU - 4)],
                     fill=(40, 80, 150, 255))
    return image


def pipe_picture(length_px, horizontal=True, wet=False):
    w, h = (length_px, 28) if horizontal else (28, length_px)
    image, draw = canvas(w, h)
    draw.rectangle([0, 0, w - 1, h - 1], fill=PIPE, outline=PIPE_EDGE, width=3)
    if horizontal:
        draw.rectangle([0, h // 2 - 4, w - 1, h // 2 + 4], fill=WATER if wet else CHANNEL)
    else:
        draw.rectangle([w // 2 - 4, 0, w // 2 + 4, h - 1], fill=WATER if wet else CHANNEL)
    return image


def elbow():
    """A wall pipe joining left and down in its home state."""
    image, draw = canvas(PPU, PPU)
    for width, colour in ((34, PIPE_EDGE), (28, PIPE), (8, CHANNEL)):
        draw.line([(0, C), (C, C), (C, PPU - 1)], fill=colour, width=width, joint="curve")
    return image


# The colour of each driver's mark: a wheel, gear or lever shows it, and so does every pipe it
# turns, so a glance tells what moves what.
DRIVE_COLOURS = {"Red": (210, 50, 40, 255), "Blue": (50, 110, 220, 255),
                 "Green": (60, 170, 70, 255), "Purple": (150, 70, 190, 255)}


def mark(colour):
    image, draw = canvas(20, 20)
    draw.ellipse([1, 1, 18, 18], fill=colour, outline=(30, 30, 30, 255), width=2)
    return image


def wheel(radius=48, spokes=6, colour=(140, 90, 40, 255), marker=DRIVE_COLOURS["Red"]):
    size = radius * 2 + 4
    image, draw = canvas(size, size)
    c = size // 2
    draw.ellipse([2, 2, size - 3, size - 3], outline=(70, 45, 20, 255), width=8)
    import math
    for i in range(spokes):
        a = math.pi * 2 * i / spokes
        draw.line([(c, c), (c + math.cos(a) * radius, c + math.sin(a) * radius)],
                  fill=colour, width=6)
    # One red spoke shows how far it turned.
    draw.line([(c, c), (c + radius - 4, c)], fill=marker, width=8)
    draw.ellipse([c - 10, c - 10, c + 10, c + 10], fill=(70, 45, 20, 255))
    return image


def gear(radius=36, teeth=8, marker=DRIVE_COLOURS["Red"]):
    import math
    size = radius * 2 + 16
    image, draw = canvas(size, size)
    c = size / 2
    points = []
    for i in range(teeth * 2):
        a = math.pi * 2 * i / (teeth * 2)
        r = radius + 8 if i % 2 == 0 else radius
        points.append((c + math.cos(a) * r, c + math.sin(a) * r))
    draw.polygon(points, fill=(180, 150, 60, 255), outline=(90, 70, 20, 255))
    draw.ellipse([c - radius * 0.5, c - radius * 0.5, c + radius * 0.5, c + radius * 0.5],
                 fill=(120, 95, 30, 255))
    draw.line([(c, c), (c + radius, c)], fill=marker, width=6)
    return image


def lever(marker=DRIVE_COLOURS["Purple"]):
    image, draw = canvas(24, 96)
    draw.rectangle([8, 8, 15, 95], fill=(110, 80, 50, 255), outline=(60, 40, 20, 255))
    draw.ellipse([0, 0, 23, 23], fill=marker, outline=(40, 20, 40, 255), width=2)
    return image


def block(w, h, fill, edge=(40, 40, 40, 255), width=3):
    image, draw = canvas(w, h)
    draw.rectangle([0, 0, w - 1, h - 1], fill=fill, outline=edge, width=width)
    return image


def water_body(w, h):
    image, draw = canvas(w, h)
    draw.rectangle([0, 0, w - 1, h - 1], fill=(60, 130, 230, 220))
    for x in range(4, w - 8, 16):
        draw.arc([x, 2, x + 12, 10], 180, 360, fill=(200, 225, 255, 255), width=2)
    return image


def splash():
    image, draw = canvas(48, 32)
    for x, y, r in ((10, 20, 7), (24, 12, 9), (38, 20, 7), (24, 26, 5)):
        draw.ellipse([x - r, y - r, x + r, y + r], outline=(230, 240, 255, 255), width=3,
                     fill=(90, 160, 240, 200))
    return image


def lady(happy=False):
    image, draw = canvas(40, 80)
    draw.polygon([(20, 22), (2, 79), (38, 79)], fill=(170, 60, 140, 255), outline=(80, 20, 60, 255))
    draw.ellipse([10, 2, 30, 24], fill=(240, 200, 170, 255), outline=(120, 80, 60, 255))
    draw.rectangle([8, 0, 32, 6], fill=(230, 190, 40, 255))  # a crown
    mouth = [14, 12, 26, 20] if happy else [14, 16, 26, 22]
    draw.arc(mouth, 20 if happy else 200, 160 if happy else 340, fill=(120, 30, 30, 255), width=2)
    return image


def board_panel():
    image, draw = canvas(64, 72)
    draw.rectangle([0, 0, 63, 71], fill=(110, 90, 60, 255), outline=(50, 40, 25, 255), width=4)
    for r in range(3):
        for c in range(3):
            x, y = 8 + c * 17, 10 + r * 17
            draw.rectangle([x, y, x + 13, y + 13], fill=TILE_BG)
            draw.line([(x + 7, y), (x + 7, y + 13)] if (r + c) % 2 else [(x, y + 7), (x + 13, y + 7)],
                      fill=CHANNEL, width=3)
    draw.polygon([(24, 62), (40, 62), (32, 70)], fill=(60, 130, 230, 255))
    return image


def arrow(colour=(250, 250, 250, 255)):
    image, draw = canvas(48, 32)
    draw.polygon([(0, 10), (30, 10), (30, 0), (47, 16), (30, 31), (30, 22), (0, 22)],
                 fill=colour, outline=(40, 40, 40, 255))
    return image


def wall():
    image, draw = canvas(128, 64, (150, 140, 130, 255))
    for row in range(4):
        y = row * 16
        off = 0 if row % 2 == 0 else 16
        for x in range(-off, 128, 32):
            draw.rectangle([x, y, x + 31, y + 15], outline=(110, 100, 92, 255), width=2)
    return image


def sprites():
    pivot_centre = [0.5, 0.5]
    table = {
        "TileStraight": (tile("Straight"), pivot_centre),
        "TileTurn": (tile("Turn"), pivot_centre),
        "TileCross": (tile("Cross"), pivot_centre),
        "TileException": (tile("Exception"), pivot_centre),
        "TileInlet": (tile("Inlet"), pivot_centre),
        "TileOutlet": (tile("Outlet"), pivot_centre),
        "BoardFrame": (block(5 * PPU + 24, 6 * PPU + 24, (90, 70, 45, 255), width=6), pivot_centre),
        "FeedPipe": (pipe_picture(PPU * 2, wet=True), pivot_centre),
        "OutPipe": (pipe_picture(PPU * 2), pivot_centre),
        "WetOutPipe": (pipe_picture(PPU * 2, wet=True), pivot_centre),
        "Basin": (block(96, 40, (160, 160, 170, 255)), [0.5, 0.0]),
        "BasinWater": (water_body(84, 14), [0.5, 0.0]),
        "Lady": (lady(), [0.5, 0.0]),
        "LadyHappy": (lady(True), [0.5, 0.0]),
        "Wall": (wall(), pivot_centre),
        "Tank": (block(80, 64, (110, 100, 90, 255)), pivot_centre),
        "TankWater": (water_body(70, 40), pivot_centre),
        "WallElbow": (elbow(), pivot_centre),
        "Wheel": (wheel(), pivot_centre),
        "WheelBlue": (wheel(marker=DRIVE_COLOURS["Blue"]), pivot_centre),
        "GearGreen": (gear(marker=DRIVE_COLOURS["Green"]), pivot_centre),
        "WheelPost": (block(12, 80, (90, 60, 30, 255)), [0.5, 0.0]),
        "Stream": (block(14, 64, (60, 130, 230, 230), edge=(40, 90, 190, 255), width=2),
                   [0.5, 1.0]),
        "Splash": (splash(), pivot_centre),
        "Section": (pipe_picture(PPU), pivot_centre),
        "WetSection": (pipe_picture(PPU, wet=True), pivot_centre),
        "Aqueduct": (block(PPU * 7, 20, STONE), pivot_centre),
        "Gear": (gear(), pivot_centre),
        "Lever": (lever(), [0.5, 0.1]),
        "LeverBase": (block(40, 16, (80, 80, 90, 255)), pivot_centre),
        "Cistern": (block(112, 72, (130, 120, 110, 255)), [0.5, 0.0]),
        "CisternWater": (water_body(100, 52), [0.5, 0.0]),
        "BoardPanel": (board_panel(), pivot_centre),
        "Arrow": (arrow(), pivot_centre),
    }
    for name, colour in DRIVE_COLOURS.items():
        table["Mark" + name] = (mark(colour), pivot_centre)
    return table


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (image, pivot) in sprites().items():
        save_sprite(OUT, PPU, name, image, pivot)
    sounds = {
        # A ratchet: metal clicks over a low grind, for the gears and the lever.
        "PipeTurnSound": {"layers": make_sounds.hits(
            lambda t: make_sounds.tone(900, 0.03, "square", 0.25, at=t), [0, 0.08, 0.16, 0.24])
            + [make_sounds.noise(0.35, 0.8, 0.25)]},
        # A heavy wooden wheel: a creak sweeping down and a thud.
        "WheelTurnSound": {"layers": [make_sounds.chirp(260, 140, 0.45, "saw", 0.2),
                                      make_sounds.noise(0.5, 0.9, 0.2),
                                      make_sounds.tone(80, 0.2, "sine", 0.4, at=0.4)]},
    }
    for name, recipe in sounds.items():
        make_sounds.write_wav(str(ROOT / "data" / "audio" / f"{name}.wav"),
                              make_sounds.render(name, recipe))


if __name__ == "__main__":
    main()
