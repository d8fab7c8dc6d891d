#!/usr/bin/python3
"""Writes the tentacle escape's placeholder art: sprites (data/sprites/escape/) and sounds
(data/audio/escape/). Needs Pillow.

    /usr/bin/python3 tools/make_escape_art.py

The shapes read at a glance: a dark shaft of water with rocky walls, five pale lanes, a purple
tentacle with suckers, three kinds of falling debris, the hero swimming in his usual colours.
Sounds are short synthesised effects; real ones replace them file by file.
"""
import math
import random
import struct
import wave
from pathlib import Path

from PIL import Image, ImageDraw

from art_kit import write_sidecar

ROOT = Path(__file__).resolve().parent.parent / "data"
SPRITES = ROOT / "sprites" / "escape"
AUDIO = ROOT / "audio" / "escape"
PPU = 32
SKIN, SHIRT, TROUSERS, OUTLINE = (236, 200, 160), (60, 120, 200), (80, 60, 40), (20, 20, 20)


def save(name, image, pivot=(0.5, 0.5)):
    SPRITES.mkdir(parents=True, exist_ok=True)
    image.save(SPRITES / f"{name}.png", optimize=True)
    write_sidecar(SPRITES, name, PPU, pivot)


def shaft():
    """20 x 60 units of water between rock walls, lighter towards the top."""
    w, h = 20 * PPU // 2, 60 * PPU // 2  # drawn at half resolution, scaled up
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / h
        d.line([(0, y), (w, y)], fill=(int(20 + 40 * (1 - t)), int(50 + 70 * (1 - t)),
                                       int(80 + 90 * (1 - t)), 255))
    rng = random.Random(7)
    for side in (0, 1):
        for y in range(0, h, 6):
            depth = 30 + int(12 * math.sin(y / 23.0) + rng.randint(0, 8))
            x0, x1 = (0, depth) if side == 0 else (w - depth, w)
            d.rectangle([x0, y, x1, y + 6], fill=(70, 60, 55, 255))
        for _ in range(70):
            y = rng.randint(0, h)
            x = rng.randint(4, 34) if side == 0 else rng.randint(w - 34, w - 4)
            r = rng.randint(4, 9)
            d.ellipse([x - r, y - r, x + r, y + r], fill=(95, 85, 75, 255), outline=(40, 35, 30, 255))
    for _ in range(120):  # drifting specks that show the scroll
        x, y = rng.randint(45, w - 45), rng.randint(0, h)
        r = rng.choice((1, 1, 2))
        d.ellipse([x - r, y - r, x + r, y + r], fill=(170, 210, 230, 160))
    save("Shaft", img.resize((w * 2, h * 2), Image.NEAREST), pivot=(0.5, 0))


def lane():
    """One track: a pale column with chevrons pointing up, 2 x 12 units."""
    w, h = 2 * PPU, 12 * PPU
    img = Image.new("RGBA", (w, h), (200, 230, 255, 28))
    d = ImageDraw.Draw(img)
    d.line([(1, 0), (1, h)], fill=(220, 240, 255, 90), width=2)
    d.line([(w - 2, 0), (w - 2, h)], fill=(220, 240, 255, 90), width=2)
    for y in range(40, h, 96):
        d.line([(w // 2 - 14, y + 12), (w // 2, y), (w // 2 + 14, y + 12)],
               fill=(230, 245, 255, 110), width=3)
    save("Lane", img)


def tentacle():
    """Purple, tapering to the tip at the top, suckers down one side: 1.5 x 8 units. The
    pivot sits 1.5 units below the tip, so at its peek point the tip shows above the floor."""
    w, h = int(1.5 * PPU), 8 * PPU
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        half = 3 + (w / 2 - 4) * min(1.0, y / (h * 0.6))
        sway = 3 * math.sin(y / 18.0)
        cx = w / 2 + sway
        d.line([(cx - half, y), (cx + half, y)], fill=(130, 60, 150, 255))
        d.point((cx - half, y), fill=(50, 20, 60, 255))
        d.point((cx + half, y), fill=(50, 20, 60, 255))
    for y in range(18, h, 16):
        cx = w / 2 + 3 * math.sin(y / 18.0) + 4
        r = 2 + min(4, y // 40)
        d.ellipse([cx - r, y - r, cx + r, y + r], fill=(235, 170, 200, 255), outline=(80, 30, 70, 255))
    save("Tentacle", img, pivot=(0.5, (8 - 1.5) / 8))


def bubbles():
    """The ring of bubbles that boils up where a tentacle is about to strike."""
    w, h = 2 * PPU, PPU
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    rng = random.Random(3)
    for _ in range(14):
        x, y, r = rng.randint(6, w - 6), rng.randint(6, h - 6), rng.randint(2, 5)
        d.ellipse([x - r, y - r, x + r, y + r], outline=(230, 250, 255, 255), width=2)
    save("Bubbles", img)


def debris():
    rock = Image.new("RGBA", (44, 38))
    d = ImageDraw.Draw(rock)
    d.polygon([(6, 30), (2, 16), (12, 4), (30, 2), (42, 14), (38, 32), (20, 37)],
              fill=(120, 115, 110, 255), outline=OUTLINE + (255,))
    d.line([(14, 12), (22, 20), (30, 14)], fill=(70, 65, 60, 255), width=2)
    save("Rock", rock)
    log = Image.new("RGBA", (60, 22))
    d = ImageDraw.Draw(log)
    d.rounded_rectangle([1, 2, 58, 20], radius=8, fill=(130, 85, 40, 255), outline=OUTLINE + (255,))
    d.ellipse([44, 3, 58, 19], fill=(200, 160, 100, 255), outline=OUTLINE + (255,))
    d.line([(8, 8), (36, 8)], fill=(90, 55, 25, 255), width=2)
    save("Log", log)
    anchor = Image.new("RGBA", (40, 44))
    d = ImageDraw.Draw(anchor)
    d.ellipse([14, 1, 26, 11], outline=(60, 60, 70, 255), width=3)
    d.rectangle([18, 10, 22, 38], fill=(80, 80, 95, 255))
    d.rectangle([8, 14, 32, 18], fill=(80, 80, 95, 255))
    d.arc([2, 18, 38, 42], 20, 160, fill=(80, 80, 95, 255), width=5)
    save("Anchor", anchor)


def swimmer(frame):
    """The hero from behind, swimming upwards: arms up (frame 0) or pulled down (frame 1)."""
    w, h = PPU, 2 * PPU
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    if frame in (0, "caught"):
        d.rectangle([6, 2, 10, 22], fill=SKIN, outline=OUTLINE)
        d.rectangle([22, 2, 26, 22], fill=SKIN, outline=OUTLINE)
    else:
        d.rectangle([1, 20, 9, 25], fill=SKIN, outline=OUTLINE)
        d.rectangle([23, 20, 31, 25], fill=SKIN, outline=OUTLINE)
    d.rectangle([10, 8, 22, 20], fill=SKIN, outline=OUTLINE)  # head
    d.rectangle([8, 20, 24, 42], fill=SHIRT, outline=OUTLINE)
    kick = 0 if frame in (0, "caught") else 3
    d.rectangle([9, 42, 15, 62 - kick], fill=TROUSERS, outline=OUTLINE)
    d.rectangle([17, 42, 23, 59 + kick - 1], fill=TROUSERS, outline=OUTLINE)
    if frame == "hit":
        d.line([(4, 4), (28, 4)], fill=(250, 230, 90), width=3)  # stars of the knock
        d.line([(16, 0), (16, 8)], fill=(250, 230, 90), width=3)
    if frame == "caught":
        d.ellipse([4, 30, 28, 46], outline=(130, 60, 150), width=4)  # the tentacle's coil
    name = {0: "Swim_0", 1: "Swim_1", "hit": "Hit", "caught": "Caught"}[frame]
    save(name, img, pivot=(0.5, 0))


def surface():
    """The light of the surface above the shaft's mouth."""
    w, h = 20 * PPU // 4, 4 * PPU // 4
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=(220, 240, 255, int(200 * y / h)))
    save("Surface", img.resize((w * 4, h * 4), Image.BILINEAR))


def tone(name, seconds, sample, rate=22050):
    AUDIO.mkdir(parents=True, exist_ok=True)
    n = int(seconds * rate)
    frames = bytearray()
    for i in range(n):
        t = i / rate
        v = max(-1.0, min(1.0, sample(t, i / n)))
        frames += struct.pack("<h", int(v * 30000))
    with wave.open(str(AUDIO / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def sounds():
    rng = random.Random(11)
    noise = [rng.uniform(-1, 1) for _ in range(22050 * 4)]

    def smooth(i, k):
        return sum(noise[(i - j) % len(noise)] for j in range(k)) / k

    tone("TentacleRise", 0.9, lambda t, p: 0.6 * math.sin(2 * math.pi * (50 + 40 * p) * t) * p)
    tone("TentacleStrike", 0.5,
         lambda t, p: smooth(int(t * 22050), 3) * (1 - p) * 0.9 +
         0.3 * math.sin(2 * math.pi * (300 - 200 * p) * t))
    tone("HazardFall", 0.7, lambda t, p: 0.4 * math.sin(2 * math.pi * (900 - 500 * p) * t) * (1 - p))
    tone("Caught", 0.8,
         lambda t, p: 0.8 * math.sin(2 * math.pi * 70 * t) * math.exp(-4 * p) +
         0.3 * smooth(int(t * 22050), 8) * (1 - p))
    tone("Hit", 0.4, lambda t, p: 0.9 * math.sin(2 * math.pi * 110 * t) * math.exp(-8 * p) +
         0.4 * noise[int(t * 22050)] * math.exp(-12 * p))
    tone("StageStart", 0.6, lambda t, p: 0.5 * math.sin(2 * math.pi * 880 * t) * math.exp(-5 * p))
    tone("SwimUp", 1.2, lambda t, p: 0.4 * math.sin(2 * math.pi * (440 * 2 ** (int(p * 4) / 4)) * t)
         * (1 - p))
    tone("SwimStroke", 0.35, lambda t, p: 0.5 * smooth(int(t * 22050), 6) * math.sin(math.pi * p) +
         0.2 * math.sin(2 * math.pi * (500 + 300 * p) * t) * (1 - p))
    tone("Underwater", 4.0, lambda t, p: 0.35 * smooth(int(t * 22050), 40) +
         0.1 * math.sin(2 * math.pi * 55 * t) * (0.5 + 0.5 * math.sin(2 * math.pi * 0.5 * t)))


def main():
    shaft()
    lane()
    tentacle()
    bubbles()
    debris()
    for frame in (0, 1, "hit", "caught"):
        swimmer(frame)
    surface()
    sounds()


if __name__ == "__main__":
    main()
