"""Reads the game's scene files the way the engine's loader does.

Includes are read relative to the including file, a file's templates are known
before its includes and objects are expanded, "use" takes a template by name
or a template file, an object's own keys override the template's, its
components merge with the template's by type and its children follow the
template's. Shared by tools/make_level.py (to check its own output) and
tools/draw_map.py (to draw it).
"""
import copy
import json
import math
from pathlib import Path

OBJECT_KEYS = {"name", "use", "tag", "layer", "active", "position", "rotation", "scale",
               "components", "children", "$file"}


class SceneFileError(Exception):
    pass


class Expander:
    def __init__(self):
        self.templates = {}

    def file_objects(self, path, root=None, depth=0):
        path = Path(path)
        if depth > 16:
            raise SceneFileError(f"{path}: includes nested too deeply")
        if root is None:
            root = json.loads(path.read_text())
        for key in root:
            if key not in ("include", "templates", "objects"):
                raise SceneFileError(f"{path}: unknown key '{key}'")
        for name, t in root.get("templates", {}).items():
            t = copy.deepcopy(t)
            t["$file"] = str(path)
            self.templates[name] = t
        out = []
        for inc in root.get("include", []):
            out += self.file_objects((path.parent / inc).resolve(), None, depth + 1)
        for o in root.get("objects", []):
            out.append(self.expand(o, path, 0))
        return out

    def expand(self, o, path, depth):
        if depth > 32:
            raise SceneFileError(f"{path}: objects nested too deeply")
        result = {}
        if "use" in o:
            t = self.find_template(o["use"], path, o.get("name", "?"))
            result = self.expand(t, Path(t.get("$file", path)), depth + 1)
        for key, value in o.items():
            if key == "use":
                continue
            if key not in OBJECT_KEYS:
                raise SceneFileError(f"{path}: object '{o.get('name', '?')}': unknown key '{key}'")
            if key == "components":
                result["components"] = merge_components(result.get("components", []), value)
            elif key == "children":
                kids = list(result.get("children", []))
                kids += [self.expand(c, path, depth + 1) for c in value]
                result["children"] = kids
            else:
                result[key] = copy.deepcopy(value)
        result["$file"] = str(path)
        return result

    def find_template(self, name, path, object_name):
        if name in self.templates:
            return self.templates[name]
        if name.endswith(".json"):
            tpath = (Path(path).parent / name).resolve()
            t = json.loads(tpath.read_text())
            t["$file"] = str(tpath)
            return t
        raise SceneFileError(f"{path}: object '{object_name}': unknown template '{name}'")


def merge_components(base, extra):
    base = copy.deepcopy(base)
    used = [False] * len(base)
    for c in extra:
        for i, b in enumerate(base[:len(used)]):
            if not used[i] and b["type"] == c["type"]:
                b.update(copy.deepcopy(c))
                used[i] = True
                break
        else:
            base.append(copy.deepcopy(c))
    return base


def read_scene(path):
    """The expanded list of top-level objects of a scene file."""
    return Expander().file_objects(Path(path).resolve())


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
