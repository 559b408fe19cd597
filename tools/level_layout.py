"""The warehouse and its freezer: geometry, props, story objects, volumes and
markers, shared by both game scenes (assets/scenes/parts/level.json).

Plan (x east, z north, floor at y = 1):
  warehouse  x -14..26, z -22..-5   co-worker's chair and television, factory door east
  freezer    x -34..20, z  -5..96   door at x 0; fuse box beside it inside
    west hall      x -34..-22, z -5..22   corpse 2, where the crouch corridor comes out
    crouch duct    x -25..-23, z 22..32   grate 1 (north end) .. grate 2 (south end)
    secret room    x -34..-22, z 32..44   book and fuse 3; door east, ice 3 before it
    side bay       x -22..-8,  z 32..44   toolbox frozen in ice 2
    racks of meat in rows across the hall; the den on the west side near z 72;
    ice 1 with fuse 1 at the far end (x -4.7, z 92)
"""
import math

from level_build import (FLOOR_Y, LAYER_DEFAULT, LAYER_IGNORE_RAY, audio, box_collider, comp, decal, light,
                         marker, mesh, model, obj, particles, solid, volume, wall)

Y = FLOOR_Y
ICE = "balok_es/balok_es"  # the kit's block, 1 m around its middle like the box it stands for


def dust(pos):
    """Specks of dust drifting in a lamp's light."""
    return particles("debu", pos, 2, (3, 2, 3), 5, (5, 8), (0.01, 0.05), -0.004, (0.025, 0.02),
                     ([1.0, 0.85, 0.6, 0.35], [1.0, 0.85, 0.6, 0.0]), additive=True, max_particles=50)


def steam():
    """Cold vapour rolling off an ice block (a child of the block: it goes when the ice does)."""
    return particles("uap_es", (0, 0.5, 0), 2, (0.8, 0.1, 0.8), 4, (2, 3.5), (0.02, 0.08), -0.03, (0.15, 0.5),
                     ([0.85, 0.92, 1.0, 0.18], [0.85, 0.92, 1.0, 0.0]), max_particles=20)


def freezer_lamp(flicker_seed=None):
    """A cold tube lamp on two cables lighting its stretch of the hall (no shadows:
    the warehouse's cage lamps are the ones that cast them). With a seed it
    stutters, each failing tube in its own rhythm."""
    light_comps = [comp("Light", color=[0.6, 0.76, 1.0, 1], intensity=0.85, range=13)]
    if flicker_seed is not None:
        light_comps.append(comp("LightFlicker", amount=0.7, speed=6, seed=flicker_seed))
    return {"children": [
        obj("kap", pos=(0, 0.05, 0), scale=(1.4, 0.08, 0.3), comps=[mesh("box", "level_besi")]),
        obj("tabung", scale=(1.2, 0.06, 0.12), comps=[mesh("box", "level_lampu_freezer")]),
        obj("kabel_1", pos=(-0.6, 0.1, 0), scale=(0.01, 0.2, 0.01), comps=[mesh("box", "level_kacamata")]),
        obj("kabel_2", pos=(0.6, 0.1, 0), scale=(0.01, 0.2, 0.01), comps=[mesh("box", "level_kacamata")]),
        obj("cahaya", pos=(0, -0.3, 0), comps=light_comps)]}


def warehouse_lamp(tilt=0):
    """A warm cage lamp: a wide cone down from the cage, one shadow image rather
    than a point light's six. `tilt` (degrees, + toward north) turns the cone off
    a near wall, whose face it would light as a bright arch."""
    return {"children": [
        model("kap", "lampu_gantung", pos=(0, 0.1, 0)),
        obj("cahaya", pos=(0, -1.2, 0), rot=(90 - tilt, 0, 0), comps=[comp(
            "Light", light_type=2, spot_angle=150, color=[1.0, 0.74, 0.45, 1], intensity=1.0, range=11,
            shadows=True)]),
        dust((0, -2.2, 0))]}


# ---- rooms: what the eye can see and how a room sounds --------------------------

# One entry per room: name, box (x0, x1, y0, y1, z0, z1: floor slab to the
# roof's top, out to the outer walls' far faces, so a room holds its own outer
# walls), reverb preset and the metres its reverb fades in outside the box. The box is the room's visibility box and its reverb zone;
# a smaller room inside a larger one (the secret room in the freezer) wins
# both where they overlap.
ROOMS = [
    ("ruang_gudang", (-14.2, 26.2, 0, 6.4, -22.2, -5), "generic", 2.0),
    ("ruang_freezer", (-34.2, 20.2, 0, 6.4, -5, 96.2), "metal_room", 2.0),
    ("ruang_lorong", (-25, -23, 1, 3.2, 22, 32), "duct", 0.5),
    ("ruang_rahasia", (-34, -22, 0, 6.4, 32, 44), "stone_room", 1.0),
    ("ruang_ceruk", (-22, -8, 0, 6.4, 32, 44), "metal_room", 1.0),
]
# The doorways between them: name, the two rooms, box (as above) and the door
# leaf that shuts it while it rests where the scene puts it. The grates are
# bars: the duct is seen through them shut or open.
PORTALS = [
    ("pintu_gudang_freezer", "ruang_gudang", "ruang_freezer", (-1.65, 1.65, 0.95, 4.05, -5.4, -4.6), "pintu_freezer"),
    ("teralis_selatan", "ruang_freezer", "ruang_lorong", (-25.05, -22.95, 0.95, 2.25, 21.6, 22.4), None),
    ("teralis_utara", "ruang_lorong", "ruang_rahasia", (-25.05, -22.95, 0.95, 2.25, 31.6, 32.4), None),
    ("pintu_rahasia", "ruang_rahasia", "ruang_ceruk", (-22.4, -21.6, 0.95, 4.05, 34.95, 37.05), "pintu_ruangan_rahasia"),
    ("mulut_ceruk", "ruang_ceruk", "ruang_freezer", (-8.4, -7.6, 0, 6.4, 31.6, 44.4), None),
]


def rooms():
    """The rooms and doorways as scene objects, each box written once above."""
    def box(b):
        x0, x1, y0, y1, z0, z1 = b
        return ([round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3), round((z0 + z1) / 2, 3)],
                [round(x1 - x0, 3), round(y1 - y0, 3), round(z1 - z0, 3)])

    kids = []
    for name, b, preset, fade in ROOMS:
        center, size = box(b)
        kids.append(obj(name, comps=[comp("Room", center=center, size=size),
                                     comp("ReverbZone", preset=preset, center=center, size=size, fade_distance=fade)]))
    for name, a, b_room, b, leaf in PORTALS:
        center, size = box(b)
        fields = dict(center=center, size=size, room_a=a, room_b=b_room)
        if leaf:
            fields["leaf"] = leaf
        kids.append(obj(name, comps=[comp("Portal", **fields)]))
    return obj("ruangan", kids=kids)


def templates():
    return {
        "dinding": {"layer": LAYER_DEFAULT,
                    "components": [mesh("box", "level_dinding_baja"), box_collider()]},
        "volume": {"layer": LAYER_IGNORE_RAY, "components": [box_collider(trigger=True)]},
        "penanda": {},
        # A rack of frozen carcasses, 5 m long, its collider blocks the monster's view.
        "rak": {"components": [box_collider((5, 3.2, 1.2), center=(0, 1.6, 0))],
                "children": [
                    obj("tiang_1", pos=(-2.4, 1.6, 0), scale=(0.12, 3.2, 0.12), comps=[mesh("box", "level_besi")]),
                    obj("tiang_2", pos=(2.4, 1.6, 0), scale=(0.12, 3.2, 0.12), comps=[mesh("box", "level_besi")]),
                    obj("palang", pos=(0, 3.1, 0), scale=(5, 0.12, 0.12), comps=[mesh("box", "level_besi")]),
                    model("palet_1", "palet", pos=(-1.4, 0, 0.05), rot=(0, 4, 0)),
                    model("palet_2", "palet", pos=(1.3, 0, -0.05), rot=(0, -6, 0)),
                    obj("kardus_1", pos=(-1.4, 0.45, 0.1), scale=(1.1, 0.5, 0.8), comps=[mesh("box", "level_kardus")]),
                    obj("kardus_2", pos=(1.2, 0.45, -0.1), scale=(1.2, 0.5, 0.8), comps=[mesh("box", "level_kardus")]),
                # Each hook's rail runs under the bar, the carcasses turned either way along it.
                ] + [model(f"daging_{i}", "kait_daging", pos=(-1.6 + i * 1.6, 3.01, 0), rot=(0, 90 + 180 * (i % 2), 0))
                     for i in range(3)]},
        # A dim lamp under the ceiling; the warehouse's is warm, the freezer's cold.
        "lampu_gudang": warehouse_lamp(),
        "lampu_freezer": freezer_lamp(),
        # A frozen body, searched through its collider; each corpse adds its own
        # model (tools/models/people.py) as the child "rupa".
        "mayat": {"tag": "mayat",
                  "components": [box_collider((0.8, 0.45, 1.9), center=(0, 0.22, 0)), comp("Outline", width=0)],
                  # Frozen blood under the body: the splatter picture, not a plain disc.
                  "children": [decal("darah_beku", (0.1, 0.01, -0.6), (-90, 0, 0), "level_decal_darah", (1.3, 1.1))]},
        # Ice that can be melted with the lighter: the interactable block keeps its
        # collider while the mass inside it (bekuan_es_N) shrinks, so the lighter stays on target.
        "batu_es": {"tag": "es",
                    "components": [box_collider(), comp("Outline", width=0)]},
        "meja": {"components": [box_collider((1.6, 0.9, 0.8), center=(0, 0.45, 0))],
                 "children": [obj("daun_meja", pos=(0, 0.87, 0), scale=(1.6, 0.06, 0.8), comps=[mesh("box", "level_kayu")])]
                 + [obj(f"kaki_{i}", pos=(sx * 0.72, 0.42, sz * 0.32), scale=(0.06, 0.84, 0.06), comps=[mesh("box", "level_besi")])
                    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]},
        "tumpukan_kardus": {"components": [box_collider((1.2, 1.5, 1.2), center=(0, 0.75, 0))],
                            "children": [obj("kardus_a", pos=(0, 0.3, 0), scale=(1.2, 0.6, 1.2), comps=[mesh("box", "level_kardus")]),
                                         obj("kardus_b", pos=(0.05, 0.9, -0.05), rot=(0, 12, 0), scale=(1.0, 0.6, 1.0), comps=[mesh("box", "level_kardus")]),
                                         obj("kardus_c", pos=(-0.1, 1.35, 0.1), rot=(0, -8, 0), scale=(0.7, 0.3, 0.7), comps=[mesh("box", "level_kardus")])]},
    }


# ---- the shell: floors, outer walls, ceilings, lamps --------------------------------

def shell():
    # The freezer's outer walls are seen only through their lining, so they take
    # its material: the renderer then merges each stretch of wall with its panels.
    objs = [
        solid("lantai_gudang", (6, 0.5, -13.5), (40, 1, 17), "level_lantai_beton"),
        solid("lantai_luar", (31, 0.5, -12), (10, 1, 10), "level_lantai_beton"),
        solid("lantai_freezer", (-7, 0.5, 45.5), (54, 1, 101), "level_lantai_freezer"),
        solid("atap_gudang", (6, 6.2, -13.5), (40, 0.4, 17), "level_atap", collide=False),
        solid("atap_freezer", (-7, 6.2, 45.5), (54, 0.4, 101), "level_atap", collide=False),
        wall("dinding_freezer_barat", -34, -5, -34, 96, "level_dinding_dalam"),
        wall("dinding_freezer_timur", 20, -5, 20, 96, "level_dinding_dalam"),
        wall("dinding_freezer_utara", -34, 96, 20, 96, "level_dinding_dalam"),
        wall("dinding_depan_barat", -34, -5, -1.6, -5, "level_dinding_gudang", thickness=0.5),
        wall("dinding_depan_timur", 1.6, -5, 26, -5, "level_dinding_gudang", thickness=0.5),
        # The lintel over the freezer door: painted block toward the warehouse,
        # the freezer's lining toward the freezer.
        obj("ambang_pintu_freezer", use="dinding", pos=(0, 5.0, -5.125), scale=(3.2, 2.0, 0.25),
            comps=[mesh("box", "level_dinding_gudang")]),
        obj("ambang_pintu_freezer_dalam", use="dinding", pos=(0, 5.0, -4.875), scale=(3.2, 2.0, 0.25),
            comps=[mesh("box", "level_dinding_dalam")]),
        wall("dinding_gudang_barat", -14, -22, -14, -5, "level_dinding_gudang"),
        wall("dinding_gudang_selatan", -14, -22, 26, -22, "level_dinding_gudang"),
        wall("dinding_gudang_timur_1", 26, -22, 26, -14.2, "level_dinding_gudang"),
        wall("dinding_gudang_timur_2", 26, -9.8, 26, -5, "level_dinding_gudang"),
        obj("ambang_pintu_pabrik", use="dinding", pos=(26, 5.0, -12), scale=(0.4, 2.0, 4.4),
            comps=[mesh("box", "level_dinding_gudang")]),
        # The room glass, a window from the warehouse into the freezer, is the sixth of
        # a row of six panes whose other five lie in the wall in its own colour; the fog
        # zones swap the glass's material in slot 5 (the window is x 6.5..9.5).
        obj("map", pos=(15.5, 3.0, -5.0), rot=(0, 180, 0), scale=(18.0, 1.4, 0.55),
            comps=[mesh("box_row_6", *(["level_dinding_gudang"] * 5), "level_kaca_1")]),
    ]
    # The freezer's walls inside: rows of insulated panels on the walls' inner faces.
    objs += (panels("panel_barat_1", (-33.8, -4.75), (-33.8, 22), 90)
            + panels("panel_barat_2", (-33.8, 44.2), (-33.8, 95.8), 90) + panels("panel_timur", (19.8, -4.75), (19.8, 95.8), -90)
             + panels("panel_utara", (-33.8, 95.8), (19.8, 95.8), 180)
             + panels("panel_depan_barat", (-33.8, -4.75), (-1.6, -4.75), 0)
             + panels("panel_depan_timur", (1.6, -4.75), (19.8, -4.75), 0))
    for i, (x, z) in enumerate([(-6, -10), (6, -12), (18, -10)]):
        objs.append(obj(f"lampu_gudang_{i + 1}", use="lampu_gudang", pos=(x, 5.9, z)))
    # Over the television, 3 m from the south wall: its cone leans into the room.
    objs.append(obj("lampu_gudang_4", pos=(6, 5.9, -19), kids=warehouse_lamp(tilt=20)["children"]))
    lamps = [(-4, 2), (8, 8), (-16, 6), (-28, 10), (0, 20), (-12, 28), (10, 30), (-15, 38), (-28, 38),
             (4, 44), (-10, 54), (10, 56), (-17, 70), (2, 68), (14, 78), (-10, 82), (-4, 90), (10, 90),
             (-27, 18)]  # the last one lights the grate the crouch duct ends at
    for i, (x, z) in enumerate(lamps):
        # Every fourth tube has a failing starter and stutters.
        name, pos = f"lampu_freezer_{i + 1}", (x, 5.85, z)
        if i % 4 == 1:
            objs.append(obj(name, pos=pos, kids=freezer_lamp(flicker_seed=101 + i)["children"]))
        else:
            objs.append(obj(name, use="lampu_freezer", pos=pos))
    objs += dressing()
    objs.append(obj("pengaturan_render", comps=[comp(
        "SceneRenderSettings", fog=False, fog_color=[0.24, 0.28, 0.33, 1], fog_mode=1, fog_density=0.055,
        ambient_light=[0.07, 0.08, 0.1, 1])]))
    return objs


FREEZER_PANEL, OLD_PANEL = "dinding_dalam/panel_beku", "dinding_dalam/panel_tua"
LINED = "level_dinding_dalam"


def panels(name, start, end, yaw, piece=FREEZER_PANEL, base=Y, height=5.0, width=2.0):
    """Wall panels side by side from `start` to `end` (x, z) on a wall's face,
    turned by `yaw` to face the room; stretched a little to fit the run and to
    the wall's height. Every panel is the same still mesh in the one lining
    material, so the renderer merges a stretch of them into one draw."""
    (x0, z0), (x1, z1) = start, end
    length = math.hypot(x1 - x0, z1 - z0)
    n = max(1, math.ceil(length / width - 0.01))
    fit = length / n
    return [obj(f"{name}_{k + 1}", pos=(x0 + (x1 - x0) * (k + 0.5) / n, base, z0 + (z1 - z0) * (k + 0.5) / n),
                rot=(0, yaw, 0), scale=(fit / width, height / 5.0, 1), comps=[mesh(piece, "level_dinding_dalam")])
            for k in range(n)]


# ---- the kit along the walls: shelving, pipes, cooling units, decals -----------

def dressing():
    """Pieces against the walls and under the roof, out of every way through: the
    shelves in the warehouse stand in their own colliders, pallets lie flat in its
    corners, the rest hangs out of reach."""
    out = []
    for i, x in enumerate([-9.0, -6.9, 11.5, 13.6, 18.5, 20.6]):  # the warehouse's south wall
        out.append(model(f"rak_dinding_{i + 1}", "rak", pos=(x, Y, -21.45)))
        out[-1]["components"].append(box_collider((2.0, 2.2, 0.55), center=(0, 1.1, 0)))
    for i, (x, z, yaw) in enumerate([(23.5, -20.5, 10), (24.2, -18.9, -5), (-12.6, -7.0, 80)]):
        out.append(model(f"palet_gudang_{i + 1}", "palet", pos=(x, Y, z), rot=(0, yaw, 0)))
    for i in range(10):  # a pipe run under the warehouse roof, along the freezer wall
        out.append(model(f"pipa_gudang_{i + 1}", "pipa", pos=(-12 + i * 2, 5.4, -5.5)))
    for i in range(12):  # and along the freezer's east wall from the door
        out.append(model(f"pipa_freezer_{i + 1}", "pipa", pos=(19.6, 5.5, -3.5 + i * 2), rot=(0, 90, 0)))
    for i, (x, z, yaw) in enumerate([(19.7, 6, -90), (19.7, 31, -90), (19.7, 57, -90), (19.7, 83, -90),
                                     (-33.7, 50, 90), (-33.7, 88, 90)]):
        out.append(model(f"unit_pendingin_{i + 1}", "unit_pendingin", pos=(x, 4.4, z), rot=(0, yaw, 0)))
    # Blood where the bodies were dragged, frost creeping over the walls by the door.
    out += [decal("darah_dinding_1", (-33.72, 1.4, 8.5), (0, 90, 0), "level_decal_darah", (1.6, 1.6)),
            decal("darah_dinding_2", (19.72, 1.2, 42), (0, -90, 0), "level_decal_darah", (1.2, 1.2)),
            decal("darah_lantai_1", (-2, Y + 0.01, 30), (-90, 0, 0), "level_decal_darah", (2.0, 2.0)),
            decal("darah_lantai_2", (-14, Y + 0.01, 66), (-90, 0, 0), "level_decal_darah", (1.4, 1.4)),
            decal("beku_dinding_1", (19.72, 2.2, 0.5), (0, -90, 0), "level_decal_beku", (3, 3)),
            decal("beku_dinding_2", (-33.72, 2.5, 1), (0, 90, 0), "level_decal_beku", (3, 3)),
            decal("beku_dinding_3", (-4, 2.5, -4.69), (0, 0, 0), "level_decal_beku", (3, 3))]
    return out


# ---- the inner layout of the big freezer (hidden in the last chapter) ---------------

def map_besar():
    # Boxes seen only through their lining (but for a wall's ends and the duct's
    # inside) take its material, so the renderer merges each with the panels
    # beside it instead of drawing it on its own.
    kids = [
        # Secret room.
        wall("dinding_rahasia_selatan_1", -34, 32, -25, 32, LINED),
        wall("dinding_rahasia_selatan_2", -23, 32, -22, 32, LINED),
        obj("ambang_teralis_1", use="dinding", pos=(-24, 4.6, 32), scale=(2, 2.8, 0.4), comps=[mesh("box", LINED)]),
        solid("tutup_teralis_1", (-24, 2.7, 32), (2, 1.0, 0.4), "level_dinding_baja", collide=False),
        wall("dinding_rahasia_timur_1", -22, 32, -22, 35, LINED),
        wall("dinding_rahasia_timur_2", -22, 37, -22, 44, LINED),
        obj("ambang_pintu_rahasia", use="dinding", pos=(-22, 5.0, 36), scale=(0.4, 2.0, 2), comps=[mesh("box", LINED)]),
        wall("dinding_rahasia_utara", -34, 44, -22, 44, LINED),
        # Side bay.
        wall("dinding_ceruk_utara", -22, 44, -8, 44, LINED),
        wall("dinding_ceruk_selatan", -22, 32, -8, 32, LINED),
        # The mass the crouch duct runs through.
        obj("blok_lorong_barat", use="dinding", pos=(-29.5, 3.5, 27), scale=(9, 5, 10), comps=[mesh("box", LINED)]),
        obj("blok_lorong_timur", use="dinding", pos=(-22.5, 3.5, 27), scale=(1, 5, 10), comps=[mesh("box", LINED)]),
        obj("ambang_teralis_2", use="dinding", pos=(-24, 4.6, 22), scale=(2, 2.8, 0.4), comps=[mesh("box", LINED)]),
        solid("tutup_teralis_2", (-24, 2.7, 22), (2, 1.0, 0.4), "level_dinding_baja", collide=False),
        solid("atap_lorong", (-24, 2.45, 27), (2, 0.3, 10), "level_besi", collide=False),
        # Solid from 3.2 up: room above a standing player's head, and for the
        # controller's step up; the nav mesh, made for the taller monster (2.4 m),
        # leaves the duct out, so the monster never walks through it or its grates.
        solid("atap_lorong_atas", (-24, 4.8, 27), (2, 3.2, 10), LINED),
        # Low partitions that make the entrance a room of its own.
        wall("sekat_pintu_masuk_barat", -34, 12, -14, 12, LINED, height=3.2),
        wall("sekat_pintu_masuk_timur", 8, 12, 20, 12, LINED, height=3.2),
        # The den.
        wall("sekat_sarang_1", -34, 64, -22, 64, LINED, height=3.5),
        wall("sekat_sarang_2", -34, 80, -24, 80, LINED, height=3.5),
    ]
    return obj("map_besar", kids=kids + linings())


def linings():
    """The inner walls' faces: ribbed panels toward the freezer's hall and bay,
    old concrete inside the secret room (the walls themselves keep their boxes
    and colliders)."""
    old = dict(piece=OLD_PANEL)
    # The cult laid old slabs over the freezer's tiles (seen only: the steps
    # still crunch on the tiles), the same pieces as its walls so they draw with them.
    out = [obj(f"lantai_rahasia_{i + 1}_{k + 1}", pos=(-33.8 + 11.6 * (i + 0.5) / 6, Y, 32.2 + 11.6 * (k + 1) / 3),
               rot=(-90, 0, 0), scale=(11.6 / 6 / 2, 11.6 / 3 / 5, 0.2), comps=[mesh(OLD_PANEL, LINED)])
           for i in range(6) for k in range(3)]
    out += (
        # Secret room, from the inside: west, south (over and beside the grate), east (round the door), north.
        panels("lapis_rahasia_barat", (-33.8, 32.2), (-33.8, 43.8), 90, **old)
        + panels("lapis_rahasia_selatan_1", (-33.8, 32.2), (-25, 32.2), 0, **old)
        + panels("lapis_rahasia_selatan_2", (-23, 32.2), (-22.2, 32.2), 0, **old)
        + panels("lapis_rahasia_teralis", (-25, 32.2), (-23, 32.2), 0, base=Y + 1.2, height=3.8, **old)
        + panels("lapis_rahasia_timur_1", (-22.2, 32.2), (-22.2, 35), -90, **old)
        + panels("lapis_rahasia_timur_2", (-22.2, 37), (-22.2, 43.8), -90, **old)
        + panels("lapis_rahasia_pintu", (-22.2, 35), (-22.2, 37), -90, base=Y + 3.0, height=2.0, **old)
        + panels("lapis_rahasia_utara", (-22.2, 43.8), (-33.8, 43.8), 180, **old)
        # The secret room's outside and the side bay.
        + panels("lapis_rahasia_luar_utara", (-33.8, 44.2), (-22, 44.2), 0)
        + panels("lapis_ceruk_barat_1", (-21.8, 32.2), (-21.8, 35), 90)
        + panels("lapis_ceruk_barat_2", (-21.8, 37), (-21.8, 43.8), 90)
        + panels("lapis_ceruk_utara_dalam", (-8, 43.8), (-21.8, 43.8), 180)
        + panels("lapis_ceruk_utara_luar", (-22, 44.2), (-8, 44.2), 0)
        + panels("lapis_ceruk_selatan_dalam", (-21.8, 32.2), (-8, 32.2), 0)
        + panels("lapis_ceruk_selatan_luar", (-8, 31.8), (-22, 31.8), 180)
        # The mass round the crouch duct, from the west hall and the middle.
        + panels("lapis_lorong_selatan", (-33.8, 21.98), (-25, 21.98), 180)
        + panels("lapis_lorong_selatan_2", (-23, 21.98), (-21.98, 21.98), 180)
        + panels("lapis_lorong_teralis", (-25, 21.78), (-23, 21.78), 180, base=Y + 1.2, height=3.8)
        + panels("lapis_lorong_timur", (-21.98, 22), (-21.98, 32), 90)
        # The partitions, both faces.
        + panels("lapis_sekat_masuk_barat_s", (-14, 11.8), (-33.8, 11.8), 180, height=3.2)
        + panels("lapis_sekat_masuk_barat_u", (-33.8, 12.2), (-14, 12.2), 0, height=3.2)
        + panels("lapis_sekat_masuk_timur_s", (19.8, 11.8), (8, 11.8), 180, height=3.2)
        + panels("lapis_sekat_masuk_timur_u", (8, 12.2), (19.8, 12.2), 0, height=3.2)
        + panels("lapis_sekat_sarang_1_s", (-22, 63.8), (-33.8, 63.8), 180, height=3.5)
        + panels("lapis_sekat_sarang_1_u", (-33.8, 64.2), (-22, 64.2), 0, height=3.5)
        + panels("lapis_sekat_sarang_2_s", (-24, 79.8), (-33.8, 79.8), 180, height=3.5)
        + panels("lapis_sekat_sarang_2_u", (-33.8, 80.2), (-24, 80.2), 0, height=3.5))
    return out


RACKS = [  # centre x, z, yaw
    (-16, 17, 0), (6, 17, 0), (13.5, 17, 0),
    (-10, 25, 0), (4, 26, 90), (12, 27, 0),
    (1, 36, 90), (12, 38, 0), (-2, 47, 0), (12, 47, 0),
    (-17, 50, 0), (-9, 50, 0), (6, 54, 90), (14, 58, 0),
    (-17, 58, 0), (-9, 60, 0), (-1, 60, 0),
    (8, 66, 0), (15, 70, 90), (-11, 70, 90), (-3, 74, 0),
    (-17, 86, 0), (-10, 80, 0), (6, 80, 0), (13, 86, 0), (3, 88, 90),
    # Screens for ice 1 from the den's side: the melt is heard, but the monster
    # only sees the block once it has come round them.
    (-8.5, 88, 90), (-8.5, 93, 90), (-7, 85.5, 0),
]


def isi_freezer_room():
    kids = [obj(f"rak_{i + 1}", use="rak", pos=(x, Y, z), rot=(0, yaw, 0)) for i, (x, z, yaw) in enumerate(RACKS)]
    corpses = [(3.0, 4.5, 20), (-27.0, 8.0, -70), (9.0, 42.0, 160), (-13.0, 55.0, 95), (2.0, 66.0, -30)]
    for i, (x, z, yaw) in enumerate(corpses):
        kids.append(obj(f"body_mayat_{i + 1}", use="mayat", pos=(x, Y, z), rot=(0, yaw, 0),
                        kids=[obj("rupa", comps=[comp("ModelInstance", model=f"mayat_{i + 1}")])]))
    # The freezer's own noises, heard where they come from: the compressor above
    # the entrance, the racks groaning in the middle, the duct's draught at the far end.
    kids += [audio("audio_kompresor_freezer", "kompresor_freezer", loop=True, play=True, volume=0.7, min_d=3, max_d=30,
                   pos=(0, 4.5, 2)),
             audio("audio_besi_berderit", "besi_berderit", loop=True, play=True, volume=0.6, min_d=4, max_d=35,
                   pos=(-8, 3.5, 45)),
             audio("audio_saluran_udara", "saluran_udara", loop=True, play=True, volume=0.5, min_d=2, max_d=14,
                   pos=(-6, 2.5, 88))]
    kids += [
        obj("tumpukan_kardus_1", use="tumpukan_kardus", pos=(14, Y, 2)),
        obj("tumpukan_kardus_2", use="tumpukan_kardus", pos=(16, Y, 4), rot=(0, 30, 0)),
        obj("tumpukan_kardus_3", use="tumpukan_kardus", pos=(-30, Y, 0)),
        obj("tumpukan_kardus_4", use="tumpukan_kardus", pos=(17, Y, 93)),
        # The crowbar on the floor near the fuse box; shown when the player comes near.
        obj("linggis_di_tanah", pos=(-8, Y + 0.04, 2.5), rot=(0, 35, 90), tag="Untagged",
            comps=[mesh("cylinder", "level_linggis"), box_collider((1.5, 0.5, 1.5)), comp("Outline", width=0)],
            scale=(0.05, 0.55, 0.05)),
        # Ice 1 with fuse 1 at the far end.
        obj("batu_es_1", use="batu_es", pos=(-4.7, Y + 0.75, 92.2), scale=(1.6, 1.5, 1.6),
            kids=[obj("bekuan_es_1", comps=[mesh(ICE, "level_es")]), steam()]),
        fuse("skeringnya_di_tanah_1", (-4.7, Y + 0.35, 92.2), "level_lampu_skering_nyala_1"),
        # Ice 2 holds the toolbox with fuse 2, in the side bay.
        obj("meja_ceruk", use="meja", pos=(-12.5, Y, 37.65), rot=(0, 90, 0)),
        obj("toolboxnya", pos=(-12.5, Y + 1.1, 37.65), rot=(0, 90, 0), scale=(0.8, 0.35, 0.4), tag="Untagged",
            comps=[mesh("box", "level_toolbox"), box_collider(), comp("Outline", width=0)]),
        fuse("skeringnya_di_tanah_2", (-12.5, Y + 1.05, 37.65), "level_lampu_skering_nyala_2"),
        obj("batu_es_2", use="batu_es", pos=(-12.5, Y + 1.35, 37.65), scale=(1.4, 1.0, 1.2),
            kids=[obj("bekuan_es_2", comps=[mesh(ICE, "level_es")]), steam()]),
        # Ice 3 seals the secret-room door.
        obj("batu_es_3", use="batu_es", pos=(-21.2, Y + 1.3, 36), scale=(1.2, 2.6, 2.3),
            kids=[obj("bekuan_es_3", comps=[mesh(ICE, "level_es")]), steam()]),
        # Secret room: the book and fuse 3 on tables.
        obj("meja_buku", use="meja", pos=(-31.5, Y, 40), rot=(0, 90, 0)),
        # The cult's book (its model, half as large again, lying on the table top).
        obj("buku", pos=(-31.5, Y + 0.95, 40), rot=(0, 20, 0), scale=(0.35, 0.07, 0.45), tag="pintu",
            comps=[box_collider(), comp("Outline", width=0)],
            kids=[model("rupa_buku", "buku", pos=(0, -0.05 / 0.07, 0), scale=(1.5 / 0.35, 1.5 / 0.07, 1.5 / 0.45))]),
        obj("meja_sekering", use="meja", pos=(-31.5, Y, 34.5), rot=(0, 90, 0)),
        # Not frozen: behind the locked door it can be taken at once.
        fuse("skeringnya_di_tanah_3", (-31.5, Y + 0.98, 34.5), "level_lampu_skering_nyala_3", tag="sekering"),
        obj("altar_sekte", pos=(-33.0, Y, 38), rot=(0, 90, 0), comps=[comp("ModelInstance", model="altar")]),
        obj("lilin_ritual", pos=(-28, Y, 42.5),
            kids=[light("cahaya_lilin", (0, 1.0, 0), (1, 0.45, 0.2, 1), 0.9, 6),
                  obj("nyala_lilin", pos=(0, 0.9, 0), scale=(0.1, 0.16, 0.1), comps=[mesh("sphere", "level_api")]),
                  obj("batang_lilin", pos=(0, 0.4, 0), scale=(0.12, 0.4, 0.12), comps=[mesh("cylinder", "level_kulit")])]),
        obj("simbol_sekte", pos=(-33.7, 3.2, 38), rot=(0, -90, 0), scale=(3, 3, 1), comps=[mesh("quad", "level_decal_darah")]),
    ]
    return obj("isi_freezer_room", kids=kids)


def fuse(name, pos, lamp_material, tag="Untagged"):
    """A fuse lying in the scene; a frozen one is tagged "sekering" when its ice melts."""
    return obj(name, pos=pos, rot=(0, 0, 90), scale=(0.09, 0.16, 0.09), tag=tag,
               comps=[mesh("cylinder", lamp_material), box_collider((3, 2, 3)), comp("Outline", width=0)])


# ---- the changed freezer of the last chapter ------------------------------------

def map_kecil():
    kids = [
        wall("dinding_kecil_utara", -14, 16, 14, 16, "level_dinding_baja"),
        wall("dinding_kecil_barat", -14, -5, -14, 16, "level_dinding_baja"),
        wall("dinding_kecil_timur", 14, -5, 14, 16, "level_dinding_baja"),
    ]
    for i, (x, z) in enumerate([(-9, 12), (0, 13.5), (9, 12), (-10, 3), (10, 5)]):
        kids.append(obj(f"box_kadavirma_{i + 1}", pos=(x, Y + 0.35, z), rot=(0, i * 23, 0), scale=(0.9, 0.7, 0.6),
                        tag="toolbox", comps=[mesh("box", "level_kardus"), box_collider(), comp("Outline", width=0)]))
    kids.append(obj("lampu_kecil", use="lampu_freezer", pos=(0, 5.85, 6)))
    return obj("map_kecil", active=False, kids=kids)
