#!/usr/bin/env python3
"""Writes the placeholder sprites of the tower and river scenes (data/sprites/tower/,
data/sprites/river/), the crate room's slot outline (data/sprites/props/) and the swipe
tutorial's finger (data/sprites/ui/) as PNG files with their sidecars, with the standard library
only.

    tools/make_puzzle_sprites.py            # write them
    tools/make_puzzle_sprites.py --check    # fail when a file on disk differs

Each picture is a flat shape in a colour that tells what it is at a glance; real art replaces a
placeholder by dropping a PNG of the same name into the folder.
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_placeholder_sprites import ROOT, framed, png_bytes, solid  # noqa: E402

PPU = 32


def box(w, h, fill, edge=(30, 30, 30, 255), pivot=(0.5, 0.5)):
    return (w, h, framed(w, h, fill, edge), {"pixelsPerUnit": PPU, "pivot": list(pivot)})


def outline(w, h, edge):
    return (w, h, framed(w, h, (0, 0, 0, 0), edge, border=3),
            {"pixelsPerUnit": PPU, "pivot": [0.5, 0.5]})


def cross(size, fill, edge, thickness=3, border=2):
    """A box with an X: the control that leaves a close-up."""
    def pixel(x, y):
        if x < border or y < border or x >= size - border or y >= size - border:
            return edge
        if abs(x - y) < thickness or abs(x + y - (size - 1)) < thickness:
            return edge
        return fill
    return (size, size, pixel, {"pixelsPerUnit": PPU, "pivot": [0.5, 0.5]})


# The raft's pieces differ in shape and colour, so the one wanted can be named and told apart from
# the others as they drift by; each slot is its piece's shape in outline.
def _plank(x, y, w, h):
    return True


def _round(x, y, w, h):
    return ((x + 0.5 - w / 2) / (w / 2)) ** 2 + ((y + 0.5 - h / 2) / (h / 2)) ** 2 <= 1


def _wedge(x, y, w, h):
    # Narrow on top, wide at the water.
    slope = (h - 1 - y) / max(1, h - 1) * (w * 0.3)
    return slope <= x + 0.5 <= w - slope


def _arrow(x, y, w, h):
    # Points downstream, to the right.
    tip = w * 0.65
    if x + 0.5 <= tip:
        return h * 0.25 <= y + 0.5 <= h * 0.75
    return abs(y + 0.5 - h / 2) <= (w - x - 0.5) / (w - tip) * (h / 2)


PIECE_SHAPES = {
    "1": (_plank, (220, 70, 60)),
    "2": (_round, (240, 200, 50)),
    "3": (_wedge, (165, 85, 205)),
    "4": (_arrow, (70, 130, 235)),
}


def shaped(w, h, inside, colour, filled):
    edge = (30, 30, 30, 255) if filled else colour + (255,)
    fill = colour + (255,) if filled else colour + (90,)

    def pixel(x, y):
        if not inside(x, y, w, h):
            return (0, 0, 0, 0)
        near = [(x + dx, y + dy) for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2))]
        on_edge = any(not (0 <= nx < w and 0 <= ny < h) or not inside(nx, ny, w, h)
                      for nx, ny in near)
        return edge if on_edge else fill
    return (w, h, pixel, {"pixelsPerUnit": PPU, "pivot": [0.5, 0.5]})


def dashed_outline(w, h, colour, border=3, dash=8):
    """A dashed frame: where a carried crate may be set down."""
    def pixel(x, y):
        on_frame = x < border or y < border or x >= w - border or y >= h - border
        if not on_frame:
            return (255, 255, 255, 40)
        along = x if (y < border or y >= h - border) else y
        return colour if (along // dash) % 2 == 0 else (30, 30, 30, 255)
    return (w, h, pixel, {"pixelsPerUnit": PPU, "pivot": [0.5, 0]})


TOWER = {
    # Pieces stand on their bottom edge, so a stack's height adds up from the stick's foot.
    "Piece1": box(32, 12, (230, 80, 70, 255), pivot=(0.5, 0)),
    "Piece2": box(48, 12, (240, 170, 60, 255), pivot=(0.5, 0)),
    "Piece3": box(64, 12, (90, 190, 90, 255), pivot=(0.5, 0)),
    "Piece4": box(80, 12, (80, 120, 220, 255), pivot=(0.5, 0)),
    "Stick": box(6, 72, (120, 80, 40, 255), pivot=(0.5, 0)),
    "Board": box(320, 160, (200, 190, 160, 255)),
    "Tower": box(64, 160, (140, 140, 150, 255), pivot=(0.5, 0)),
    "Gate": box(40, 80, (90, 60, 30, 255), pivot=(0.5, 0)),
    "Close": cross(32, (250, 250, 250, 255), (40, 40, 40, 255)),
}

RIVER = {
    "Water": (64, 16, solid((60, 110, 190, 255)), {"pixelsPerUnit": 8, "pivot": [0.5, 0.5]}),
    "Chest": box(32, 24, (150, 100, 40, 255)),
    **{"Piece" + n: shaped(32, 18, inside, colour, True)
       for n, (inside, colour) in PIECE_SHAPES.items()},
    **{"Slot" + n: shaped(32, 18, inside, colour, False)
       for n, (inside, colour) in PIECE_SHAPES.items()},
    "Log": box(48, 10, (110, 80, 50, 255)),
    "Bottle": box(10, 20, (90, 200, 120, 255)),
    "Slot": outline(40, 12, (255, 255, 255, 255)),
    "Ripple": box(40, 6, (150, 190, 240, 255)),
    "Raft": box(120, 16, (160, 110, 60, 255)),
    "Fish": box(96, 40, (70, 90, 80, 255)),
    "Net": box(48, 32, (200, 200, 180, 255)),
    "Barrel": box(24, 32, (120, 70, 30, 255)),
    "Rope": box(40, 4, (220, 200, 140, 255)),
    "Knife": box(20, 6, (200, 200, 210, 255)),
    "Oar": box(40, 8, (170, 130, 70, 255)),
    "Halberd": box(56, 8, (150, 150, 170, 255)),
    "Hammer": box(24, 14, (110, 110, 120, 255)),
    "Bank": box(128, 32, (90, 150, 70, 255), pivot=(0.5, 1)),
    # The stretch of river the halberd reaches, shown while it is selected.
    "Reach": (128, 6, framed(128, 6, (255, 240, 150, 80), (255, 230, 90, 230), border=1),
              {"pixelsPerUnit": 16, "pivot": [0.5, 0.5]}),
}

def finger(w, h):
    """A pointing hand seen from the side: the swipe tutorial's finger."""
    skin, edge = (240, 205, 170, 255), (90, 60, 40, 255)

    def inside(x, y):
        # The index finger rises from the fist; the fist fills the lower half.
        if y >= h * 0.45:
            return w * 0.15 <= x <= w * 0.85
        return w * 0.38 <= x <= w * 0.62

    def pixel(x, y):
        if not inside(x, y):
            return (0, 0, 0, 0)
        near = [(x + dx, y + dy) for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2))]
        if any(not (0 <= nx < w and 0 <= ny < h) or not inside(nx, ny) for nx, ny in near):
            return edge
        return skin
    return (w, h, pixel, {"pixelsPerUnit": PPU, "pivot": [0.5, 1]})


def ring(size, colour, width=4):
    r = size / 2

    def pixel(x, y):
        d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
        return colour if r - width <= d <= r else (0, 0, 0, 0)
    return (size, size, pixel, {"pixelsPerUnit": PPU, "pivot": [0.5, 0.5]})


def rimmed_disc(size, fill, rim, width=5):
    r = size / 2

    def pixel(x, y):
        d = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
        if d > r:
            return (0, 0, 0, 0)
        return rim if d >= r - width else fill
    return (size, size, pixel, {"pixelsPerUnit": PPU, "pivot": [0.5, 0.5]})


UI = {
    "Finger": finger(48, 96),
    # Behind the hint's countdown: reads on light and dark scenes alike.
    "CountdownDisc": rimmed_disc(64, (30, 26, 20, 200), (244, 230, 192, 255)),
    "TouchPoint": ring(40, (255, 255, 255, 230)),
}

PROPS = {
    "SlotOutline": dashed_outline(64, 64, (255, 225, 60, 255)),
}


def outputs():
    for folder, table in (("tower", TOWER), ("river", RIVER), ("props", PROPS), ("ui", UI)):
        base = ROOT / "data" / "sprites" / folder
        for name, (w, h, pixel, sidecar) in table.items():
            yield base / (name + ".png"), png_bytes(w, h, pixel)
            yield base / (name + ".json"), (json.dumps(sidecar) + "\n").encode()


def main():
    check = "--check" in sys.argv[1:]
    differs = False
    for path, data in outputs():
        if check:
            if not path.exists() or path.read_bytes() != data:
                print(f"{path.relative_to(ROOT)}: differs from what the tool writes",
                      file=sys.stderr)
                differs = True
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())
