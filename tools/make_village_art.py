#!/usr/bin/python3
"""Draws the pictures of the village.

    /usr/bin/python3 tools/make_village_art.py

Sprites go to data/sprites/village/ (PNG plus the sprite JSON). Shapes are plain and bold so a
newcomer reads them at a glance: brown earth mounds mark the dig spots, the dry well is grey stone,
the forked twig is a pale Y, the shovel has a steel blade, the child is small in green, the
villagers wear aprons, the hill path is blocked by a wooden gate with a signpost. The bar's icons
for the twig, the shovel and the bread are drawn here too. Drawn art replaces any file by name. The cat's meow goes to data/audio/ through the recipes of
make_sounds.py.
"""
import math
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import OUTLINE, SKIN, canvas, sky, SpriteWriter  # noqa: E402
import make_sounds  # noqa: E402
from make_sounds import chirp  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "village"
PPU = 32

EARTH, EARTH_DARK, MUD = (140, 95, 55, 255), (95, 60, 30, 255), (80, 55, 35, 255)
STONE, STONE_DARK = (150, 150, 155, 255), (95, 95, 105, 255)
WOOD, WOOD_DARK, TWIG = (150, 95, 50, 255), (90, 55, 25, 255), (215, 180, 120, 255)
STEEL, STEEL_DARK = (185, 190, 200, 255), (105, 110, 120, 255)
WATER, WATER_LIGHT = (60, 140, 230, 255), (170, 215, 255, 255)
GREEN, GREEN_DARK = (70, 160, 80, 255), (40, 100, 50, 255)
BREAD, BREAD_DARK = (215, 150, 70, 255), (150, 90, 35, 255)
WHITE, ROOF, ROOF_DARK = (245, 240, 230, 255), (170, 60, 45, 255), (110, 35, 25, 255)


save = SpriteWriter(OUT, PPU)


def backdrop():
    image, d = canvas(640, 360)
    sky(d, 640, 360, (130, 185, 235), (235, 225, 200))
    d.ellipse([-80, 120, 200, 300], fill=(110, 150, 80, 255))  # the hill the path climbs
    d.ellipse([380, 150, 720, 280], fill=(120, 160, 90, 255))
    d.rectangle([0, 200, 639, 359], fill=(175, 150, 95, 255))  # the dry village square
    d.rectangle([0, 200, 639, 205], fill=(130, 110, 70, 255))
    for x in range(10, 640, 37):  # cracks of the dry ground
        d.line([(x, 300), (x + 12, 318), (x + 4, 340)], fill=(140, 115, 70, 255), width=2)
    d.line([(20, 230), (40, 170), (70, 130)], fill=(150, 120, 75, 255), width=10)  # the hill path
    return image


def hut(roof):
    image, d = canvas(112, 112)
    d.rectangle([12, 50, 100, 111], fill=(225, 205, 165, 255), outline=OUTLINE)
    d.polygon([(2, 54), (56, 6), (110, 54)], fill=roof, outline=OUTLINE)
    d.rectangle([44, 72, 66, 111], fill=WOOD_DARK, outline=OUTLINE)
    d.rectangle([76, 64, 92, 80], fill=(90, 140, 200, 255), outline=OUTLINE)
    return image


def well():
    image, d = canvas(80, 96)
    d.rectangle([8, 56, 72, 95], fill=STONE, outline=OUTLINE)
    for y in (66, 78, 90):
        d.line([(8, y), (72, y)], fill=STONE_DARK, width=2)
    d.rectangle([12, 10, 18, 56], fill=WOOD, outline=OUTLINE)
    d.rectangle([62, 10, 68, 56], fill=WOOD, outline=OUTLINE)
    d.polygon([(2, 14), (40, 0), (78, 14)], fill=ROOF, outline=OUTLINE)
    d.line([(40, 14), (40, 40)], fill=OUTLINE, width=1)
    d.rectangle([33, 40, 47, 52], fill=WOOD_DARK, outline=OUTLINE)  # the empty bucket
    return image


def mound():
    image, d = canvas(64, 24)
    d.ellipse([2, 4, 62, 30], fill=EARTH, outline=OUTLINE)
    d.line([(18, 12), (26, 10)], fill=EARTH_DARK, width=2)
    d.line([(38, 11), (46, 13)], fill=EARTH_DARK, width=2)
    return image


def mud_heap():
    image, d = canvas(64, 28)
    d.ellipse([4, 12, 60, 30], fill=MUD, outline=OUTLINE)  # the dug hole, dry
    d.ellipse([16, 14, 48, 24], fill=(45, 30, 20, 255))
    d.ellipse([44, 0, 62, 16], fill=EARTH, outline=OUTLINE)  # the dug-out earth
    return image


def spring():
    image, d = canvas(64, 96)
    d.ellipse([4, 76, 60, 96], fill=WATER, outline=OUTLINE)
    d.polygon([(24, 82), (28, 20), (36, 20), (40, 82)], fill=WATER)
    for k in range(7):
        a = math.radians(200 + k * 23)
        x, y = 32 + 26 * math.cos(a), 28 + 20 * math.sin(a)
        d.ellipse([x - 5, y - 5 + 20, x + 5, y + 5 + 20], fill=WATER_LIGHT, outline=WATER)
    d.ellipse([22, 10, 42, 30], fill=WATER_LIGHT, outline=WATER)
    return image


def twig(size=32):
    image, d = canvas(size, size // 2)
    s = size / 32
    d.line([(2 * s, 8 * s), (18 * s, 8 * s)], fill=TWIG, width=max(2, int(3 * s)))
    d.line([(18 * s, 8 * s), (30 * s, 2 * s)], fill=TWIG, width=max(2, int(3 * s)))
    d.line([(18 * s, 8 * s), (30 * s, 14 * s)], fill=TWIG, width=max(2, int(3 * s)))
    return image


def rod():
    # Held by the fork at its right end, tip to the left: the hands turn it half round, forward.
    image, d = canvas(48, 20)
    d.line([(3, 10), (30, 10)], fill=TWIG, width=5)
    d.line([(30, 10), (46, 3)], fill=TWIG, width=5)
    d.line([(30, 10), (46, 17)], fill=TWIG, width=5)
    d.ellipse([0, 5, 10, 15], fill=(255, 240, 150, 255), outline=OUTLINE)  # the tip that trembles
    return image


def shovel(size=32, lying=True):
    image, d = canvas(size, size)
    s = size / 32
    d.line([(4 * s, 28 * s), (22 * s, 10 * s)], fill=WOOD, width=max(2, int(3 * s)))
    d.line([(2 * s, 26 * s), (6 * s, 30 * s)], fill=WOOD_DARK, width=max(2, int(3 * s)))
    d.polygon([(20 * s, 6 * s), (30 * s, 2 * s), (28 * s, 12 * s), (24 * s, 14 * s)], fill=STEEL, outline=OUTLINE)
    return image


def bread(size=32):
    image, d = canvas(size, size)
    s = size / 32
    d.ellipse([3 * s, 9 * s, 29 * s, 25 * s], fill=BREAD, outline=OUTLINE)
    for x in (10, 16, 22):
        d.line([(x * s, 12 * s), ((x + 3) * s, 20 * s)], fill=BREAD_DARK, width=max(1, int(2 * s)))
    return image


def person(shirt, apron, legs, small=False, pose="idle"):
    w, h = (28, 48) if small else (36, 64)
    image, d = canvas(w, h)
    k = w / 36
    leg_a, leg_b = {"a": (-3, 3), "b": (3, -3)}.get(legs, (0, 0))
    d.rectangle([(12 + leg_a) * k, 44 * k, (16 + leg_a) * k, h - 1], fill=OUTLINE)
    d.rectangle([(20 + leg_b) * k, 44 * k, (24 + leg_b) * k, h - 1], fill=OUTLINE)
    d.rectangle([9 * k, 22 * k, 27 * k, 46 * k], fill=shirt, outline=OUTLINE)
    if apron:
        d.rectangle([13 * k, 30 * k, 23 * k, 46 * k], fill=apron, outline=OUTLINE)
    d.ellipse([10 * k, 4 * k, 26 * k, 22 * k], fill=SKIN, outline=OUTLINE)
    d.point([(int(21 * k), int(11 * k))], fill=OUTLINE)
    d.rectangle([25 * k, 12 * k, 28 * k, 15 * k], fill=SKIN)  # the nose shows the way he faces
    if pose == "pat":  # a hand on the empty belly
        d.ellipse([14 * k, 34 * k, 20 * k, 40 * k], fill=SKIN, outline=OUTLINE)
    if pose == "go":  # an arm raised towards the way
        d.line([(10 * k, 26 * k), (2 * k, 6 * k)], fill=SKIN, width=max(2, int(3 * k)))
    return image


def gate(open_):
    image, d = canvas(48, 64)
    d.rectangle([2, 10, 8, 63], fill=WOOD_DARK, outline=OUTLINE)
    if not open_:
        d.rectangle([40, 10, 46, 63], fill=WOOD_DARK, outline=OUTLINE)
        for y in (20, 36, 52):
            d.rectangle([8, y, 40, y + 6], fill=WOOD, outline=OUTLINE)
        d.line([(10, 22), (38, 56)], fill=WOOD_DARK, width=3)
    else:
        for y in (20, 36, 52):
            d.rectangle([8, y - 8, 14, y + 8], fill=WOOD, outline=OUTLINE)
    return image


def signpost():
    image, d = canvas(48, 72)
    d.rectangle([21, 20, 27, 71], fill=WOOD_DARK, outline=OUTLINE)
    d.polygon([(4, 14), (12, 4), (44, 4), (44, 24), (12, 24)], fill=WOOD, outline=OUTLINE)
    d.polygon([(14, 14), (22, 8), (22, 11), (36, 11), (36, 17), (22, 17), (22, 20)], fill=WHITE)
    return image


def cat(awake):
    image, d = canvas(40, 28)
    grey = (90, 85, 80, 255)
    if awake:
        d.rectangle([6, 10, 30, 20], fill=grey, outline=OUTLINE)
        for x in (8, 14, 22, 28):
            d.line([(x, 20), (x, 27)], fill=grey, width=3)
        d.ellipse([26, 2, 38, 14], fill=grey, outline=OUTLINE)
        d.polygon([(28, 4), (29, -2), (32, 3)], fill=grey)
        d.line([(6, 12), (0, 2)], fill=grey, width=3)
        d.point([(34, 7)], fill=(220, 220, 60, 255))
    else:
        d.ellipse([4, 12, 36, 27], fill=grey, outline=OUTLINE)
        d.ellipse([24, 10, 36, 22], fill=grey, outline=OUTLINE)
        d.line([(27, 16), (31, 16)], fill=OUTLINE)
    return image


def icon(draw):
    image = Image.new("RGBA", (96, 96), (0, 0, 0, 0))
    picture = draw(80)
    image.paste(picture, ((96 - picture.width) // 2, (96 - picture.height) // 2), picture)
    return image


SOUNDS = {
    # The cat by the baker's door, woken: a meow that rises and falls.
    "CatMeowSound": {"layers": [chirp(520, 880, 0.25, "triangle", 0.3),
                                chirp(880, 430, 0.35, "triangle", 0.3, at=0.25)]},
}


def write_sounds():
    out = ROOT / "data" / "audio"
    for name, recipe in SOUNDS.items():
        make_sounds.write_wav(str(out / f"{name}.wav"), make_sounds.render(name, recipe))


def main():
    save("Backdrop", backdrop(), [0.5, 0.5])
    save("Hut", hut(ROOF), [0.5, 0])
    save("BakerHut", hut((200, 140, 50, 255)), [0.5, 0])
    save("Well", well(), [0.5, 0])
    save("Mound", mound(), [0.5, 0.5])
    save("MudHeap", mud_heap(), [0.5, 0.5])
    save("Spring", spring(), [0.5, 0.1])
    save("Twig2", twig(), [0.5, 0.5])
    save("Rod", rod(), [0.95, 0.5])
    save("Shovel", shovel(), [0.5, 0.5])
    save("Bread", bread(), [0.5, 0.5])
    for pose, legs in (("idle", ""), ("walk_0", "a"), ("walk_1", "b")):
        save(f"child_{pose}", person(GREEN, None, legs, small=True), [0.5, 0])
        save(f"baker_{pose}", person((200, 120, 60, 255), WHITE, legs), [0.5, 0])
        save(f"villager_{pose}", person((80, 110, 170, 255), None, legs), [0.5, 0])
    save("child_pat", person(GREEN, None, "", small=True, pose="pat"), [0.5, 0])
    save("child_go", person(GREEN, None, "", small=True, pose="go"), [0.5, 0])
    save("Gate", gate(False), [0.5, 0])
    save("GateOpen", gate(True), [0.5, 0])
    save("Signpost", signpost(), [0.5, 0])
    save("cat_sleep", cat(False), [0.5, 0])
    save("cat_awake", cat(True), [0.5, 0])
    icon(lambda s: twig(s)).save(OUT / "icon_Twig2.png")
    icon(lambda s: shovel(s)).save(OUT / "icon_Shovel.png")
    icon(lambda s: bread(s)).save(OUT / "icon_Bread.png")
    write_sounds()


if __name__ == "__main__":
    main()
