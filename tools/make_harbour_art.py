#!/usr/bin/python3
"""Draws the pictures and sounds of the harbour below the witch's hut.

    /usr/bin/python3 tools/make_harbour_art.py

Sprites go to data/sprites/harbour/ (PNG plus the sprite JSON). The quay is grey planks over blue
water; the captain wears a red coat and holds up the hilt of a sword, the two coins shine gold on
top of a mooring post, the lady in violet stands shackled to an iron ring, the captain's fare crate
has a coin slot, the witch's contraption is a dark cauldron on legs rising from the water, the fox
is orange, the stairs climb to the hut on stilts where its pale keeper waits, and a green tentacle
curls out of the water; when the lady goes free it lashes down on a loose quay plank, which flies
apart in splinters, and a white splash shows where it sank. Sounds go to data/audio/ through the recipes of make_sounds.py.
"""
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import OUTLINE, SKIN, canvas, sky, SpriteWriter  # noqa: E402
import make_sounds  # noqa: E402
from make_sounds import chirp, noise, tone  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "harbour"
PPU = 32

PLANK, PLANK_DARK = (150, 140, 125, 255), (95, 88, 78, 255)
WOOD, WOOD_DARK = (150, 95, 50, 255), (90, 55, 25, 255)
SEA, SEA_LIGHT, SEA_DARK = (50, 110, 170, 255), (140, 190, 230, 255), (25, 60, 110, 255)
GOLD, GOLD_DARK = (250, 205, 60, 255), (170, 120, 20, 255)
RED, RED_DARK = (190, 45, 40, 255), (120, 25, 20, 255)
VIOLET, VIOLET_DARK = (150, 80, 190, 255), (90, 40, 120, 255)
IRON, IRON_DARK = (120, 125, 135, 255), (60, 62, 70, 255)
STEEL = (200, 205, 215, 255)
ORANGE, WHITE = (235, 125, 35, 255), (245, 240, 230, 255)
GREEN, GREEN_DARK = (80, 170, 90, 255), (35, 100, 50, 255)
PALE, GREY = (225, 228, 240, 255), (110, 105, 100, 255)


save = SpriteWriter(OUT, PPU)


def backdrop():
    image, d = canvas(640, 360)
    sky(d, 640, 360, (120, 160, 200), (230, 200, 170))
    d.rectangle([0, 170, 639, 359], fill=SEA)
    for y in range(180, 360, 18):  # waves
        for x in range((y * 7) % 40, 640, 60):
            d.arc([x, y, x + 30, y + 10], 180, 360, fill=SEA_LIGHT, width=2)
    d.rectangle([0, 262, 470, 290], fill=PLANK, outline=PLANK_DARK, width=3)  # the quay
    for x in range(0, 470, 28):
        d.line([(x, 262), (x, 290)], fill=PLANK_DARK, width=2)
        d.rectangle([x + 10, 290, x + 16, 359], fill=WOOD_DARK)
    # The witch's hut on stilts, far right, reached by the stairs.
    for x in (500, 560, 620):
        d.rectangle([x, 120, x + 8, 359], fill=WOOD_DARK)
    d.rectangle([480, 60, 639, 125], fill=WOOD, outline=OUTLINE, width=3)
    d.polygon([(470, 62), (560, 10), (650, 62)], fill=GREEN_DARK, outline=OUTLINE)
    d.rectangle([540, 80, 570, 125], fill=OUTLINE)
    # The captain's ship at the left, its hull behind the quay.
    d.polygon([(0, 200), (190, 200), (160, 262), (0, 262)], fill=RED_DARK, outline=OUTLINE)
    d.rectangle([80, 40, 88, 200], fill=WOOD_DARK)
    d.polygon([(90, 50), (170, 120), (90, 170)], fill=WHITE, outline=OUTLINE)
    return image


def captain(arm_up):
    image, d = canvas(48, 96)
    d.rectangle([14, 34, 34, 80], fill=RED, outline=OUTLINE, width=2)  # coat
    d.rectangle([16, 80, 22, 95], fill=OUTLINE)
    d.rectangle([26, 80, 32, 95], fill=OUTLINE)
    d.ellipse([14, 12, 34, 34], fill=SKIN, outline=OUTLINE, width=2)
    d.rectangle([10, 8, 38, 16], fill=OUTLINE)  # hat
    d.rectangle([18, 26, 30, 36], fill=WHITE)  # beard
    if arm_up:
        d.line([(34, 40), (42, 14)], fill=RED, width=6)
    else:
        d.line([(34, 40), (40, 62)], fill=RED, width=6)
    return image


def hilt():
    image, d = canvas(16, 32)
    d.rectangle([6, 8, 10, 30], fill=WOOD_DARK, outline=OUTLINE)
    d.rectangle([1, 6, 15, 10], fill=GOLD, outline=OUTLINE)
    d.ellipse([5, 0, 11, 6], fill=GOLD, outline=OUTLINE)
    return image


def post():
    image, d = canvas(24, 80)
    d.rectangle([4, 6, 20, 79], fill=WOOD, outline=OUTLINE, width=2)
    d.ellipse([2, 0, 22, 12], fill=WOOD_DARK, outline=OUTLINE)
    d.line([(4, 40), (20, 46)], fill=OUTLINE, width=3)  # the rope round it
    return image


def coin():
    image, d = canvas(14, 14)
    d.ellipse([0, 0, 13, 13], fill=GOLD, outline=GOLD_DARK, width=2)
    d.line([(7, 3), (7, 10)], fill=GOLD_DARK, width=2)
    return image


def lady(free):
    image, d = canvas(40, 96)
    d.polygon([(8, 92), (32, 92), (26, 34), (14, 34)], fill=VIOLET, outline=OUTLINE)
    d.ellipse([10, 10, 30, 32], fill=SKIN, outline=OUTLINE, width=2)
    d.pieslice([8, 4, 32, 26], 180, 360, fill=GOLD_DARK)  # hair
    if free:
        d.line([(14, 44), (4, 30)], fill=VIOLET_DARK, width=5)  # waving
        d.line([(26, 44), (34, 62)], fill=VIOLET_DARK, width=5)
    else:
        d.line([(14, 44), (10, 70)], fill=VIOLET_DARK, width=5)
        d.line([(26, 44), (28, 70)], fill=VIOLET_DARK, width=5)
        d.rectangle([8, 66, 30, 72], fill=IRON, outline=OUTLINE)  # wrists chained together
    return image


def shackle(open_):
    image, d = canvas(32, 32)
    d.ellipse([4, 4, 28, 28], outline=IRON_DARK, width=5)
    if open_:
        d.rectangle([18, 2, 30, 16], fill=(0, 0, 0, 0))
    d.line([(16, 28), (16, 31)], fill=IRON_DARK, width=4)
    return image


def crate():
    image, d = canvas(48, 40)
    d.rectangle([1, 6, 46, 39], fill=WOOD, outline=OUTLINE, width=2)
    for y in (16, 27):
        d.line([(1, y), (46, y)], fill=WOOD_DARK, width=2)
    d.rectangle([16, 1, 32, 6], fill=IRON_DARK)  # coin slot on top
    d.ellipse([18, 18, 30, 30], fill=GOLD, outline=GOLD_DARK, width=2)  # a painted coin: pay here
    return image


def fox(sitting):
    image, d = canvas(48, 32)
    if sitting:
        d.ellipse([12, 8, 36, 31], fill=ORANGE, outline=OUTLINE, width=2)
        d.polygon([(16, 10), (20, 0), (24, 10)], fill=ORANGE, outline=OUTLINE)
        d.polygon([(24, 10), (28, 0), (32, 10)], fill=ORANGE, outline=OUTLINE)
        d.ellipse([36, 18, 47, 30], fill=WHITE, outline=OUTLINE)
    else:
        d.ellipse([6, 12, 36, 28], fill=ORANGE, outline=OUTLINE, width=2)
        d.ellipse([30, 4, 46, 20], fill=ORANGE, outline=OUTLINE, width=2)
        d.polygon([(34, 6), (36, 0), (40, 6)], fill=ORANGE, outline=OUTLINE)
        d.ellipse([0, 14, 12, 22], fill=WHITE, outline=OUTLINE)
        for x in (12, 28):
            d.rectangle([x, 26, x + 3, 31], fill=OUTLINE)
    return image


def contraption(risen):
    image, d = canvas(64, 80)
    top = 10 if risen else 44
    for x in (12, 48):
        d.rectangle([x, top + 30, x + 4, 79], fill=IRON_DARK)
    d.pieslice([4, top, 60, top + 50], 0, 180, fill=OUTLINE)  # the cauldron
    d.rectangle([4, top + 20, 60, top + 26], fill=IRON, outline=OUTLINE)
    if risen:
        d.ellipse([20, top - 8, 44, top + 4], fill=GREEN, outline=OUTLINE)  # bubbling brew
    return image


def broom():
    image, d = canvas(24, 64)
    d.line([(12, 0), (12, 44)], fill=WOOD_DARK, width=3)
    d.polygon([(4, 44), (20, 44), (23, 63), (1, 63)], fill=GOLD_DARK, outline=OUTLINE)
    return image


def rat(attacking):
    image, d = canvas(32, 20)
    d.ellipse([4, 6, 24, 18], fill=GREY, outline=OUTLINE)
    d.ellipse([20, 4, 30, 14], fill=GREY, outline=OUTLINE)
    d.line([(4, 12), (0, 6)], fill=SKIN, width=2)
    if attacking:
        d.polygon([(28, 10), (31, 14), (26, 14)], fill=WHITE)
        d.line([(8, 18), (4, 20)], fill=OUTLINE, width=2)
    return image


def tentacle(pose):
    image, d = canvas(40, 80)
    bend = [0, 10, -6, -14][pose]  # the last one lashes down on the quay
    pts = [(20, 79), (16 + bend // 2, 56), (20 + bend, 34), (26 + bend, 14), (18 + bend, 4)]
    d.line(pts, fill=GREEN_DARK, width=12, joint="curve")
    d.line(pts, fill=GREEN, width=7, joint="curve")
    for x, y in pts[1:4]:
        d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=SKIN)
    return image


def plank(broken):
    image, d = canvas(48, 16)
    if not broken:
        d.rectangle([0, 3, 47, 12], fill=WOOD, outline=OUTLINE, width=2)
        d.line([(6, 8), (40, 8)], fill=WOOD_DARK, width=1)
        return image
    for x0, y0, x1, y1 in [(0, 10, 12, 15), (14, 4, 22, 14), (26, 9, 40, 13), (40, 2, 47, 10)]:
        d.polygon([(x0, y1), (x1, y0), (x1, y1)], fill=WOOD, outline=OUTLINE)
    return image


def splash():
    image, d = canvas(64, 48)
    d.ellipse([6, 30, 58, 47], fill=SEA_LIGHT, outline=WHITE, width=2)
    for x, top in [(14, 10), (26, 0), (38, 4), (50, 14)]:
        d.polygon([(x - 6, 40), (x, top), (x + 6, 40)], fill=WHITE, outline=SEA_LIGHT)
    return image


def stairs():
    image, d = canvas(96, 128)
    for i in range(8):
        x, y = i * 12, 127 - i * 16
        d.rectangle([x, y - 16, x + 24, y], fill=WOOD, outline=OUTLINE, width=2)
    d.line([(0, 110), (96, 0)], fill=WOOD_DARK, width=4)  # rail
    return image


def keeper(waving):
    image, d = canvas(32, 56)
    d.polygon([(4, 55), (28, 55), (22, 20), (10, 20)], fill=PALE, outline=OUTLINE)
    d.ellipse([8, 4, 24, 22], fill=PALE, outline=OUTLINE, width=2)
    d.ellipse([12, 10, 15, 13], fill=OUTLINE)
    d.ellipse([18, 10, 21, 13], fill=OUTLINE)
    if waving:
        d.line([(22, 28), (31, 14)], fill=PALE, width=4)
    return image


def icon(image):
    return image.resize((image.width * 2, image.height * 2), Image.NEAREST)


SOUNDS = {
    "SwordHiltSound": {"layers": [chirp(1800, 900, 0.2, "triangle", 0.3),
                                  tone(2400, 0.35, "sine", 0.15, at=0.05)]},
    "TentacleSound1": {"layers": [noise(0.5, 0.92, 0.3), chirp(140, 70, 0.5, "sine", 0.3)]},
    "TentacleLash": {"layers": [noise(0.25, 0.8, 0.5), chirp(300, 60, 0.3, "square", 0.25)]},
    "TentacleSound2": {"layers": [noise(0.4, 0.95, 0.3), chirp(90, 160, 0.4, "sine", 0.3)]},
    "harbour_ambience": {"layers": [noise(4.0, 0.985, 0.25, attack=1.0, release=1.5),
                                    chirp(1500, 1900, 0.15, "sine", 0.06, at=1.2),
                                    chirp(1700, 1300, 0.2, "sine", 0.06, at=2.6)]},
}


def sounds():
    out = ROOT / "data" / "audio"
    for name, recipe in SOUNDS.items():
        make_sounds.write_wav(str(out / f"{name}.wav"), make_sounds.render(name, recipe))


def main():
    save("Backdrop", backdrop(), [0.5, 0.5])
    save("Captain", captain(False), [0.5, 0])
    save("CaptainArmUp", captain(True), [0.5, 0])
    save("SwordHandle", hilt(), [0.5, 0.5])
    save("icon_SwordHandle", icon(hilt()), [0.5, 0.5])
    save("Post", post(), [0.5, 0])
    save("Coin", coin(), [0.5, 0.5])
    save("icon_CoinFennick", icon(coin()), [0.5, 0.5])
    save("icon_CoinChild", icon(coin()), [0.5, 0.5])
    save("Lady", lady(False), [0.5, 0])
    save("LadyFree", lady(True), [0.5, 0])
    save("Shackle", shackle(False), [0.5, 0.5])
    save("ShackleOpen", shackle(True), [0.5, 0.5])
    save("Crate", crate(), [0.5, 0])
    save("Fox", fox(False), [0.5, 0])
    save("FoxSitting", fox(True), [0.5, 0])
    save("Contraption", contraption(False), [0.5, 0])
    save("ContraptionRisen", contraption(True), [0.5, 0])
    save("Broom", broom(), [0.5, 0])
    save("Rat", rat(False), [0.5, 0])
    save("RatAttack", rat(True), [0.5, 0])
    for pose in range(4):
        save(f"Tentacle_{pose}", tentacle(pose), [0.5, 0])
    save("Tentacle_gone", canvas(40, 80)[0], [0.5, 0])  # sunk out of sight
    save("Plank", plank(False), [0.5, 0])
    save("PlankShards", plank(True), [0.5, 0])
    save("Splash", splash(), [0.5, 0])
    save("Stairs", stairs(), [0.5, 0])
    save("Keeper", keeper(False), [0.5, 0])
    save("KeeperWave", keeper(True), [0.5, 0])
    sounds()


if __name__ == "__main__":
    main()
