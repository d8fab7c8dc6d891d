#!/usr/bin/env python3
"""Writes the placeholder art and sounds of the tablet room (data/sprites/tiles/) and the organ
loft (data/sprites/organ/, data/audio/Organ*.wav) with Pillow.

    /usr/bin/python3 tools/make_tiles_organ_assets.py

Shapes a newcomer reads at a glance: numbered stone tiles on a framed board, a hint card that
shows the board solved, the organ's five pipes and keys, each key marked with the colour and
the symbol of its pipe, and a sheet that shows the melody with the same symbols. The organ's
notes are rendered by tools/make_sounds.py's synthesiser.
"""
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_sounds  # noqa: E402
from art_kit import save_sprite  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "data" / "sprites"
AUDIO = ROOT / "data" / "audio"
PPU = 32

INK = (35, 30, 28, 255)
STONE = (150, 140, 125, 255)
STONE_DARK = (95, 88, 80, 255)
PAPER = (235, 222, 185, 255)

# A 3x5 pixel font for the digits on the tiles and the card.
DIGITS = {
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "011", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
}


def digit(draw, text, cx, cy, cell, colour):
    rows = DIGITS[text]
    left = cx - 3 * cell // 2
    top = cy - 5 * cell // 2
    for j, row in enumerate(rows):
        for i, bit in enumerate(row):
            if bit == "1":
                draw.rectangle([left + i * cell, top + j * cell,
                                left + (i + 1) * cell - 1, top + (j + 1) * cell - 1], fill=colour)


def save(folder, name, image, pivot=(0.5, 0.5), ppu=PPU):
    save_sprite(SPRITES / folder, ppu, name, image, pivot)


def canvas(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def framed(w, h, fill, edge=INK, border=2):
    image = canvas(w, h)
    d = ImageDraw.Draw(image)
    d.rectangle([0, 0, w - 1, h - 1], fill=edge)
    d.rectangle([border, border, w - 1 - border, h - 1 - border], fill=fill)
    return image, d


# ---- the tablet room ----------------------------------------------------------------------

# The picture the solved board shows: a warm sun over the hills, cut into nine squares, so a
# tile out of place breaks the picture as well as the count.
def tile_colour(row, col):
    return [(235, 190, 90, 255), (240, 160, 70, 255), (235, 130, 80, 255),
            (150, 190, 110, 255), (120, 170, 100, 255), (100, 150, 95, 255),
            (110, 140, 190, 255), (90, 120, 180, 255), (80, 100, 160, 255)][row * 3 + col]


def tiles():
    size = 36  # a unit and a bit; the board's places are 1.2 apart
    for n in range(1, 9):
        row, col = divmod(n - 1, 3)
        image, d = framed(size, size, tile_colour(row, col), border=2)
        d.rectangle([2, 2, size - 3, 4], fill=(255, 255, 255, 90))
        digit(d, str(n), size // 2, size // 2, 4, INK)
        save("tiles", f"Tile{n}", image)

    board, d = framed(136, 136, STONE_DARK, border=4)
    d.rectangle([8, 8, 127, 127], fill=(60, 55, 50, 255))
    save("tiles", "Board", board)

    # The hint card: the board as it must end, with the empty corner left open.
    card, d = framed(160, 176, PAPER, border=3)
    for n in range(9):
        row, col = divmod(n, 3)
        x, y = 14 + col * 45, 14 + row * 45
        if n == 8:
            d.rectangle([x, y, x + 41, y + 41], outline=INK, width=2)
            continue
        d.rectangle([x, y, x + 41, y + 41], fill=tile_colour(row, col), outline=INK, width=2)
        digit(d, str(n + 1), x + 21, y + 21, 5, INK)
    d.rectangle([14, 152, 145, 156], fill=INK)  # a line under the picture: a note, not a tile
    save("tiles", "HintCard", card)

    lectern, d = framed(40, 56, (120, 80, 45, 255))
    d.rectangle([6, 4, 33, 22], fill=PAPER, outline=INK)
    for k in range(3):
        d.line([10, 9 + 5 * k, 29, 9 + 5 * k], fill=INK, width=1)
    save("tiles", "Lectern", lectern, pivot=(0.5, 0))

    niche, d = framed(40, 36, (40, 35, 32, 255), edge=STONE_DARK, border=4)
    save("tiles", "Niche", niche)

    wall = canvas(144, 80)
    d = ImageDraw.Draw(wall)
    d.rectangle([0, 0, 143, 79], fill=(110, 102, 92, 255))
    for row in range(10):
        offset = 0 if row % 2 == 0 else 6
        y = row * 8
        d.line([0, y, 143, y], fill=(85, 78, 70, 255))
        for x in range(-offset, 144, 12):
            d.line([x, y, x, y + 7], fill=(85, 78, 70, 255))
    save("tiles", "Wall", wall, ppu=8)


# ---- the organ loft -----------------------------------------------------------------------

# Five pipes, low to high: each has a colour and a symbol that its key and the sheet repeat.
PIPES = [
    ("Red", (205, 70, 60, 255), "circle", 5.0),
    ("Amber", (230, 160, 50, 255), "triangle", 4.4),
    ("Green", (90, 170, 80, 255), "square", 3.8),
    ("Blue", (70, 120, 210, 255), "diamond", 3.2),
    ("Violet", (160, 90, 190, 255), "star", 2.6),
]


def symbol(d, kind, cx, cy, r, colour):
    if kind == "circle":
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=colour, outline=INK, width=2)
    elif kind == "triangle":
        d.polygon([(cx, cy - r), (cx + r, cy + r), (cx - r, cy + r)], fill=colour, outline=INK)
    elif kind == "square":
        d.rectangle([cx - r, cy - r, cx + r, cy + r], fill=colour, outline=INK, width=2)
    elif kind == "diamond":
        d.polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=colour,
                  outline=INK)
    else:
        points = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        d.polygon(points, fill=colour, outline=INK)


def organ():
    for name, colour, kind, height in PIPES:
        h = int(height * PPU)
        pipe, d = framed(24, h, (200, 190, 150, 255), border=2)
        d.rectangle([4, 4, 19, h - 5], fill=(225, 215, 170, 255))
        d.ellipse([5, h - 26, 18, h - 13], fill=(40, 35, 30, 255))  # the mouth
        d.rectangle([2, 2, 21, 10], fill=colour)
        symbol(d, kind, 12, 22, 7, colour)
        save("organ", f"Pipe{name}", pipe, pivot=(0.5, 0))

        for state, drop in (("Up", 0), ("Down", 4)):
            key = canvas(28, 40)
            d = ImageDraw.Draw(key)
            d.rectangle([0, drop, 27, 39], fill=INK)
            d.rectangle([2, drop + 2, 25, 37], fill=colour if state == "Up" else
                        tuple(int(c * 0.7) for c in colour[:3]) + (255,))
            symbol(d, kind, 14, drop + 17, 8, (250, 245, 230, 255))
            save("organ", f"Key{name}{state}", key, pivot=(0.5, 0))

        button, d = framed(96, 120, colour, border=4)
        symbol(d, kind, 48, 56, 26, (250, 245, 230, 255))
        save("organ", f"Button{name}", button)

    case, d = framed(200, 224, (110, 70, 40, 255), border=4)
    d.rectangle([12, 12, 187, 140], fill=(70, 45, 28, 255))
    d.rectangle([12, 150, 187, 160], fill=(150, 110, 70, 255))
    save("organ", "Case", case, pivot=(0.5, 0))

    # The sheet on its stand: the melody, four notes, in the keys' own symbols.
    sheet, d = framed(128, 64, PAPER, border=3)
    for k in range(5):
        d.line([8, 14 + 8 * k, 119, 14 + 8 * k], fill=(120, 110, 90, 255))
    for k, index in enumerate(MELODY):
        name, colour, kind, _ = PIPES[index]
        symbol(d, kind, 22 + 28 * k, 30, 10, colour)
    save("organ", "Sheet", sheet)

    stand, d = framed(12, 48, (120, 80, 45, 255))
    save("organ", "Stand", stand, pivot=(0.5, 0))

    for state, fill in (("Dark", (60, 55, 50, 255)), ("Lit", (255, 220, 90, 255))):
        lamp = canvas(14, 14)
        ImageDraw.Draw(lamp).ellipse([0, 0, 13, 13], fill=fill, outline=INK, width=2)
        save("organ", f"Lamp{state}", lamp)

    # The reed lies on the floor; in its pipe it stands upright.
    reed, d = framed(12, 36, (215, 190, 110, 255))
    d.rectangle([3, 4, 8, 12], fill=(120, 90, 40, 255))
    save("organ", "ReedInPipe", reed)
    save("organ", "Reed", reed.rotate(90, expand=True))
    icon = canvas(96, 96)
    d = ImageDraw.Draw(icon)
    d.rectangle([38, 8, 58, 88], fill=INK)
    d.rectangle([41, 11, 55, 85], fill=(215, 190, 110, 255))
    d.rectangle([43, 18, 53, 36], fill=(120, 90, 40, 255))
    icon.save(SPRITES / "items" / "icon_Reed.png")

    gap = canvas(24, 24)
    d = ImageDraw.Draw(gap)
    d.rectangle([0, 0, 23, 23], fill=(30, 25, 20, 255), outline=(230, 60, 50, 255), width=3)
    save("organ", "PipeGap", gap)

    for name, colour, count in (("Dust", (190, 180, 160, 255), 14),
                                ("Sparks", (255, 230, 120, 255), 22)):
        specks = canvas(96, 64)
        d = ImageDraw.Draw(specks)
        for k in range(count):
            x = (k * 37) % 92 + 2
            y = (k * 23) % 60 + 2
            d.ellipse([x, y, x + 3, y + 3], fill=colour)
        save("organ", name, specks)

    kb, d = framed(96, 72, (110, 70, 40, 255), border=4)
    for k, (_, colour, kind, _) in enumerate(PIPES):
        d.rectangle([10 + k * 16, 26, 22 + k * 16, 62], fill=colour, outline=INK)
    save("organ", "KeyboardIcon", kb)


# The scene's melody as pipe indices (low to high): what the sheet shows.
MELODY = [0, 2, 1, 4]


# ---- sounds -------------------------------------------------------------------------------

def organ_note(freq):
    """A pipe's note: a fundamental with soft octave and twelfth, slow to speak, slow to fade."""
    t = make_sounds.tone
    return {"layers": [t(freq, 1.1, "sine", 0.35, attack=0.05, release=0.5),
                       t(freq * 2, 1.1, "sine", 0.15, attack=0.06, release=0.5),
                       t(freq * 3, 1.0, "triangle", 0.06, attack=0.08, release=0.5),
                       make_sounds.noise(0.12, 0.6, 0.08)]}


SOUNDS = {
    **{f"OrganNote{name}": organ_note(freq)
       for (name, _, _, _), freq in zip(PIPES, [196.0, 246.9, 293.7, 329.6, 392.0])},
    "OrganMutedKey": {"layers": [make_sounds.noise(0.08, 0.7, 0.5),
                                 make_sounds.tone(140, 0.1, "square", 0.15)]},
    "OrganRumble": {"layers": [make_sounds.noise(1.2, 0.92, 0.6, attack=0.1),
                               make_sounds.tone(55, 1.0, "sine", 0.4, attack=0.1)]},
    "OrganSparkle": {"layers": [make_sounds.chirp(900, 2700, 0.5, "sine", 0.25),
                                make_sounds.tone(1760, 0.8, "sine", 0.2, at=0.3)]},
}


def main():
    tiles()
    organ()
    for name, recipe in SOUNDS.items():
        make_sounds.write_wav(str(AUDIO / f"{name}.wav"), make_sounds.render(name, recipe))


if __name__ == "__main__":
    main()
