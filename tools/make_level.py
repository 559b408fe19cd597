#!/usr/bin/env python3
"""Writes every scene file of the game, the level's materials and animation
controllers, from the layout in tools/level_*.py and the references in
tools/level_wiring.py.

    build/app/first-day --dump-components > build/components.json
    python3 tools/make_level.py build/components.json            # write assets/
    python3 tools/make_level.py build/components.json --out DIR  # write DIR/scenes, ...
    python3 tools/make_level.py build/components.json --check    # write nothing

The component table (what the executable prints with --dump-components) says
which components exist, their fields, and what each reference field points
to. Every component and field of every scene must be in it, and every
reference must resolve in its scene: an object of that name, an object that
carries a component the field accepts, an asset that exists, a method the
target offers. Anything else stops the script with a non-zero status and one
line per problem naming the scene, file, object, component and field; nothing
is left out quietly. Scenes are expanded by the game itself (`first-day
--expand-scene`, --first-day EXE, build/app/first-day by default), so the
include and template rules live only in the engine's loader.
"""
import argparse
import json
import re
import struct
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import level_actors  # noqa: E402
import level_assets  # noqa: E402
import level_menus  # noqa: E402
import level_pieces  # noqa: E402
import level_player  # noqa: E402
import level_ui  # noqa: E402
import level_wiring  # noqa: E402
from level_layout import templates  # noqa: E402
from level_story import level_objects  # noqa: E402
from scene_reader import FIRST_DAY, Placed, SceneFileError, expand_scenes, walk  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

PRIMITIVES = {"box", "sphere", "capsule", "cylinder", "plane", "quad"}

# ---- what the engine offers -------------------------------------------------

class ComponentTable:
    """The executable's component table (first-day --dump-components)."""

    def __init__(self, path):
        self.components = json.loads(Path(path).read_text())["components"]

    def known(self, type_name):
        return type_name in self.components

    def fields(self, type_name):
        return self.components[type_name]["fields"]

    def field(self, type_name, name):
        return next((f for f in self.fields(type_name) if f["name"] == name), None)

    def offers(self, type_name, method):
        return method in self.components.get(type_name, {}).get("methods", [])


class Problems:
    def __init__(self):
        self.lines = []

    def add(self, where, what):
        line = f"{where}: {what}"
        if line not in self.lines:   # the shared level is checked once per game scene
            self.lines.append(line)


def objects_with_paths(objects, prefix=""):
    for o in objects:
        path = prefix + o.get("name", "?")
        yield path, o
        yield from objects_with_paths(o.get("children", []), path + "/")


# ---- components and fields known -----------------------------------------------

def check_known(table, fname, objects, problems):
    for path, o in objects_with_paths(objects):
        for c in o.get("components", []):
            t = c.get("type")
            if not table.known(t):
                problems.add(f"{fname}: object '{path}'", f"unknown component '{t}'")
                continue
            for k in c:
                if k not in ("type", "enabled") and table.field(t, k) is None:
                    problems.add(f"{fname}: object '{path}': component '{t}'", f"unknown field '{k}'")


# ---- wiring written in level_wiring.py ----------------------------------------------

def apply_wiring(table, fname, objects, wiring, problems):
    by_path = dict(objects_with_paths(objects))
    for path, components in wiring.items():
        o = by_path.get(path)
        if o is None:
            problems.add(f"{fname}: wiring", f"no object at '{path}'")
            continue
        for t, values in components.items():
            where = f"{fname}: object '{path}': component '{t}'"
            found = [c for c in o.get("components", []) if c["type"] == t]
            if len(found) != 1:
                problems.add(where, "wiring names a component the object has " + ("not" if not found else "twice"))
                continue
            c = found[0]
            if not table.known(t):
                continue   # reported by check_known
            for name in values:
                if table.field(t, name) is None:
                    problems.add(where, f"wiring names unknown field '{name}'")
                elif name in c:
                    problems.add(where, f"field '{name}': set by the layout and by the wiring")
            # In the table's order, after the layout's own values.
            for f in table.fields(t):
                if f["name"] in values and f["name"] not in c:
                    c[f["name"]] = values[f["name"]]


# ---- references resolved -------------------------------------------------------

def model_nodes(placed):
    """The objects a ModelInstance builds from its model file: one per node,
    named as in the file, under the object that carries the instance; a mesh
    node carries its renderer (a skinned one is built in code, and fields see
    it as the MeshRenderer it derives from)."""
    out = []
    for p in placed:
        for c in p.components("ModelInstance"):
            path = ASSETS / "models" / f"{c.get('model', '')}.glb"
            if not path.exists():
                continue   # reported as a missing asset
            data = path.read_bytes()
            length = struct.unpack_from("<I", data, 12)[0]
            nodes = json.loads(data[20:20 + length]).get("nodes", [])
            parent = {k: i for i, n in enumerate(nodes) for k in n.get("children", [])}

            def node_path(i):
                name = nodes[i].get("name", f"node{i}")
                return node_path(parent[i]) + "/" + name if i in parent else name

            for i, n in enumerate(nodes):
                comps = []
                if "mesh" in n:
                    comps.append({"type": "MeshRenderer"})
                out.append(Placed({"name": n.get("name", f"node{i}"), "components": comps}, p.path + "/" + node_path(i),
                                  p.position, p.rotation, p.scale, p.active))
    return out


class Index:
    """A scene's objects by name, resolved the way the scene loader does."""

    def __init__(self, placed):
        placed = list(placed) + model_nodes(placed)
        self.by_name = {}
        for p in placed:
            self.by_name.setdefault(p.name, []).append(p)
        self.by_path = {p.path: p for p in placed}

    def find(self, ref):
        """(object, None) or (None, why)."""
        head, _, rest = ref.partition("/")
        hits = self.by_name.get(head, [])
        if not hits:
            return None, f"no object named '{head}'"
        if not rest:
            return (hits[0], None) if len(hits) == 1 else (None, f"more than one object is named '{head}'")
        found = [self.by_path[h.path + "/" + rest] for h in hits if h.path + "/" + rest in self.by_path]
        if len(found) != 1:
            return None, f"no single object at path '{ref}'"
        return found[0], None


class References:
    def __init__(self, table, generated_materials, generated_controllers):
        self.table = table
        self.generated = {"Material": set(generated_materials), "AnimatorController": set(generated_controllers)}

    def asset_problem(self, kind, name):
        files = {"Sprite": ("sprites", ".png"), "AudioClip": ("sounds", ".wav"), "Material": ("materials", ".json"),
                 "Shader": ("shaders", ".frag"), "AnimatorController": ("animation", ".json"),
                 "Model": ("models", ".glb")}
        if kind == "Mesh" and "/" in name:  # a model's mesh, "<model>/<mesh>"
            model = name.split("/", 1)[0]
            if model == level_pieces.MODEL:  # written with the scenes
                return None
            return None if (ASSETS / "models" / f"{model}.glb").exists() else f"no model '{model}' for mesh '{name}'"
        if kind == "Mesh":
            ok = name in PRIMITIVES or re.fullmatch(r"box_row_[2-8]", name) is not None
            return None if ok else f"no mesh '{name}' (a primitive or box_row_2..8)"
        if kind == "Texture":
            ok = any((ASSETS / d / f"{name}.png").exists() for d in ("textures", "sprites"))
            return None if ok else f"no texture '{name}'"
        if kind in ("Font", "PostProcessProfile"):
            return None
        if kind not in files:
            return f"no rule to find an asset of kind '{kind}'"
        folder, ext = files[kind]
        if name in self.generated.get(kind, ()) or (ASSETS / folder / f"{name}{ext}").exists():
            return None
        return f"no {kind} '{name}' (assets/{folder}/{name}{ext})"

    def problem(self, shape, value, index):
        """Why `value` does not resolve for a field of this shape, or None."""
        kind = shape["kind"]
        if kind == "list":
            if not isinstance(value, list):
                return "expected a list"
            for i, v in enumerate(value):
                why = self.problem(shape["item"], v, index)
                if why:
                    return f"item {i}: {why}"
            return None
        if kind == "binding":
            return self.binding_problem(value, index)
        if kind not in ("object", "component", "asset") or value is None:
            return None
        if not isinstance(value, str):
            return f"expected a name, got {value!r}"
        if kind == "asset":
            return self.asset_problem(shape["type"], value)
        target, why = index.find(value)
        if why:
            return why
        if kind == "component" and not any(c["type"] in shape["accepts"] for c in target.components()):
            return f"object '{value}' has no {shape['type']}"
        return None

    def binding_problem(self, b, index):
        if not isinstance(b, dict) or not isinstance(b.get("target"), str) or "method" not in b:
            return f"expected a target and a method, got {b!r}"
        target, why = index.find(b["target"])
        if why:
            return why
        offering = [c["type"] for c in target.components() if self.table.offers(c["type"], b["method"])]
        if b.get("component") and b["component"] not in offering or not offering:
            return f"'{b['target']}' has no component offering '{b['method']}'"
        return None

    def check(self, scene, placed, index, problems):
        for p in placed:
            fname = p.obj.get("$file", scene)
            for c in p.components():
                if not self.table.known(c["type"]):
                    continue
                for k, v in c.items():
                    shape = self.table.field(c["type"], k) if k not in ("type", "enabled") else None
                    why = shape and self.problem(shape, v, index)
                    if why:
                        problems.add(f"{scene}: {fname}: object '{p.path}': component '{c['type']}': field '{k}'", why)


# ---- writing -------------------------------------------------------------------

def write_json(path, data):
    # One value a line and no indentation: the game parses these files at every
    # scene load, and indentation was a fifth of that work; diffs stay line by line.
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(data, indent=0, separators=(",", ":"), ensure_ascii=False)
    path.write_text(text + "\n")


def scene_docs(pieces):
    """File name -> document, for every scene file and part; the level's wall
    blocks are added to `pieces`."""
    docs = {
        "parts/templates.json": {"templates": templates()},
        "parts/level.json": {"include": ["templates.json"], "objects": pieces.box_map(level_objects())},
    }
    for desktop, part in ((False, "game_touch"), (True, "game_desktop")):
        docs[f"parts/{part}.json"] = {"objects": level_player.controllers(desktop) + [level_player.player(desktop)]
                                      + level_actors.actors(desktop) + level_player.crouch_volumes(desktop)
                                      + level_ui.game_canvas(desktop)}
    docs["Scene_fps_fix.json"] = {"include": ["parts/level.json", "parts/game_touch.json"]}
    docs["scene_gamePC.json"] = {"include": ["parts/level.json", "parts/game_desktop.json"]}
    docs["splash_screen.json"] = {"objects": level_menus.splash(False)}
    docs["splash_screen_PC.json"] = {"objects": level_menus.splash(True)}
    docs["main_menu.json"] = {"objects": level_menus.main_menu(False)}
    docs["main_menu_PC.json"] = {"objects": level_menus.main_menu(True)}
    docs["loading_screen.json"] = {"objects": level_menus.loading_screen()}
    return docs


def expand_all(docs, first_day, problems):
    """Scene file name -> its expanded objects, as the game's loader reads the documents."""
    out = {}
    with tempfile.TemporaryDirectory() as tmp:
        for fname, doc in docs.items():
            write_json(Path(tmp) / "scenes" / fname, doc)
        scenes = {Path(f).stem: f for f in docs if not f.startswith("parts/")}
        for stem, objects in expand_scenes(tmp, list(scenes), first_day).items():
            scene = scenes[stem]
            if isinstance(objects, SceneFileError):
                problems.add(scene, str(objects))
                continue
            for _, o in objects_with_paths(objects):   # name files as they will be in assets/scenes
                o["$file"] = str(Path(o["$file"]).relative_to(Path(tmp) / "scenes"))
            out[scene] = objects
    return out


def wiring_of(fname):
    return {"parts/game_touch.json": level_wiring.game(False), "parts/game_desktop.json": level_wiring.game(True),
            "main_menu.json": level_wiring.main_menu(False), "main_menu_PC.json": level_wiring.main_menu(True)
            }.get(fname, {})


def scenes_using(docs, fname):
    """'Scene_fps_fix.json, scene_gamePC.json: parts/level.json': the scenes a file is part of."""
    def includes(name):
        doc = docs.get(name, {})
        folder = str(Path(name).parent) + "/" if "/" in name else ""
        inner = [folder + i for i in doc.get("include", [])]
        return set(inner).union(*(includes(i) for i in inner)) if inner else set()
    scenes = [s for s in docs if not s.startswith("parts/") and (s == fname or fname in includes(s))]
    return ", ".join(scenes) + ("" if fname in scenes else ": " + fname)


def build(table, first_day):
    """The documents to write, and the problems found in them."""
    problems = Problems()
    pieces = level_pieces.Pieces()
    docs = scene_docs(pieces)
    for fname, doc in docs.items():
        where = scenes_using(docs, fname)
        check_known(table, where, doc.get("objects", []), problems)
        check_known(table, where, [dict(t, name=n) for n, t in doc.get("templates", {}).items()], problems)
        apply_wiring(table, where, doc.get("objects", []), wiring_of(fname), problems)
    refs = References(table, level_assets.MATERIALS, level_assets.CONTROLLERS)
    for scene, objects in expand_all(docs, first_day, problems).items():
        placed = walk(objects)
        refs.check(scene, placed, Index(placed), problems)
    return docs, pieces, problems.lines


def main():
    ap = argparse.ArgumentParser(description="Write the game's scene files from tools/level_*.py.")
    ap.add_argument("components", help="the component table: first-day --dump-components > FILE")
    ap.add_argument("--first-day", default=FIRST_DAY, help="the executable that expands scenes (--expand-scene)")
    ap.add_argument("--out", help="write scenes/, materials/, animation/ and the wall blocks' model here instead of assets/")
    ap.add_argument("--check", action="store_true", help="check only, write nothing")
    args = ap.parse_args()
    docs, pieces, problems = build(ComponentTable(args.components), args.first_day)
    for line in problems:
        print("make_level:", line, file=sys.stderr)
    if problems:
        print(f"make_level: {len(problems)} problems; nothing written", file=sys.stderr)
        sys.exit(1)
    if args.check:
        return
    out = Path(args.out) if args.out else ASSETS
    level_assets.write_materials(out / "materials")
    level_assets.write_controllers(out / "animation")
    pieces.write(out / "models" / f"{level_pieces.MODEL}.glb")
    for fname, doc in docs.items():
        write_json(out / "scenes" / fname, doc)


if __name__ == "__main__":
    main()
