#!/usr/bin/env python3
"""Draws the game's user-interface sprites and its tileable surface textures.

Sprites (assets/sprites, RGBA) are built from signed-distance shapes whose
edges are softened over one pixel, so they come out anti-aliased without
supersampling. Textures (assets/textures, RGB, 256x256) are layers of
tileable value noise, Voronoi cracks and simple periodic patterns.

Only the standard library is used and every random choice comes from a
generator seeded per picture, so each run writes byte-identical files.
Run from anywhere:  python3 tools/make_sprites.py
"""

import math
import os
import random
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
TEXTURES = os.path.join(ROOT, "assets", "textures")


# --------------------------------------------------------------------------
# small maths

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def lerp(a, b, t):
    return a + (b - a) * t


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def rgb(r, g, b, a=1.0):
    """Colour from 0-255 channels, kept as 0-1 floats."""
    return (r / 255.0, g / 255.0, b / 255.0, a)


def mixc(c1, c2, t):
    return tuple(lerp(a, b, t) for a, b in zip(c1, c2))


def shade(c, k):
    """Scale a colour's brightness, keep its alpha."""
    return (clamp(c[0] * k), clamp(c[1] * k), clamp(c[2] * k)) + tuple(c[3:])


# --------------------------------------------------------------------------
# PNG output

def write_png(path, w, h, channels, data):
    """data: flat list of 0-255 ints, row by row, `channels` per pixel."""
    stride = w * channels
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw.extend(bytes(data[y * stride:(y + 1) * stride]))

    def chunk(tag, body):
        out = struct.pack(">I", len(body)) + tag + body
        return out + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    colour_type = 6 if channels == 4 else 2
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def to_byte(v):
    return int(clamp(v) * 255.0 + 0.5)


# --------------------------------------------------------------------------
# tileable noise fields (flat lists of floats, w*h, values about 0..1)

def noise_layer(w, h, cx, cy, rng):
    """Smooth value noise with cx by cy lattice cells; wraps at the edges."""
    lat = [[rng.random() for _ in range(cx)] for _ in range(cy)]
    xs = []
    for x in range(w):
        f = x * cx / w
        i = int(f)
        t = f - i
        xs.append((i % cx, (i + 1) % cx, t * t * (3 - 2 * t)))
    out = []
    for y in range(h):
        f = y * cy / h
        j = int(f)
        t = f - j
        t = t * t * (3 - 2 * t)
        r0, r1 = lat[j % cy], lat[(j + 1) % cy]
        row = [a + (b - a) * t for a, b in zip(r0, r1)]
        out.extend(row[i0] + (row[i1] - row[i0]) * tx for i0, i1, tx in xs)
    return out


def fbm(w, h, cells, octaves, rng, gain=0.5, stretch=(1, 1)):
    """Sum of noise octaves, normalised to 0..1. stretch scales cells per axis."""
    total = [0.0] * (w * h)
    amp, norm = 1.0, 0.0
    c = cells
    for _ in range(octaves):
        layer = noise_layer(w, h, max(1, int(c * stretch[0])), max(1, int(c * stretch[1])), rng)
        total = [t + v * amp for t, v in zip(total, layer)]
        norm += amp
        amp *= gain
        c *= 2
    lo, hi = min(total), max(total)
    span = (hi - lo) or 1.0
    return [(t - lo) / span for t in total]


def ridged(field):
    """Turns a 0..1 noise field into thin bright ridges along its mid level."""
    return [1.0 - abs(v * 2.0 - 1.0) for v in field]


def worley(w, h, cells, rng, warp=0.0):
    """Distances to the nearest and second nearest feature point, in cell units.
    One jittered point per cell; the grid wraps so the pattern tiles. warp bends
    the cell borders with tileable noise so cracks wander instead of running straight."""
    pts = [[(rng.random(), rng.random()) for _ in range(cells)] for _ in range(cells)]
    f1, f2 = [0.0] * (w * h), [0.0] * (w * h)
    wx = fbm(w, h, 4, 4, rng) if warp else None
    wy = fbm(w, h, 4, 4, rng) if warp else None
    for y in range(h):
        for x in range(w):
            i = y * w + x
            gx = x * cells / w
            gy = y * cells / h
            if warp:
                gx += (wx[i] - 0.5) * warp
                gy += (wy[i] - 0.5) * warp
            cxi = int(math.floor(gx))
            cy = int(math.floor(gy))
            d1 = d2 = 9.0
            for oy in (-1, 0, 1):
                row = pts[(cy + oy) % cells]
                for ox in (-1, 0, 1):
                    px, py = row[(cxi + ox) % cells]
                    dx = cxi + ox + px - gx
                    dy = cy + oy + py - gy
                    d = math.sqrt(dx * dx + dy * dy)
                    if d < d1:
                        d1, d2 = d, d1
                    elif d < d2:
                        d2 = d
            f1[i], f2[i] = d1, d2
    return f1, f2


# --------------------------------------------------------------------------
# shapes: (sdf, bbox). sdf(x, y) is negative inside, in pixels.

def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    # Scaled-circle approximation; good enough for soft one-pixel edges.
    k = min(rx, ry)
    return (lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k,
            (cx - rx, cy - ry, cx + rx, cy + ry))


def rbox(cx, cy, hw, hh, r=0.0):
    def sdf(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return (sdf, (cx - hw, cy - hh, cx + hw, cy + hh))


def _seg_dist(x, y, ax, ay, bx, by):
    px, py = x - ax, y - ay
    dx, dy = bx - ax, by - ay
    dd = dx * dx + dy * dy
    t = 0.0 if dd == 0 else clamp((px * dx + py * dy) / dd)
    return math.hypot(px - dx * t, py - dy * t)


def capsule(ax, ay, bx, by, r):
    return (lambda x, y: _seg_dist(x, y, ax, ay, bx, by) - r,
            (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polyline(pts, r):
    segs = list(zip(pts, pts[1:]))

    def sdf(x, y):
        return min(_seg_dist(x, y, a[0], a[1], b[0], b[1]) for a, b in segs) - r
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (sdf, (min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r))


def polygon(pts):
    n = len(pts)

    def sdf(x, y):
        d = min(_seg_dist(x, y, *pts[i], *pts[(i + 1) % n]) for i in range(n))
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return -d if inside else d
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (sdf, (min(xs), min(ys), max(xs), max(ys)))


def arc(cx, cy, rad, a0, a1, r):
    """Thick arc from angle a0 to a1 (degrees, screen y down), round ends."""
    a0, a1 = math.radians(a0), math.radians(a1)
    e0 = (cx + rad * math.cos(a0), cy + rad * math.sin(a0))
    e1 = (cx + rad * math.cos(a1), cy + rad * math.sin(a1))
    span = a1 - a0

    def sdf(x, y):
        ang = math.atan2(y - cy, x - cx)
        rel = (ang - a0) % (2 * math.pi)
        if rel <= span:
            return abs(math.hypot(x - cx, y - cy) - rad) - r
        return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1])) - r
    return (sdf, (cx - rad - r, cy - rad - r, cx + rad + r, cy + rad + r))


def blob(cx, cy, r, rng, roughness=0.25, lobes=7):
    """A splash: a circle whose radius wobbles with a few random harmonics."""
    waves = [(k, rng.uniform(0, 2 * math.pi), rng.uniform(0.3, 1.0) * roughness / k ** 0.6)
             for k in range(2, 2 + lobes)]
    reach = r * (1.0 + sum(w[2] for w in waves))

    def sdf(x, y):
        ang = math.atan2(y - cy, x - cx)
        rr = r * (1.0 + sum(a * math.sin(k * ang + ph) for k, ph, a in waves))
        return (math.hypot(x - cx, y - cy) - rr) * 0.8
    return (sdf, (cx - reach, cy - reach, cx + reach, cy + reach))


def union(*shapes):
    fns = [s[0] for s in shapes]
    box = (min(s[1][0] for s in shapes), min(s[1][1] for s in shapes),
           max(s[1][2] for s in shapes), max(s[1][3] for s in shapes))
    return (lambda x, y: min(f(x, y) for f in fns), box)


def subtract(a, b):
    fa, fb = a[0], b[0]
    return (lambda x, y: max(fa(x, y), -fb(x, y)), a[1])


def intersect(a, b):
    fa, fb = a[0], b[0]
    return (lambda x, y: max(fa(x, y), fb(x, y)), a[1])


def grow(s, g):
    f = s[0]
    b = s[1]
    return (lambda x, y: f(x, y) - g, (b[0] - g, b[1] - g, b[2] + g, b[3] + g))


def ring(s, half):
    f = s[0]
    b = s[1]
    return (lambda x, y: abs(f(x, y)) - half, (b[0] - half, b[1] - half, b[2] + half, b[3] + half))


def moved(s, dx, dy):
    f = s[0]
    b = s[1]
    return (lambda x, y: f(x - dx, y - dy), (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy))


def rotated(s, cx, cy, deg):
    """The shape turned by deg degrees (clockwise on screen) about (cx, cy)."""
    f = s[0]
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)

    def sdf(x, y):
        dx, dy = x - cx, y - cy
        return f(cx + dx * ca + dy * sa, cy - dx * sa + dy * ca)
    b = s[1]
    corners = [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])]
    rc = [(cx + (px - cx) * ca - (py - cy) * sa, cy + (px - cx) * sa + (py - cy) * ca)
          for px, py in corners]
    return (sdf, (min(p[0] for p in rc), min(p[1] for p in rc),
                  max(p[0] for p in rc), max(p[1] for p in rc)))


def rotate_point(px, py, cx, cy, deg):
    a = math.radians(deg)
    dx, dy = px - cx, py - cy
    return (cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a))


# --------------------------------------------------------------------------
# RGBA canvas with straight alpha

class Canvas:
    def __init__(self, w, h, colour=(0.0, 0.0, 0.0, 0.0)):
        self.w, self.h = w, h
        n = w * h
        self.r = [colour[0]] * n
        self.g = [colour[1]] * n
        self.b = [colour[2]] * n
        self.a = [colour[3]] * n

    def blend(self, i, r, g, b, a):
        if a <= 0.0:
            return
        da = self.a[i]
        k = da * (1.0 - a)
        oa = a + k
        self.r[i] = (r * a + self.r[i] * k) / oa
        self.g[i] = (g * a + self.g[i] * k) / oa
        self.b[i] = (b * a + self.b[i] * k) / oa
        self.a[i] = oa

    def fill(self, shape, colour, soft=1.0, alpha=1.0):
        """Paint a shape. colour is an (r, g, b, a) tuple or a function
        (x, y, d) -> colour, where d is the signed distance at that pixel."""
        sdf, box = shape
        pad = soft + 1.0
        x0 = max(0, int(math.floor(box[0] - pad)))
        y0 = max(0, int(math.floor(box[1] - pad)))
        x1 = min(self.w, int(math.ceil(box[2] + pad)))
        y1 = min(self.h, int(math.ceil(box[3] + pad)))
        dynamic = callable(colour)
        for y in range(y0, y1):
            py = y + 0.5
            for x in range(x0, x1):
                px = x + 0.5
                d = sdf(px, py)
                cov = 0.5 - d / soft
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                c = colour(px, py, d) if dynamic else colour
                self.blend(y * self.w + x, c[0], c[1], c[2], cov * alpha * c[3])

    def shadow(self, shape, dx=3.0, dy=4.0, blur=5.0, alpha=0.55):
        self.fill(moved(shape, dx, dy), (0.0, 0.0, 0.0, 1.0), soft=blur, alpha=alpha)

    def multiply_alpha(self, field, lo, hi):
        """Wear: alpha drops where a noise field is high (lo..hi ramp)."""
        self.a = [a * (1.0 - smoothstep(lo, hi, v)) for a, v in zip(self.a, field)]

    def save(self, name):
        data = []
        for r, g, b, a in zip(self.r, self.g, self.b, self.a):
            data.extend((to_byte(r), to_byte(g), to_byte(b), to_byte(a)))
        write_png(os.path.join(SPRITES, name + ".png"), self.w, self.h, 4, data)


def grime(size, rng, cells=4, octaves=4):
    """A noise field plus a lookup that gives its value at a pixel position."""
    field = fbm(size, size, cells, octaves, rng)

    def at(x, y):
        xi = min(size - 1, max(0, int(x)))
        yi = min(size - 1, max(0, int(y)))
        return field[yi * size + xi]
    return field, at


def worn(base, at, dark=0.55, light=1.08, hi=None, hi_dir=(-0.7, -0.7), centre=(64, 64), reach=60):
    """Colour function: base colour darkened by grime and lit from the top left."""
    def colour(x, y, d):
        g = at(x, y)
        k = lerp(dark, light, g)
        lit = ((x - centre[0]) * hi_dir[0] + (y - centre[1]) * hi_dir[1]) / reach
        k *= 1.0 + 0.18 * clamp(lit, -1.0, 1.0)
        c = shade(base, k)
        if hi is not None and d > -2.2:
            # a thin lighter rim catches the light along the edge
            c = mixc(c, hi, 0.35 * clamp((d + 2.2) / 2.2))
        return c
    return colour


# --------------------------------------------------------------------------
# palette

BONE = rgb(206, 198, 180)
INK = rgb(14, 12, 11)
STEEL = rgb(128, 128, 124)
STEEL_DARK = rgb(66, 67, 68)
RUST_RED = rgb(118, 36, 28)
BRASS = rgb(158, 128, 68)
AMBER = rgb(206, 162, 58)
BLOOD = rgb(112, 8, 10)
FUSE_COLOURS = {1: rgb(72, 140, 82), 2: rgb(164, 52, 44), 3: rgb(62, 100, 164)}


# --------------------------------------------------------------------------
# inventory slot pictures (128x128)

def slot_background(c, rng):
    field, at = grime(128, rng, cells=3)

    def colour(x, y, d):
        g = at(x, y)
        return rgb(20 + 10 * g, 19 + 9 * g, 18 + 8 * g, 0.5 + 0.12 * g)
    c.fill(rbox(64, 64, 58, 58, 14), colour)
    # a darker inner hollow makes the slot read as a recess
    c.fill(rbox(64, 66, 50, 50, 12), rgb(0, 0, 0, 0.22), soft=10)


def item_kosong():
    c = Canvas(128, 128)
    slot_background(c, random.Random(100))
    return c


def item_linggis():
    rng = random.Random(101)
    c = Canvas(128, 128)
    slot_background(c, rng)
    _, at = grime(128, rng, cells=6, octaves=4)
    shaft = capsule(64, 116, 64, 36, 6.0)
    hook = arc(77, 36, 13, 180, 395, 6.0)
    heel = polygon([(58, 110), (70, 110), (73, 124), (57, 119)])
    claw_notch = polygon([(86, 40), (96, 49), (91, 54)])
    bar = subtract(union(shaft, hook, heel), claw_notch)
    bar = rotated(bar, 64, 74, 40)
    c.shadow(bar)

    def paint(x, y, d):
        g = at(x, y)
        chipped = smoothstep(0.58, 0.66, g)  # bare steel where the paint is gone
        base = mixc(shade(RUST_RED, lerp(0.7, 1.1, g)), shade(STEEL, lerp(0.6, 0.95, g)), chipped)
        rim = clamp((d + 3.0) / 3.0)
        return mixc(base, rgb(40, 14, 12), 0.5 * rim)
    c.fill(bar, paint)
    # highlight along the shaft sells the round bar
    glint = rotated(capsule(61.5, 110, 61.5, 42, 1.4), 64, 74, 40)
    c.fill(glint, rgb(230, 200, 190, 0.35), soft=1.5)
    return c


def item_korek():
    rng = random.Random(102)
    c = Canvas(128, 128)
    slot_background(c, rng)
    _, at = grime(128, rng, cells=5)
    body = rbox(64, 78, 17, 30, 7)
    hood = rbox(64, 44, 16, 9, 2.5)
    wheel = circle(55, 33, 6.5)
    fork = rbox(72, 38, 6, 5, 1.5)
    whole = rotated(union(body, hood, wheel, fork), 64, 64, -12)
    c.shadow(whole)
    c.fill(rotated(body, 64, 64, -12), worn(rgb(150, 64, 42), at, hi=rgb(220, 150, 120)))
    # stripe of reflection down the plastic
    c.fill(rotated(rbox(55, 78, 2.5, 24, 2.5), 64, 64, -12), rgb(255, 210, 190, 0.22), soft=2)
    c.fill(rotated(hood, 64, 64, -12), worn(STEEL, at, dark=0.6, light=1.15, hi=rgb(230, 230, 225)))
    for row in range(2):
        for col in range(4):
            hole = rotated(circle(54 + col * 6.5, 42 + row * 5, 1.4), 64, 64, -12)
            c.fill(hole, rgb(18, 18, 18, 0.9))
    c.fill(rotated(fork, 64, 64, -12), worn(STEEL_DARK, at))

    def ribbed(x, y, d):
        stripe = 0.5 + 0.5 * math.sin((x + y) * 1.6)
        return shade(rgb(92, 90, 86), lerp(0.6, 1.2, stripe))
    c.fill(rotated(wheel, 64, 64, -12), ribbed)
    c.fill(rotated(circle(55, 33, 2.0), 64, 64, -12), rgb(30, 30, 30))
    return c


def item_skering(n):
    rng = random.Random(103 + n)
    c = Canvas(128, 128)
    slot_background(c, rng)
    _, at = grime(128, rng, cells=5)
    body_colour = FUSE_COLOURS[n]
    ang = -32
    body = rbox(64, 64, 30, 13, 4)
    caps = [rbox(64 + s * 33, 64, 7, 15.5, 3) for s in (-1, 1)]
    blades = [rbox(64 + s * 45, 64, 6, 6, 1) for s in (-1, 1)]
    whole = rotated(union(body, *caps, *blades), 64, 64, ang)
    c.shadow(whole)
    for bl in blades:
        c.fill(rotated(bl, 64, 64, ang), worn(rgb(170, 160, 130), at, hi=rgb(240, 230, 200)))
    c.fill(rotated(body, 64, 64, ang), worn(body_colour, at, dark=0.5, light=1.15,
                                            hi=shade(body_colour, 1.6), hi_dir=(0, -1)))
    # rating label band with a few printed marks
    c.fill(rotated(rbox(64, 64, 11, 13, 0.5), 64, 64, ang), worn(rgb(200, 192, 170), at, dark=0.7))
    for i, w in enumerate((8, 5, 7)):
        c.fill(rotated(rbox(64, 57 + i * 6, w, 1.1), 64, 64, ang), rgb(40, 36, 32, 0.8))
    for cap in caps:
        c.fill(rotated(cap, 64, 64, ang), worn(STEEL, at, dark=0.55, light=1.2,
                                               hi=rgb(235, 235, 230), hi_dir=(0, -1)))
    # the fuse's small sight glass glows in its own colour
    glow = rotated(circle(84, 64, 3.2), 64, 64, ang)
    c.fill(grow(glow, 5), shade(body_colour, 1.8)[:3] + (0.25,), soft=6)
    c.fill(glow, shade(body_colour, 1.9))
    return c


def item_kunci():
    rng = random.Random(107)
    c = Canvas(128, 128)
    slot_background(c, rng)
    _, at = grime(128, rng, cells=6)
    bow = subtract(circle(40, 64, 17), circle(40, 64, 8))
    shaft = rbox(76, 64, 30, 4.5, 2)
    collar = rbox(60, 64, 3, 7, 1.5)
    bit = polygon([(90, 66), (106, 66), (106, 82), (101, 82), (101, 76), (97, 76), (97, 84), (90, 84)])
    key = rotated(union(bow, shaft, collar, bit), 64, 64, -35)
    # wire ring through the bow
    wire = rotated(ring(circle(24, 58, 13), 1.6), 64, 64, -35)
    c.shadow(union(key, wire))
    c.fill(wire, worn(STEEL, at, dark=0.7, light=1.2))
    c.fill(key, worn(BRASS, at, dark=0.45, light=1.15, hi=rgb(240, 215, 150)))
    # green-grey patina in the hollows
    _, pat = grime(128, rng, cells=8, octaves=3)

    def patina(x, y, d):
        return rgb(70, 96, 78, 0.5 * smoothstep(0.55, 0.8, pat(x, y)))
    c.fill(key, patina)
    return c


def item_kadarvirma():
    rng = random.Random(108)
    c = Canvas(128, 128)
    slot_background(c, rng)
    _, at = grime(128, rng, cells=6)
    front = polygon([(26, 58), (88, 58), (88, 108), (26, 108)])
    side = polygon([(88, 58), (106, 44), (106, 94), (88, 108)])
    top = polygon([(26, 58), (44, 44), (106, 44), (88, 58)])
    c.shadow(union(front, side, top), blur=6)
    card = rgb(150, 112, 72)
    c.fill(front, worn(card, at, dark=0.7, light=1.1))
    c.fill(side, worn(shade(card, 0.72), at, dark=0.7, light=1.1))
    c.fill(top, worn(shade(card, 1.15), at, dark=0.75, light=1.1))
    tape = rgb(196, 178, 140, 0.75)
    c.fill(polygon([(54, 58), (70, 44), (78, 44), (62, 58)]), tape)
    c.fill(polygon([(54, 58), (62, 58), (62, 68), (54, 68)]), tape)
    # label: pale sticker, a red-brown cut of meat and lines of print
    c.fill(rbox(54, 86, 20, 13, 1.5), worn(rgb(214, 206, 186), at, dark=0.75, light=1.05))
    c.fill(ellipse(46, 84, 7, 5), rgb(120, 38, 34))
    c.fill(ellipse(44, 83, 2.2, 1.6), rgb(214, 180, 160))
    for i, w in enumerate((9, 7, 8)):
        c.fill(rbox(64 + w - 9, 79 + i * 5, w, 1.1), rgb(50, 40, 34, 0.85))
    c.fill(rbox(54, 96, 16, 1.0), rgb(50, 40, 34, 0.6))
    # frost from the freezer settles on the top edge
    for _ in range(70):
        x = rng.uniform(28, 104)
        y = rng.uniform(44, 62)
        c.fill(circle(x, y, rng.uniform(0.5, 1.4)), rgb(235, 242, 248, rng.uniform(0.3, 0.7)))
    return c


def border(colour, glow):
    c = Canvas(128, 128)
    _, at = grime(128, random.Random(110 if glow else 109), cells=5)
    frame = rbox(64, 64, 59, 59, 15)
    if glow:
        c.fill(ring(frame, 5), colour[:3] + (0.28,), soft=7)
    c.fill(ring(frame, 3.2), worn(colour, at, dark=0.65, light=1.12, hi=shade(colour, 1.5)))
    return c


# --------------------------------------------------------------------------
# full-screen overlays

def glitch(n):
    """Digital tearing: bars of colour, shifted noise strips, a few dead blocks.
    The picture is stretched to nearly twice the screen (about 9 screen pixels
    a texel), so bars stay one to three texels high and blocks small: thicker
    ones read as pale panels over the view, not as tearing."""
    rng = random.Random(200 + n)
    w = h = 256
    c = Canvas(w, h)
    palette = [rgb(0, 230, 220), rgb(230, 20, 120), rgb(235, 235, 235), rgb(10, 10, 10),
               rgb(40, 255, 90), rgb(120, 0, 0)]
    for _ in range(rng.randint(6, 11)):
        y0 = rng.randrange(h)
        bh = rng.choice((1, 1, 1, 2, 2, 3))
        x0 = rng.randrange(-64, w)
        bw = rng.randint(30, 256)
        col = palette[rng.randrange(len(palette))]
        alpha = rng.uniform(0.25, 0.75)
        noisy = rng.random() < 0.5
        for y in range(max(0, y0), min(h, y0 + bh)):
            for x in range(max(0, x0), min(w, x0 + bw)):
                a = alpha * (rng.random() if noisy else 1.0)
                c.blend(y * w + x, col[0], col[1], col[2], a)
    # thin scan lines of grey static across the whole width
    for _ in range(rng.randint(3, 7)):
        y = rng.randrange(h)
        for x in range(w):
            v = rng.random()
            c.blend(y * w + x, v, v, v, 0.35 * rng.random())
    # chunky dead pixel blocks
    for _ in range(rng.randint(2, 5)):
        bx, by = rng.randrange(0, w - 16), rng.randrange(0, h - 8)
        bw, bh = rng.randint(4, 16), rng.randint(1, 3)
        col = palette[rng.randrange(len(palette))]
        for y in range(by, min(h, by + bh)):
            for x in range(bx, min(w, bx + bw)):
                c.blend(y * w + x, col[0], col[1], col[2], 0.8)
    return c


def darah():
    """Blood thrown on the lens: heavy at the rim, clear in the middle."""
    rng = random.Random(300)
    s = 256
    c = Canvas(s, s)
    field = fbm(s, s, 4, 5, rng)
    gloss = fbm(s, s, 8, 3, rng)
    for y in range(s):
        for x in range(s):
            i = y * s + x
            dx, dy = (x - 127.5) / 128.0, (y - 127.5) / 128.0
            edge = max(abs(dx), abs(dy)) * 0.6 + math.hypot(dx, dy) * 0.45
            a = smoothstep(0.62, 0.95, edge + (field[i] - 0.5) * 0.5)
            if a > 0.0:
                k = lerp(0.55, 1.15, gloss[i])
                c.blend(i, 0.44 * k, 0.03 * k, 0.04 * k, a * 0.92)
    splats = [(40, 36, 20), (214, 52, 16), (60, 214, 24), (204, 204, 18), (128, 16, 11), (16, 130, 13)]
    for sx, sy, r in splats:
        tone = mixc(BLOOD, rgb(70, 0, 0), rng.random())
        c.fill(blob(sx, sy, r, rng, roughness=0.35), tone, soft=1.5)
        for _ in range(16):
            ang = rng.uniform(0, 2 * math.pi)
            dist = r * rng.uniform(1.0, 2.3)
            size = rng.uniform(0.8, 3.5) * (1.6 - dist / (2.3 * r))
            px, py = sx + math.cos(ang) * dist, sy + math.sin(ang) * dist
            # flung droplets leave a short streak pointing back at the splash
            tail = capsule(px, py, px - math.cos(ang) * size * 2.5, py - math.sin(ang) * size * 2.5, size * 0.5)
            c.fill(union(circle(px, py, size), tail), tone)
    for _ in range(11):
        x = rng.uniform(8, 248)
        length = rng.uniform(20, 95)
        width = rng.uniform(1.6, 4.2)
        tone = mixc(BLOOD, rgb(80, 0, 0), 0.4)
        c.fill(blob(x, 0, width * 3.0, rng, roughness=0.3), tone)
        c.fill(capsule(x, 0, x + rng.uniform(-2, 2), length, width), tone)
        c.fill(circle(x, length + width * 0.6, width * 1.45), tone)
    return c


# --------------------------------------------------------------------------
# title logo: a hand-built stroke font, worn and bleeding

LETTERS = {
    "F": [[(0, 1), (0, 0), (0.85, 0)], [(0, 0.48), (0.65, 0.48)]],
    "I": [[(0.5, 0), (0.5, 1)]],
    "R": [[(0, 1), (0, 0), (0.6, 0), (0.86, 0.12), (0.86, 0.38), (0.6, 0.5), (0, 0.5)], [(0.42, 0.5), (0.92, 1)]],
    "S": [[(0.9, 0.1), (0.7, 0), (0.3, 0), (0.08, 0.12), (0.08, 0.36), (0.3, 0.48), (0.7, 0.52),
           (0.92, 0.64), (0.92, 0.88), (0.7, 1), (0.3, 1), (0.06, 0.9)]],
    "T": [[(0, 0), (1, 0)], [(0.5, 0), (0.5, 1)]],
    "D": [[(0, 0), (0.55, 0), (0.88, 0.2), (0.94, 0.5), (0.88, 0.8), (0.55, 1), (0, 1), (0, 0)]],
    "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.22, 0.64), (0.78, 0.64)]],
    "Y": [[(0, 0), (0.5, 0.5), (1, 0)], [(0.5, 0.5), (0.5, 1)]],
}
LETTER_WIDTH = {"I": 0.35}


def logo():
    rng = random.Random(400)
    w, h = 512, 256
    c = Canvas(w, h)
    text = "FIRST DAY"
    lh, lw, gap, stroke = 100.0, 46.0, 12.0, 7.5
    widths = [lw * LETTER_WIDTH.get(ch, 1.0) if ch != " " else lw * 0.5 for ch in text]
    total = sum(widths) + gap * (len(text) - 1)
    x = (w - total) / 2.0
    top = 50.0
    strokes = []
    feet = []  # bottom ends of strokes, where blood gathers and runs
    for ch, cw in zip(text, widths):
        # each letter sits a little crooked, as if stamped by hand
        dy = rng.uniform(-4, 4)
        tilt = rng.uniform(-4, 4)
        cx, cy = x + cw / 2, top + lh / 2 + dy
        for line in LETTERS.get(ch, []):
            pts = []
            for px, py in line:
                if ch == "I":
                    px = 0.5
                p = (x + px * cw + rng.uniform(-1.5, 1.5), top + dy + py * lh + rng.uniform(-1.5, 1.5))
                pts.append(rotate_point(p[0], p[1], cx, cy, tilt))
                if py == 1:
                    feet.append(pts[-1])
            strokes.append(polyline(pts, stroke))
        x += cw + gap
    title = union(*strokes)
    _, at = grime(512, rng, cells=8, octaves=4)
    _, soak = grime(512, rng, cells=6, octaves=3)
    c.fill(grow(title, 6), rgb(0, 0, 0, 0.7), soft=7)
    bottom = top + lh

    def ink(x, y, d):
        k = lerp(0.6, 1.08, at(x, y * 2))
        col = shade(BONE, k if d < -1.5 else k * 0.8)
        # the lower part of the letters has soaked up blood
        wet = smoothstep(bottom - 45, bottom + 4, y + (soak(x, y * 2) - 0.5) * 40)
        return mixc(col, shade(BLOOD, lerp(0.8, 1.2, at(y, x))), 0.85 * wet)
    c.fill(title, ink)
    for _ in range(20):
        x0, y0 = rng.uniform(40, 470), rng.uniform(45, 150)
        ang = rng.uniform(-0.5, 0.5) + (math.pi / 2 if rng.random() < 0.3 else 0)
        ln = rng.uniform(10, 40)
        cut = capsule(x0, y0, x0 + math.cos(ang) * ln, y0 + math.sin(ang) * ln, rng.uniform(0.6, 1.3))
        c.fill(intersect(cut, title), rgb(30, 26, 24, 0.85))
    for fx, fy in feet:
        if rng.random() < 0.35:
            continue
        ln = rng.uniform(10, 70)
        wd = rng.uniform(1.8, 3.6)
        x0 = fx + rng.uniform(-4, 4)
        tone = shade(BLOOD, rng.uniform(0.75, 1.1))
        run = polygon([(x0 - wd * 1.8, fy), (x0 + wd * 1.8, fy), (x0 + wd * 0.6, fy + ln), (x0 - wd * 0.6, fy + ln)])
        c.fill(run, tone)
        c.fill(ellipse(x0, fy + ln + wd, wd * 1.3, wd * 1.7), tone)
    c.multiply_alpha(fbm(w, h, 16, 3, rng), 0.8, 0.95)
    return c


# --------------------------------------------------------------------------
# on-screen controls

def joystick_pad():
    rng = random.Random(500)
    c = Canvas(256, 256)
    _, at = grime(256, rng, cells=6)
    c.fill(circle(128, 128, 120), lambda x, y, d: rgb(16, 15, 14, 0.34 + 0.1 * at(x, y)))
    c.fill(ring(circle(128, 128, 116), 3), worn(rgb(170, 162, 148, 0.6), at, centre=(128, 128), reach=120))
    c.fill(ring(circle(128, 128, 64), 1.2), rgb(170, 162, 148, 0.22))
    for ang in (0, 90, 180, 270):
        tri = polygon([(128, 22), (140, 38), (116, 38)])
        c.fill(rotated(grow(tri, 1.5), 128, 128, ang), rgb(190, 182, 166, 0.5))
    return c


def joystick_knob():
    rng = random.Random(501)
    c = Canvas(128, 128)
    _, at = grime(128, rng, cells=5)
    knob = circle(64, 64, 54)
    c.shadow(knob, 0, 4, 7, 0.5)

    def dome(x, y, d):
        lit = clamp(1.0 - math.hypot(x - 50, y - 48) / 80.0)
        k = lerp(0.65, 1.1, at(x, y)) * lerp(0.55, 1.2, lit)
        return shade(rgb(150, 144, 134, 0.88), k)
    c.fill(knob, dome)
    for r in (38, 26, 14):
        c.fill(ring(circle(64, 64, r), 1.0), rgb(30, 28, 26, 0.35))
    c.fill(ring(knob, 1.5), rgb(30, 28, 26, 0.6))
    return c


def putih():
    return Canvas(32, 32, (1.0, 1.0, 1.0, 1.0))


def titik():
    c = Canvas(32, 32)
    c.fill(circle(16, 16, 7), rgb(0, 0, 0, 0.45), soft=3)
    c.fill(circle(16, 16, 4.2), rgb(236, 232, 222, 0.95))
    return c


def tombol():
    rng = random.Random(502)
    w, h = 256, 96
    c = Canvas(w, h)
    _, at = grime(256, rng, cells=6)
    panel = rbox(128, 48, 122, 42, 18)

    def face(x, y, d):
        g = at(x, y * 2)
        top = clamp(1.0 - (y - 6) / 84.0)
        k = lerp(0.75, 1.2, g) * lerp(0.85, 1.25, top)
        return shade(rgb(30, 28, 26, 0.8), k)
    c.fill(panel, face)
    c.fill(ring(grow(panel, -1.5), 1.3), lambda x, y, d: rgb(150, 140, 124, 0.35 + 0.25 * at(x, y * 2)))
    return c


def icon(draw, seed):
    """Icons share a look: bone-white ink with a dark outline, worn by grime."""
    rng = random.Random(seed)
    c = Canvas(128, 128)
    _, at = grime(128, rng, cells=6)
    shape = draw()
    c.fill(grow(shape, 4.5), rgb(0, 0, 0, 0.55), soft=3.5)
    c.fill(shape, worn(BONE, at, dark=0.7, light=1.05))
    return c


def hand_shape():
    palm = rbox(60, 80, 22, 22, 10)
    fingers = [capsule(44 + i * 10.7, 70, 44 + i * 10.7 + (i - 1.5) * 1.8, top, 5.2)
               for i, top in enumerate((38, 28, 30, 40))]
    thumb = capsule(40, 88, 22, 66, 6)
    return union(palm, thumb, *fingers)


def run_shape():
    return union(
        circle(72, 24, 10),
        capsule(68, 40, 56, 70, 7.5),
        polyline([(66, 44), (84, 54), (96, 44)], 5),
        polyline([(64, 44), (46, 52), (36, 66)], 5),
        polyline([(56, 70), (76, 84), (70, 106)], 6),
        polyline([(56, 70), (40, 90), (22, 88)], 6),
    )


def crouch_shape():
    return union(
        circle(70, 36, 10),
        capsule(62, 52, 48, 80, 8),
        polyline([(60, 56), (78, 70), (88, 62)], 5),
        polyline([(48, 80), (78, 86), (72, 110)], 6.5),
        polyline([(48, 82), (42, 108), (56, 110)], 6),
        capsule(22, 116, 106, 116, 2.5),
    )


def pause_shape():
    return union(rbox(46, 64, 11, 36, 4), rbox(82, 64, 11, 36, 4))


def next_shape():
    return grow(polygon([(42, 28), (96, 64), (42, 100)]), 5)


def home_shape():
    roof = grow(polygon([(64, 20), (106, 58), (22, 58)]), 3)
    house = rbox(64, 80, 30, 26, 3)
    door = rbox(64, 92, 8, 14, 2)
    return subtract(union(roof, house), door)


# --------------------------------------------------------------------------
# textures (256x256, RGB, tileable)

TS = 256


def save_texture(name, pixels):
    data = []
    for r, g, b in pixels:
        data.extend((to_byte(r), to_byte(g), to_byte(b)))
    write_png(os.path.join(TEXTURES, name + ".png"), TS, TS, 3, data)


def grain(rng, amount):
    return [(rng.random() - 0.5) * amount for _ in range(TS * TS)]


def crack_mask(f1, f2, width, breakup, keep):
    """Thin lines where two Voronoi cells meet, broken up by a noise field."""
    return [(1.0 - smoothstep(0.0, width, b - a)) * smoothstep(keep, keep + 0.1, n)
            for a, b, n in zip(f1, f2, breakup)]


def concrete_floor():
    rng = random.Random(600)
    base = fbm(TS, TS, 4, 6, rng)
    stain = fbm(TS, TS, 2, 4, rng)
    fine = grain(rng, 0.09)
    f1, f2 = worley(TS, TS, 4, rng, warp=0.9)
    cracks = crack_mask(f1, f2, 0.025, fbm(TS, TS, 4, 3, rng), 0.6)
    out = []
    for i in range(TS * TS):
        x, y = i % TS, i // TS
        k = 0.42 + 0.16 * base[i] + fine[i]
        if rng.random() < 0.015:
            k += rng.choice((-0.12, 0.1))
        dirt = smoothstep(0.55, 0.85, stain[i]) * 0.12
        joint = 1.0 - 0.35 * max(1.0 - min(x, TS - 1 - x) / 1.5, 1.0 - min(y, TS - 1 - y) / 1.5, 0.0)
        k = (k - dirt) * joint * (1.0 - 0.3 * cracks[i])
        out.append((k * 1.0, k * 0.98, k * 0.93))
    save_texture("lantai_beton", out)


def steel_panel_frost():
    rng = random.Random(601)
    brushed = fbm(TS, TS, 2, 5, rng, stretch=(1, 24))
    broad = fbm(TS, TS, 2, 4, rng)
    frost = fbm(TS, TS, 4, 5, rng)
    sparkle = grain(rng, 1.0)
    out = []
    for i in range(TS * TS):
        x, y = i % TS, i // TS
        k = 0.44 + 0.1 * brushed[i] + 0.08 * broad[i]
        sx = x % 128
        seam = 0.0
        if sx < 3 or sx > 124:
            seam = 0.55
        elif sx < 5:
            k += 0.08  # the bent panel edge catches the light
        col = [k * 0.96, k * 1.0, k * 1.04]
        col = [v * (1.0 - seam) for v in col]
        for rx in (7, 121):
            for ry in range(16, 256, 32):
                dx, dy = sx - rx, y - ry
                dd = dx * dx + dy * dy
                if dd < 12:
                    lit = 0.65 + 0.1 * (-dx - dy)
                    col = [lit * 0.9, lit * 0.92, lit * 0.95]
        f = smoothstep(0.45, 0.78, frost[i])
        ice = (0.82, 0.88, 0.93)
        col = [lerp(v, w, f * 0.85) for v, w in zip(col, ice)]
        if f > 0.4 and sparkle[i] > 0.485:
            col = [0.97, 0.99, 1.0]
        out.append(tuple(col))
    save_texture("dinding_baja_beku", out)


def freezer_tiles():
    rng = random.Random(602)
    tile_shade = [rng.uniform(-0.05, 0.05) for _ in range(16)]
    wear = fbm(TS, TS, 4, 5, rng)
    frost = fbm(TS, TS, 3, 5, rng)
    stain = fbm(TS, TS, 2, 4, rng)
    fine = grain(rng, 0.05)
    out = []
    for i in range(TS * TS):
        x, y = i % TS, i // TS
        tx, ty = x % 64, y % 64
        edge = min(tx, ty, 63 - tx, 63 - ty)
        grout = 1.0 - smoothstep(1.0, 3.0, edge)
        k = 0.6 + tile_shade[(y // 64) * 4 + x // 64] + 0.1 * wear[i] + fine[i]
        col = [k * 0.97, k * 0.98, k * 0.96]
        g = 0.26 + 0.06 * wear[i]
        col = [lerp(v, g, grout) for v in col]
        s = smoothstep(0.62, 0.85, stain[i]) * 0.35
        col = [col[0] * (1 - s * 0.4), col[1] * (1 - s * 0.7), col[2] * (1 - s * 0.7)]
        f = smoothstep(0.5, 0.8, frost[i] + grout * 0.25)
        col = [lerp(v, w, f * 0.8) for v, w in zip(col, (0.86, 0.91, 0.95))]
        out.append(tuple(col))
    save_texture("lantai_freezer", out)


def ice():
    rng = random.Random(603)
    depth = fbm(TS, TS, 3, 5, rng)
    cloud = fbm(TS, TS, 6, 4, rng)
    f1, f2 = worley(TS, TS, 3, rng, warp=1.2)
    cracks = crack_mask(f1, f2, 0.035, fbm(TS, TS, 3, 3, rng), 0.25)
    g1, g2 = worley(TS, TS, 7, rng, warp=2.0)
    fine_cracks = crack_mask(g1, g2, 0.03, fbm(TS, TS, 5, 3, rng), 0.5)
    out = []
    for i in range(TS * TS):
        d = depth[i]
        col = [lerp(0.42, 0.74, d), lerp(0.62, 0.86, d), lerp(0.76, 0.93, d)]
        m = smoothstep(0.55, 0.9, cloud[i]) * 0.5
        col = [lerp(v, 0.95, m) for v in col]
        c = max(cracks[i] * 0.75, fine_cracks[i] * 0.4)
        col = [lerp(v, 0.96, c) for v in col]
        if rng.random() < 0.003:
            col = [0.97, 0.99, 1.0]
        out.append(tuple(col))
    save_texture("es", out)


def raw_meat():
    rng = random.Random(604)
    base = fbm(TS, TS, 4, 5, rng)
    fibre = fbm(TS, TS, 2, 5, rng, stretch=(1, 10))
    fat = ridged(fbm(TS, TS, 5, 4, rng))
    wet = grain(rng, 1.0)
    frost = fbm(TS, TS, 6, 4, rng)
    out = []
    for i in range(TS * TS):
        b = base[i] * 0.6 + fibre[i] * 0.4
        col = [lerp(0.3, 0.66, b), lerp(0.04, 0.2, b), lerp(0.06, 0.2, b)]
        marbling = smoothstep(0.93, 0.985, fat[i]) * 0.85
        col = [lerp(v, w, marbling) for v, w in zip(col, (0.84, 0.66, 0.6))]
        if wet[i] > 0.485 and b > 0.5:
            col = [min(1.0, v + 0.25) for v in col]  # wet glints
        f = smoothstep(0.8, 0.95, frost[i]) * 0.3
        col = [lerp(v, w, f) for v, w in zip(col, (0.85, 0.88, 0.92))]
        out.append(tuple(col))
    save_texture("daging", out)


def cardboard():
    rng = random.Random(605)
    fibre = fbm(TS, TS, 8, 4, rng)
    broad = fbm(TS, TS, 2, 4, rng)
    stain = fbm(TS, TS, 3, 4, rng)
    fine = grain(rng, 0.05)
    out = []
    for i in range(TS * TS):
        x, y = i % TS, i // TS
        flute = 0.5 + 0.5 * math.sin(x * 2 * math.pi / 8.0)
        k = 0.82 + 0.1 * fibre[i] + 0.06 * broad[i] + 0.03 * flute + fine[i]
        col = [0.62 * k, 0.46 * k, 0.29 * k]
        s = smoothstep(0.66, 0.85, stain[i])
        col = [v * (1 - 0.18 * s) for v in col]
        ty = abs(y - 128)
        if ty < 22:
            t = 0.6 * (1.0 - smoothstep(19, 22, ty))  # packing tape across the face
            col = [lerp(v, w, t) for v, w in zip(col, (0.78, 0.7, 0.52))]
        out.append(tuple(col))
    save_texture("kardus", out)


def wood():
    rng = random.Random(606)
    warp = fbm(TS, TS, 1, 4, rng, stretch=(2, 1))
    fine = fbm(TS, TS, 1, 4, rng, stretch=(32, 4))
    dirt = fbm(TS, TS, 3, 4, rng)
    plank_tone = [rng.uniform(0.85, 1.1) for _ in range(4)]
    plank_phase = [rng.uniform(0, 6.28) for _ in range(4)]
    knots = [(rng.uniform(8, 56) + 64 * p, rng.uniform(0, 256), rng.uniform(4, 8)) for p in range(4)]
    out = []
    for i in range(TS * TS):
        x, y = i % TS, i // TS
        p = x // 64
        lx = x - p * 64
        u = lx + warp[i] * 22.0
        kx, ky, kr = knots[p]
        dy = min(abs(y - ky), TS - abs(y - ky))
        kd = math.hypot(x - kx, dy * 0.45)
        # the grain bends around the knot
        u += 12.0 * math.exp(-(kd / (kr * 2.5)) ** 2) * math.tanh((x - kx) / kr)
        rings = 0.5 + 0.5 * math.sin(u * 0.38 + plank_phase[p])
        rings = rings ** 3  # thin dark late-wood lines on lighter wood
        k = (0.84 - 0.2 * rings + 0.16 * fine[i]) * plank_tone[p]
        if kd < kr:
            k *= 0.55
        col = [0.47 * k, 0.33 * k, 0.21 * k]
        gap = 1.0 - smoothstep(0.0, 2.0, min(lx, 63 - lx))
        d = smoothstep(0.5, 0.85, dirt[i]) * 0.35
        col = [v * (1.0 - 0.7 * gap) * (1.0 - d) for v in col]
        out.append(tuple(col))
    save_texture("kayu", out)


def rusty_metal():
    rng = random.Random(607)
    steel = fbm(TS, TS, 4, 5, rng)
    rust = fbm(TS, TS, 3, 6, rng)
    streak = fbm(TS, TS, 1, 4, rng, stretch=(24, 4))
    tone = fbm(TS, TS, 8, 3, rng)
    pits = grain(rng, 1.0)
    out = []
    for i in range(TS * TS):
        k = 0.3 + 0.15 * steel[i]
        col = [k, k * 1.0, k * 0.98]
        r = smoothstep(0.42, 0.62, rust[i] * 0.75 + streak[i] * 0.25)
        t = tone[i]
        rc = (lerp(0.24, 0.48, t), lerp(0.12, 0.25, t), lerp(0.07, 0.12, t))
        col = [lerp(v, w, r) for v, w in zip(col, rc)]
        if pits[i] > 0.47:
            col = [v * 0.55 for v in col]
        out.append(tuple(col))
    save_texture("besi_karat", out)


def warehouse_wall():
    rng = random.Random(608)
    grime_f = fbm(TS, TS, 3, 5, rng)
    peel = fbm(TS, TS, 5, 4, rng)
    streak = fbm(TS, TS, 1, 3, rng, stretch=(16, 2))
    fine = grain(rng, 0.06)
    out = []
    for i in range(TS * TS):
        x, y = i % TS, i // TS
        row = y // 64
        bx = (x + (64 if row % 2 else 0)) % 128
        by = y % 64
        mortar = 1.0 - smoothstep(1.0, 3.0, min(bx, 127 - bx, by, 63 - by))
        paint = (0.6, 0.62, 0.55)
        k = 0.9 + 0.1 * grime_f[i] + fine[i]
        col = [v * k for v in paint]
        bare = smoothstep(0.7, 0.74, peel[i])
        col = [lerp(v, 0.42 + fine[i], bare) for v in col]
        water = smoothstep(0.55, 0.8, streak[i]) * 0.25
        col = [col[0] * (1 - water), col[1] * (1 - water * 1.1), col[2] * (1 - water * 1.4)]
        col = [lerp(v, 0.3, mortar * 0.7) for v in col]
        out.append(tuple(col))
    save_texture("dinding_gudang", out)


def pale_skin():
    rng = random.Random(610)
    tone = fbm(TS, TS, 3, 5, rng)
    vein = ridged(fbm(TS, TS, 3, 5, rng))
    bruise = fbm(TS, TS, 2, 4, rng)
    pores = grain(rng, 0.05)
    out = []
    for i in range(TS * TS):
        t = tone[i]
        col = [lerp(0.62, 0.76, t), lerp(0.58, 0.68, t), lerp(0.56, 0.64, t)]
        v = smoothstep(0.97, 0.995, vein[i]) * 0.1
        col = [col[0] * (1 - v), col[1] * (1 - v * 0.8), col[2] * (1 - v * 0.4)]
        b = smoothstep(0.65, 0.85, bruise[i]) * 0.4
        col = [lerp(c, w, b) for c, w in zip(col, (0.42, 0.34, 0.44))]
        col = [c + pores[i] for c in col]
        out.append(tuple(col))
    save_texture("kulit_pucat", out)


# --------------------------------------------------------------------------

def main():
    os.makedirs(SPRITES, exist_ok=True)
    os.makedirs(TEXTURES, exist_ok=True)
    sprites = {
        "item_kosong": item_kosong,
        "item_linggis": item_linggis,
        "item_korek": item_korek,
        "item_skering_1": lambda: item_skering(1),
        "item_skering_2": lambda: item_skering(2),
        "item_skering_3": lambda: item_skering(3),
        "item_kunci": item_kunci,
        "item_kadarvirma": item_kadarvirma,
        "border_item_hitam": lambda: border(rgb(10, 10, 10, 0.92), False),
        "border_item_kuning": lambda: border(AMBER, True),
        "darah": darah,
        "logo": logo,
        "joystick_pad": joystick_pad,
        "joystick_knob": joystick_knob,
        "putih": putih,
        "titik": titik,
        "tombol": tombol,
        "ikon_interact": lambda: icon(hand_shape, 700),
        "ikon_lari": lambda: icon(run_shape, 701),
        "ikon_jongkok": lambda: icon(crouch_shape, 702),
        "ikon_pause": lambda: icon(pause_shape, 703),
        "ikon_next": lambda: icon(next_shape, 704),
        "ikon_home": lambda: icon(home_shape, 705),
    }
    for n in range(6):
        sprites["glitch_%d" % n] = (lambda k: (lambda: glitch(k)))(n)
    for name, make in sprites.items():
        make().save(name)
        print("sprite  ", name)
    for make in (concrete_floor, steel_panel_frost, freezer_tiles, ice, raw_meat, cardboard,
                 wood, rusty_metal, warehouse_wall, pale_skin):
        make()
        print("texture ", make.__name__)


if __name__ == "__main__":
    main()
