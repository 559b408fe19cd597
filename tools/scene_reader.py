"""Reads the game's scene files through the game's own loader.

`first-day --expand-scene NAME` prints a scene with its includes and
templates expanded exactly as the engine loads it (src/platform/core/
scene_file.cpp holds the rules, once); the tools read that. Shared by
tools/make_level.py (to check its own output) and tools/draw_map.py (to draw
it). The executable is build/app/first-day unless FIRST_DAY names another.
"""
import json
import math
import os
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIRST_DAY = Path(os.environ.get("FIRST_DAY", ROOT / "build" / "app" / "first-day"))


class SceneFileError(Exception):
    pass


def expand_scenes(assets, names, first_day=FIRST_DAY):
    """Scene name -> its expanded top-level objects, or the SceneFileError that stopped it.
    The scenes of `assets`/scenes are expanded side by side."""
    if not Path(first_day).exists():
        raise SceneFileError(f"{first_day}: no such executable; build the game first (scripts/build)")
    runs = {n: subprocess.Popen([str(first_day), "--assets", str(assets), "--expand-scene", n],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) for n in names}
    out = {}
    for n, run in runs.items():
        stdout, stderr = run.communicate()
        if run.returncode != 0:
            out[n] = SceneFileError(stderr.strip() or f"{first_day} --expand-scene {n}: status {run.returncode}")
        else:
            out[n] = json.loads(stdout)["objects"]
    return out


def expand_scene(assets, name, first_day=FIRST_DAY):
    """The expanded top-level objects of scene `name` in `assets`/scenes."""
    result = expand_scenes(assets, [name], first_day)[name]
    if isinstance(result, SceneFileError):
        raise result
    return result


def read_scene(path, first_day=FIRST_DAY):
    """The expanded list of top-level objects of a scene file in an assets/scenes folder."""
    path = Path(path).resolve()
    return expand_scene(path.parent.parent, path.stem, first_day)


# ---- transforms ---------------------------------------------------------------

def _rot_matrix(euler):
    """Euler degrees to a 3x3 matrix, yaw * pitch * roll as the engine does."""
    x, y, z = (math.radians(a) for a in euler)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    return _mul(_mul(ry, rx), rz)


def _mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


class Placed:
    """One object with its world transform, for tools that look at the layout."""

    def __init__(self, obj, path, position, rotation, scale, active):
        self.obj = obj
        self.path = path
        self.name = obj.get("name", "?")
        self.position = position   # world
        self.rotation = rotation   # world 3x3
        self.scale = scale         # world (axis-aligned approximation)
        self.active = active       # active in hierarchy

    def components(self, type_name=None):
        cs = self.obj.get("components", [])
        return [c for c in cs if type_name is None or c["type"] == type_name]

    def yaw(self):
        f = _apply(self.rotation, [0, 0, 1])
        return math.degrees(math.atan2(f[0], f[2]))

    def to_world(self, local):
        scaled = [local[i] * self.scale[i] for i in range(3)]
        r = _apply(self.rotation, scaled)
        return [self.position[i] + r[i] for i in range(3)]


def walk(objects, parent=None, prefix=""):
    """Every object of the expanded list, parents first, with world transforms."""
    out = []
    for o in objects:
        lp = o.get("position", [0, 0, 0])
        lr = _rot_matrix(o.get("rotation", [0, 0, 0]))
        ls = o.get("scale", [1, 1, 1])
        if parent is None:
            pos, rot, scale, active = list(lp), lr, list(ls), o.get("active", True)
        else:
            pos = parent.to_world(lp)
            rot = _mul(parent.rotation, lr)
            scale = [parent.scale[i] * ls[i] for i in range(3)]
            active = parent.active and o.get("active", True)
        path = prefix + o.get("name", "?")
        p = Placed(o, path, pos, rot, scale, active)
        out.append(p)
        out += walk(o.get("children", []), p, path + "/")
    return out
