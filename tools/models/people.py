"""The people: the co-worker, the agent and the five frozen corpses, all on one
human figure (1.75 m, rigid pieces on 16 bones, a face picture on the head's
front). Material slot 0 is the clothes, slot 1 the face.

  temen      co-worker: blue work uniform with a name patch, cap; clips idle, walk, talk, sit
  agen       the agent: black suit, white shirt, dark glasses; clips idle, walk, talk, flash
  mayat_1-5  corpses frozen in the poses they died in (no rig: one still mesh
             each, frosted skin and torn, stained shirts)

    blender -b --python tools/models/people.py [-- temen agen mayat_3 ...]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bpy  # noqa: E402
import kit  # noqa: E402


def face_picture(seed, skin, dead=False, glasses=False):
    p = kit.Picture(32, 32, skin, seed=seed)
    hair = (0.08, 0.06, 0.05)
    p.rect(0, 0, 32, 7, hair)  # fringe
    eye = (0.05, 0.05, 0.05) if not dead else (0.72, 0.74, 0.72)  # milky dead eyes
    if glasses:
        p.rect(5, 12, 14, 17, (0.02, 0.02, 0.03))
        p.rect(18, 12, 27, 17, (0.02, 0.02, 0.03))
        p.rect(14, 13, 18, 14, (0.02, 0.02, 0.03))
    else:
        p.rect(6, 11, 13, 12, hair)  # brows
        p.rect(19, 11, 26, 12, hair)
        p.rect(8, 14, 12, 16, (0.95, 0.95, 0.92))
        p.rect(20, 14, 24, 16, (0.95, 0.95, 0.92))
        p.rect(9, 14, 11, 16, eye)
        p.rect(21, 14, 23, 16, eye)
    shade = tuple(c * 0.75 for c in skin)
    p.rect(15, 15, 17, 21, shade)  # nose
    if dead:
        p.rect(11, 24, 21, 27, (0.15, 0.03, 0.03))  # mouth fallen open
        p.rect(12, 27, 14, 32, (0.45, 0.05, 0.05))  # dried blood from the lip
    else:
        p.rect(12, 25, 20, 26, (0.45, 0.22, 0.2))
    p.noise(0.05)
    return p


def cloth_picture(seed, base, patch=None, stains=0, tie=None):
    p = kit.Picture(32, 32, base, seed=seed)
    for y in range(0, 32, 4):  # weave rows
        for x in range(32):
            if (x + y) % 7 == 0:
                p.set(x, y, tuple(c * 0.85 for c in base))
    if patch:
        p.rect(18, 6, 26, 10, patch)
    if tie:
        p.rect(13, 0, 19, 32, (0.9, 0.9, 0.88))
        p.rect(15, 2, 17, 30, tie)
    for _ in range(stains):
        p.ellipse(p.rng.randrange(32), p.rng.randrange(32), p.rng.uniform(2, 5), p.rng.uniform(2, 6), (0.32, 0.04, 0.03))
    p.noise(0.1)
    return p


SKIN = (0.80, 0.62, 0.48)
DEAD = (0.50, 0.56, 0.62)  # frozen: grey-blue


def human(name, clothes, trousers, face, skin_mat, hat=None, frozen=False):
    """Builds the figure; returns it with bones and pieces joined, slots [clothes, face]."""
    kit.reset()
    cloth = kit.material(name + "_baju", picture=clothes)
    legs = kit.material(name + "_celana", trousers)
    facem = kit.material(name + "_muka", picture=face)
    skinm = kit.material(name + "_kulit", skin_mat)
    shoe = kit.material(name + "_sepatu", (0.06, 0.05, 0.05))
    fig = kit.Figure(name)
    bones = [
        ("hips", None, (0, 0, 0.92), (0, 0, 1.05)),
        ("spine", "hips", (0, 0, 1.05), (0, 0, 1.30)),
        ("chest", "spine", (0, 0, 1.30), (0, 0, 1.50)),
        ("neck", "chest", (0, 0, 1.50), (0, 0, 1.58)),
        ("head", "neck", (0, 0, 1.58), (0, 0, 1.80)),
    ]
    for side, sx in (("L", 1), ("R", -1)):
        bones += [
            ("upper_arm." + side, "chest", (sx * 0.20, 0, 1.46), (sx * 0.23, 0, 1.18)),
            ("forearm." + side, "upper_arm." + side, (sx * 0.23, 0, 1.18), (sx * 0.25, -0.02, 0.92)),
            ("hand." + side, "forearm." + side, (sx * 0.25, -0.02, 0.92), (sx * 0.25, -0.03, 0.80)),
            ("thigh." + side, "hips", (sx * 0.10, 0, 0.92), (sx * 0.10, 0, 0.50)),
            ("shin." + side, "thigh." + side, (sx * 0.10, 0, 0.50), (sx * 0.10, 0.02, 0.08)),
            ("foot." + side, "shin." + side, (sx * 0.10, 0.02, 0.08), (sx * 0.10, -0.16, 0.03)),
        ]
    fig.bones_from(bones)
    fig.limb("hips", 0.34, 0.20, legs, grow=0.03)
    fig.limb("spine", 0.34, 0.20, cloth, taper=1.08, grow=0.02)
    fig.limb("chest", 0.40, 0.22, cloth, taper=0.9, grow=0.03)
    fig.limb("neck", 0.09, 0.09, skinm, grow=0.03, sides=6)
    fig.piece("head", kit.box((0.19, 0.22, 0.24), at=(0, 0.0, 1.69), mat=skinm, taper=0.92))
    plate = kit.box((0.18, 0.02, 0.22), at=(0, -0.11, 1.69), mat=facem, taper=0.92)
    kit.front_uv(plate, -0.09, 0.09, 1.58, 1.80)
    fig.piece("head", plate)
    hair = kit.material(name + "_rambut", (0.07, 0.05, 0.04))
    fig.piece("head", kit.box((0.20, 0.17, 0.09), at=(0, 0.04, 1.795), mat=hair))
    fig.piece("head", kit.box((0.20, 0.05, 0.20), at=(0, 0.105, 1.71), mat=hair))
    if hat:
        cap = kit.material(name + "_topi", hat)
        fig.piece("head", kit.box((0.21, 0.24, 0.07), at=(0, 0.01, 1.82), mat=cap))
        fig.piece("head", kit.box((0.18, 0.10, 0.02), at=(0, -0.15, 1.79), mat=cap))
    for side in ("L", "R"):
        fig.limb("upper_arm." + side, 0.11, 0.11, cloth, taper=0.85, grow=0.03, sides=6)
        for joint in ("forearm." + side, "shin." + side):  # elbows and knees: no gaps when bent
            fig.piece(joint, kit.sphere(0.05 if "arm" in joint else 0.065, at=fig.bones[joint][0],
                                        mat=cloth if "arm" in joint else legs, segments=6, rings=4))
        fig.limb("forearm." + side, 0.09, 0.09, cloth if not frozen else skinm, taper=0.8, grow=0.02, sides=6)
        fig.limb("hand." + side, 0.08, 0.04, skinm, taper=0.7, grow=0.01)
        fig.limb("thigh." + side, 0.15, 0.15, legs, taper=0.8, grow=0.03, sides=6)
        fig.limb("shin." + side, 0.11, 0.11, legs, taper=0.8, grow=0.03, sides=6)
        fig.limb("foot." + side, 0.10, 0.06, shoe, grow=0.03)
    fig.finish(material_order=[name + "_baju", name + "_muka"])
    return fig


def walk(p):
    s, c = math.sin(2 * math.pi * p), math.cos(2 * math.pi * p)
    return {"hips": ("loc", (0, abs(c) * 0.03, 0)), "chest": (0, -4 * s, 0),
            "thigh.L": (25 * s, 0, 0), "thigh.R": (-25 * s, 0, 0),
            "shin.L": (-max(0.0, -c) * 35, 0, 0), "shin.R": (-max(0.0, c) * 35, 0, 0),
            "upper_arm.L": (-18 * s, 0, 3), "upper_arm.R": (18 * s, 0, -3),
            "forearm.L": (-15, 0, 0), "forearm.R": (-15, 0, 0)}


def idle(p):
    s = math.sin(2 * math.pi * p)
    return {"chest": (1.5 * s, 0, 0), "head": (2 * s, 0, 3 * math.sin(4 * math.pi * p)),
            "upper_arm.L": (0, 0, 4), "upper_arm.R": (0, 0, -4), "forearm.L": (-8, 0, 0), "forearm.R": (-8, 0, 0)}


def talk(p):
    s = math.sin(2 * math.pi * p)
    return {"chest": (2 * s, 0, 4 * s), "head": (5 * math.sin(6 * math.pi * p), 0, 6 * s),
            "upper_arm.R": (-35 - 15 * s, 0, -8), "forearm.R": (-55 - 20 * math.sin(4 * math.pi * p), 0, 0),
            "upper_arm.L": (-10, 0, 6), "forearm.L": (-20 + 10 * s, 0, 0)}


def sit(p):
    """On a chair whose seat is at 0.49 m, hands in the lap, slumped a little."""
    s = math.sin(2 * math.pi * p)
    return {"hips": ("loc", (0, -0.36, 0)), "thigh.L": (-90, 0, 4), "thigh.R": (-90, 0, -4),
            "shin.L": (88, 0, 0), "shin.R": (88, 0, 0), "spine": (8 + s, 0, 0), "head": (6, 0, 0),
            "upper_arm.L": (-35, 0, 6), "upper_arm.R": (-35, 0, -6), "forearm.L": (-45, 0, 0), "forearm.R": (-45, 0, 0)}


def flash(p):
    """The right arm held out at the player's face, the device in the hand."""
    return {"upper_arm.R": (-85 * min(1.0, p * 3), 0, -6), "forearm.R": (-8, 0, 0), "chest": (0, -6, 0),
            "upper_arm.L": (0, 0, 4), "forearm.L": (-8, 0, 0)}


def animate(fig, extra=()):
    fig.clip("idle", 3.0, kit.cycle(3.0, 12, idle))
    fig.clip("walk", 1.1, kit.cycle(1.1, 8, walk))
    fig.clip("talk", 2.4, kit.cycle(2.4, 12, talk))
    for name, pose_at in extra:
        fig.clip(name, 1.5, {round(1.5 * i / 6, 4): pose_at(i / 6) for i in range(7)})


# Frozen poses (degrees per bone).
CORPSES = {
    "mayat_1": {"thigh.L": (-90, 0, 8), "thigh.R": (-85, 0, -12), "shin.R": (25, 0, 0),
                "spine": (20, 0, 6), "chest": (12, 0, 0), "head": (35, 0, 25),
                "upper_arm.L": (0, 0, 20), "upper_arm.R": (-15, 0, -10), "forearm.R": (-35, 0, 0)},
    "mayat_2": {"upper_arm.L": (-160, 0, 10), "upper_arm.R": (-150, 0, -20), "forearm.L": (-30, 0, 0),
                "head": (0, 0, 60), "thigh.L": (-30, 0, 10), "shin.L": (50, 0, 0)},
    "mayat_3": {"head": (0, 0, 70), "upper_arm.L": (-170, 0, 0), "upper_arm.R": (0, 0, -40),
                "thigh.L": (-20, 0, 0), "shin.L": (60, 0, 0)},
    "mayat_4": {"shin.L": (90, 0, 0), "shin.R": (90, 0, 0), "spine": (45, 0, 0), "chest": (30, 0, 0),
                "head": (30, 0, -25), "upper_arm.L": (-30, 0, 8), "upper_arm.R": (-30, 0, -8)},
    "mayat_5": {"thigh.L": (-125, 0, 6), "thigh.R": (-125, 0, -6), "shin.L": (125, 0, 0), "shin.R": (125, 0, 0),
                "spine": (25, 0, 0), "chest": (15, 0, 0), "head": (40, 0, 0),
                "upper_arm.L": (-55, 0, 15), "upper_arm.R": (-55, 0, -15), "forearm.L": (-80, 0, 0), "forearm.R": (-80, 0, 0)},
}
# How each pose is laid on the floor (rotation in degrees about x, y, z): sat
# against a wall, face down, on its back with a knee up, knelt and slumped
# forward, sat hugging its knees.
LAY = {"mayat_1": (0, 0, 0), "mayat_2": (90, 0, 0), "mayat_3": (-90, 0, 0), "mayat_4": (0, 0, 0), "mayat_5": (0, 0, 0)}


def freeze(fig, name, pose):
    """Bakes the pose into a still mesh and lays it down; drops the rig."""
    for pb in fig.rig.pose.bones:
        pb.rotation_mode = "XYZ"
        pb.rotation_euler = tuple(math.radians(a) for a in pose.get(pb.name, (0, 0, 0)))
    bpy.context.view_layer.update()
    body = fig.body
    bpy.context.view_layer.objects.active = body
    body.select_set(True)
    bpy.ops.object.modifier_apply(modifier="Armature")
    body.parent = None
    bpy.data.objects.remove(fig.rig)
    body.rotation_euler = tuple(math.radians(a) for a in LAY[name])
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    low = min(v.co.z for v in body.data.vertices)
    for v in body.data.vertices:  # rests on the floor
        v.co.z -= low
    body.vertex_groups.clear()


for name in kit.only(["temen", "agen"] + sorted(CORPSES)):
    if name == "temen":
        fig = human("temen", cloth_picture(21, (0.16, 0.27, 0.45), patch=(0.85, 0.82, 0.70)), (0.14, 0.20, 0.33),
                    face_picture(22, SKIN), SKIN, hat=(0.14, 0.22, 0.40))
        fig.body.name = "badan_model"  # the scene's object is already called temen
        animate(fig, [("sit", sit)])
        kit.export("temen")
    elif name == "agen":
        fig = human("agen", cloth_picture(31, (0.05, 0.05, 0.06), tie=(0.05, 0.05, 0.06)), (0.05, 0.05, 0.06),
                    face_picture(32, (0.74, 0.58, 0.46), glasses=True), (0.74, 0.58, 0.46))
        animate(fig, [("flash", flash)])
        kit.export("agen")
    else:
        n = int(name[-1])
        shirt = [(0.55, 0.52, 0.45), (0.30, 0.33, 0.40), (0.45, 0.38, 0.30), (0.62, 0.60, 0.58), (0.35, 0.30, 0.28)][n - 1]
        fig = human(name, cloth_picture(40 + n, shirt, stains=4 + n), (0.20, 0.20, 0.22),
                    face_picture(50 + n, DEAD, dead=True), DEAD, frozen=True)
        freeze(fig, name, CORPSES[name])
        kit.export(name, animations=False)
