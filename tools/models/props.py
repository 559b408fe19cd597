"""The world kit for the warehouse and the freezer, one still model per piece
(origin on the floor at the piece's middle unless said), and the decal pictures.

  dinding_dalam     the inner walls' lining: meshes panel_beku (the freezer's ribbed panel)
                    and panel_tua (the secret room's old concrete), 2 x 5 m, facing +z,
                    one material; also textures/dinding_dalam.png for the level's material
  pintu_beku        the freezer door: insulated slab, frost, handle, window
  pembuka_pintu     the door's opener beside it: lamp housing "lampu_pintu" (green and red
                    lamps, slots 1 and 2) and the push button "tombol_pintu"
  pipa              2 m pipe run with flanges and a bracket
  kait_daging       ceiling rail hook with a hanging carcass
  rak               steel shelving with labelled boxes
  palet             wooden pallet
  unit_pendingin    wall cooling unit with a fan grille (node "kipas" turns)
  lampu_gantung     cage lamp on its cable (origin at the ceiling; node "bohlam")
  televisi          old CRT television on a crate (screen node "layar")
  kotak_sekring     the door opener's fuse box: housing, fuse holders, lamp bar; the three
                    lamps are the node "lampu_sekring", one material slot each
  pintu_kotak_sekring  its door (origin at the middle), hazard sticker and hasp
  teralis           the duct's grate, 2 x 1.2 m, standing
  saluran           a 2 m square duct section
  balok_es          ice block 1 x 1 x 1 around its origin (the game scales it)
  altar             the secret room's altar of stacked stone with candles
  buku              the cult's book: a leather cover and drawn pages

Decals: assets/textures/decal_darah.png, decal_beku.png (RGBA, 64 x 64).

    blender -b --python tools/models/props.py [-- rak palet ...]
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmesh  # noqa: E402
import bpy  # noqa: E402
import kit  # noqa: E402


def steel_picture(seed, frost):
    p = kit.Picture(32, 32, (0.42, 0.46, 0.50), seed=seed)
    p.rect(0, 0, 32, 1, (0.25, 0.27, 0.30))  # panel seam
    p.rect(0, 0, 1, 32, (0.25, 0.27, 0.30))
    for x, y in ((3, 3), (28, 3), (3, 28), (28, 28)):
        p.rect(x, y, x + 2, y + 2, (0.6, 0.62, 0.64))  # rivets
    for _ in range(frost):
        p.ellipse(p.rng.randrange(32), p.rng.randrange(32), p.rng.uniform(2, 6), p.rng.uniform(1, 3), (0.80, 0.86, 0.92))
    p.noise(0.1)
    return p


def named(ob, name):
    ob.name = name
    ob.data.name = name
    return ob


CONCRETE_VARIANTS = 3  # panel_tua_1..3: three 2 m strips of one 6 m stretch of concrete


def lining_picture():
    """The inner walls' one picture, 16 pixels a metre, rows from the top: on
    the left the freezer's ribbed insulated sheet, 2 m wide and 5 m high
    (frost creeping in from the seams, a scuffed kick plate); to its right the
    secret room's older skin, one 6 m stretch of stained concrete poured in
    lifts, cut in three 2 m strips (the panels panel_tua_1..3) that the level
    lays in turn, so a wall repeats it every 6 m, not every panel. Its few
    tie holes sit where the formwork happened to put them, some weeping rust,
    and its stains wrap round from the last strip to the first."""
    cw = 32 * CONCRETE_VARIANTS
    p = kit.Picture(32 + cw, 80, (0.36, 0.40, 0.45), seed=101)
    for x in range(2, 32, 8):
        p.rect(x, 0, x + 1, 80, (0.46, 0.50, 0.55))  # the rib's lit edge
        p.rect(x + 1, 0, x + 2, 80, (0.24, 0.27, 0.31))  # and its shadow
    p.rect(31, 0, 32, 80, (0.22, 0.24, 0.28))  # the seam to the next panel
    p.rect(0, 61, 32, 63, (0.50, 0.54, 0.58))  # bump rail at 1.1 m
    p.rect(0, 63, 32, 64, (0.20, 0.22, 0.26))
    p.rect(0, 73, 32, 80, (0.30, 0.32, 0.35))  # kick plate
    for _ in range(8):
        p.ellipse(p.rng.choice((0, 31)), p.rng.randrange(80), p.rng.uniform(1, 2.5), p.rng.uniform(2, 6), (0.62, 0.68, 0.74))
    for _ in range(5):
        p.ellipse(p.rng.randrange(32), p.rng.choice((0, 1, 79)), p.rng.uniform(2, 5), p.rng.uniform(1, 3), (0.66, 0.72, 0.78))

    def at(x):  # a concrete column, wrapping round the stretch
        return 32 + x % cw

    def shade(x, y, f, warm=1.0):
        c = p.get(at(x), y)
        p.set(at(x), y, (c[0] * f, c[1] * f * (0.5 + 0.5 * warm), c[2] * f * warm))

    for x in range(cw):
        for y in range(80):
            g = 0.30 + 0.05 * p.rng.random()
            p.set(at(x), y, (g, g * 0.95, g * 0.86))
    for _ in range(14):  # broad patches where the mix came out lighter or darker
        cx, cy = p.rng.randrange(cw), p.rng.randrange(80)
        rx, ry, f = p.rng.uniform(4, 12), p.rng.uniform(3, 9), p.rng.uniform(0.86, 1.12)
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if 0 <= y < 80 and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    shade(x, y, f)
    for y0 in (0, 20, 40, 60):  # the joints between the pours, not quite level
        y = y0
        for x in range(cw):
            if y0 and p.rng.random() < 0.08:
                y = min(y0 + 1, max(y0 - 1, y + p.rng.choice((-1, 1))))
            p.set(at(x), y, (0.17, 0.16, 0.14))
    for _ in range(7):  # tie holes, a few of them weeping rust
        tx, ty = p.rng.randrange(cw), p.rng.choice((10, 30, 50)) + p.rng.randrange(-2, 3)
        p.rect(at(tx), ty, at(tx) + 1, ty + 2, (0.09, 0.08, 0.07))
        if p.rng.random() < 0.6:
            x = tx
            for k in range(p.rng.randrange(5, 16)):
                shade(x, ty + 2 + k, 0.74 - 0.01 * k, warm=0.55)
                if p.rng.random() < 0.15:
                    x += p.rng.choice((-1, 1))
    for _ in range(5):  # water stains running down from the roof
        x, n = p.rng.randrange(cw), p.rng.randrange(15, 50)
        for y in range(n):
            shade(x, y, 0.62 + 0.3 * y / n, warm=0.95)
            if p.rng.random() < 0.3:
                x += p.rng.choice((-1, 1))
    for y in range(58, 80):  # grime rising from the floor, higher in places
        for x in range(cw):
            rise = 58 + 4 * math.sin(x * 2 * math.pi / cw * 2 + 1.3)
            if y >= rise:
                shade(x, y, 1.0 - 0.45 * (y - rise) / (80 - rise), warm=0.95)
    p.noise(0.06)
    return p


def lined(parts, name, u0, u1):
    """Joins a panel's boxes and lays the lining picture's columns u0..u1 over
    them: every face takes the picture by the panel's own width (x) and
    height, so the ribs, rail and plate line up on the pieces that stand for them."""
    ob = kit.join(parts, name)
    bpy.context.view_layer.update()
    uv = ob.data.uv_layers.active.data
    for poly in ob.data.polygons:
        for li in poly.loop_indices:
            co = ob.data.vertices[ob.data.loops[li].vertex_index].co
            # Blender's -x is the game's x; keep a hair inside the strip.
            u = min(0.995, max(0.005, (1.0 - co.x) / 2.0))
            uv[li].uv = (u0 + (u1 - u0) * u, min(0.998, max(0.002, co.z / 5.0)))
    return ob


def lining():
    """The inner walls' panels, all 2 m wide and 5 m high, their faces toward
    the game's +z, origins on the floor at the face's middle, in the one
    material of the lining picture so that every wall of them, freezer or
    secret room, draws as few batches (the scenes scale them to fit a run and a
    wall's height):
      panel_beku      ribbed insulated sheet, seam cover, bump rail, kick plate
      panel_tua_1..3  slabs of old concrete, their lower edges chipped unevenly"""
    pic = lining_picture()
    pic.save_png("dinding_dalam", scale=4)
    sheet = kit.material("dinding_dalam", picture=pic)
    strip = 1.0 / (1 + CONCRETE_VARIANTS)  # of the picture's width, per 2 m panel
    # Every panel's boxes first: making a box projects the UVs of every selected
    # object, which would overwrite a lined panel's.
    ribbed = [game_box((2.0, 5.0, 0.04), (0, 2.5, 0.02), sheet),
              game_box((0.08, 5.0, 0.03), (0.98, 2.5, 0.05), sheet),
              game_box((2.0, 0.14, 0.06), (0, 1.1, 0.05), sheet),
              game_box((2.0, 0.45, 0.02), (0, 0.225, 0.05), sheet)]
    rng = random.Random(104)
    slabs = []
    for _ in range(CONCRETE_VARIANTS):  # each slab chipped in its own places
        (a, ha), (b, hb) = (rng.uniform(0.4, 0.8), rng.uniform(0.2, 0.4)), (rng.uniform(0.3, 0.6), rng.uniform(0.1, 0.25))
        slabs.append([game_box((2.0, 5.0, 0.05), (0, 2.5, 0.025), sheet),
                      game_box((a, ha, 0.03), (rng.uniform(-0.9, -0.1) + a / 2, ha / 2, 0.06), sheet),
                      game_box((b, hb, 0.03), (rng.uniform(0.1, 0.9) - b / 2, hb / 2, 0.06), sheet)])
    lined(ribbed, "panel_beku", 0.0, strip)
    for k, slab in enumerate(slabs):
        lined(slab, f"panel_tua_{k + 1}", strip * (k + 1), strip * (k + 2))


def freezer_door():
    slab = kit.material("pintu_beku", picture=steel_picture(102, 18))
    dark = kit.material("pintu_karet", (0.05, 0.05, 0.06))
    glass = kit.material("pintu_kaca", (0.25, 0.35, 0.40))
    chrome = kit.material("pintu_gagang", (0.7, 0.72, 0.75))
    kit.join([kit.box((1.4, 0.18, 2.4), at=(0, 0, 1.2), mat=slab),
              kit.box((1.5, 0.12, 0.06), at=(0, 0.04, 2.43), mat=dark),
              kit.box((0.35, 0.2, 0.35), at=(0, 0, 1.75), mat=glass),
              kit.box((0.06, 0.12, 0.5), at=(0.55, -0.14, 1.1), mat=chrome),
              kit.box((0.25, 0.1, 0.12), at=(0.55, -0.1, 1.35), mat=chrome),
              kit.box((0.08, 0.22, 0.25), at=(-0.7, 0, 2.0), mat=chrome),  # hinges
              kit.box((0.08, 0.22, 0.25), at=(-0.7, 0, 0.4), mat=chrome)], "pintu_beku")


def pipe():
    rust = kit.Picture(16, 16, (0.42, 0.28, 0.20), seed=103)
    rust.noise(0.3)
    m = kit.material("pipa", picture=rust)
    parts = [kit.cylinder(0.07, 2.0, at=(0, 0, 0), mat=m, rot=(0, math.pi / 2, 0), sides=8)]
    for x in (-0.95, 0.95):
        parts.append(kit.cylinder(0.1, 0.05, at=(x, 0, 0), mat=m, rot=(0, math.pi / 2, 0), sides=8))
    parts.append(kit.box((0.05, 0.05, 0.3), at=(0, 0, 0.2), mat=m))
    kit.join(parts, "pipa")


def hook():
    steel = kit.material("kait_besi", (0.35, 0.36, 0.38))
    meat = kit.Picture(16, 32, (0.55, 0.12, 0.10), seed=104)
    for y in range(0, 32, 5):
        meat.rect(0, y, 16, y + 1, (0.85, 0.78, 0.65))  # fat between the ribs
    meat.noise(0.25)
    flesh = kit.material("kait_daging", picture=meat)
    parts = [kit.box((0.06, 0.8, 0.06), at=(0, 0, 0), mat=steel),  # the rail
             kit.cylinder(0.01, 0.3, at=(0, 0, -0.18), mat=steel, sides=4),
             kit.box((0.015, 0.08, 0.015), at=(0, -0.03, -0.35), mat=steel),
             sphere_like(flesh, (0, 0, -1.05), (0.28, 0.2, 0.65)),
             kit.cylinder(0.05, 0.3, at=(0.08, 0, -0.45), mat=flesh, sides=5, top=0.02),  # the shank
             kit.cylinder(0.05, 0.3, at=(-0.08, 0, -0.45), mat=flesh, sides=5, top=0.02)]
    kit.join(parts, "kait_daging")


def sphere_like(mat, at, scale):
    return kit.sphere(1.0, at=at, mat=mat, scale=scale, segments=7, rings=5)


def box_picture(seed, label):
    p = kit.Picture(32, 32, (0.62, 0.48, 0.30), seed=seed)
    p.rect(0, 14, 32, 18, (0.75, 0.65, 0.45))  # packing tape
    p.rect(6, 4, 26, 11, (0.92, 0.92, 0.88))  # label
    for k in range(4):
        p.rect(8, 5 + k * 1 + k, 8 + (label * 3 + k * 5) % 16 + 2, 6 + k + k, (0.1, 0.1, 0.1))
    p.rect(8, 22, 14, 28, (0.7, 0.1, 0.08))  # red "keep frozen" mark
    p.noise(0.08)
    return p


def shelf():
    steel = kit.material("rak_besi", (0.30, 0.34, 0.40))
    card = [kit.material("rak_kardus_%d" % k, picture=box_picture(105 + k, k)) for k in range(2)]
    parts = []
    for x in (-0.95, 0.95):
        for y in (-0.25, 0.25):
            parts.append(kit.box((0.05, 0.05, 2.2), at=(x, y, 1.1), mat=steel))
    for z in (0.15, 0.85, 1.55, 2.15):
        parts.append(kit.box((2.0, 0.55, 0.04), at=(0, 0, z), mat=steel))
    for i, z in enumerate((0.17, 0.87, 1.57)):
        for j, x in enumerate((-0.65, 0.0, 0.6)):
            if (i + j) % 4 != 3:  # a gap here and there
                b = kit.box((0.5, 0.45, 0.4), at=(x, 0, z + 0.22), mat=card[(i + j) % 2])
                kit.front_uv(b, x - 0.25, x + 0.25, z + 0.02, z + 0.42)
                parts.append(b)
    kit.join(parts, "rak")


def pallet():
    wood = kit.Picture(16, 16, (0.55, 0.42, 0.28), seed=106)
    for x in range(0, 16, 4):
        wood.rect(x, 0, x + 1, 16, (0.40, 0.30, 0.20))
    wood.noise(0.15)
    m = kit.material("palet", picture=wood)
    parts = [kit.box((1.2, 0.12, 0.02 + 0.02), at=(0, y, 0.13), mat=m) for y in (-0.45, -0.22, 0.0, 0.22, 0.45)]
    parts += [kit.box((1.2, 0.1, 0.1), at=(0, y, 0.05), mat=m) for y in (-0.42, 0.0, 0.42)]
    kit.join(parts, "palet")


def cooler():
    body = kit.material("unit_badan", picture=steel_picture(107, 12))
    grille = kit.material("unit_kisi", (0.08, 0.09, 0.1))
    blade = kit.material("unit_kipas", (0.5, 0.52, 0.55))
    kit.join([kit.box((1.6, 0.5, 0.6), at=(0, 0, 0), mat=body)] +
             [kit.box((1.5, 0.52, 0.02), at=(0, 0, -0.2 + k * 0.06), mat=grille) for k in range(7)], "unit_pendingin")
    fan = kit.join([kit.box((0.36, 0.02, 0.06), at=(0, -0.27, 0), mat=blade, rot=(0, a, 0)) for a in (0, 1.05, 2.1)], "kipas")
    fan.location = (0, 0, 0)


def lamp():
    black = kit.material("lampu_kabel", (0.03, 0.03, 0.03))
    cage = kit.material("lampu_kurungan", (0.25, 0.22, 0.15))
    bulb = kit.material("bohlam", (1.0, 0.85, 0.55), emission=(1.0, 0.8, 0.45))
    kit.join([kit.cylinder(0.008, 1.0, at=(0, 0, -0.5), mat=black, sides=4),
              kit.cylinder(0.18, 0.12, at=(0, 0, -1.04), mat=cage, sides=8, top=0.04)], "lampu_gantung")
    named(kit.sphere(0.06, at=(0, 0, -1.12), mat=bulb, segments=6, rings=4), "bohlam")


def television():
    shell = kit.material("tv_badan", (0.18, 0.16, 0.14))
    static = kit.Picture(16, 12, (0.5, 0.5, 0.5), seed=108)
    static.noise(0.9)
    screen = kit.material("tv_layar", picture=static, emission=(0.35, 0.4, 0.45))
    crate = kit.material("tv_peti", (0.45, 0.34, 0.22))
    kit.join([kit.box((0.6, 0.5, 0.5), at=(0, 0, 0.85), mat=shell, taper=0.9),
              kit.box((0.08, 0.08, 0.2), at=(0.2, 0, 1.2), mat=shell, rot=(0, 0.4, 0)),  # aerial
              kit.box((0.7, 0.6, 0.6), at=(0, 0, 0.3), mat=crate)], "televisi")
    s = named(kit.box((0.44, 0.02, 0.34), at=(-0.03, -0.26, 0.86), mat=screen), "layar")
    kit.front_uv(s, -0.25, 0.19, 0.69, 1.03)


def game_box(size, at, mat):
    """A box given in the game's own axes, as the scene places the story's
    pieces around it (y up, z out of the wall): Blender's are -x, -z, y (the
    game's loader turns glTF's x over)."""
    return kit.box((size[0], size[2], size[1]), at=(-at[0], -at[2], at[1]), mat=mat)


def warning_picture(seed):
    """Yellow and black hazard sticker with a lightning bolt."""
    p = kit.Picture(16, 16, (0.85, 0.68, 0.08), seed=seed)
    p.rect(0, 0, 16, 1, (0.05, 0.05, 0.05))
    p.rect(0, 15, 16, 16, (0.05, 0.05, 0.05))
    p.rect(0, 0, 1, 16, (0.05, 0.05, 0.05))
    p.rect(15, 0, 16, 16, (0.05, 0.05, 0.05))
    for y, (x0, x1) in enumerate([(9, 12), (8, 11), (7, 10), (6, 9), (5, 11), (7, 10), (6, 9), (5, 8), (4, 7), (4, 6)]):
        p.rect(x0, 13 - y, x1, 14 - y, (0.05, 0.05, 0.05))
    p.noise(0.12)
    return p


FUSE_SEATS = (-0.28, 0.0, 0.28)  # where the scene's fuses and lamp lights stand


def fuse_box():
    """The opener's housing in the game's own measures: 1.0 x 1.2 m, 0.2 deep,
    open at the front behind its door, three fuse holders inside, the lamp bar
    on top and the bracket of the lever at its side (the game's +x). The three lamps are one piece,
    "lampu_sekring", one material slot per lamp, as the game lights them."""
    grey = kit.material("sekring_kotak", picture=steel_picture(109, 4))
    holder = kit.material("sekring_dudukan", (0.03, 0.03, 0.03))
    brass = kit.material("sekring_klem", (0.75, 0.58, 0.25))
    label = kit.material("sekring_label", (0.85, 0.82, 0.72))
    parts = [game_box((1.0, 1.2, 0.03), (0, 0, 0.015), grey),
             game_box((0.04, 1.2, 0.2), (-0.48, 0, 0.1), grey), game_box((0.04, 1.2, 0.2), (0.48, 0, 0.1), grey),
             game_box((1.0, 0.04, 0.2), (0, 0.58, 0.1), grey), game_box((1.0, 0.04, 0.2), (0, -0.58, 0.1), grey),
             game_box((0.9, 1.1, 0.01), (0, 0, 0.035), holder),
             # the lamp bar above the housing and the conduit climbing from it to the roof, 3.6 m up
             game_box((0.86, 0.14, 0.08), (0, 0.72, 0.1), grey),
             game_box((0.06, 2.82, 0.06), (0.36, 2.2, 0.05), grey),
             game_box((0.1, 0.04, 0.1), (0.36, 0.81, 0.05), grey),
             # the rails that stand it off the wall behind
             game_box((1.1, 0.08, 0.2), (0, 0.42, -0.1), holder), game_box((1.1, 0.08, 0.2), (0, -0.42, -0.1), holder),
             # the lever's bracket, bolted to the side
             game_box((0.28, 0.26, 0.05), (0.62, -0.1, 0.06), grey),
             game_box((0.08, 0.08, 0.08), (0.7, -0.1, 0.12), holder)]
    for x in FUSE_SEATS:
        parts += [game_box((0.16, 0.38, 0.04), (x, 0, 0.05), holder),
                  game_box((0.12, 0.04, 0.05), (x, 0.1, 0.08), brass),
                  game_box((0.12, 0.04, 0.05), (x, -0.1, 0.08), brass),
                  game_box((0.14, 0.05, 0.005), (x, 0.27, 0.042), label)]
        parts.append(kit.cylinder(0.055, 0.02, at=(-x, -0.14, 0.72), mat=holder, rot=(math.pi / 2, 0, 0), sides=8))
    kit.join(parts, "kotak_sekring")
    lamps = [kit.sphere(0.042, at=(-x, -0.15, 0.72), mat=kit.material("lampu_%d" % (k + 1), (0.18, 0.16, 0.14)),
                        scale=(1, 0.6, 1), segments=8, rings=5) for k, x in enumerate(FUSE_SEATS)]
    named(kit.join(lamps, "lampu_sekring"), "lampu_sekring")


def fuse_box_door():
    """The housing's door, origin at its middle: steel with louvres, the hazard
    sticker and the hasp the padlock hangs on."""
    grey = kit.material("sekring_pintu", picture=steel_picture(118, 6))
    dark = kit.material("sekring_kisi", (0.05, 0.05, 0.06))
    sticker = kit.material("sekring_peringatan", picture=warning_picture(110))
    parts = [game_box((1.0, 1.2, 0.04), (0, 0, 0), grey)]
    parts += [game_box((0.5, 0.025, 0.012), (-0.05, -0.3 - k * 0.06, 0.024), dark) for k in range(4)]
    parts += [game_box((0.06, 0.14, 0.03), (0.42, -0.1, 0.03), grey)]
    s = game_box((0.3, 0.3, 0.006), (-0.05, 0.22, 0.023), sticker)
    kit.front_uv(s, -0.1, 0.2, 0.07, 0.37)
    kit.join(parts + [s], "pintu_kotak_sekring")


def door_opener():
    """The freezer door's opener on the warehouse wall, in the game's measures,
    each piece's back on the wall at z = -back and its face toward +z (the
    level turns them to face the warehouse), in the material slots the level
    fills with its own materials:
      lampu_pintu   a steel housing with a hood over two round lamps in their
                    bezels; slot 0 the housing, 1 the green lamp, 2 the red one
                    (the game swaps slots 1 and 2 when the door opens)
      tombol_pintu  a square push-button box with a guard ring round a red
                    mushroom button; slot 0 the box, 1 the button"""
    steel = kit.material("pembuka_baja", (0.5, 0.5, 0.5))
    green = kit.material("pembuka_hijau", (0.1, 0.6, 0.2))
    red = kit.material("pembuka_merah", (0.8, 0.1, 0.05))

    def disc(radius, depth, x, y, z, mat, sides=10):  # a round piece facing +z, its middle at z
        return kit.cylinder(radius, depth, at=(-x, -z, y), mat=mat, rot=(math.pi / 2, 0, 0), sides=sides)

    back = 0.07
    parts = [game_box((0.46, 0.22, 0.04), (0, 0, -back + 0.02), steel),
             game_box((0.48, 0.02, 0.07), (0, 0.11, -back + 0.035), steel)]  # the hood
    parts += [game_box((0.02, 0.02, 0.01), (x, y, -back + 0.045), steel) for x in (-0.21, 0.21) for y in (-0.09, 0.08)]
    for x in (0.1, -0.1):
        parts += [disc(0.072, 0.03, x, 0, -back + 0.055, steel)]
    lamps = [disc(0.055, 0.03, 0.1, 0, -back + 0.075, green, sides=8),
             kit.sphere(0.05, at=(-0.1, back - 0.085, 0), mat=green, scale=(1, 0.5, 1), segments=8, rings=4),
             disc(0.055, 0.03, -0.1, 0, -back + 0.075, red, sides=8),
             kit.sphere(0.05, at=(0.1, back - 0.085, 0), mat=red, scale=(1, 0.5, 1), segments=8, rings=4)]
    ob = kit.join(parts + lamps, "lampu_pintu")
    kit._order_slots(ob, ["pembuka_baja", "pembuka_hijau", "pembuka_merah"])
    named(ob, "lampu_pintu")

    back = 0.1
    parts = [game_box((0.24, 0.24, 0.07), (0, 0, -back + 0.035), steel),
             game_box((0.2, 0.2, 0.01), (0, 0, -back + 0.075), steel),
             disc(0.085, 0.035, 0, 0, -back + 0.09, steel, sides=12)]  # the guard ring
    button = [disc(0.06, 0.04, 0, 0, -back + 0.11, red, sides=10),
              kit.sphere(0.058, at=(0, back - 0.13, 0), mat=red, scale=(1, 0.45, 1), segments=10, rings=4)]
    ob = kit.join(parts + button, "tombol_pintu")
    kit._order_slots(ob, ["pembuka_baja", "pembuka_merah"])
    named(ob, "tombol_pintu")


def grate():
    """The duct's grate in the game's measures, 2.0 x 1.2 m around its middle:
    a flat-bar frame, nine bars and a cross bar, bolted at the corners."""
    rust = kit.Picture(16, 16, (0.30, 0.26, 0.24), seed=119)
    for _ in range(10):
        rust.ellipse(rust.rng.randrange(16), rust.rng.randrange(16), rust.rng.uniform(1, 3), rust.rng.uniform(1, 2),
                     (0.42, 0.22, 0.12))
    rust.noise(0.2)
    m = kit.material("teralis", picture=rust)
    bolt = kit.material("teralis_baut", (0.5, 0.48, 0.45))
    parts = [game_box((2.0, 0.07, 0.08), (0, y, 0), m) for y in (-0.565, 0.565)]
    parts += [game_box((0.07, 1.2, 0.08), (x, 0, 0), m) for x in (-0.965, 0.965)]
    parts += [game_box((1.9, 0.05, 0.05), (0, 0, 0), m)]
    parts += [game_box((0.03, 1.1, 0.06), (-0.8 + k * 0.2, 0, 0), m) for k in range(9)]
    parts += [game_box((0.05, 0.05, 0.03), (x, y, 0.045), bolt) for x in (-0.965, 0.965) for y in (-0.565, 0.565)]
    kit.join(parts, "teralis")


def duct():
    m = kit.material("saluran", picture=steel_picture(111, 3))
    kit.join([kit.box((0.9, 2.0, 0.04), at=(0, 0, 0.02), mat=m),
              kit.box((0.9, 2.0, 0.04), at=(0, 0, 0.88), mat=m),
              kit.box((0.04, 2.0, 0.9), at=(-0.45, 0, 0.45), mat=m),
              kit.box((0.04, 2.0, 0.9), at=(0.45, 0, 0.45), mat=m)] +
             [kit.box((0.96, 0.05, 0.96), at=(0, y, 0.45), mat=m) for y in (-0.98, 0.98)], "saluran")
    # (the end rings are solid frames only at the edges in the picture; the game
    # places sections end to end with their ends open to the player's side)


def ice():
    """A block of old ice 1 x 1 x 1 around its origin, for the game to scale as
    the melting mass: chipped corners, a sunken, uneven top, cracks in the picture."""
    p = kit.Picture(16, 16, (0.62, 0.78, 0.88), seed=112)
    for _ in range(6):
        x, y = p.rng.randrange(16), p.rng.randrange(16)
        for _ in range(8):
            p.set(x, y, (0.9, 0.96, 1.0))
            x += p.rng.choice((-1, 1))
            y += p.rng.choice((0, 1))
    p.noise(0.1)
    m = kit.material("balok_es", picture=p)
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.subdivide_edges(bm, edges=bm.edges[:], cuts=2, use_grid_fill=True)
    rng = random.Random(112)
    for v in bm.verts:
        corner = sum(abs(c) > 0.49 for c in v.co)
        pull = 0.06 * (corner - 1) + rng.uniform(0.0, 0.04)  # round the corners, roughen the faces
        for i in range(3):
            if abs(v.co[i]) > 0.49:
                v.co[i] -= math.copysign(pull, v.co[i])
        if v.co.z > 0.4:
            v.co.z -= rng.uniform(0.0, 0.08)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
    ob = kit._finish(bm, (0, 0, 0), (0, 0, 0), m, "balok_es")
    named(ob, "balok_es")
    m.diffuse_color = (0.62, 0.78, 0.88, 0.8)


def altar():
    stone = kit.Picture(16, 16, (0.32, 0.30, 0.28), seed=113)
    stone.noise(0.3)
    st = kit.material("altar_batu", picture=stone)
    cloth = kit.material("altar_kain", (0.35, 0.04, 0.04))
    wax = kit.material("altar_lilin", (0.85, 0.82, 0.70))
    flame = kit.material("altar_api", (1.0, 0.7, 0.3), emission=(1.0, 0.6, 0.2))
    parts = [kit.box((1.6, 0.8, 0.9), at=(0, 0, 0.45), mat=st, taper=0.92),
             kit.box((1.7, 0.9, 0.1), at=(0, 0, 0.92), mat=st),
             kit.box((0.5, 0.92, 0.02), at=(0, 0, 0.98), mat=cloth),
             kit.box((0.52, 0.02, 0.5), at=(0, -0.46, 0.72), mat=cloth)]
    for x in (-0.7, -0.55, 0.55, 0.7):
        h = 0.12 + 0.08 * (abs(x) > 0.6)
        parts.append(kit.cylinder(0.025, h, at=(x, 0.2, 0.97 + h / 2), mat=wax, sides=6))
        parts.append(kit.cylinder(0.012, 0.04, at=(x, 0.2, 0.99 + h), mat=flame, sides=4, top=0.0))
    kit.join(parts, "altar")


def book():
    leather = kit.Picture(32, 32, (0.28, 0.12, 0.08), seed=114)
    leather.noise(0.25)
    for k in range(12):  # a sigil pressed into the cover: a ring and an eye
        a = k / 12 * 2 * math.pi
        leather.rect(int(16 + 9 * math.cos(a)), int(16 + 9 * math.sin(a)), int(16 + 9 * math.cos(a)) + 2,
                     int(16 + 9 * math.sin(a)) + 2, (0.6, 0.45, 0.2))
    leather.ellipse(16, 16, 5, 3, (0.6, 0.45, 0.2))
    leather.ellipse(16, 16, 1.5, 1.5, (0.1, 0.03, 0.02))
    cover = kit.material("buku_sampul", picture=leather)
    paper = kit.Picture(32, 32, (0.82, 0.76, 0.60), seed=115)
    for y in range(4, 30, 3):
        paper.rect(3, y, 29 - (y * 7) % 9, y + 1, (0.25, 0.18, 0.14))  # handwritten lines
    paper.ellipse(22, 24, 5, 5, (0.5, 0.1, 0.06))  # a drawing of the mouth
    paper.noise(0.1)
    pages = kit.material("buku_halaman", picture=paper)
    front = kit.box((0.22, 0.3, 0.012), at=(0, 0, 0.04), mat=cover)
    block = kit.box((0.2, 0.28, 0.028), at=(0, 0, 0.02), mat=pages)
    back = kit.box((0.22, 0.3, 0.012), at=(0, 0, 0.0), mat=cover)
    for ob, lo, hi in ((front, 0.034, 0.046),):
        bpy.context.view_layer.update()
        uv = ob.data.uv_layers.active.data
        for poly in ob.data.polygons:  # the cover picture on the top face
            for li in poly.loop_indices:
                co = ob.matrix_world @ ob.data.vertices[ob.data.loops[li].vertex_index].co
                uv[li].uv = ((co.x + 0.11) / 0.22, (co.y + 0.15) / 0.3) if poly.normal.z > 0.5 else (0.05, 0.05)
    kit.join([front, block, back], "buku")


def decals():
    blood = kit.Picture(64, 64, (0.3, 0.02, 0.02), seed=116)
    for p in blood.px:
        p[3] = 0.0
    for _ in range(10):
        x, y = blood.rng.uniform(16, 48), blood.rng.uniform(16, 48)
        r = blood.rng.uniform(3, 12)
        for yy in range(64):
            for xx in range(64):
                if ((xx - x) / r) ** 2 + ((yy - y) / (r * 0.8)) ** 2 <= 1:
                    blood.px[yy * 64 + xx][3] = 0.9
    for _ in range(30):  # spatter
        x, y = blood.rng.randrange(64), blood.rng.randrange(64)
        blood.px[y * 64 + x][3] = 0.8
    blood.save_png("decal_darah")
    frost = kit.Picture(64, 64, (0.85, 0.92, 1.0), seed=117)
    for y in range(64):
        for x in range(64):
            d = math.hypot(x - 31.5, y - 31.5) / 32
            frost.px[y * 64 + x][3] = max(0.0, min(1.0, (1 - d) * 1.4)) * (0.4 + 0.6 * frost.rng.random())
    frost.save_png("decal_beku")


PIECES = {"dinding_dalam": lining, "pintu_beku": freezer_door, "pipa": pipe, "kait_daging": hook, "rak": shelf,
          "palet": pallet, "unit_pendingin": cooler, "lampu_gantung": lamp, "televisi": television,
          "kotak_sekring": fuse_box, "pembuka_pintu": door_opener, "pintu_kotak_sekring": fuse_box_door, "teralis": grate, "saluran": duct, "balok_es": ice, "altar": altar, "buku": book}

for name in kit.only(list(PIECES) + ["decals"]):
    kit.reset()
    if name == "decals":
        decals()
        continue
    PIECES[name]()
    kit.export(name, animations=False)
