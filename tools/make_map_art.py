#!/usr/bin/env python3
"""Draws the map's five region pictures around the locations of the map template.

The locations' places are read from data/templates/Prefabs/MapScreen.json, so moving a marker
there and running this again redraws the regions to fit. Each region is a picture the size of the
parchment (drawn at the parchment's centre): a tinted patch around its locations and their
captions, with the road that leads into and through it.

Run with /usr/bin/python3 (Pillow) from the repository root.
"""
import json
import os

from PIL import Image, ImageDraw, ImageFilter

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TEMPLATE = os.path.join(ROOT, "data", "templates", "Prefabs", "MapScreen.json")
OUT = os.path.join(ROOT, "data", "sprites", "ui")

PPU = 64
WIDTH, HEIGHT = 1024, 600  # the parchment's picture
# Fill and outline of each region, west to east.
COLOURS = [
    ((96, 160, 88), (46, 110, 38)),
    ((70, 130, 170), (20, 80, 120)),
    ((170, 120, 70), (120, 70, 20)),
    ((140, 90, 150), (90, 40, 100)),
    ((180, 70, 60), (130, 20, 10)),
]
FILL_ALPHA = 120
ROAD = (92, 60, 28, 255)
# Around a marker: its caption reads to its right.
LEFT, RIGHT, PAD_Y = 0.5, 2.26, 0.47
# The road turns between columns this far past the end marker.
TURN = 0.47


def region_of(scene):
    # The same bounds as the map's unlocking of regions.
    for region, below in enumerate((6, 14, 22, 30)):
        if scene < below:
            return region
    return 4


def to_px(x, y):
    return ((x + WIDTH / PPU / 2) * PPU, (HEIGHT / PPU / 2 - y) * PPU)


def locations():
    with open(TEMPLATE, encoding="utf-8") as f:
        template = json.load(f)
    found = []
    for child in template["object"]["children"]:
        for component in child.get("components", []):
            if component.get("type") == "MapLocation":
                x, y = child["position"][:2]
                found.append((component["Id"], x, y))
    return sorted(found)


def box(draw, x0, y0, x1, y1, fill):
    a, b = to_px(x0, y1), to_px(x1, y0)
    draw.rounded_rectangle([a, b], radius=0.35 * PPU, fill=fill)


def road_points(previous, current):
    """The road from one marker to the next: straight down a column, round the end between."""
    (_, xa, ya), (_, xb, yb) = previous, current
    if abs(xa - xb) < 1e-3:
        return [(xa, ya), (xb, yb)]
    # Leaving a column at its top goes over it, at its bottom under it.
    turn = max(ya, yb) + TURN if ya > 0 else min(ya, yb) - TURN
    return [(xa, ya), (xa, turn), (xb, turn), (xb, yb)]


def dotted(draw, points):
    step = 0.16
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        length = max(abs(xb - xa), abs(yb - ya))
        n = max(1, int(length / step))
        for i in range(n + 1):
            t = i / n
            if i % 2:
                continue
            cx, cy = to_px(xa + (xb - xa) * t, ya + (yb - ya) * t)
            draw.ellipse([cx - 3, cy - 3, cx + 3, cy + 3], fill=ROAD)


def draw_region(region, places, previous):
    fill, edge = COLOURS[region]
    mask = Image.new("L", (WIDTH, HEIGHT), 0)
    draw = ImageDraw.Draw(mask)
    columns = {}
    for scene, x, y in places:
        columns.setdefault(round(x, 2), []).append(y)
    for x, ys in columns.items():
        box(draw, x - LEFT, min(ys) - PAD_Y, x + RIGHT, max(ys) + PAD_Y, 255)
    # Neighbouring columns of one region join where both reach, so the patch has no slit.
    xs = sorted(columns)
    for a, b in zip(xs, xs[1:]):
        low = max(min(columns[a]), min(columns[b]))
        high = min(max(columns[a]), max(columns[b]))
        if low <= high:
            box(draw, a - LEFT, low - PAD_Y, b + RIGHT, high + PAD_Y, 255)
    outline = mask.filter(ImageFilter.MaxFilter(7))
    picture = Image.new("RGBA", (WIDTH, HEIGHT), (0, 0, 0, 0))
    picture.paste(edge + (255,), (0, 0, WIDTH, HEIGHT), outline)
    # The fill lets the parchment through so the captions on it stay easy to read.
    picture.paste(fill + (FILL_ALPHA,), (0, 0, WIDTH, HEIGHT), mask)
    road = ImageDraw.Draw(picture)
    route = ([previous] if previous else []) + places
    for a, b in zip(route, route[1:]):
        dotted(road, road_points(a, b))
    return picture


def main():
    places = locations()
    previous = None
    for region in range(5):
        mine = [p for p in places if region_of(p[0]) == region]
        picture = draw_region(region, mine, previous)
        name = os.path.join(OUT, "MapRegion%d" % region)
        picture.save(name + ".png")
        with open(name + ".json", "w", encoding="utf-8") as f:
            f.write('{"pixelsPerUnit": %d}' % PPU)
        if mine:
            previous = mine[-1]


if __name__ == "__main__":
    main()
