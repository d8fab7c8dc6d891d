#!/usr/bin/python3
"""Draws the pictures and sounds of the swamp.

    /usr/bin/python3 tools/make_swamp_art.py

Sprites go to data/sprites/swamp/ (PNG plus the sprite JSON), sounds to data/audio/ through the
recipes of make_sounds.py. Shapes are bold so they read at a glance: a dark green pond under a
murky sky, big black bugs with pale wings over the boardwalk, a brass cloud thrower on a stump,
a pink medusa over the pier, silver fish in the water and a signpost on the far bank.
"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import OUTLINE, SpriteWriter  # noqa: E402
import make_sounds  # noqa: E402
from make_sounds import chirp, hits, noise, tone  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "swamp"
PPU = 32

MUD, MUD_DARK = (92, 78, 48, 255), (60, 50, 30, 255)
WATER, WATER_LIGHT = (40, 82, 70, 255), (70, 120, 100, 255)
REED, WOOD, WOOD_DARK = (110, 140, 60, 255), (150, 105, 60, 255), (100, 65, 35, 255)
BRASS, WING, PINK = (210, 170, 60, 255), (220, 235, 245, 200), (235, 120, 170, 230)


save = SpriteWriter(OUT, PPU)


def backdrop():
    w, h = 18 * PPU, 10 * PPU
    image = Image.new("RGBA", (w, h), (120, 140, 120, 255))
    d = ImageDraw.Draw(image)
    for y in range(h // 2):  # a murky sky, lighter at the horizon
        c = 90 + y * 60 // (h // 2)
        d.line([(0, y), (w, y)], fill=(c - 20, c, c - 25, 255))
    d.rectangle([0, h // 2, w, h], fill=MUD)
    d.ellipse([2 * PPU, int(5.6 * PPU), 15 * PPU, int(9.6 * PPU)], fill=WATER, outline=OUTLINE,
              width=3)
    for x in range(3 * PPU, 14 * PPU, 40):
        d.line([(x, int(7.2 * PPU)), (x + 22, int(7.2 * PPU))], fill=WATER_LIGHT, width=2)
    for x in list(range(8, 2 * PPU, 14)) + list(range(15 * PPU, w - 8, 14)):
        d.line([(x, int(6.4 * PPU)), (x - 4, int(4.6 * PPU))], fill=REED, width=4)
        d.ellipse([x - 9, int(4.4 * PPU), x + 1, int(4.9 * PPU)], fill=WOOD_DARK)
    d.rectangle([0, int(7.9 * PPU), w, int(8.2 * PPU)], fill=MUD_DARK)  # the shore path
    return image


def boardwalk():
    image = Image.new("RGBA", (int(4.5 * PPU), PPU // 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    for x in range(0, image.width, 12):
        d.rectangle([x, 0, x + 10, image.height - 1], fill=WOOD, outline=WOOD_DARK)
    return image


def pier():
    image = Image.new("RGBA", (3 * PPU, PPU), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.rectangle([0, 0, image.width - 1, 10], fill=WOOD, outline=OUTLINE)
    for x in (6, image.width // 2, image.width - 10):
        d.rectangle([x, 10, x + 5, image.height - 1], fill=WOOD_DARK)
    return image


def bug(dead):
    image = Image.new("RGBA", (40, 32), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    if dead:
        d.ellipse([6, 16, 34, 30], fill=(30, 30, 30, 255), outline=OUTLINE)
        for x in (12, 20, 28):
            d.line([(x, 16), (x - 3, 8)], fill=OUTLINE, width=2)
        return image
    d.ellipse([2, 0, 20, 14], fill=WING, outline=OUTLINE)
    d.ellipse([20, 0, 38, 14], fill=WING, outline=OUTLINE)
    d.ellipse([10, 10, 30, 28], fill=(30, 30, 30, 255), outline=OUTLINE)
    d.ellipse([14, 14, 18, 18], fill=(230, 40, 40, 255))
    d.ellipse([22, 14, 26, 18], fill=(230, 40, 40, 255))
    return image


def thrower(size=None):
    image = Image.new("RGBA", (48, 32), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.rectangle([4, 10, 34, 22], fill=BRASS, outline=OUTLINE, width=2)
    d.polygon([(34, 8), (46, 4), (46, 28), (34, 24)], fill=BRASS, outline=OUTLINE)
    d.rectangle([10, 22, 16, 31], fill=WOOD_DARK, outline=OUTLINE)
    d.ellipse([0, 2, 10, 12], fill=(235, 235, 235, 255), outline=OUTLINE)  # a puff of its cloud
    return image if size is None else image.resize((size, size * 2 // 3), Image.NEAREST)


def stump():
    image = Image.new("RGBA", (40, 28), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.rectangle([4, 6, 36, 27], fill=WOOD_DARK, outline=OUTLINE, width=2)
    d.ellipse([4, 0, 36, 12], fill=WOOD, outline=OUTLINE, width=2)
    return image


def medusa(pulse):
    image = Image.new("RGBA", (56, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    top = 4 if pulse else 0
    d.pieslice([4, top, 52, 44 - top], 180, 360, fill=PINK, outline=OUTLINE, width=2)
    for x in range(10, 50, 8):
        end = 60 - (6 if pulse and x % 16 else 0)
        d.line([(x, 22), (x + (3 if pulse else -3), end)], fill=PINK, width=3)
    d.ellipse([18, 10, 24, 16], fill=OUTLINE)
    d.ellipse([32, 10, 38, 16], fill=OUTLINE)
    return image


def fish():
    image = Image.new("RGBA", (44, 20), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.ellipse([8, 2, 40, 18], fill=(180, 190, 200, 255), outline=OUTLINE, width=2)
    d.polygon([(10, 10), (0, 2), (0, 18)], fill=(150, 160, 175, 255), outline=OUTLINE)
    d.ellipse([31, 7, 35, 11], fill=OUTLINE)
    return image


def signpost():
    image = Image.new("RGBA", (48, 72), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.rectangle([20, 16, 27, 71], fill=WOOD_DARK, outline=OUTLINE)
    d.polygon([(2, 8), (38, 8), (47, 20), (38, 32), (2, 32)], fill=WOOD, outline=OUTLINE)
    d.line([(10, 20), (36, 20)], fill=OUTLINE, width=3)
    d.polygon([(36, 14), (42, 20), (36, 26)], fill=OUTLINE)
    return image


def icon(picture):
    image = Image.new("RGBA", (96, 96), (0, 0, 0, 0))
    image.paste(picture, ((96 - picture.width) // 2, (96 - picture.height) // 2), picture)
    return image


SOUNDS = {
    # The cloud thrower's blast: a hiss with a low thump under it.
    "ShootBugsSound": {"layers": [noise(0.45, 0.3, 0.45, attack=0.01),
                                  tone(90, 0.2, "triangle", 0.4)]},
    # The swarm over the boardwalk: a steady, wavering drone.
    "BugHumSound": {"layers": hits(lambda t: chirp(210, 240, 0.25, "saw", 0.12, at=t),
                                   [0.0, 0.25, 0.5, 0.75])},
    # The medusa's sting as it pushes the hero back.
    "MedusaSound": {"layers": [chirp(1400, 500, 0.3, "sine", 0.3), noise(0.05, 0.2, 0.2)]},
}


def write_sounds():
    out = ROOT / "data" / "audio"
    for name, recipe in SOUNDS.items():
        make_sounds.write_wav(str(out / f"{name}.wav"), make_sounds.render(name, recipe))


def main():
    save("Backdrop", backdrop(), [0.5, 0.5])
    save("Boardwalk", boardwalk(), [0.5, 0.5])
    save("Pier", pier(), [0.5, 1])
    save("bug_fly", bug(False), [0.5, 0.5])
    save("bug_dead", bug(True), [0.5, 0.2])
    save("CloudThrower", thrower(), [0.5, 0.5])
    save("Stump", stump(), [0.5, 0])
    save("medusa_0", medusa(False), [0.5, 0.5])
    save("medusa_1", medusa(True), [0.5, 0.5])
    save("Fish", fish(), [0.5, 0.5])
    save("Signpost", signpost(), [0.5, 0])
    icon(thrower(84)).save(OUT / "icon_CloudThrower.png")
    write_sounds()


if __name__ == "__main__":
    main()
