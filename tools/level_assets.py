"""The level's materials (assets/materials/level_*.json) and the animation
controllers of its doors, panels and characters (assets/animation/level_*.json)."""
import json


def lit(color, texture=None, tiling=None, emission=None, transparent=False):
    m = {"shader": "lit", "color": list(color)}
    if texture:
        m["texture"] = texture
    if tiling:
        m["tiling"] = list(tiling)
    if emission:
        m["emission"] = list(emission)
    if transparent:
        m["transparent"] = True
    return m


def unlit(color, emission=None, transparent=False):
    m = {"shader": "unlit", "color": list(color)}
    if emission:
        m["emission"] = list(emission)
    if transparent:
        m["transparent"] = True
    return m


MATERIALS = {
    "level_lantai_beton": lit([0.75, 0.74, 0.72, 1], "lantai_beton", [8, 4]),
    "level_lantai_freezer": lit([0.72, 0.8, 0.88, 1], "lantai_freezer", [14, 26]),
    "level_dinding_baja": lit([0.78, 0.84, 0.92, 1], "dinding_baja_beku", [6, 1.5]),
    # The inner walls' lining, freezer panels and the secret room's concrete in one picture.
    "level_dinding_dalam": lit([0.92, 0.95, 1.0, 1], "dinding_dalam"),
    "level_dinding_gudang": lit([0.8, 0.78, 0.72, 1], "dinding_gudang", [6, 1.2]),
    "level_atap": lit([0.12, 0.13, 0.15, 1]),
    "level_besi": lit([0.7, 0.66, 0.62, 1], "besi_karat"),
    "level_kardus": lit([0.9, 0.85, 0.78, 1], "kardus"),
    "level_kayu": lit([0.85, 0.8, 0.72, 1], "kayu"),
    "level_toolbox": lit([0.7, 0.12, 0.08, 1], "besi_karat"),
    "level_decal_darah": lit([0.8, 0.8, 0.8, 1], "decal_darah", transparent=True),
    "level_decal_beku": lit([0.9, 0.95, 1.0, 0.8], "decal_beku", transparent=True),
    "level_es": lit([0.75, 0.88, 1.0, 0.78], "es", emission=[0.03, 0.05, 0.08], transparent=True),
    "level_kulit": lit([0.85, 0.85, 0.9, 1], "kulit_pucat"),
    "level_kacamata": lit([0.01, 0.01, 0.01, 1]),
    "level_monster": lit([0.03, 0.03, 0.035, 1]),
    "level_muka_monster_2": lit([1, 1, 1, 1], "muka_monster_2", emission=[0.25, 0.05, 0.03]),
    "level_linggis": lit([0.75, 0.12, 0.1, 1], "besi_karat"),
    "level_kuningan": lit([0.85, 0.68, 0.3, 1], emission=[0.05, 0.04, 0.0]),
    "level_api": unlit([1.0, 0.6, 0.2, 1], emission=[0.6, 0.3, 0.05]),
    "level_pintu_freezer": lit([0.8, 0.85, 0.9, 1], "dinding_baja_beku", [1.5, 1.5]),
    "level_layar_tv": unlit([0.45, 0.55, 0.7, 1], emission=[0.1, 0.12, 0.15]),
    "level_lampu_freezer": unlit([0.75, 0.88, 1.0, 1], emission=[0.3, 0.4, 0.5]),
    # The door opener's painted housings; a little light of their own, as if
    # from their lamps, keeps them from sinking into the dark wall.
    "level_kotak_pembuka": lit([0.62, 0.66, 0.6, 1], "besi_karat", emission=[0.11, 0.11, 0.1]),
    # The opener's unlit lamps: dark coloured glass that still shows its colour in the dark.
    "level_lampu_hijau_mati": lit([0.05, 0.2, 0.06, 1], emission=[0.02, 0.13, 0.04]),
    "level_lampu_hijau_nyala": unlit([0.2, 1.0, 0.3, 1], emission=[0.1, 0.8, 0.2]),
    "level_lampu_merah_mati": lit([0.25, 0.04, 0.04, 1], emission=[0.13, 0.02, 0.015]),
    "level_lampu_merah_nyala": unlit([1.0, 0.15, 0.1, 1], emission=[0.8, 0.1, 0.05]),
    "level_lampu_skering_nyala_1": unlit([0.2, 1.0, 0.3, 1], emission=[0.1, 0.8, 0.2]),
    "level_lampu_skering_nyala_2": unlit([1.0, 0.15, 0.1, 1], emission=[0.8, 0.1, 0.05]),
    "level_lampu_skering_nyala_3": unlit([0.2, 0.45, 1.0, 1], emission=[0.1, 0.3, 0.9]),
    "level_kaca_1": lit([0.6, 0.75, 0.85, 0.35], transparent=True),
    "level_kaca_2": lit([0.85, 0.9, 0.95, 0.8], emission=[0.1, 0.12, 0.14], transparent=True),
    "level_kerucut": unlit([0.9, 0.1, 0.08, 0.1], transparent=True),
}


def slide(open_at, closed_at, seconds=2.0):
    """A door that slides between two positions ("aksi" 1 opens, 2 closes)."""
    return {
        "parameters": {"aksi": {"type": "int", "default": 0}},
        "default_state": "closed",
        "states": [
            {"name": "closed", "tracks": [{"property": "position", "keys": [[0, closed_at]]}]},
            {"name": "open", "duration": seconds,
             "tracks": [{"property": "position", "ease": "in_out", "keys": [[0, closed_at], [seconds, open_at]]}]},
            {"name": "close", "duration": seconds * 0.6,
             "tracks": [{"property": "position", "ease": "in", "keys": [[0, open_at], [seconds * 0.6, closed_at]]}]}],
        "transitions": [
            {"from": "any", "to": "open", "when": [{"parameter": "aksi", "op": "equals", "value": 1}]},
            {"from": "any", "to": "close", "when": [{"parameter": "aksi", "op": "equals", "value": 2}]}],
    }


def turn(axis_open, seconds=0.8, property_path=None):
    track = {"property": "rotation", "ease": "out", "keys": [[0, [0, 0, 0]], [seconds, axis_open]]}
    if property_path:
        track["path"] = property_path
    return {
        "parameters": {"aksi": {"type": "int", "default": 0}},
        "default_state": "closed",
        "states": [{"name": "closed"}, {"name": "open", "duration": seconds, "tracks": [track]}],
        "transitions": [{"from": "any", "to": "open", "when": [{"parameter": "aksi", "op": "equals", "value": 1}]}],
    }


def fade(prop, states, default):
    """A panel whose alpha follows "aksi": states maps value -> (name, from, to, seconds)."""
    out = {"parameters": {"aksi": {"type": "int", "default": 0}}, "default_state": default, "states": [], "transitions": []}
    for value, (name, a, b, secs) in states.items():
        out["states"].append({"name": name, "duration": max(secs, 0.01),
                              "tracks": [{"property": prop, "ease": "in_out", "keys": [[0, a], [max(secs, 0.01), b]]}]})
        if value is not None:
            out["transitions"].append({"from": "any", "to": name,
                                       "when": [{"parameter": "aksi", "op": "equals", "value": value}]})
    return out


def clips(model, states, speaking=None):
    """A character playing its model's clips: (clip, value of "aksi", loops). With
    `speaking` (a clip), standing while his line is shown ("bicara" 1) plays it."""
    def when(**values):
        return [{"parameter": k, "op": "equals", "value": v} for k, v in values.items()]
    params = {"aksi": {"type": "int", "default": 0}, "walk_speed": {"type": "float", "default": 1}}
    out = {"parameters": params, "default_state": states[0][0],
           "states": [{"name": c, "clip": f"{model}/{c}", "loop": loop} for c, _, loop in states],
           "transitions": [{"from": "any", "to": c, "when": when(aksi=v, bicara=0) if speaking and v == 0 else when(aksi=v),
                            "blend": 0.25} for c, v, _ in states]}
    if speaking:
        params["bicara"] = {"type": "int", "default": 0}
        out["states"].append({"name": speaking, "clip": f"{model}/{speaking}", "loop": True})
        out["transitions"].append({"from": "any", "to": speaking, "when": when(aksi=0, bicara=1), "blend": 0.25})
    return out


def controllers():
    return {
        "level_pintu_freezer": slide([3.1, 2.5, -5], [0, 2.5, -5], 2.2),
        "level_pintu_rahasia": slide([-22, 2.5, 34.1], [-22, 2.5, 36], 1.2),
        "level_pintu_pabrik": slide([26, 3.0, -15.8], [26, 3.0, -12], 2.0),
        "level_pintu_kotak": turn([0, -100, 0]),
        "level_teralis": turn([-85, 0, 0], 0.7),
        "level_player_jatuh": turn([-80, 0, 0], 1.2),
        "level_notifikasi": fade("CanvasGroup.alpha", {1: ("show", 0, 1, 0.3), 0: ("hide", 1, 0, 0.5)}, "hide"),
        "level_panel_muncul": fade("CanvasGroup.alpha", {1: ("show", 0, 1, 1.0), 0: ("hidden", 0, 0, 0), None: ("idle", 0, 0, 0)}, "hidden"),
        "level_panel_buka": fade("Image.color.a", {None: ("shut", 1, 1, 0), 1: ("open", 1, 0, 1.5)}, "shut"),
        "level_panel_tutup": fade("Image.color.a", {None: ("clear", 0, 0, 0), 1: ("fade_in", 0, 1, 1.5), 0: ("fade_out", 1, 0, 1.5)}, "clear"),
        "level_flash": fade("Image.color.a", {None: ("clear", 0, 0, 0), 1: ("flash", 0, 1, 0.15)}, "clear"),
        "level_judul": fade("Image.color.a", {None: ("hidden", 0, 0, 0), 1: ("show", 0, 1, 1.2)}, "hidden"),
        "level_monster": clips("monster", [("idle", 0, True), ("walk", 1, True), ("run", 2, True), ("eat", 3, False)]),
        "level_sosok": clips("monster", [("run", 0, True)]),
        "level_temen": clips("temen", [("idle", 0, True), ("walk", 1, True), ("sit", 2, True)], speaking="talk"),
        "level_agen": clips("agen", [("idle", 0, True), ("walk", 1, True), ("flash", 2, False)], speaking="talk"),
    }


CONTROLLERS = controllers().keys()


def write_materials(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, m in MATERIALS.items():
        (folder / f"{name}.json").write_text(json.dumps(m) + "\n")


def write_controllers(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, c in controllers().items():
        (folder / f"{name}.json").write_text(json.dumps(c, indent=1) + "\n")
