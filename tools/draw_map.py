#!/usr/bin/env python3
"""Draws the level seen from above into a PNG (python3 standard library only).

    python3 tools/draw_map.py [SCENE] [OUT.png]
    # defaults: assets/scenes/Scene_fps_fix.json -> docs/level_map.png

Walls and solid props are filled, trigger volumes outlined and named, the
monster's markers (M0..M7) and the checkpoints (C0..C4) drawn with their
facing, and the story's objects and characters dotted and named. The file is
read by the engine's own loader (first-day --expand-scene): includes, templates
and overrides expanded.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from scene_reader import read_scene, walk  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
PX = 10            # pixels per metre
X0, X1, Z0, Z1 = -37.0, 37.0, -25.0, 99.0
LEGEND = 260

# 5 x 7 glyphs, one row per number, bit 4 is the leftmost column.
FONT = {
    "A": [14, 17, 17, 31, 17, 17, 17], "B": [30, 17, 17, 30, 17, 17, 30], "C": [14, 17, 16, 16, 16, 17, 14],
    "D": [30, 17, 17, 17, 17, 17, 30], "E": [31, 16, 16, 30, 16, 16, 31], "F": [31, 16, 16, 30, 16, 16, 16],
    "G": [14, 17, 16, 23, 17, 17, 15], "H": [17, 17, 17, 31, 17, 17, 17], "I": [14, 4, 4, 4, 4, 4, 14],
    "J": [7, 2, 2, 2, 2, 18, 12], "K": [17, 18, 20, 24, 20, 18, 17], "L": [16, 16, 16, 16, 16, 16, 31],
    "M": [17, 27, 21, 21, 17, 17, 17], "N": [17, 17, 25, 21, 19, 17, 17], "O": [14, 17, 17, 17, 17, 17, 14],
    "P": [30, 17, 17, 30, 16, 16, 16], "Q": [14, 17, 17, 17, 21, 18, 13], "R": [30, 17, 17, 30, 20, 18, 17],
    "S": [15, 16, 16, 14, 1, 1, 30], "T": [31, 4, 4, 4, 4, 4, 4], "U": [17, 17, 17, 17, 17, 17, 14],
    "V": [17, 17, 17, 17, 17, 10, 4], "W": [17, 17, 17, 21, 21, 21, 10], "X": [17, 17, 10, 4, 10, 17, 17],
    "Y": [17, 17, 10, 4, 4, 4, 4], "Z": [31, 1, 2, 4, 8, 16, 31], "0": [14, 17, 19, 21, 25, 17, 14],
    "1": [4, 12, 4, 4, 4, 4, 14], "2": [14, 17, 1, 2, 4, 8, 31], "3": [31, 2, 4, 2, 1, 17, 14],
    "4": [2, 6, 10, 18, 31, 2, 2], "5": [31, 16, 30, 1, 1, 17, 14], "6": [6, 8, 16, 30, 17, 17, 14],
    "7": [31, 1, 2, 4, 8, 8, 8], "8": [14, 17, 17, 14, 17, 17, 14], "9": [14, 17, 17, 15, 1, 2, 12],
    "_": [0, 0, 0, 0, 0, 0, 31], "-": [0, 0, 0, 31, 0, 0, 0], ".": [0, 0, 0, 0, 0, 12, 12],
    "/": [1, 1, 2, 4, 8, 16, 16], " ": [0] * 7, ":": [0, 12, 12, 0, 12, 12, 0], "(": [2, 4, 8, 8, 8, 4, 2],
    ")": [8, 4, 2, 2, 2, 4, 8],
}

COLORS = {
    "bg": (14, 15, 18), "floor": (46, 50, 56), "wall": (170, 178, 190), "prop": (120, 92, 60), "volume": (70, 200, 90),
    "fog": (90, 200, 230), "bait": (240, 150, 40), "hidden": (110, 110, 110), "monster": (230, 60, 60),
    "checkpoint": (80, 140, 255), "item": (250, 220, 60), "actor": (255, 255, 255), "text": (225, 225, 225),
}


class Canvas:
    def __init__(self, w, h, color):
        self.w, self.h = w, h
        self.px = bytearray(bytes(color) * (w * h))

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def fill_poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
                if (y1 <= y + 0.5 < y2) or (y2 <= y + 0.5 < y1):
                    xs.append(x1 + (y + 0.5 - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b)) + 1):
                    self.put(x, y, c)

    def line(self, a, b, c, dotted=False):
        n = int(max(abs(b[0] - a[0]), abs(b[1] - a[1]))) + 1
        for i in range(n + 1):
            if dotted and (i // 3) % 2:
                continue
            t = i / n
            self.put(int(round(a[0] + (b[0] - a[0]) * t)), int(round(a[1] + (b[1] - a[1]) * t)), c)

    def poly(self, pts, c, dotted=False):
        for a, b in zip(pts, pts[1:] + pts[:1]):
            self.line(a, b, c, dotted)

    def disc(self, cx, cy, r, c):
        for y in range(-r, r + 1):
            for x in range(-r, r + 1):
                if x * x + y * y <= r * r:
                    self.put(cx + x, cy + y, c)

    def text(self, x, y, s, c):
        for ch in s.upper():
            for row, bits in enumerate(FONT.get(ch, FONT[" "])):
                for col in range(5):
                    if bits & (16 >> col):
                        self.put(x + col, y + row, c)
            x += 6

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def to_px(x, z):
    return ((x - X0) * PX, (Z1 - z) * PX)


def footprint(p, size, center=(0, 0, 0)):
    """The four floor-plan corners of a box on `p`, in pixels."""
    hx, hz = size[0] / 2, size[2] / 2
    corners = [(-hx, -hz), (hx, -hz), (hx, hz), (-hx, hz)]
    out = []
    for cx, cz in corners:
        w = p.to_world([center[0] + cx, center[1], center[2] + cz])
        out.append(to_px(w[0], w[2]))
    return out


def short(name):
    for prefix in ("Cube_", "cube2x_", "cube_"):
        if name.startswith(prefix):
            name = name[len(prefix):]
    return name


def draw(scene_path, out_path):
    placed = walk(read_scene(scene_path))
    w = int((X1 - X0) * PX) + LEGEND
    h = int((Z1 - Z0) * PX)
    cv = Canvas(w, h, COLORS["bg"])
    labels = []
    for p in placed:      # floors first
        r = p.components("MeshRenderer")
        if r and p.scale[1] <= 1.01 and p.position[1] < 1 and (p.name.startswith("lantai") or p.name == "map"):
            cv.fill_poly(footprint(p, [1, 1, 1]), COLORS["floor"])
    for p in placed:      # walls and solid props
        if p.name.startswith("atap") or not p.active:
            continue
        for c in p.components("BoxCollider"):
            if c.get("is_trigger"):
                continue
            size = c.get("size", [1, 1, 1])
            top = p.position[1] + p.scale[1] * size[1] / 2
            colour = COLORS["wall"] if p.scale[1] * size[1] >= 2.5 and p.obj.get("components", [{}])[0].get("type") == "MeshRenderer" else COLORS["prop"]
            if top < 1.05:
                continue
            cv.fill_poly(footprint(p, size, c.get("center", [0, 0, 0])), colour)
    for p in placed:      # volumes
        for c in p.components("BoxCollider"):
            if not c.get("is_trigger") and not p.name.startswith("Cube_jongkok"):
                continue
            if p.path.startswith(("Player", "monster_baru", "temen", "agen_mib")):
                continue
            tag = p.obj.get("tag", "")
            colour = COLORS["fog"] if tag == "kabut" else COLORS["bait"] if "pemancing" in p.name else COLORS["volume"]
            if not p.active:
                colour = tuple(int(v * 0.6) for v in colour)
            pts = footprint(p, c.get("size", [1, 1, 1]), c.get("center", [0, 0, 0]))
            cv.poly(pts, colour, dotted=not p.active)
            labels.append((min(q[0] for q in pts) + 2, min(q[1] for q in pts) + 2, short(p.name), colour))
    for p in placed:      # markers, story objects, characters
        x, y = (int(v) for v in to_px(p.position[0], p.position[2]))
        yaw = math.radians(p.yaw())
        parent = p.path.split("/")[0]
        if parent == "lokasi_lokasi_monster" and p.path != parent:
            arrow(cv, x, y, yaw, COLORS["monster"])
            labels.append((x + 7, y - 3, "M" + p.name.rsplit("_", 1)[-1], COLORS["monster"]))
        elif parent == "lokasi_lokasi_cek_point" and p.path != parent:
            arrow(cv, x, y, yaw, COLORS["checkpoint"])
            labels.append((x + 7, y - 3, "C" + p.name.rsplit("_", 1)[-1], COLORS["checkpoint"]))
        elif p.path in ("Player", "monster_baru", "temen", "agen_mib"):
            cv.disc(x, y, 5, COLORS["actor"])
            arrow(cv, x, y, yaw, COLORS["actor"])
            labels.append((x + 8, y + 4, p.name, COLORS["actor"]))
        elif is_story_object(p):
            cv.disc(x, y, 3, COLORS["item"])
            labels.append((x + 5, y + 3, short(p.name), COLORS["item"]))
    for x, y, s, c in labels:
        cv.text(int(x), int(y), s, c)
    legend(cv, w - LEGEND + 12, scene_path)
    Path(out_path).parent.mkdir(parents=True, exist_ok=True)
    Path(out_path).write_bytes(cv.png())


def is_story_object(p):
    if not p.active and p.path.startswith("map_kecil"):
        return False
    if any(c["type"] == "Outline" for c in p.components()):
        return not p.name.startswith("rak")
    return p.name in ("lok_duduk", "rumah_monster", "target_agen", "lokasi_temen_pingsan", "lokasi_monster_pingsan_1",
                      "lokasi_monster_pingsan_2", "camera_persembahan", "tombol_pintu", "televisi")


def arrow(cv, x, y, yaw, c):
    cv.disc(x, y, 3, c)
    tip = (x + math.sin(yaw) * 14, y - math.cos(yaw) * 14)
    cv.line((x, y), tip, c)


def legend(cv, x, scene_path):
    rows = [("wall", "WALLS"), ("prop", "PROPS AND RACKS"), ("volume", "TRIGGER VOLUMES"), ("fog", "FOG VOLUMES (KABUT)"),
            ("bait", "BAIT VOLUMES"), ("monster", "MONSTER MARKERS M0-M7"), ("checkpoint", "CHECKPOINTS C0-C4"),
            ("item", "STORY OBJECTS"), ("actor", "CHARACTERS")]
    cv.text(x, 14, "FIRST DAY LEVEL MAP", COLORS["text"])
    cv.text(x, 26, Path(scene_path).stem, COLORS["hidden"])
    for i, (key, text) in enumerate(rows):
        y = 50 + i * 16
        cv.fill_poly([(x, y), (x + 10, y), (x + 10, y + 8), (x, y + 8)], COLORS[key])
        cv.text(x + 16, y, text, COLORS["text"])
    cv.text(x, 210, "DOTTED: INACTIVE AT START", COLORS["text"])
    cv.text(x, 226, f"1 M = {PX} PX, NORTH UP", COLORS["text"])
    for i, z in enumerate(range(-20, 100, 10)):
        _, py = to_px(0, z)
        cv.text(x, int(py) - 3, f"Z {z}", COLORS["hidden"])


def main():
    scene = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets/scenes/Scene_fps_fix.json"
    out = Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "docs/level_map.png"
    draw(scene, out)
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
