#!/usr/bin/python3
"""Draws the pictures and synthesises the sounds of the cow scene.

    /usr/bin/python3 tools/make_cow_art.py

Sprites go to data/sprites/cow/ (PNG plus the sprite JSON), sounds to data/audio/ through the
recipes of make_sounds.py. Shapes are plain and bold: the cow is white with black patches, the
cannibal dark with a bone in his hair and a club, the contraption a brown wooden crane whose long
beam holds an iron cage, the ravine a black gap the bridge spans once it is lowered. Drawn art
replaces any file by name.
"""
import sys
from pathlib import Path


sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import BLACK, OUTLINE, canvas, sky, SpriteWriter  # noqa: E402
import make_sounds  # noqa: E402
from make_sounds import chirp, hits, noise, tone  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "data" / "sprites"
PPU = 32

WHITE = (245, 245, 238, 255)
PINK, SKIN_DARK, SKIN_DEEP = (235, 160, 170, 255), (120, 75, 45, 255), (80, 48, 28, 255)
WOOD, WOOD_DARK, ROPE = (150, 95, 50, 255), (90, 55, 25, 255), (200, 170, 110, 255)
IRON, IRON_DARK = (120, 125, 135, 255), (70, 72, 80, 255)
GRASS, GRASS_DARK, DIRT = (90, 160, 70, 255), (50, 110, 40, 255), (130, 100, 60, 255)
SLIME, SLIME_DARK, BONE = (130, 220, 60, 255), (70, 150, 30, 255), (235, 225, 200, 255)
LEAF, RED, GOLD = (70, 180, 60, 255), (190, 40, 40, 255), (230, 180, 50, 255)

# The scene spans x from -13 to 13 and y from -7.5 to 7.5; the ground is at y = -4.
WIDTH, HEIGHT = 26 * PPU, 15 * PPU
GROUND_Y = int((7.5 - (-4)) * PPU)
RAVINE = (int((13 - 3.2) * PPU), int((13 - 0.8) * PPU))


save = SpriteWriter(SPRITES / "cow", PPU)


def backdrop():
    image, d = canvas(WIDTH, HEIGHT)
    top, horizon = (120, 170, 220), (225, 215, 170)
    sky(d, WIDTH, HEIGHT, top, horizon, rows=GROUND_Y)
    for x0, w, h in ((-60, 320, 90), (240, 360, 120), (560, 330, 80)):
        d.ellipse([x0, GROUND_Y - h, x0 + w, GROUND_Y + h], fill=(110, 150, 90, 255))
    for x in (40, 150, 700, 790):  # jungle trees at the sides
        d.rectangle([x - 6, GROUND_Y - 150, x + 6, GROUND_Y], fill=WOOD_DARK)
        d.ellipse([x - 50, GROUND_Y - 230, x + 50, GROUND_Y - 120], fill=GRASS_DARK, outline=OUTLINE)
    d.rectangle([0, GROUND_Y, WIDTH - 1, HEIGHT - 1], fill=DIRT)
    d.rectangle([0, GROUND_Y, WIDTH - 1, GROUND_Y + 8], fill=GRASS)
    left, right = RAVINE
    d.polygon([(left, GROUND_Y), (right, GROUND_Y), (right - 14, HEIGHT), (left + 14, HEIGHT)], fill=BLACK)
    return image


def cow(pose):
    """80 x 56 pixels (2.5 x 1.75 units), hooves at the bottom centre, facing right."""
    image, d = canvas(80, 56)
    legs = {"stand": (0, 0, 0, 0), "walk": (4, -4, -4, 4), "kick": (0, 0, -14, -14)}[pose]
    for i, x in enumerate((14, 24, 52, 62)):
        dx = legs[3 - i] if pose == "walk" else 0
        lift = legs[i] if pose == "kick" and i < 2 else 0
        if pose == "kick" and i < 2:  # hind legs thrown back and up
            d.line([(x, 36), (x - 16, 24)], fill=WHITE, width=6)
            d.rectangle([x - 20, 20, x - 14, 27], fill=BLACK)
        else:
            d.rectangle([x + dx - 3, 36 + lift, x + dx + 3, 53], fill=WHITE, outline=OUTLINE)
            d.rectangle([x + dx - 3, 50, x + dx + 3, 55], fill=BLACK)
    d.rounded_rectangle([8, 14, 66, 40], radius=10, fill=WHITE, outline=OUTLINE)
    for box in ([16, 16, 30, 28], [38, 24, 52, 36], [50, 15, 60, 23]):
        d.ellipse(box, fill=BLACK)
    d.rounded_rectangle([60, 6, 78, 26], radius=6, fill=WHITE, outline=OUTLINE)  # head
    d.rounded_rectangle([66, 18, 79, 28], radius=4, fill=PINK, outline=OUTLINE)  # muzzle
    d.point([(70, 12), (71, 12)], fill=OUTLINE)
    d.polygon([(62, 6), (60, 0), (65, 5)], fill=BONE, outline=OUTLINE)  # horns
    d.polygon([(74, 6), (77, 0), (72, 5)], fill=BONE, outline=OUTLINE)
    d.line([(8, 18), (2, 30)], fill=OUTLINE, width=2)  # tail
    d.ellipse([32, 38, 42, 44], fill=PINK, outline=OUTLINE)  # udder
    return image


def hanging_cow(lift_units):
    """The cow in its harness, its hooves `lift_units` above the sprite's pivot at the bottom."""
    height = int(6.2 * PPU)  # the ropes always reach up to the frame
    image, d = canvas(80, height)
    body = cow("stand")
    top = height - int(lift_units * PPU) - 56
    image.alpha_composite(body, (0, top))
    for x in (20, 56):  # the harness straps and the ropes up to the crane
        d.line([(x, top + 12), (40, 0)], fill=ROPE, width=3)
    d.rectangle([14, top + 22, 62, top + 28], fill=WOOD_DARK)
    return image


def stain():
    image, d = canvas(40, 24)
    d.ellipse([2, 2, 38, 20], fill=SLIME, outline=SLIME_DARK)
    d.ellipse([8, 14, 16, 23], fill=SLIME)
    return image


def cannibal(legs="stand", pose="idle"):
    """40 x 80 pixels, feet at the bottom centre, facing right."""
    image, d = canvas(40, 80)
    d.rectangle([13, 54, 18, 79] if legs != "b" else [10, 54, 15, 79], fill=SKIN_DARK, outline=OUTLINE)
    d.rectangle([21, 54, 26, 79] if legs != "a" else [24, 54, 29, 79], fill=SKIN_DARK, outline=OUTLINE)
    d.rectangle([10, 26, 29, 56], fill=SKIN_DARK, outline=OUTLINE)
    d.polygon([(10, 48), (29, 48), (26, 60), (13, 60)], fill=(200, 160, 40, 255), outline=OUTLINE)  # grass skirt
    d.rectangle([12, 8, 27, 26], fill=SKIN_DARK, outline=OUTLINE)  # head
    d.rectangle([27, 15, 30, 19], fill=SKIN_DARK, outline=OUTLINE)  # nose: the way he faces
    d.rectangle([21, 12, 25, 15], fill=WHITE)
    d.point([(24, 13)], fill=OUTLINE)  # a wide, hungry eye
    d.line([(17, 22), (26, 21)], fill=WHITE, width=2)  # teeth
    d.rectangle([12, 4, 27, 9], fill=BLACK)  # hair
    d.line([(14, 1), (26, 7)], fill=BONE, width=3)  # the bone in it
    d.line([(24, 32), (33, 26)], fill=SKIN_DEEP, width=4)  # arm raising the club
    d.polygon([(31, 26), (36, 4), (40, 6), (35, 28)], fill=WOOD_DARK, outline=OUTLINE)
    if pose == "caged":
        d.rectangle([2, 2, 37, 79], outline=IRON_DARK, width=3)
        for x in range(8, 37, 7):
            d.line([(x, 2), (x, 79)], fill=IRON, width=2)
    return image


def cage(down):
    """The iron cage over the patrol: drawn up in the air or fallen to the ground."""
    image, d = canvas(72, 200)
    top = 200 - 96 if down else 8
    d.line([(36, 0), (36, top)], fill=ROPE, width=3)
    d.rectangle([4, top, 67, top + 92], outline=IRON_DARK, width=4)
    for x in range(12, 66, 9):
        d.line([(x, top), (x, top + 92)], fill=IRON, width=3)
    d.rectangle([0, top - 4, 71, top + 4], fill=IRON_DARK, outline=OUTLINE)
    return image


def contraption(state):
    """The crane from the cow's corner to the palisade; 12 x 7 units, its left end at the pivot.

    The post stands at 0.3 units, the pulley that holds the cage at 8.5, the palisade that bars
    the way on from 10.2 to 12."""
    w, h = 12 * PPU, 7 * PPU
    image, d = canvas(w, h)
    shake = 3 if state == "shake" else 0
    post, pulley, fence = int(0.3 * PPU), int(8.5 * PPU), int(10.2 * PPU)
    d.rectangle([post - 6, 10, post + 6, h - 1], fill=WOOD, outline=OUTLINE)
    d.rectangle([0 + shake, 10, pulley + 12 + shake, 26], fill=WOOD, outline=OUTLINE)  # the beam
    d.line([(post, 26), (post + 64, 10)], fill=WOOD_DARK, width=6)
    d.ellipse([pulley - 10 + shake, 6, pulley + 10 + shake, 26], fill=IRON_DARK, outline=OUTLINE)
    d.line([(post + 6, 18), (pulley + shake, 18)], fill=IRON_DARK, width=2)  # the chain to the cage
    if state == "broken":
        for k in range(5):
            x = fence + k * 12
            d.line([(x, h - 4), (x + 40, h - 16)], fill=WOOD, width=9)
    else:  # the palisade that bars the way on
        for k in range(5):
            x = fence + 2 + k * 11
            d.rectangle([x, h - 5 * PPU, x + 10, h - 1], fill=WOOD, outline=OUTLINE)
            d.polygon([(x, h - 5 * PPU), (x + 5, h - 5 * PPU - 12), (x + 10, h - 5 * PPU)], fill=WOOD, outline=OUTLINE)
    return image


def gallows():
    """The frame over the ravine the cow hangs from: 3.6 x 6.4 units, pivot at the bottom centre."""
    w, h = int(3.6 * PPU), int(6.4 * PPU)
    image, d = canvas(w, h)
    d.rectangle([2, 8, 10, h - 1], fill=WOOD, outline=OUTLINE)
    d.rectangle([w - 11, 8, w - 3, h - 1], fill=WOOD, outline=OUTLINE)
    d.rectangle([0, 2, w - 1, 12], fill=WOOD_DARK, outline=OUTLINE)
    d.line([(10, 30), (30, 12)], fill=WOOD_DARK, width=4)
    d.line([(w - 11, 30), (w - 31, 12)], fill=WOOD_DARK, width=4)
    return image


def lever(down):
    image, d = canvas(32, 64)
    d.rectangle([6, 52, 26, 63], fill=WOOD_DARK, outline=OUTLINE)
    end = (26, 44) if down else (24, 6)
    d.line([(16, 54), end], fill=IRON_DARK, width=5)
    d.ellipse([end[0] - 5, end[1] - 5, end[0] + 5, end[1] + 5], fill=RED, outline=OUTLINE)
    return image


def rope_post(slack):
    image, d = canvas(24, 96)
    d.rectangle([8, 10, 16, 95], fill=WOOD, outline=OUTLINE)
    if slack:
        d.line([(12, 70), (20, 88), (4, 90)], fill=ROPE, width=3)
        d.line([(12, 20), (22, 0)], fill=ROPE, width=3)
    else:
        d.line([(12, 60), (22, 0)], fill=ROPE, width=4)
        d.rectangle([6, 56, 18, 64], fill=ROPE, outline=OUTLINE)
    return image


def bridge():
    w = RAVINE[1] - RAVINE[0] + 12
    image, d = canvas(w, 14)
    d.rectangle([0, 0, w - 1, 13], fill=WOOD, outline=OUTLINE)
    for x in range(8, w, 12):
        d.line([(x, 0), (x, 13)], fill=WOOD_DARK)
    return image


def spike_anchor(chained):
    image, d = canvas(48, 64)
    d.rectangle([18, 24, 30, 63], fill=WOOD, outline=OUTLINE)
    d.ellipse([16, 12, 32, 28], outline=IRON_DARK, width=4)  # the ring the chain goes through
    if chained:
        for k in range(5):
            d.ellipse([k * 8, 30 + k * 5, k * 8 + 12, 40 + k * 5], outline=IRON_DARK, width=3)
        d.polygon([(20, 62), (24, 44), (28, 62)], fill=IRON, outline=OUTLINE)
    return image


def knife():
    image, d = canvas(32, 32)
    d.polygon([(4, 26), (24, 6), (28, 10), (10, 28)], fill=(210, 215, 225, 255), outline=OUTLINE)
    d.rectangle([2, 24, 10, 31], fill=WOOD_DARK, outline=OUTLINE)
    return image


def leaf():
    image, d = canvas(32, 32)
    d.ellipse([4, 6, 28, 26], fill=LEAF, outline=OUTLINE)
    d.line([(6, 26), (26, 8)], fill=GRASS_DARK, width=2)
    return image


def mask():
    image, d = canvas(32, 40)
    d.rounded_rectangle([3, 2, 29, 38], radius=10, fill=GOLD, outline=OUTLINE)
    d.ellipse([8, 10, 14, 17], fill=BLACK)
    d.ellipse([18, 10, 24, 17], fill=BLACK)
    d.rectangle([10, 26, 22, 30], fill=RED, outline=OUTLINE)
    return image


def slime(puddle):
    image, d = canvas(48 if puddle else 32, 24 if puddle else 32)
    if puddle:
        d.ellipse([0, 6, 47, 23], fill=SLIME, outline=SLIME_DARK)
        d.ellipse([12, 0, 24, 12], fill=SLIME, outline=SLIME_DARK)
    else:
        d.ellipse([4, 10, 28, 30], fill=SLIME, outline=SLIME_DARK)
        d.ellipse([12, 2, 20, 14], fill=SLIME, outline=SLIME_DARK)
    return image


def cow_spike():
    image, d = canvas(32, 32)
    for k in range(4):
        d.ellipse([2 + k * 6, 2 + k * 5, 12 + k * 6, 10 + k * 5], outline=IRON_DARK, width=2)
    d.polygon([(20, 22), (30, 30), (24, 18)], fill=IRON, outline=OUTLINE)
    return image


def bush():
    image, d = canvas(80, 56)
    for box in ([0, 16, 40, 56], [20, 2, 62, 52], [44, 14, 79, 56]):
        d.ellipse(box, fill=GRASS_DARK, outline=OUTLINE)
    return image


def stump():
    image, d = canvas(40, 28)
    d.rectangle([4, 8, 36, 27], fill=WOOD, outline=OUTLINE)
    d.ellipse([4, 2, 36, 14], fill=(200, 160, 100, 255), outline=OUTLINE)
    return image


def signpost():
    image, d = canvas(48, 72)
    d.rectangle([20, 20, 28, 71], fill=WOOD_DARK, outline=OUTLINE)
    d.polygon([(2, 8), (36, 8), (46, 20), (36, 32), (2, 32)], fill=WOOD, outline=OUTLINE)
    d.line([(8, 20), (34, 20)], fill=OUTLINE, width=3)
    d.polygon([(30, 14), (38, 20), (30, 26)], fill=OUTLINE)
    return image


def write_sprites():
    save("Backdrop", backdrop(), [0.5, 0.5])
    for pose in ("stand", "walk", "kick"):
        save(f"cow_{pose}", cow(pose), [0.5, 0])
    save("cow_hanging", hanging_cow(3.4), [0.5, 0])
    save("cow_hanging_low", hanging_cow(1.2), [0.5, 0])
    save("Stain", stain(), [0.5, 0.5])
    save("cannibal_idle", cannibal(), [0.5, 0])
    save("cannibal_walk_0", cannibal("a"), [0.5, 0])
    save("cannibal_walk_1", cannibal("b"), [0.5, 0])
    save("cannibal_caged", cannibal(pose="caged"), [0.5, 0])
    save("cage_up", cage(False), [0.5, 0])
    save("cage_down", cage(True), [0.5, 0])
    for state in ("idle", "shake", "broken"):
        save(f"contraption_{state}", contraption(state), [0, 0])
    save("Gallows", gallows(), [0.5, 0])
    save("lever_up", lever(False), [0.5, 0])
    save("lever_down", lever(True), [0.5, 0])
    save("rope_tight", rope_post(False), [0.5, 0])
    save("rope_slack", rope_post(True), [0.5, 0])
    save("Bridge", bridge(), [0.5, 1])
    save("spike_anchor", spike_anchor(False), [0.5, 0])
    save("spike_chained", spike_anchor(True), [0.5, 0])
    save("Knife", knife(), [0.5, 0.5])
    save("Leaf", leaf(), [0.5, 0.5])
    save("Mask", mask(), [0.5, 0.5])
    save("SlimePuddle", slime(True), [0.5, 0])
    save("Slime", slime(False), [0.5, 0.5])
    save("CowSpike", cow_spike(), [0.5, 0.5])
    save("Bush", bush(), [0.5, 0])
    save("Stump", stump(), [0.5, 0])
    save("Signpost", signpost(), [0.5, 0])


SOUNDS = {
    "RopePullSound": {"layers": [noise(0.3, 0.3, 0.4, attack=0.02), chirp(300, 180, 0.3, "saw", 0.12)]},
    "LeverSound": {"layers": [tone(300, 0.06, "square", 0.3), chirp(500, 250, 0.25, "saw", 0.15, at=0.05),
                              tone(180, 0.08, "square", 0.3, at=0.3)]},
    "CowMooSound": {"layers": [chirp(140, 110, 0.9, "saw", 0.3, attack=0.08),
                               chirp(280, 220, 0.9, "triangle", 0.12, attack=0.08)]},
    "CowKickSound": {"layers": [noise(0.08, 0.4, 0.5), tone(120, 0.2, "sine", 0.5, at=0.02)]},
    "SlimeSound": {"layers": [chirp(300, 90, 0.3, "sine", 0.4), noise(0.25, 0.8, 0.25)]},
    "CannibalShoutSound": {"layers": [chirp(180, 320, 0.2, "saw", 0.35), chirp(320, 150, 0.35, "saw", 0.35, at=0.2)]},
    "ChainSound": {"layers": hits(lambda t: tone(2400, 0.05, "triangle", 0.25, at=t), [0.0, 0.08, 0.17, 0.24])},
    "ContraptionBreakSound": {"layers": [noise(0.8, 0.6, 0.5, attack=0.01),
                                         hits(lambda t: tone(160, 0.12, "triangle", 0.4, at=t), [0.0, 0.2, 0.45])[0]]},
    "CowContraptionSound": {"length": 2.0,
                            "layers": hits(lambda t: chirp(420, 380, 0.3, "saw", 0.08, at=t, attack=0.05), [0.2, 1.2])},
}


def write_sounds():
    out = ROOT / "data" / "audio"
    for name, recipe in SOUNDS.items():
        make_sounds.write_wav(str(out / f"{name}.wav"), make_sounds.render(name, recipe))


if __name__ == "__main__":
    write_sprites()
    write_sounds()
