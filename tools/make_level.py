#!/usr/bin/env python3
"""Writes every scene file of the game, the level's materials and animation
controllers, from the layout in tools/level_*.py.

    python3 tools/make_level.py            # write assets/scenes/*.json and parts/
    python3 tools/make_level.py --check    # write nothing; list what would be left out

The controllers' references are filled in by name: a field that names a scene
object gets the object of that name (or the alias below); a field that refers
to a component gets the object of that name carrying it, the controller's own
object, or the one object of the scene that carries that class. What the
engine cannot load yet (a component class not registered, a field it does not
know, an asset kind without a loader) is left out and listed, so the scenes
always load; run the script again once the missing pieces exist.
"""
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import level_actors  # noqa: E402
import level_assets  # noqa: E402
import level_menus  # noqa: E402
import level_player  # noqa: E402
import level_ui  # noqa: E402
from level_layout import templates  # noqa: E402
from level_story import level_objects  # noqa: E402
from scene_reader import Expander, walk  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
ASSETS = ROOT / "assets"
SCENES = ASSETS / "scenes"

ASSET_KINDS = {"Sprite", "AudioClip", "Material", "Mesh", "Font", "Shader", "PostProcessProfile", "Texture",
               "AnimatorController"}
PRIMITIVES = {"box", "sphere", "capsule", "cylinder", "plane", "quad"}

# Fields whose object is named differently from the field.
ALIAS = {
    "cube_pemuncul_monster": "Cube_pemuncul_monster", "sakelar": "box_sakelar", "teralis1": "teralis_1",
    "teralis2": "teralis_2", "player": "Player", "anim_cc_pintu_sakelar": "pintu_sakelar", "anim_cc_tangan": "tangan",
    "anim_cc_pintu_rahasia": "pintu_ruangan_rahasia", "anim_cc_pintu_ruangan_rahasia": "pintu_ruangan_rahasia",
    "anim_cc_tuas": "tuas", "anim_cc_pintu_freezer": "pintu_freezer", "anim_cc_update_cekpoint": "Panel_update_cekpoint",
    "anim_cc_hitam_pembuka": "Panel_hitam_pembuka", "anim_cc_game_over": "Panel_game_over", "anim_cc_monster": "monster_baru",
    "anim_cc_temen": "temen", "anim_cc_agen_mib": "agen_mib", "anim_cc_pintu_pabrik": "pintu_pabrik",
    "anim_cc_player": "camera_player", "audio_suara_freezer": "audio_suara_ruangan_freezer", "nav_monster": "monster_baru",
    "mesh_render_monster": "muka_monster", "enemyAI1": "Enemy1", "enemyAI2": "Enemy2", "sc_Rayacast": "main_camera",
    "sc_Raycast": "main_camera", "cam": "main_camera", "playerCamera": "main_camera", "currentCam": "virtual_camera_player",
    "cam_asli": "virtual_camera_player", "efek_asep_kabut": "efek_asep_kabut", "map": "map", "layer": "main_camera",
    "personController": "Player", "characterController": None, "joyStick": "joystick", "sc_JoyStick": "joystick",
    "TouchField": "TouchField", "target_kejar": "rumah_monster",
}
SOUND_ALIAS = {"suara_langkah": "langkah", "suara_klik": "klik"}
MATERIAL_ALIAS = {"material_kaca_ruangan_1": "level_kaca_1", "material_kaca_ruangan_2": "level_kaca_2",
                  "material_muka_monster_2": "level_muka_monster_2"}


# ---- what the sources offer --------------------------------------------------------

class Sources:
    def __init__(self):
        self.registered = {}   # scene name -> class
        self.fields = {}       # class -> {field: type}
        self.methods = {}      # class -> set of method names
        self.loaders = set()   # asset kinds with a loader
        for p in SRC.rglob("register.cpp"):
            text = p.read_text()
            for m in re.finditer(r"add<(?:\w+::)?(\w+)>\(\"(\w+)\"", text):
                self.registered[m.group(2)] = m.group(1)
            # with_twin<T>(registry, "name") registers "name" and "name_PC".
            for m in re.finditer(r"with_twin<(?:\w+::)?(\w+)>\(\w+, \"(\w+)\"", text):
                self.registered[m.group(2)] = m.group(1)
                self.registered[m.group(2) + "_PC"] = m.group(1)
        for p in list(SRC.rglob("*.h")):
            text = p.read_text()
            types = {}
            for line in text.splitlines():
                m = re.match(r"\s*((?:const\s+)?[\w:]+(?:<[^;=]*?>)?\s*\**)\s+(\w+)\s*(?:=|\{|;)", line)
                if m and m.group(1) not in ("return", "using", "class", "struct", "friend", "namespace"):
                    types.setdefault(m.group(2), m.group(1).replace(" ", ""))
            for m in re.finditer(r"t\.(?:template\s+)?field(?:<[^>]*>)?\(\"(\w+)\",\s*&(\w+)::(\w+)\)", text):
                self.fields.setdefault(m.group(2), {})[m.group(1)] = types.get(m.group(3), "?")
            for m in re.finditer(r"t\.method\(\"(\w+)\",\s*&(\w+)::", text):
                self.methods.setdefault(m.group(2), set()).add(m.group(1))
        for p in (SRC / "platform").rglob("*.cpp"):
            self.loaders |= set(re.findall(r"set_loader<(\w+)>", p.read_text()))

    def class_of(self, type_name):
        if type_name in self.registered:
            return self.registered[type_name]
        if type_name == "sc_raycast":
            return "sc_rayacast"
        return type_name[:-3] if type_name.endswith("_PC") else type_name

    def field_type(self, cls, field):
        for c in self.ancestors(cls):
            if field in self.fields.get(c, {}):
                return self.fields[c][field]
        return None

    def ancestors(self, cls):
        # Colliders share fields through their own tables; image effects have their own.
        return [cls]


def kind_of(t):
    """('object'|'component'|'asset'|'list'|'bindings'|'scalar', inner class)."""
    t = (t or "").replace("engine::", "").replace("game::", "").replace("const", "")
    if t.startswith("std::vector<"):
        inner = t[len("std::vector<"):-1]
        if inner == "MethodBinding":
            return "bindings", None
        return "list", inner
    if t.endswith("*"):
        base = t[:-1]
        if base == "GameObject":
            return "object", None
        if base in ASSET_KINDS:
            return "asset", base
        return "component", base
    return "scalar", None


# ---- the scene index -------------------------------------------------------------

class Index:
    def __init__(self, placed, src):
        self.by_name = {}
        self.src = src
        for p in placed:
            self.by_name.setdefault(p.name, []).append(p)

    def find(self, ref):
        head, _, rest = ref.partition("/")
        hits = self.by_name.get(head, [])
        if not rest:
            return hits[0] if len(hits) == 1 else None
        found = [p for p in self.all() if p.path.endswith("/" + ref) or p.path == ref]
        return found[0] if len(found) == 1 else None

    def all(self):
        return [p for ps in self.by_name.values() for p in ps]

    def carries(self, placed, cls):
        return any(self.src.class_of(c["type"]) == cls for c in placed.components())

    def carriers(self, cls):
        return [p for p in self.all() if self.carries(p, cls)]


# ---- filtering and wiring ----------------------------------------------------------

class Wiring:
    def __init__(self, src):
        self.src = src
        self.left_out = []
        self.generated_materials = set(level_assets.MATERIALS)
        self.generated_controllers = set(level_assets.CONTROLLERS)

    def note(self, where, what):
        self.left_out.append(f"{where}: {what}")

    # Drops components and fields the engine does not know.
    def strip(self, o, where):
        kept = []
        for c in o.get("components", []):
            t = c["type"]
            if t not in self.src.registered:
                self.note(f"{where}/{o.get('name')}", f"component {t} (not registered)")
                continue
            cls = self.src.class_of(t)
            for k in [k for k in c if k not in ("type", "enabled")]:
                if self.src.field_type(cls, k) is None:
                    self.note(f"{where}/{o.get('name')}", f"{t}.{k} (no such field)")
                    del c[k]
            kept.append(c)
        if "components" in o:
            o["components"] = kept
        for child in o.get("children", []):
            self.strip(child, f"{where}/{o.get('name')}")

    def asset_ok(self, kind, name):
        if kind not in self.src.loaders and not (kind in ("Material", "Mesh", "Shader") and "Material" in self.src.loaders):
            return False
        if not isinstance(name, str):
            return False
        if kind == "Sprite":
            return (ASSETS / "sprites" / f"{name}.png").exists()
        if kind == "AudioClip":
            return (ASSETS / "sounds" / f"{name}.wav").exists()
        if kind == "Material":
            return (ASSETS / "materials" / f"{name}.json").exists() or name in self.generated_materials
        if kind == "Mesh":
            return name in PRIMITIVES or re.fullmatch(r"box_row_[2-8]", name) is not None
        if kind == "Shader":
            return (ASSETS / "shaders" / f"{name}.frag").exists()
        if kind == "AnimatorController":
            return (ASSETS / "animation" / f"{name}.json").exists() or name in self.generated_controllers
        return True

    def value_ok(self, kind, inner, value, index):
        if value is None:
            return True
        if kind == "object":
            return isinstance(value, str) and index.find(value) is not None
        if kind == "component":
            p = index.find(value) if isinstance(value, str) else None
            return p is not None and index.carries(p, inner)
        if kind == "asset":
            return self.asset_ok(inner, value)
        if kind == "list":
            k2, i2 = kind_of(inner)
            return isinstance(value, list) and all(self.value_ok(k2, i2, v, index) for v in value)
        if kind == "bindings":
            return isinstance(value, list)
        return True

    def binding_ok(self, b, index):
        p = index.find(b.get("target", ""))
        if p is None:
            return False
        return any(b["method"] in self.src.methods.get(self.src.class_of(c["type"]), set()) for c in p.components())

    def check(self, o, index, where):
        for c in o.get("components", []):
            cls = self.src.class_of(c["type"])
            for k in [k for k in c if k not in ("type", "enabled")]:
                kind, inner = kind_of(self.src.field_type(cls, k))
                if kind == "bindings":
                    good = [b for b in c[k] if self.binding_ok(b, index)]
                    for b in c[k]:
                        if b not in good:
                            self.note(f"{where}/{o.get('name')}", f"{c['type']}.{k} -> {b['target']}.{b['method']}")
                    c[k] = good
                elif not self.value_ok(kind, inner, c[k], index):
                    self.note(f"{where}/{o.get('name')}", f"{c['type']}.{k} = {c[k]!r} (cannot be resolved)")
                    del c[k]
        for child in o.get("children", []):
            self.check(child, index, f"{where}/{o.get('name')}")

    # Fills in every reference field of the game's controllers that the layout left open.
    def wire(self, o, index):
        for c in o.get("components", []):
            cls = self.src.class_of(c["type"])
            if self.is_game(cls):
                for field, t in self.src.fields.get(cls, {}).items():
                    if field in c:
                        continue
                    v = self.guess(field, t, o, index)
                    if v is not None:
                        c[field] = v
        for child in o.get("children", []):
            self.wire(child, index)

    def is_game(self, cls):
        return any((SRC / d / f"{cls}.h").exists() for d in ("progress", "dialogue", "frontend", "actors", "player", "effects"))

    def guess(self, field, t, own, index):
        kind, inner = kind_of(t)
        names = [n for n in (ALIAS.get(field, field), field) if n]
        if kind == "object":
            for n in names:
                if index.find(n):
                    return n
            lower = [ps for k, ps in index.by_name.items() if k.lower() == field.lower() and len(ps) == 1]
            return lower[0][0].name if len(lower) == 1 else None
        if kind == "component":
            for n in names:
                p = index.find(n)
                if p and index.carries(p, inner):
                    return n
            own_p = index.find(own["name"])
            if own_p and index.carries(own_p, inner):
                return own["name"]
            carriers = index.carriers(inner)
            if len(carriers) == 1 and self.is_game(inner):
                return carriers[0].name
            return None
        if kind == "asset":
            if inner == "Sprite":
                n = field[3:] if field.startswith("sp_") else field
                return n if self.asset_ok("Sprite", n) else None
            if inner == "AudioClip":
                n = SOUND_ALIAS.get(field, field[6:] if field.startswith("suara_") else field)
                return n if self.asset_ok("AudioClip", n) else None
            if inner == "Material":
                n = MATERIAL_ALIAS.get(field, "level_" + field[len("material_"):] if field.startswith("material_") else None)
                return n if n and self.asset_ok("Material", n) else None
            if inner == "Mesh":
                return "box" if field.startswith("mesh_filter") else None
        return None


# ---- writing -------------------------------------------------------------------

def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(data, indent=1, ensure_ascii=False)
    path.write_text(text + "\n")


def scene_docs():
    """File name -> document, for every scene file and part."""
    docs = {
        "parts/templates.json": {"templates": templates()},
        "parts/level.json": {"include": ["templates.json"], "objects": level_objects()},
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


SCENE_FILES = {"Scene_fps_fix.json": ["parts/level.json", "parts/game_touch.json"],
               "scene_gamePC.json": ["parts/level.json", "parts/game_desktop.json"]}


def expand_in_memory(docs, name):
    """The expanded objects of scene `name`, read from the documents not yet written."""
    ex = Expander()
    root = docs[name]
    out = []

    # Follow includes by hand: the documents are not on disk yet.
    def visit(fname, doc):
        for tname, t in doc.get("templates", {}).items():
            t = json.loads(json.dumps(t))
            t["$file"] = str(SCENES / fname)
            ex.templates[tname] = t
        for inc in doc.get("include", []):
            key = str(Path(fname).parent / inc) if "/" in fname else inc
            visit(key, docs[key])
        for o in doc.get("objects", []):
            out.append(ex.expand(o, SCENES / fname, 0))
    visit(name, root)
    return out


def build(write=True):
    src = Sources()
    wiring = Wiring(src)
    docs = scene_docs()
    for fname, doc in docs.items():
        for o in doc.get("objects", []):
            wiring.strip(o, fname)
        for tname, t in doc.get("templates", {}).items():
            wiring.strip(dict(t, name=tname), fname)
    # Wire and check each scene against its own objects; the shared level is
    # checked against the touch scene (both editions give it the same names).
    order = ["Scene_fps_fix.json", "scene_gamePC.json", "splash_screen.json", "splash_screen_PC.json",
             "main_menu.json", "main_menu_PC.json", "loading_screen.json"]
    own_parts = {"Scene_fps_fix.json": ["parts/game_touch.json", "parts/level.json"],
                 "scene_gamePC.json": ["parts/game_desktop.json"]}
    for scene in order:
        index = Index(walk(expand_in_memory(docs, scene)), src)
        for part in own_parts.get(scene, [scene]):
            for o in docs[part].get("objects", []):
                wiring.wire(o, index)
        index = Index(walk(expand_in_memory(docs, scene)), src)
        for part in own_parts.get(scene, [scene]):
            for o in docs[part].get("objects", []):
                wiring.check(o, index, part)
    if write:
        level_assets.write_materials(ASSETS / "materials")
        level_assets.write_controllers(ASSETS / "animation")
        for fname, doc in docs.items():
            write_json(SCENES / fname, doc)
    return wiring.left_out


def main():
    left_out = build(write="--check" not in sys.argv)
    for line in left_out:
        print("left out:", line)
    print(f"{len(left_out)} items left out")


if __name__ == "__main__":
    main()
