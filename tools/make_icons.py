#!/usr/bin/env python3
"""Draws the game's application icon: a frosted freezer door with a bloody
hand print on it, on a dark tile.

The picture is a short list of shapes in a 512-unit square. The same list is
written once as a scalable SVG and rasterised at every size the desktop's
icon theme asks for (16 to 512 pixels), each shape's edge softened over one
pixel of that size, so small sizes stay sharp instead of being shrunk from a
large one. Output (assets/icons): first-day.svg and first-day-<N>.png.

Only the standard library is used; each run writes byte-identical files.
Run from anywhere:  python3 tools/make_icons.py
"""

import math
import os

from make_sprites import ROOT, clamp, write_png

ICONS = os.path.join(ROOT, "assets", "icons")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
UNITS = 512.0

DOOR_FROST = "#a9bccb"
BLOOD = "#8a1010"

# (kind, geometry, colour, opacity). Kinds: rect (x0, y0, x1, y1, corner
# radius), circle (cx, cy, r), capsule (x0, y0, x1, y1, r): a line segment with
# round ends. Drawn in order, each over the ones before it.
SHAPES = [
    ("rect", (16, 16, 496, 496, 88), "#0c1219", 1.0),        # dark tile
    ("rect", (104, 56, 408, 468, 26), "#5d7080", 1.0),       # door frame shadow
    ("rect", (116, 64, 396, 456, 20), DOOR_FROST, 1.0),      # the door
    ("rect", (142, 92, 370, 428, 12), "#93a8b8", 1.0),       # pressed panel
    ("rect", (116, 396, 396, 456, 20), "#e4f0f8", 0.85),     # frost along the sill
    ("capsule", (346, 196, 346, 316, 15), "#2b3640", 1.0),   # handle
    ("circle", (232, 300, 54), BLOOD, 1.0),                  # palm
    ("capsule", (190, 306, 156, 250, 17), BLOOD, 1.0),       # thumb
    ("capsule", (204, 262, 192, 170, 16), BLOOD, 1.0),       # fingers
    ("capsule", (232, 256, 232, 152, 17), BLOOD, 1.0),
    ("capsule", (260, 262, 272, 170, 16), BLOOD, 1.0),
    ("capsule", (280, 280, 306, 212, 13), BLOOD, 1.0),
    ("capsule", (214, 340, 214, 408, 9), BLOOD, 1.0),        # drips
    ("capsule", (252, 344, 252, 386, 7), BLOOD, 1.0),
]


def colour(hex_text):
    return tuple(int(hex_text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


# Signed distances in units: negative inside, positive outside.
def rect_distance(g, x, y):
    x0, y0, x1, y1, r = g
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    qx = abs(x - cx) - ((x1 - x0) / 2.0 - r)
    qy = abs(y - cy) - ((y1 - y0) / 2.0 - r)
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def circle_distance(g, x, y):
    cx, cy, r = g
    return math.hypot(x - cx, y - cy) - r


def capsule_distance(g, x, y):
    x0, y0, x1, y1, r = g
    dx, dy = x1 - x0, y1 - y0
    t = clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - r


DISTANCE = {"rect": rect_distance, "circle": circle_distance, "capsule": capsule_distance}


def bounds(kind, g):
    """The shape's box in units, so each pixel only meets the shapes over it."""
    if kind == "rect":
        return g[0], g[1], g[2], g[3]
    if kind == "circle":
        return g[0] - g[2], g[1] - g[2], g[0] + g[2], g[1] + g[2]
    r = g[4]
    return min(g[0], g[2]) - r, min(g[1], g[3]) - r, max(g[0], g[2]) + r, max(g[1], g[3]) + r


def raster(size):
    """RGBA bytes of the icon at size x size pixels (straight alpha)."""
    unit_per_px = UNITS / size
    pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
    for kind, g, hex_colour, opacity in SHAPES:
        rgb = colour(hex_colour)
        distance = DISTANCE[kind]
        bx0, by0, bx1, by1 = bounds(kind, g)
        px0 = max(0, int(bx0 / unit_per_px) - 1)
        py0 = max(0, int(by0 / unit_per_px) - 1)
        px1 = min(size, int(bx1 / unit_per_px) + 2)
        py1 = min(size, int(by1 / unit_per_px) + 2)
        for py in range(py0, py1):
            y = (py + 0.5) * unit_per_px
            for px in range(px0, px1):
                x = (px + 0.5) * unit_per_px
                cover = clamp(0.5 - distance(g, x, y) / unit_per_px) * opacity
                if cover <= 0.0:
                    continue
                dst = pixels[py * size + px]
                a = cover + dst[3] * (1.0 - cover)
                for i, c in enumerate(rgb):
                    dst[i] = (c * cover + dst[i] * dst[3] * (1.0 - cover)) / a
                dst[3] = a
    return [int(clamp(v) * 255.0 + 0.5) for p in pixels for v in p]


def num(v):
    return "%g" % v


def svg():
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">',
             "  <title>First Day</title>"]
    for kind, g, hex_colour, opacity in SHAPES:
        extra = "" if opacity == 1.0 else ' opacity="%s"' % num(opacity)
        if kind == "rect":
            x0, y0, x1, y1, r = g
            lines.append('  <rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>'
                         % (num(x0), num(y0), num(x1 - x0), num(y1 - y0), num(r), hex_colour, extra))
        elif kind == "circle":
            lines.append('  <circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (*map(num, g), hex_colour, extra))
        else:
            x0, y0, x1, y1, r = g
            lines.append('  <line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="round"%s/>'
                         % (num(x0), num(y0), num(x1), num(y1), hex_colour, num(2 * r), extra))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    os.makedirs(ICONS, exist_ok=True)
    with open(os.path.join(ICONS, "first-day.svg"), "w") as f:
        f.write(svg())
    print("icon     first-day.svg")
    for size in SIZES:
        write_png(os.path.join(ICONS, "first-day-%d.png" % size), size, size, 4, raster(size))
        print("icon     first-day-%d.png" % size)


if __name__ == "__main__":
    main()
