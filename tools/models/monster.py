"""The freezer's monster: a gaunt figure about 2.6 m tall, bone-white, arms to
its knees, a long skull with a pale grin. Material slot 0 is the body, slot 1
the face (the game swaps slot 1 for the second face, which this script also
draws: assets/textures/muka_monster_2.png, the skull split open on a wet red
mouth of teeth with a ring of small eyes).

Clips: idle, walk, run, look (head sweeps left and right), eat (lunges down
and tears, then raises its head to the camera).

    blender -b --python tools/models/monster.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

kit.reset()

# --- pictures ---
skin = kit.Picture(32, 32, (0.78, 0.76, 0.70), seed=11)
for _ in range(14):  # faint blue-grey veins
    x, y = skin.rng.randrange(32), skin.rng.randrange(32)
    for _ in range(10):
        skin.set(x, y, (0.55, 0.58, 0.62))
        x += skin.rng.choice((-1, 0, 1))
        y += 1
for _ in range(6):  # bruises and dirt
    skin.ellipse(skin.rng.randrange(32), skin.rng.randrange(32), 2, 3, (0.55, 0.50, 0.47))
skin.noise(0.08)


def grin(p, split):
    """The face, 64x64: hollow black eyes and a grin from ear to ear."""
    p.rect(0, 0, 64, 64, (0.82, 0.80, 0.74))
    p.ellipse(20, 22, 7, 9, (0.02, 0.02, 0.02))
    p.ellipse(44, 22, 7, 9, (0.02, 0.02, 0.02))
    p.ellipse(21, 23, 1.3, 1.3, (0.9, 0.85, 0.6))  # pin-prick pupils catch the light
    p.ellipse(43, 23, 1.3, 1.3, (0.9, 0.85, 0.6))
    for x in range(4, 60):  # the grin: a thin curve wider than the eyes
        y = int(44 + 7 * (1 - ((x - 32) / 28.0) ** 2))
        p.rect(x, y - 4, x + 1, y + 3, (0.08, 0.0, 0.0))
        if x % 3 != 0:
            p.rect(x, y - 3, x + 1, y - 1, (0.93, 0.91, 0.80))  # upper teeth
            p.rect(x, y + 1, x + 1, y + 2, (0.90, 0.88, 0.76))  # lower teeth
    if split:
        # The skull opens down the middle on a red mouth ringed with eyes.
        p.ellipse(32, 34, 13, 28, (0.35, 0.0, 0.02))
        p.ellipse(32, 36, 9, 22, (0.10, 0.0, 0.0))
        for i in range(12):
            a = i / 12 * 2 * math.pi
            p.rect(int(32 + 10 * math.cos(a)), int(36 + 21 * math.sin(a)),
                   int(32 + 10 * math.cos(a)) + 2, int(36 + 21 * math.sin(a)) + 3, (0.95, 0.92, 0.82))
        for i, (x, y) in enumerate(((24, 10), (40, 10), (20, 30), (44, 30), (26, 54), (38, 54))):
            p.ellipse(x, y, 2.5, 2, (0.95, 0.90, 0.55))
            p.set(x, y, (0.0, 0.0, 0.0))
        p.ellipse(32, 36, 2, 2, (0.9, 0.1, 0.05))
    p.noise(0.06)
    return p


face = grin(kit.Picture(64, 64, seed=12), split=False)
grin(kit.Picture(64, 64, seed=13), split=True).save_png("muka_monster_2", scale=4)

body_mat = kit.material("monster_kulit", picture=skin)
face_mat = kit.material("monster_muka", picture=face)
mouth_mat = kit.material("monster_gelap", (0.03, 0.02, 0.02))

# --- bones (figure faces -Y, its left is +X) ---
fig = kit.Figure("monster")
bones = [
    ("hips", None, (0, 0, 1.30), (0, 0, 1.45)),
    ("spine", "hips", (0, 0, 1.45), (0, 0.02, 1.80)),
    ("chest", "spine", (0, 0.02, 1.80), (0, 0.06, 2.15)),
    ("neck", "chest", (0, 0.06, 2.15), (0, 0.02, 2.30)),
    ("head", "neck", (0, 0.02, 2.30), (0, 0.0, 2.62)),
]
for side, sx in (("L", 1), ("R", -1)):
    bones += [
        ("upper_arm." + side, "chest", (sx * 0.24, 0.06, 2.10), (sx * 0.30, 0.06, 1.55)),
        ("forearm." + side, "upper_arm." + side, (sx * 0.30, 0.06, 1.55), (sx * 0.33, 0.02, 0.98)),
        ("hand." + side, "forearm." + side, (sx * 0.33, 0.02, 0.98), (sx * 0.34, -0.02, 0.66)),
        ("thigh." + side, "hips", (sx * 0.12, 0, 1.30), (sx * 0.13, -0.02, 0.70)),
        ("shin." + side, "thigh." + side, (sx * 0.13, -0.02, 0.70), (sx * 0.14, 0.02, 0.08)),
        ("foot." + side, "shin." + side, (sx * 0.14, 0.02, 0.08), (sx * 0.14, -0.22, 0.03)),
    ]
fig.bones_from(bones)

# --- pieces: thin, ribbed, long-limbed ---
fig.limb("hips", 0.30, 0.18, body_mat, taper=1.1, grow=0.04)
fig.limb("spine", 0.16, 0.12, body_mat, taper=1.3, grow=0.03)
fig.limb("chest", 0.34, 0.20, body_mat, taper=1.1, grow=0.03)
fig.limb("neck", 0.08, 0.08, body_mat, grow=0.04, sides=5)
fig.piece("head", kit.box((0.18, 0.26, 0.40), at=(0, 0.04, 2.48), mat=body_mat, taper=1.25))
jaw = kit.box((0.20, 0.06, 0.38), at=(0, -0.10, 2.47), mat=face_mat, taper=1.25)  # the face plate
kit.front_uv(jaw, -0.125, 0.125, 2.28, 2.66)
fig.piece("head", jaw)
for side, sx in (("L", 1), ("R", -1)):
    fig.limb("upper_arm." + side, 0.09, 0.09, body_mat, taper=0.8, grow=0.03, sides=5)
    fig.limb("forearm." + side, 0.07, 0.07, body_mat, taper=0.7, grow=0.03, sides=5)
    fig.limb("hand." + side, 0.10, 0.04, body_mat, taper=0.5, grow=0.01)
    for f in (-1, 0, 1):  # three long fingers, splayed
        fig.piece("hand." + side, kit.cylinder(0.012, 0.18, at=(sx * (0.34 + 0.03 * f), -0.02, 0.60), mat=mouth_mat,
                                               rot=(0, sx * math.radians(8 * f), 0), sides=4, top=0.002))
    fig.limb("thigh." + side, 0.11, 0.11, body_mat, taper=0.7, grow=0.03, sides=5)
    fig.limb("shin." + side, 0.08, 0.08, body_mat, taper=0.6, grow=0.03, sides=5)
    fig.limb("foot." + side, 0.09, 0.05, body_mat, taper=0.5, grow=0.02)
fig.finish(material_order=["monster_kulit", "monster_muka"])


# --- clips ---
def walk_pose(stride, hunch, bob):
    def pose(p):
        s = math.sin(2 * math.pi * p)
        c = math.cos(2 * math.pi * p)
        return {
            "hips": ("loc", (0, abs(c) * bob, 0)),
            "spine": (hunch, 0, 3 * s),
            "chest": (hunch * 0.6, -6 * s, 0),
            "neck": (-hunch * 1.2, 0, 0),
            "thigh.L": (stride * s, 0, 0), "thigh.R": (-stride * s, 0, 0),
            "shin.L": (-max(0.0, -c) * stride * 1.4, 0, 0), "shin.R": (-max(0.0, c) * stride * 1.4, 0, 0),
            "upper_arm.L": (-stride * 0.7 * s, 0, 4), "upper_arm.R": (stride * 0.7 * s, 0, -4),
            "forearm.L": (-12, 0, 0), "forearm.R": (-12, 0, 0),
        }
    return pose


def idle(p):
    s = math.sin(2 * math.pi * p)
    twitch = 14 if 0.55 < p < 0.62 else 0  # a sudden crick of the neck
    return {"spine": (6 + 2 * s, 0, 0), "chest": (4 + 2 * s, 0, 0), "neck": (-8, 0, 0),
            "head": (0, twitch, 6 * s),
            "upper_arm.L": (-4 * s, 0, 6), "upper_arm.R": (4 * s, 0, -6),
            "forearm.L": (-10, 0, 0), "forearm.R": (-10, 0, 0)}


def look(p):
    s = math.sin(2 * math.pi * p)
    return {"spine": (6, 0, 0), "neck": (-6, 0, 35 * s), "head": (-4, 8 * s, 30 * s),
            "chest": (4, 0, 10 * s), "forearm.L": (-10, 0, 0), "forearm.R": (-10, 0, 0)}


fig.clip("idle", 3.0, kit.cycle(3.0, 12, idle))
fig.clip("walk", 1.6, kit.cycle(1.6, 8, walk_pose(28, 8, 0.04)))
fig.clip("run", 0.8, kit.cycle(0.8, 8, walk_pose(45, 28, 0.08)))
fig.clip("look", 4.0, kit.cycle(4.0, 12, look))
eat = {
    0.0: idle(0),
    0.4: {"spine": (30, 0, 0), "chest": (25, 0, 0), "neck": (10, 0, 0),
          "upper_arm.L": (-70, 0, 10), "upper_arm.R": (-70, 0, -10), "forearm.L": (-30, 0, 0), "forearm.R": (-30, 0, 0),
          "thigh.L": (-30, 0, 0), "thigh.R": (-30, 0, 0), "shin.L": (50, 0, 0), "shin.R": (50, 0, 0)},
}
for i in range(6):  # tearing: the head jerks side to side
    t = 0.6 + i * 0.25
    eat[round(t, 3)] = dict(eat[0.4], head=(20, 25 * (1 if i % 2 else -1), 0),
                           neck=(20, 0, 10 * (1 if i % 2 else -1)))
eat[2.4] = dict(eat[0.4], neck=(-25, 0, 0), head=(-20, 10, 0))  # looks up at the one watching
eat[3.0] = dict(eat[2.4], head=(-25, -10, 0))
fig.clip("eat", 3.0, eat)

kit.export("monster")
