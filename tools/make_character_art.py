#!/usr/bin/python3
"""Draws the pictures and synthesises the sounds of the guard's post and the spiders' cave.

    /usr/bin/python3 tools/make_character_art.py

Sprites go to data/sprites/guard/ and data/sprites/spiders/ (PNG plus the sprite JSON), sounds to
data/audio/ through the recipes of make_sounds.py. Shapes are plain and bold so a newcomer reads
them at a glance: the guard is a tall man in red with a helmet and a spear, the bell hangs in a
wooden frame, the chest is brown with iron bands, spiders are black with eight legs and white
eyes, hiding places are grey boulders. Drawn art replaces any file by name.
"""
import math
import sys
from pathlib import Path


sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import OUTLINE, SKIN, canvas, save_sprite, sky  # noqa: E402
import make_sounds  # noqa: E402
from make_sounds import chirp, hits, noise, tone  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "data" / "sprites"
PPU = 32

RED, RED_DARK = (190, 40, 40, 255), (120, 20, 20, 255)
STEEL, STEEL_DARK = (170, 175, 185, 255), (100, 105, 115, 255)
WOOD, WOOD_DARK = (150, 95, 50, 255), (90, 55, 25, 255)
BRASS, BRASS_DARK = (230, 180, 50, 255), (150, 110, 20, 255)
GRASS, GRASS_DARK, DIRT = (90, 160, 70, 255), (50, 110, 40, 255), (130, 100, 60, 255)
ROCK, ROCK_DARK, CAVE = (120, 120, 130, 255), (75, 75, 85, 255), (35, 30, 40, 255)
BLACK, WHITE, FLAME, FLAME_CORE = (25, 20, 25, 255), (250, 250, 240, 255), (255, 140, 20, 255), (255, 230, 90, 255)
MEAT, MEAT_DARK, POISON = (200, 70, 80, 255), (140, 40, 50, 255), (120, 220, 60, 255)


def save(folder, name, image, pivot):
    save_sprite(SPRITES / folder, PPU, name, image, pivot)


# The guard: 40 x 80 pixels (1.25 x 2.5 units), feet at the bottom centre, facing right.
def guard(legs="stand", pose="idle"):
    image, d = canvas(40, 80)
    d.rectangle([13, 54, 18, 79] if legs != "b" else [10, 54, 15, 79], fill=RED_DARK, outline=OUTLINE)
    d.rectangle([21, 54, 26, 79] if legs != "a" else [24, 54, 29, 79], fill=RED_DARK, outline=OUTLINE)
    d.rectangle([11, 26, 28, 56], fill=RED, outline=OUTLINE)  # tunic
    d.rectangle([11, 44, 28, 47], fill=WOOD_DARK)  # belt
    d.rectangle([13, 10, 26, 26], fill=SKIN, outline=OUTLINE)  # head
    d.rectangle([26, 17, 29, 20], fill=SKIN, outline=OUTLINE)  # nose: the way he faces
    d.point([(22, 15), (23, 15)], fill=OUTLINE)
    d.line([(18, 22), (24, 22)], fill=OUTLINE)  # a stern mouth
    d.pieslice([11, 2, 28, 20], 180, 360, fill=STEEL, outline=OUTLINE)  # helmet
    d.rectangle([10, 10, 29, 12], fill=STEEL_DARK)
    if pose == "check":  # a hand at the brow, looking up at the bell
        d.line([(24, 30), (31, 14)], fill=SKIN, width=4)
        d.line([(6, 2), (6, 79)], fill=WOOD_DARK, width=3)
    elif pose == "take":  # the hand held out for the goods
        d.line([(24, 32), (38, 36)], fill=SKIN, width=4)
        d.line([(6, 2), (6, 79)], fill=WOOD_DARK, width=3)
    else:
        d.line([(30, 0), (30, 79)], fill=WOOD_DARK, width=3)  # spear
        d.polygon([(27, 6), (30, 0), (33, 6)], fill=STEEL, outline=OUTLINE)
        d.line([(26, 32), (30, 40)], fill=SKIN, width=4)
    return image


def bell(rung):
    image, d = canvas(48, 96)
    d.rectangle([4, 8, 9, 95], fill=WOOD, outline=OUTLINE)
    d.rectangle([39, 8, 44, 95], fill=WOOD, outline=OUTLINE)
    d.rectangle([2, 4, 46, 12], fill=WOOD_DARK, outline=OUTLINE)
    d.line([(24, 12), (24, 20)], fill=OUTLINE, width=2)
    tilt = 14 if rung else 0
    body = [(24 - 12 + tilt, 46), (24 - 7 + tilt // 2, 20), (24 + 7 + tilt // 2, 20), (24 + 12 + tilt, 46)]
    d.polygon(body, fill=BRASS, outline=OUTLINE)
    d.ellipse([20 + tilt, 42, 28 + tilt, 50], fill=BRASS_DARK, outline=OUTLINE)
    if rung:  # the ring drawn as strokes beside the bell
        for r in (10, 16):
            d.arc([24 - r - 14, 33 - r, 24 - r + 6, 33 + r], 120, 240, fill=OUTLINE, width=2)
    d.line([(24 + tilt, 50), (24, 78)], fill=WOOD_DARK, width=2)  # the rope the hero pulls
    return image


def chest(open_):
    image, d = canvas(56, 40)
    d.rectangle([2, 16, 53, 39], fill=WOOD, outline=OUTLINE)
    for x in (12, 42):
        d.rectangle([x, 16, x + 3, 39], fill=STEEL_DARK)
    if open_:
        d.rectangle([4, 18, 51, 24], fill=CAVE)
        d.polygon([(2, 16), (10, 0), (61 - 8, 0), (53, 16)], fill=WOOD_DARK, outline=OUTLINE)
    else:
        d.rounded_rectangle([2, 4, 53, 18], radius=6, fill=WOOD_DARK, outline=OUTLINE)
        d.rectangle([25, 14, 31, 22], fill=BRASS, outline=OUTLINE)
    return image


def tinder():
    image, d = canvas(32, 32)
    d.rounded_rectangle([3, 12, 28, 28], radius=4, fill=(160, 120, 70, 255), outline=OUTLINE)
    d.rectangle([3, 12, 28, 16], fill=(120, 85, 45, 255))
    d.polygon([(12, 12), (16, 2), (20, 12)], fill=FLAME, outline=OUTLINE)
    d.polygon([(14, 12), (16, 6), (18, 12)], fill=FLAME_CORE)
    return image


def bush():
    image, d = canvas(96, 64)
    for box in ([0, 20, 44, 64], [24, 4, 72, 60], [52, 18, 95, 64]):
        d.ellipse(box, fill=GRASS_DARK, outline=OUTLINE)
    for x, y in ((20, 34), (44, 20), (70, 38), (50, 44)):
        d.ellipse([x - 5, y - 5, x + 5, y + 5], fill=GRASS)
    return image


def hut():
    image, d = canvas(112, 112)
    d.rectangle([8, 48, 104, 111], fill=WOOD, outline=OUTLINE)
    for y in range(56, 110, 12):
        d.line([(8, y), (104, y)], fill=WOOD_DARK)
    d.polygon([(0, 52), (56, 4), (111, 52)], fill=RED_DARK, outline=OUTLINE)
    d.rectangle([64, 70, 88, 111], fill=WOOD_DARK, outline=OUTLINE)  # door
    d.rectangle([20, 64, 44, 84], fill=CAVE, outline=OUTLINE)  # window
    return image


def torch(lit):
    image, d = canvas(24, 72)
    d.rectangle([9, 24, 14, 71], fill=WOOD_DARK, outline=OUTLINE)
    d.rectangle([6, 18, 17, 28], fill=(90, 80, 70, 255), outline=OUTLINE)
    if lit:
        d.polygon([(2, 20), (12, 0), (22, 20)], fill=FLAME, outline=OUTLINE)
        d.polygon([(7, 20), (12, 6), (17, 20)], fill=FLAME_CORE)
    return image


def cave_mouth(dark):
    image, d = canvas(128, 160)
    d.rectangle([0, 20, 127, 159], fill=ROCK, outline=OUTLINE)
    d.ellipse([8, 0, 119, 60], fill=ROCK, outline=OUTLINE)
    d.rounded_rectangle([28, 50, 100, 159], radius=30, fill=CAVE if dark else (120, 90, 40, 255))
    if not dark:  # the lit way in
        d.rounded_rectangle([42, 70, 86, 159], radius=20, fill=(200, 150, 60, 255))
    return image


def backdrop(top, horizon, ground, hills):
    image, d = canvas(640, 360)
    sky(d, 640, 360, top, horizon)
    # The far slopes are well darker than the floor, so the floor reads as floor behind the hero.
    for x0, w, h in hills:
        d.ellipse([x0, 200 - h, x0 + w, 200 + h], fill=tuple(int(v * 0.6) for v in ground[:3]) + (255,))
    d.rectangle([0, 200, 639, 359], fill=ground)
    d.rectangle([0, 200, 639, 206], fill=tuple(int(v * 0.7) for v in ground[:3]) + (255,))
    return image


def spider(pose):
    image, d = canvas(64, 64)
    cy = 40 if pose != "jump" else 30
    if pose in ("hang", "sneak"):
        d.line([(32, 0), (32, cy - 10)], fill=WHITE, width=1)  # its thread
    for side in (-1, 1):
        for k in range(4):
            a = math.radians(-40 + k * 26)
            x1 = 32 + side * (14 + 10 * math.cos(a))
            y1 = cy + 10 * math.sin(a)
            x2 = 32 + side * (26 + 6 * math.cos(a))
            y2 = cy + 14 + 8 * math.sin(a) if pose != "jump" else cy - 6 + 10 * math.sin(a)
            d.line([(32, cy), (x1, y1), (x2, y2)], fill=BLACK, width=3)
    d.ellipse([18, cy - 12, 46, cy + 12], fill=BLACK, outline=(80, 10, 10, 255))
    d.ellipse([24, cy - 6, 30, cy], fill=WHITE)
    d.ellipse([34, cy - 6, 40, cy], fill=WHITE)
    d.point([(27, cy - 3), (37, cy - 3)], fill=(200, 0, 0, 255))
    if pose == "dead":
        image = image.rotate(180)
    return image


def boulder():
    image, d = canvas(96, 72)
    d.polygon([(4, 71), (10, 30), (30, 8), (62, 4), (86, 22), (94, 71)], fill=ROCK, outline=OUTLINE)
    d.line([(30, 30), (44, 50), (40, 70)], fill=ROCK_DARK, width=3)
    d.line([(62, 14), (70, 40)], fill=ROCK_DARK, width=3)
    return image


def nest():
    image, d = canvas(96, 64)
    d.ellipse([4, 8, 92, 60], fill=(220, 220, 220, 255), outline=OUTLINE)
    for r in (12, 22, 32):
        d.arc([48 - r - 8, 34 - r // 2, 48 + r + 8, 34 + r // 2], 0, 360, fill=(150, 150, 150, 255))
    d.ellipse([40, 26, 56, 42], fill=CAVE)
    return image


def meat(poisoned):
    image, d = canvas(40, 28)
    d.ellipse([2, 4, 30, 26], fill=MEAT, outline=OUTLINE)
    d.ellipse([8, 10, 20, 20], fill=MEAT_DARK)
    d.rectangle([28, 12, 38, 16], fill=WHITE, outline=OUTLINE)  # the bone
    if poisoned:
        for x, y in ((10, 6), (20, 8), (14, 18), (24, 16)):
            d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=POISON, outline=OUTLINE)
    return image


def poison_flask():
    image, d = canvas(24, 36)
    d.rectangle([9, 2, 15, 12], fill=(200, 200, 220, 255), outline=OUTLINE)
    d.ellipse([2, 10, 22, 34], fill=POISON, outline=OUTLINE)
    d.text((7, 16), "x", fill=OUTLINE)
    return image


def gate(open_):
    image, d = canvas(64, 128)
    d.rectangle([0, 0, 63, 127], fill=CAVE if open_ else (0, 0, 0, 0))
    if not open_:
        for x in range(4, 64, 12):
            d.rectangle([x, 0, x + 5, 127], fill=STEEL_DARK, outline=OUTLINE)
        for y in (20, 70, 110):
            d.rectangle([0, y, 63, y + 5], fill=STEEL_DARK, outline=OUTLINE)
    else:
        d.rounded_rectangle([10, 20, 54, 127], radius=18, fill=(200, 150, 60, 255))
    return image


def bird(pose):
    """A small black bird on a roof ridge; the pose turns its head (right, left, up, pecking)."""
    image, d = canvas(32, 32)
    d.ellipse([6, 12, 24, 26], fill=BLACK)
    d.polygon([(6, 18), (0, 22), (8, 22)], fill=BLACK)  # tail
    d.line([(13, 26), (12, 31)], fill=BRASS_DARK, width=1)
    d.line([(18, 26), (19, 31)], fill=BRASS_DARK, width=1)
    head = {0: (22, 10), 1: (18, 10), 2: (21, 6), 3: (25, 18), 4: (22, 10)}[pose]
    d.ellipse([head[0] - 5, head[1] - 5, head[0] + 5, head[1] + 5], fill=BLACK)
    beak = {0: 1, 1: -1, 2: 1, 3: 1, 4: 1}[pose]
    bx = head[0] + 5 * beak
    d.polygon([(bx, head[1] - 1), (bx + 4 * beak, head[1] + (3 if pose == 3 else 0)), (bx, head[1] + 2)], fill=BRASS)
    d.point([(head[0] + 2 * beak, head[1] - 1)], fill=WHITE)
    return image


def bony_bird(wings_up):
    """The bony bird: a white skeleton of a bird, wing bones raised or lowered as it flaps."""
    image, d = canvas(48, 32)
    bone = (235, 230, 210, 255)
    d.ellipse([16, 12, 30, 22], outline=bone, width=2)  # ribcage
    for x in (20, 24, 28):
        d.line([(x, 13), (x, 21)], fill=bone, width=1)
    d.line([(16, 17), (6, 15)], fill=bone, width=2)  # tail bones
    d.line([(6, 15), (2, 12)], fill=bone, width=1)
    d.line([(6, 15), (2, 19)], fill=bone, width=1)
    d.ellipse([30, 8, 40, 18], outline=bone, width=2)  # skull
    d.point([(36, 12)], fill=BLACK)
    d.polygon([(40, 12), (47, 14), (40, 16)], fill=bone)  # beak
    tip = (12, 0) if wings_up else (12, 31)
    d.line([(24, 14 if wings_up else 20), (18, 6 if wings_up else 26), tip], fill=bone, width=2)
    return image


def skeleton():
    """An earlier traveller the spiders left: a skull and ribs slumped against the cave wall."""
    image, d = canvas(44, 48)
    bone = (225, 220, 200, 255)
    d.ellipse([14, 0, 30, 16], fill=bone, outline=OUTLINE)  # skull
    d.ellipse([17, 5, 21, 9], fill=BLACK)
    d.ellipse([23, 5, 27, 9], fill=BLACK)
    d.line([(22, 16), (22, 34)], fill=bone, width=3)  # spine
    for y in (19, 23, 27):
        d.arc([12, y - 4, 32, y + 6], 200, 340, fill=bone, width=2)  # ribs
    d.line([(22, 20), (6, 30), (4, 40)], fill=bone, width=2)  # arm on the ground
    d.line([(22, 34), (36, 40), (44, 47)], fill=bone, width=3)  # legs stretched out
    d.line([(22, 34), (30, 44), (40, 47)], fill=bone, width=3)
    return image


def flies(beat):
    """A little swarm of flies; the two beats shift the flies so the swarm seems to buzz."""
    image, d = canvas(24, 20)
    spots = [(4, 6), (12, 3), (19, 8), (8, 14), (16, 16)] if beat == 0 else \
        [(5, 9), (11, 6), (18, 4), (10, 15), (19, 14)]
    for x, y in spots:
        d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=BLACK)
        d.line([(x - 3, y - 3), (x, y - 1)], fill=(200, 200, 220, 200))
        d.line([(x + 3, y - 3), (x, y - 1)], fill=(200, 200, 220, 200))
    return image


def dog(barking):
    image, d = canvas(56, 44)
    brown, dark = (150, 100, 60, 255), (90, 60, 30, 255)
    d.ellipse([8, 16, 40, 40], fill=brown, outline=OUTLINE)  # body
    d.rectangle([12, 34, 17, 43], fill=brown, outline=OUTLINE)
    d.rectangle([30, 34, 35, 43], fill=brown, outline=OUTLINE)
    d.line([(8, 24), (0, 14)], fill=brown, width=4)  # tail up
    d.ellipse([32, 4, 54, 24], fill=brown, outline=OUTLINE)  # head
    d.polygon([(34, 6), (36, 0), (41, 6)], fill=dark)  # ear
    d.point([(46, 10), (47, 10)], fill=OUTLINE)
    if barking:
        d.polygon([(46, 17), (55, 15), (55, 22), (46, 21)], fill=(200, 60, 60, 255), outline=OUTLINE)
        for r in (4, 8):
            d.arc([50 - r, 2 - r, 54 + r, 6 + r], 300, 30, fill=OUTLINE, width=1)
    else:
        d.line([(46, 18), (53, 18)], fill=OUTLINE)
    return image


def bugs(pattern):
    """A swarm of glowing bugs on the cave wall; each pattern places the swarm differently."""
    image, d = canvas(64, 48)
    spots = {0: [(10, 10), (30, 20), (50, 12), (22, 38), (44, 36)],
             1: [(14, 20), (26, 8), (38, 26), (52, 30), (20, 40)],
             2: [(8, 30), (24, 24), (36, 10), (48, 22), (56, 40)],
             3: [(16, 12), (32, 30), (42, 16), (12, 40), (54, 8)],
             4: [(20, 20), (28, 30), (36, 20), (44, 30), (52, 20)]}[pattern]
    for x, y in spots:
        d.ellipse([x - 6, y - 6, x + 6, y + 6], fill=(200, 255, 120, 110))
        d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=(230, 255, 160, 255))
    return image


def write_sprites():
    g = "guard"
    save(g, "idle", guard(), [0.5, 0])
    save(g, "walk_0", guard("a"), [0.5, 0])
    save(g, "walk_1", guard("b"), [0.5, 0])
    save(g, "check", guard(pose="check"), [0.5, 0])
    save(g, "take", guard(pose="take"), [0.5, 0])
    save(g, "Bell", bell(False), [0.5, 0])
    save(g, "BellRung", bell(True), [0.5, 0])
    save(g, "Chest", chest(False), [0.5, 0])
    save(g, "ChestOpen", chest(True), [0.5, 0])
    save(g, "Tinder", tinder(), [0.5, 0.5])
    save(g, "Bush", bush(), [0.5, 0])
    save(g, "Hut", hut(), [0.5, 0])
    save(g, "Torch", torch(False), [0.5, 0])
    save(g, "TorchLit", torch(True), [0.5, 0])
    save(g, "CaveMouth", cave_mouth(True), [0.5, 0])
    save(g, "CaveMouthLit", cave_mouth(False), [0.5, 0])
    for pose in range(5):
        save(g, f"bird_{pose}", bird(pose), [0.5, 0])
    save(g, "bony_bird_up", bony_bird(True), [0.5, 0.5])
    save(g, "bony_bird_down", bony_bird(False), [0.5, 0.5])
    save(g, "dog_sit", dog(False), [0.5, 0])
    save(g, "dog_bark", dog(True), [0.5, 0])
    save(g, "Backdrop", backdrop((120, 180, 240), (220, 235, 250), GRASS, [(-60, 260, 70), (200, 300, 50), (440, 260, 80)]),
         [0.5, 0.5])
    s = "spiders"
    for pose in ("hang", "sneak", "jump", "dead"):
        save(s, f"Spider_{pose}", spider(pose), [0.5, 0])
    save(s, "Boulder", boulder(), [0.5, 0])
    save(s, "Skeleton", skeleton(), [0.5, 0])
    for beat in range(2):
        save(s, f"flies_{beat}", flies(beat), [0.5, 0.5])
    for pattern in range(5):
        save(s, f"bugs_{pattern}", bugs(pattern), [0.5, 0.5])
    save(s, "Nest", nest(), [0.5, 0.5])
    save(s, "Meat", meat(False), [0.5, 0])
    save(s, "MeatPoisoned", meat(True), [0.5, 0])
    save(s, "Poison", poison_flask(), [0.5, 0.5])
    save(s, "Gate", gate(False), [0.5, 0])
    save(s, "GateOpen", gate(True), [0.5, 0])
    save(s, "Backdrop", backdrop((20, 18, 28), (60, 55, 70), (125, 100, 75, 255), [(-40, 200, 120), (180, 280, 150), (420, 260, 130)]),
         [0.5, 0.5])


SOUNDS = {
    "BellSound": {"layers": [tone(880, 1.6, "sine", 0.35, release=1.5), tone(1320, 1.2, "sine", 0.15, release=1.1),
                             tone(2200, 0.6, "triangle", 0.08)]},
    "TinderPickUpSound": {"layers": [chirp(500, 1500, 0.12, "triangle", 0.4), noise(0.05, 0.6, 0.2)]},
    "GuardShoutSound": {"layers": [chirp(220, 330, 0.15, "saw", 0.3), chirp(330, 200, 0.25, "saw", 0.3, at=0.15)]},
    "GuardTakeSound": {"layers": [noise(0.2, 0.5, 0.35), chirp(700, 400, 0.15, "triangle", 0.25, at=0.1)]},
    "TorchLightSound": {"layers": [noise(0.6, 0.3, 0.4, attack=0.05), chirp(200, 600, 0.4, "sine", 0.2)]},
    "SpiderHissSound": {"layers": [noise(0.5, 0.0, 0.3, attack=0.05), chirp(3000, 2000, 0.4, "sine", 0.08)]},
    "SpiderJumpSound": {"layers": [chirp(200, 900, 0.12, "saw", 0.3), noise(0.15, 0.4, 0.35, at=0.08)]},
    "SpiderDieSound": {"layers": [chirp(900, 120, 0.8, "saw", 0.25, attack=0.01), noise(0.4, 0.6, 0.25)]},
    "DogBarkSound": {"layers": [chirp(500, 300, 0.12, "saw", 0.35), noise(0.1, 0.5, 0.2),
                                chirp(520, 300, 0.12, "saw", 0.35, at=0.25)]},
    "FliesSound": {"layers": [tone(210, 1.4, "saw", 0.05, attack=0.2, release=0.5),
                              tone(223, 1.4, "saw", 0.04, attack=0.3, release=0.5)]},
    "cave_ambience": {"length": 4.0,
                      "layers": [noise(4.0, 0.97, 0.25, attack=0.5, release=0.5)] +
                      hits(lambda t: tone(1800, 0.25, "sine", 0.1, at=t), [0.7, 2.3, 3.4])},
}


def write_sounds(sounds=None):
    out = ROOT / "data" / "audio"
    for name, recipe in (SOUNDS if sounds is None else sounds).items():
        make_sounds.write_wav(str(out / f"{name}.wav"), make_sounds.render(name, recipe))


if __name__ == "__main__":
    write_sprites()
    write_sounds()
