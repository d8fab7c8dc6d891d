"""What every art generator shares: the palette's fixed inks, the outline rule, a blank canvas, the
sky gradient behind a backdrop, and a sprite saved with its JSON.

Every outlined shape uses OUTLINE at outline_width(): props and items then read as one family and
stand apart from the flat backdrops behind them.
"""
import json

from PIL import Image, ImageDraw

CLEAR = (0, 0, 0, 0)
OUTLINE = (20, 20, 20, 255)
SKIN = (236, 200, 160, 255)
WHITE = (245, 240, 230, 255)
BLACK = (30, 28, 30, 255)


def outline_width(size):
    """The outline of a shape `size` pixels across: 2 pixels, 1 for the smallest, 3 for the largest."""
    return 1 if size < 16 else 3 if size > 96 else 2


def canvas(w, h, fill=CLEAR):
    image = Image.new("RGBA", (w, h), fill)
    return image, ImageDraw.Draw(image)


def blend(top, low, t):
    """The colour a share `t` of the way from `top` to `low`, opaque."""
    return tuple(int(top[i] * (1 - t) + low[i] * t) for i in range(3)) + (255,)


def sky(draw, w, h, top, low, rows=None):
    """Fills the picture with a vertical gradient from `top` to `low`, reaching `low` at `rows`
    (the horizon; the bottom when unset) and staying there below it."""
    rows = rows or h
    for y in range(h):
        draw.line([(0, y), (w - 1, y)], fill=blend(top, low, min(1.0, y / rows)))


def write_sidecar(out, name, ppu, pivot):
    """The sprite JSON beside `name`.png: its scale and its pivot (x right, y up, 0..1)."""
    out.mkdir(parents=True, exist_ok=True)
    (out / f"{name}.json").write_text(json.dumps({"pixelsPerUnit": ppu, "pivot": list(pivot)}) + "\n")


def save_sprite(out, ppu, name, image, pivot):
    out.mkdir(parents=True, exist_ok=True)
    image.save(out / f"{name}.png")
    write_sidecar(out, name, ppu, pivot)


class SpriteWriter:
    """Saves a folder's sprites at one scale: writer(name, image, pivot)."""

    def __init__(self, out, ppu):
        self.out, self.ppu = out, ppu

    def __call__(self, name, image, pivot=(0.5, 0.5)):
        save_sprite(self.out, self.ppu, name, image, pivot)
