#!/usr/bin/python3
"""Draws the pictures and sounds of the cannon battery.

    /usr/bin/python3 tools/make_cannon_art.py

Sprites go to data/sprites/cannon/ (PNG plus the sprite JSON), sounds to data/audio/ through the
recipes of make_sounds.py. Shapes are bold so they read at a glance: a stone battery on a cliff
over a grey-blue sea, an old black cannon with its balls, ramrod and tinder, a purple tentacle
arched over the walkway, three ships flying a sun, a moon and a star, range buoys with one to three
dots, two brass control panels, a lever, the aiming cannon and the spyglass that rolls along its
rail over the ship it looks at.
"""
import math
import sys
from pathlib import Path

from PIL import ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parent))
from art_kit import OUTLINE, canvas, SpriteWriter  # noqa: E402
import make_sounds  # noqa: E402
from make_sounds import chirp, hits, noise, tone  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "sprites" / "cannon"
PPU = 32

STONE, STONE_DARK = (150, 140, 125, 255), (100, 92, 82, 255)
SEA, SEA_LIGHT = (60, 95, 130, 255), (110, 150, 180, 255)
IRON, IRON_LIGHT = (45, 45, 50, 255), (95, 95, 105, 255)
WOOD, WOOD_DARK = (150, 105, 60, 255), (100, 65, 35, 255)
BRASS, RED, PURPLE = (215, 175, 65, 255), (200, 50, 40, 255), (140, 70, 150, 255)
SAIL, SMOKE = (235, 228, 205, 255), (90, 90, 90, 220)
SUN, MOON, STAR, BONE = (245, 190, 40, 255), (225, 230, 245, 255), (250, 225, 90, 255), (240, 235,
                                                                                       220, 255)


save = SpriteWriter(OUT, PPU)


def px(units):
    return int(units * PPU)


def backdrop():
    w, h = 18 * PPU, 10 * PPU
    image, d = canvas(w, h)
    for y in range(h):  # an evening sky, pale at the horizon
        c = 120 + min(y, 160) * 80 // 160
        d.line([(0, y), (w, y)], fill=(c - 30, c - 10, c + 20, 255))
    d.rectangle([0, px(5), w, h], fill=SEA)  # the sea from the horizon down
    for y in range(px(5.4), h, 18):
        for x in range((y * 7) % 40, w, 60):
            d.line([(x, y), (x + 20, y)], fill=SEA_LIGHT, width=2)
    edge = px(12.6)  # the cliff under the battery
    d.polygon([(0, px(7.5)), (edge, px(7.5)), (edge + 14, h), (0, h)], fill=STONE_DARK)
    d.rectangle([0, px(7.5), edge, px(7.9)], fill=STONE, outline=OUTLINE)  # the walkway
    for x in range(0, edge - 10, 40):  # the parapet behind it
        d.rectangle([x, px(6.6), x + 28, px(7.5)], fill=STONE, outline=STONE_DARK, width=2)
    for y in range(px(8.1), h, 22):
        for x in range((y // 22 % 2) * 20, edge - 10, 40):
            d.rectangle([x, y, x + 36, y + 18], outline=STONE, width=1)
    return image


def ball(size=20):
    image, d = canvas(size + 4, size + 4)
    d.ellipse([2, 2, size + 1, size + 1], fill=IRON, outline=OUTLINE, width=2)
    d.ellipse([size // 3, size // 4, size // 3 + size // 4, size // 4 + size // 5],
              fill=IRON_LIGHT)
    return image


def double_ball():
    image, d = canvas(48, 22)
    for x in (0, 28):
        image.alpha_composite(ball(16), (x, 1))
    d = ImageDraw.Draw(image)
    for x in range(16, 30, 5):  # the chain between them
        d.ellipse([x, 7, x + 6, 14], outline=BRASS, width=2)
    return image


def ramrod():
    image, d = canvas(20, 96)
    d.line([(10, 14), (10, 95)], fill=WOOD, width=5)
    d.rectangle([3, 0, 17, 18], fill=(120, 90, 60, 255), outline=OUTLINE, width=2)
    for y in range(3, 18, 4):
        d.line([(3, y), (17, y)], fill=WOOD_DARK)
    return image


def tinder():
    image, d = canvas(36, 30)
    d.rectangle([2, 10, 33, 28], fill=WOOD_DARK, outline=OUTLINE, width=2)
    d.line([(18, 10), (18, 2)], fill=WOOD, width=3)
    d.polygon([(14, 4), (18, 0), (22, 4), (18, 8)], fill=(250, 140, 40, 255))
    return image


def old_cannon():
    image, d = canvas(px(3.4), px(1.8))
    d.polygon([(14, 34), (92, 20), (96, 40), (18, 52)], fill=IRON, outline=OUTLINE)  # barrel
    d.ellipse([86, 17, 102, 43], fill=IRON_LIGHT, outline=OUTLINE, width=2)  # the muzzle
    d.ellipse([24, 28, 32, 34], fill=RED)  # the touch hole
    d.rectangle([20, 44, 80, 52], fill=WOOD, outline=OUTLINE, width=2)  # carriage
    for x in (30, 68):
        d.ellipse([x - 9, 42, x + 9, 57], fill=WOOD_DARK, outline=OUTLINE, width=2)
    return image


def smoke():
    image, d = canvas(64, 48)
    for x, y, r in ((16, 28, 14), (32, 20, 16), (48, 28, 13), (30, 34, 12)):
        d.ellipse([x - r, y - r, x + r, y + r], fill=SMOKE)
    d.ellipse([4, 20, 20, 36], fill=(250, 170, 60, 230))
    return image


def tentacle(w, h, arch):
    image, d = canvas(w, h)
    steps = 40
    for i in range(steps):
        t = i / (steps - 1)
        if arch:  # rises on the left, bends over and comes down on the right
            x = w * (0.1 + 0.8 * t)
            y = h * (1 - math.sin(t * math.pi) * 0.9)
        else:
            x = w * (0.5 + 0.25 * math.sin(t * 3.0))
            y = h * (1 - t * 0.95)
        r = (w * 0.12 if arch else w * 0.28) * (1 - 0.6 * t if not arch else 1 - 0.3 * abs(t - .3))
        d.ellipse([x - r, y - r, x + r, y + r], fill=PURPLE)
        if i % 4 == 0:
            d.ellipse([x - r * 0.3, y - r * 0.3 + r * 0.5, x + r * 0.3, y + r * 0.3 + r * 0.5],
                      fill=(230, 170, 200, 255))
    return image


SYMBOLS = ("sun", "moon", "star", "skull")


def symbol(d, name, cx, cy, r):
    if name == "sun":
        for k in range(8):
            a = k * math.pi / 4
            d.line([(cx, cy), (cx + math.cos(a) * r, cy + math.sin(a) * r)], fill=SUN, width=3)
        d.ellipse([cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6], fill=SUN,
                  outline=OUTLINE)
    elif name == "moon":
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=MOON, outline=OUTLINE)
        d.ellipse([cx - r * 0.3, cy - r * 1.0, cx + r * 1.3, cy + r * 0.6], fill=(0, 0, 0, 0))
    elif name == "star":
        points = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            points.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
        d.polygon(points, fill=STAR, outline=OUTLINE)
    else:
        d.ellipse([cx - r * 0.8, cy - r, cx + r * 0.8, cy + r * 0.5], fill=BONE, outline=OUTLINE)
        d.rectangle([cx - r * 0.45, cy + r * 0.3, cx + r * 0.45, cy + r * 0.9], fill=BONE)
        for sx in (-0.35, 0.35):
            d.ellipse([cx + r * sx - r * 0.22, cy - r * 0.35, cx + r * sx + r * 0.22,
                       cy + r * 0.05], fill=OUTLINE)


def ship(flag):
    image, d = canvas(px(3), px(3))
    w, h = image.size
    d.polygon([(6, h - 34), (w - 6, h - 34), (w - 22, h - 6), (22, h - 6)], fill=WOOD_DARK,
              outline=OUTLINE)
    d.line([(w // 2, h - 34), (w // 2, 10)], fill=WOOD, width=4)
    d.polygon([(w // 2 - 30, 22), (w // 2 + 26, 22), (w // 2 + 22, h - 44), (w // 2 - 26, h - 44)],
              fill=SAIL, outline=OUTLINE)
    d.rectangle([w // 2 + 2, 4, w // 2 + 40, 30], fill=(60, 40, 70, 255), outline=OUTLINE)
    symbol(d, flag, w // 2 + 21, 17, 10)
    for x in range(16, w - 20, 14):
        d.ellipse([x, h - 28, x + 7, h - 21], fill=OUTLINE)
    return image


def ship_smoked():
    image, d = canvas(px(3), px(3))
    for x, y, r in ((30, 40, 20), (50, 25, 22), (70, 45, 18)):
        d.ellipse([x - r, y - r, x + r, y + r], fill=SMOKE)
    d.polygon([(30, 70), (40, 50), (48, 66), (58, 48), (66, 72)], fill=(240, 120, 30, 230))
    return image


def lantern():
    image, d = canvas(14, 14)
    d.ellipse([1, 1, 12, 12], fill=(255, 220, 90, 255), outline=OUTLINE)
    return image


def pips(count, size=28):
    image, d = canvas(size * 2, size)
    if count == 0:
        d.line([(6, size // 2), (size * 2 - 6, size // 2)], fill=OUTLINE, width=4)
    for k in range(count):
        x = size - (count - 1) * 9 + k * 18
        d.ellipse([x - 6, size // 2 - 6, x + 6, size // 2 + 6], fill=RED, outline=OUTLINE)
    return image


def buoy(count):
    image, d = canvas(40, 56)
    d.polygon([(8, 54), (32, 54), (28, 20), (12, 20)], fill=(235, 235, 225, 255), outline=OUTLINE)
    d.line([(20, 20), (20, 2)], fill=OUTLINE, width=3)
    for k in range(count):
        y = 26 + k * 9
        d.ellipse([15, y, 25, y + 8], fill=RED)
    return image


def panel_post():
    image, d = canvas(px(0.95), px(2.6))
    w, h = image.size
    d.rectangle([w // 2 - 4, 40, w // 2 + 4, h - 1], fill=WOOD_DARK, outline=OUTLINE)
    d.rectangle([2, 2, w - 3, 44], fill=BRASS, outline=OUTLINE, width=2)
    d.rectangle([6, 6, w - 7, 40], fill=(40, 50, 45, 255))
    return image


def button(up):
    image, d = canvas(28, 22)
    d.rectangle([0, 0, 27, 21], fill=(90, 70, 40, 255), outline=OUTLINE, width=2)
    points = [(14, 3), (24, 18), (4, 18)] if up else [(4, 3), (24, 3), (14, 18)]
    d.polygon(points, fill=(240, 230, 200, 255), outline=OUTLINE)
    return image


def display_symbol(name):
    image, d = canvas(30, 30)
    symbol(d, name, 15, 15, 12)
    return image


def display_angle(step):
    image, d = canvas(30, 30)
    a = math.radians(step * 18)
    d.line([(4, 26), (4 + math.cos(a) * 22, 26 - math.sin(a) * 22)], fill=BRASS, width=5)
    for k in range(step):
        d.ellipse([20 - k * 7, 2, 25 - k * 7, 7], fill=RED)
    return image


def lever_base():
    image, d = canvas(36, 40)
    d.rectangle([4, 26, 31, 39], fill=IRON, outline=OUTLINE, width=2)
    return image


def lever_handle():
    image, d = canvas(14, 56)
    d.line([(7, 54), (7, 10)], fill=IRON_LIGHT, width=5)
    d.ellipse([0, 0, 13, 13], fill=RED, outline=OUTLINE, width=2)
    return image


def aim_barrel():
    image, d = canvas(px(2.4), 30)
    d.polygon([(2, 6), (px(2.4) - 4, 9), (px(2.4) - 4, 21), (2, 24)], fill=(70, 75, 85, 255),
              outline=OUTLINE)
    d.rectangle([px(2.4) - 10, 6, px(2.4) - 2, 24], fill=BRASS, outline=OUTLINE)
    return image


def aim_carriage():
    image, d = canvas(60, 36)
    d.polygon([(4, 35), (56, 35), (44, 4), (16, 4)], fill=WOOD, outline=OUTLINE, width=2)
    return image


def flash():
    image, d = canvas(40, 30)
    d.polygon([(0, 15), (16, 2), (18, 10), (40, 15), (18, 20), (16, 28)], fill=(255, 190, 60, 240))
    return image


def splash():
    image, d = canvas(48, 48)
    for k in range(-2, 3):
        d.line([(24, 46), (24 + k * 9, 8 + abs(k) * 8)], fill=(230, 245, 255, 255), width=4)
    return image


def rail():
    image, d = canvas(px(5.6), 10)
    d.rectangle([0, 3, px(5.6) - 1, 7], fill=IRON, outline=OUTLINE)
    return image


def spyglass_cart():
    image, d = canvas(40, 48)
    d.rectangle([8, 0, 32, 10], fill=IRON, outline=OUTLINE)
    d.line([(20, 10), (20, 22)], fill=OUTLINE, width=3)
    d.polygon([(12, 22), (28, 22), (24, 46), (16, 46)], fill=BRASS, outline=OUTLINE)
    d.ellipse([14, 40, 26, 47], fill=(160, 220, 255, 255), outline=OUTLINE)
    return image


def lens():
    image, d = canvas(px(2.6), px(2.6))
    w = image.width
    d.ellipse([0, 0, w - 1, w - 1], fill=BRASS, outline=OUTLINE, width=3)
    d.ellipse([8, 8, w - 9, w - 9], fill=SEA_LIGHT, outline=OUTLINE, width=2)
    return image


def lens_view(flag, ranged):
    """What the spyglass shows: the ship flying `flag` and its buoy's dots, or empty sea."""
    size = px(2.6) - 20
    image, d = canvas(size, size)
    mask, md = canvas(size, size)
    md.ellipse([0, 0, size - 1, size - 1], fill=(255, 255, 255, 255))
    d.rectangle([0, size // 2, size, size], fill=SEA)
    if flag is not None:
        big = ship(flag).resize((size - 10, size - 10))
        image.alpha_composite(big, (5, 0))
        image.alpha_composite(pips(ranged, 22), (size // 2 - 22, size - 28))
    else:
        symbol(d, "skull", size // 2, size // 2 - 6, 16)
        d.line([(14, 14), (size - 14, size - 14)], fill=RED, width=5)
    out, _ = canvas(size, size)
    out.paste(image, (0, 0), mask)
    return out


def icon(picture):
    image, _ = canvas(96, 96)
    scale = min(84 / picture.width, 84 / picture.height, 3)
    picture = picture.resize((int(picture.width * scale), int(picture.height * scale)))
    image.alpha_composite(picture, ((96 - picture.width) // 2, (96 - picture.height) // 2))
    return image


SOUNDS = {
    # The ramrod scraping down the barrel and back.
    "RamSound": {"layers": [noise(0.35, 0.6, 0.3, attack=0.05), noise(0.3, 0.6, 0.3, at=0.45)]},
    # A ball rolling into the muzzle and knocking at the bottom.
    "LoadBallsSound": {"layers": [chirp(300, 180, 0.4, "triangle", 0.25),
                                  tone(80, 0.15, "square", 0.35, at=0.4)]},
    # A cannon's boom.
    "CannonShotSound": {"layers": [noise(0.9, 0.2, 0.6, attack=0.005),
                                   chirp(120, 40, 0.6, "triangle", 0.5)]},
    # A ship hit: splintering wood and a crackle.
    "TargetHitSound": {"layers": hits(lambda t: noise(0.12, 0.8, 0.35, at=t), [0.0, 0.1, 0.25])
                       + [tone(70, 0.3, "triangle", 0.3)]},
}


def main():
    save("Backdrop", backdrop(), [0.5, 0.5])
    save("Ball", ball(), [0.5, 0])
    save("DoubleBall", double_ball(), [0.5, 0])
    save("Ramrod", ramrod(), [0.5, 0])
    save("TinderBox", tinder(), [0.5, 0])
    save("OldCannon", old_cannon(), [0.5, 0])
    save("Smoke", smoke(), [0.2, 0.5])
    save("BigTentacle", tentacle(px(2.4), px(3.4), True), [0.5, 0])
    save("Tentacle", tentacle(px(1.2), px(2.8), False), [0.5, 0])
    for flag in SYMBOLS[:3]:
        save(f"Ship_{flag}", ship(flag), [0.5, 0])
    save("ShipSmoke", ship_smoked(), [0.5, 0])
    save("Lantern", lantern(), [0.5, 0.5])
    for k in range(1, 4):
        save(f"Buoy{k}", buoy(k), [0.5, 0])
    save("PanelPost", panel_post(), [0.5, 0])
    save("ButtonUp", button(True), [0.5, 0.5])
    save("ButtonDown", button(False), [0.5, 0.5])
    for k, name in enumerate(SYMBOLS):
        save(f"Symbol{k}", display_symbol(name), [0.5, 0.5])
        save(f"Angle{k}", display_angle(k), [0.5, 0.5])
    save("LeverBase", lever_base(), [0.5, 0])
    save("LeverHandle", lever_handle(), [0.5, 0])
    save("AimBarrel", aim_barrel(), [0.1, 0.5])
    save("AimCarriage", aim_carriage(), [0.5, 0])
    save("Flash", flash(), [0, 0.5])
    save("Splash", splash(), [0.5, 0])
    save("Rail", rail(), [0.5, 0.5])
    save("SpyglassCart", spyglass_cart(), [0.5, 1])
    save("Lens", lens(), [0.5, 0.5])
    ranges = {"sun": 2, "moon": 3, "star": 1}
    for k, name in enumerate(SYMBOLS):
        flag = name if name in ranges else None
        save(f"View{k}", lens_view(flag, ranges.get(name, 0)), [0.5, 0.5])
    icon(ball(40)).save(OUT / "icon_CannonBall.png")
    icon(ball(40)).save(OUT / "icon_CannonBall2.png")
    icon(double_ball()).save(OUT / "icon_CannonBall3.png")
    icon(ramrod()).save(OUT / "icon_Ramrod.png")
    icon(tinder()).save(OUT / "icon_Tinder.png")
    make_sounds.write_sounds(ROOT / "data" / "audio", SOUNDS)


if __name__ == "__main__":
    main()
