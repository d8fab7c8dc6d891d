#!/usr/bin/python3
"""Draws the sprites of the skull shrine (data/sprites/shrine/) and the icons of its items
(data/sprites/items/). Needs Pillow: run with /usr/bin/python3.

    /usr/bin/python3 tools/make_shrine_art.py

The snake's teeth come in three colours, four of each; a pushed-in tooth is a dark stub with a
rim of its colour. The skull niches carry the outline of the skull that belongs there: a round
one for the small skull, a horned one for the horned skull.
"""
from pathlib import Path


from art_kit import canvas, save_sprite

ROOT = Path(__file__).resolve().parent.parent
SHRINE = ROOT / "data" / "sprites" / "shrine"
ITEMS = ROOT / "data" / "sprites" / "items"
PPU = 64
BONE = (232, 222, 196, 255)
BONE_DARK = (150, 138, 112, 255)
HORNED_BONE = (212, 178, 104, 255)
STONE = (110, 112, 98, 255)
STONE_DARK = (64, 66, 58, 255)
SNAKE = (58, 112, 64, 255)
SNAKE_DARK = (30, 62, 36, 255)
BRASS = (204, 164, 68, 255)
BRASS_DARK = (130, 96, 34, 255)
WOOD = (120, 80, 46, 255)
IRON = (56, 54, 60, 255)
TOOTH_COLOURS = {"Red": (214, 62, 52, 255), "Blue": (70, 120, 220, 255),
                 "Yellow": (236, 204, 60, 255)}


def save(folder, name, image, pivot=(0.5, 0.5), ppu=PPU, meta=True):
    if meta:
        save_sprite(folder, ppu, name, image, list(pivot))
    else:
        image.save(folder / f"{name}.png")


def backdrop():
    w, h = 704, 352  # 22 x 11 units at 32 per unit
    image, draw = canvas(w, h)
    for y in range(h):
        t = y / h
        c = (int(52 + 30 * t), int(58 + 26 * t), int(48 + 20 * t), 255)
        draw.line([(0, y), (w, y)], fill=c)
    for row in range(0, 288, 36):
        off = 0 if (row // 36) % 2 else 40
        for x in range(-80 + off, w, 80):
            draw.rectangle([x, row, x + 78, row + 34], outline=(0, 0, 0, 60), width=2)
    draw.rectangle([0, 288, w, h], fill=(74, 64, 50, 255))
    draw.line([(0, 288), (w, 288)], fill=(38, 32, 24, 255), width=4)
    save(SHRINE, "Backdrop", image, ppu=32)


def skull(draw, box, horned, fill=BONE, eyes=(40, 34, 30, 255)):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if horned:
        draw.polygon([(x0 + w * 0.18, y0 + h * 0.3), (x0 - w * 0.12, y0 - h * 0.05),
                      (x0 + w * 0.34, y0 + h * 0.16)], fill=fill)
        draw.polygon([(x1 - w * 0.18, y0 + h * 0.3), (x1 + w * 0.12, y0 - h * 0.05),
                      (x1 - w * 0.34, y0 + h * 0.16)], fill=fill)
    draw.ellipse([x0, y0, x1, y0 + h * 0.8], fill=fill)
    draw.rectangle([x0 + w * 0.25, y0 + h * 0.6, x1 - w * 0.25, y1], fill=fill)
    if eyes:
        draw.ellipse([x0 + w * 0.2, y0 + h * 0.3, x0 + w * 0.43, y0 + h * 0.55], fill=eyes)
        draw.ellipse([x1 - w * 0.43, y0 + h * 0.3, x1 - w * 0.2, y0 + h * 0.55], fill=eyes)
        draw.polygon([(x0 + w * 0.5, y0 + h * 0.58), (x0 + w * 0.44, y0 + h * 0.7),
                      (x0 + w * 0.56, y0 + h * 0.7)], fill=eyes)


def skulls():
    for name, horned in (("Skull2", False), ("Skull3", True)):
        # The horned skull is old yellowed bone: it reads apart from the small one in the bar too,
        # where the horns are a few pixels.
        bone = HORNED_BONE if horned else BONE
        image, draw = canvas(72, 72)
        skull(draw, (14, 14, 58, 66), horned, fill=bone)
        save(SHRINE, name, image)
        image, draw = canvas(96, 96)
        draw.rounded_rectangle([2, 2, 93, 93], 14, fill=(60, 52, 44, 255))
        skull(draw, (22, 20, 74, 84), horned, fill=bone)
        save(ITEMS, f"icon_{name}", image, meta=False)
    # The rack: a stone shelf with two niches, each showing the skull it wants.
    image, draw = canvas(256, 160)
    draw.rectangle([0, 20, 255, 159], fill=STONE, outline=STONE_DARK, width=6)
    for i, horned in enumerate((False, True)):
        x = 24 + i * 118
        draw.rectangle([x, 40, x + 92, 140], fill=STONE_DARK)
        skull(draw, (x + 22, 58, x + 70, 124), horned, fill=(120, 120, 104, 255), eyes=None)
    save(SHRINE, "SkullRack", image)


def teeth():
    for colour, fill in TOOTH_COLOURS.items():
        image, draw = canvas(48, 96)
        draw.polygon([(4, 0), (44, 0), (24, 92)], fill=BONE, outline=BONE_DARK)
        draw.polygon([(10, 4), (38, 4), (24, 50)], fill=fill)
        save(SHRINE, f"Tooth{colour}", image, pivot=(0.5, 1.0))
        image, draw = canvas(48, 96)
        draw.polygon([(8, 0), (40, 0), (24, 26)], fill=(46, 40, 36, 255), outline=fill)
        save(SHRINE, f"Tooth{colour}In", image, pivot=(0.5, 1.0))
    # The close-up: the snake's open upper jaw seen from below, a plaque telling the rule.
    image, draw = canvas(640, 320)
    draw.rounded_rectangle([0, 0, 639, 319], 40, fill=SNAKE, outline=SNAKE_DARK, width=10)
    draw.rectangle([40, 40, 600, 120], fill=(120, 36, 44, 255))
    for i, fill in enumerate(TOOTH_COLOURS.values()):
        x = 140 + i * 130
        for k in range(4):
            draw.rectangle([x + k * 26, 250, x + k * 26 + 20, 280], fill=fill)
        draw.line([(x - 6, 292), (x + 98, 292)], fill=BONE, width=4)
    save(SHRINE, "SnakeJaw", image)
    image, draw = canvas(96, 96)
    draw.ellipse([4, 4, 91, 91], fill=(90, 40, 36, 255), outline=BONE, width=6)
    draw.line([(28, 28), (68, 68)], fill=BONE, width=10)
    draw.line([(68, 28), (28, 68)], fill=BONE, width=10)
    save(SHRINE, "CloseMark", image)


def snake_head():
    image, draw = canvas(192, 160)
    draw.ellipse([8, 8, 184, 150], fill=SNAKE, outline=SNAKE_DARK, width=6)
    draw.ellipse([40, 36, 72, 64], fill=(236, 204, 60, 255))
    draw.ellipse([120, 36, 152, 64], fill=(236, 204, 60, 255))
    draw.rectangle([52, 40, 60, 60], fill=(20, 20, 20, 255))
    draw.rectangle([132, 40, 140, 60], fill=(20, 20, 20, 255))
    draw.rectangle([36, 92, 156, 132], fill=(100, 28, 36, 255))
    for i, fill in enumerate(list(TOOTH_COLOURS.values()) * 2):
        x = 42 + i * 19
        draw.polygon([(x, 92), (x + 14, 92), (x + 7, 114)], fill=fill)
    save(SHRINE, "SnakeHead", image)


def props():
    image, draw = canvas(64, 32)
    draw.ellipse([2, 6, 24, 26], outline=BRASS, width=6)
    draw.rectangle([22, 13, 60, 19], fill=BRASS)
    draw.rectangle([48, 19, 54, 28], fill=BRASS)
    save(SHRINE, "SnakeKey", image)
    image, draw = canvas(96, 96)
    draw.rounded_rectangle([2, 2, 93, 93], 14, fill=(60, 52, 44, 255))
    draw.ellipse([10, 34, 40, 62], outline=BRASS, width=7)
    draw.rectangle([38, 44, 86, 52], fill=BRASS)
    draw.rectangle([70, 52, 78, 66], fill=BRASS)
    save(ITEMS, "icon_SnakeKey", image, meta=False)
    for name, lid_open in (("ChestClosed", False), ("ChestOpen", True)):
        image, draw = canvas(128, 112)
        draw.rectangle([8, 48, 119, 108], fill=WOOD, outline=IRON, width=5)
        if lid_open:
            draw.polygon([(8, 48), (119, 48), (104, 4), (22, 4)], fill=(70, 46, 26, 255), outline=IRON)
        else:
            draw.rectangle([8, 22, 119, 50], fill=WOOD, outline=IRON, width=5)
            draw.rectangle([54, 40, 74, 62], fill=BRASS)
            draw.ellipse([60, 46, 68, 54], fill=IRON)
        save(SHRINE, name, image, pivot=(0.5, 0.0))
    # The horn on its stand, and the bone organ its note wakes.
    image, draw = canvas(160, 96)
    draw.polygon([(10, 40), (110, 30), (150, 4), (150, 92), (110, 66), (10, 56)], fill=BRASS,
                 outline=BRASS_DARK)
    draw.rectangle([60, 62, 72, 95], fill=IRON)
    save(SHRINE, "Trumpet", image, pivot=(0.5, 0.0))
    image, draw = canvas(256, 320)
    draw.rectangle([0, 240, 255, 319], fill=STONE, outline=STONE_DARK, width=6)
    for i in range(6):
        x = 14 + i * 40
        top = 20 + abs(i - 2.5) * 36
        draw.rectangle([x, top, x + 30, 244], fill=BONE, outline=BONE_DARK, width=3)
        draw.ellipse([x + 6, top + 30, x + 24, top + 46], fill=(40, 34, 30, 255))
    save(SHRINE, "BoneOrgan", image, pivot=(0.5, 0.0))
    image, draw = canvas(160, 256)
    draw.rectangle([0, 0, 159, 255], fill=(34, 30, 28, 255))
    for x in range(12, 160, 30):
        draw.rectangle([x, 0, x + 12, 255], fill=IRON)
    draw.rectangle([0, 110, 159, 122], fill=IRON)
    save(SHRINE, "Gate", image, pivot=(0.5, 0.0))


def main():
    backdrop()
    skulls()
    teeth()
    snake_head()
    props()


if __name__ == "__main__":
    main()
