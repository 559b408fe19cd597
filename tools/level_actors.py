"""The characters: the monster, the co-worker and the agent, each its model
(tools/models/) with the clips its animator plays, the co-worker over the
collider pieces of his ragdoll. Each takes the edition's controller class names."""
from level_build import FLOOR_Y, LAYER_IGNORE_RAY, audio, box_collider, comp, light, mesh, obj

Y = FLOOR_Y


def ragdoll_rig(height, shoulder, head_kids=(), suffix=""):
    """Torso, head, arms and legs as collider pieces on kinematic bodies (switched
    off until the ragdoll falls); `height` is the top of the head above the feet."""
    hip, neck = height * 0.52, height * 0.86
    leg_len, arm_len, torso_h = hip, height * 0.38, neck - hip

    def piece(name, pos, collider, kids=()):
        return obj(name, pos=pos, comps=[collider, comp("Rigidbody", is_kinematic=True, mass=8)], kids=list(kids))

    def capsule(radius, length):
        return comp("CapsuleCollider", radius=radius, height=length, center=[0, -length / 2, 0])

    head = piece("kepala" + suffix, (0, torso_h + height * 0.07, 0), comp("SphereCollider", radius=height * 0.07),
                 head_kids)
    arms = [piece(f"tangan_{side}{suffix}", (x, torso_h * 0.92, 0), capsule(0.06, arm_len))
            for side, x in (("kiri", -shoulder), ("kanan", shoulder))]
    torso = piece("badan" + suffix, (0, hip, 0),
                  box_collider((shoulder * 1.6, torso_h, 0.25), center=(0, torso_h / 2, 0)), [head] + arms)
    legs = obj("pinggul", pos=(0, hip, 0), kids=[piece(f"kaki_{side}{suffix}", (x, 0, 0), capsule(0.07, leg_len))
                                                 for side, x in (("kiri", -0.11), ("kanan", 0.11))])
    return [torso, legs]


# The monster's model (tools/models/monster.py): its nodes are built as children
# of monster_baru, the head bone and the skinned body found by these paths.
MONSTER_HEAD = "monster_baru/Armature/hips/spine/chest/neck/head"
MONSTER_BODY = "monster_baru/Armature/monster"


def monster(desktop):
    s = "_PC" if desktop else ""
    aims = [obj(n, comps=[comp("HeadAim", target=t, weight=w, max_angle=80, constrained=MONSTER_HEAD)])
            for n, t, w in (("HeadAim_monster_lihat_cube_patrol", "Cube_target_lihat_monster", 1),
                            ("HeadAim_monster_lihat_player", "main_camera", 0),
                            ("HeadAim_monster_lihat_temen", "temen", 0))]
    parts = [obj("rig_kepala_monster", comps=[comp("Rig", weight=1)], kids=aims)]
    look = [obj("titik_lihat_kiri", pos=(-5, 2.4, 4)), obj("titik_lihat_kanan", pos=(5, 2.4, 4)),
            obj("Cube_target_lihat_monster", pos=(0, 2.4, 4))]
    sweep = [
        obj("Enemy1", pos=(0, 1.45, 0.25), comps=[comp("EnemyAI" + s, fieldOfView="field_of_view_1",
                                                     target1="titik_lihat_kiri", target2="titik_lihat_kanan")],
            kids=[obj("cube_ujung", pos=(0, 0.0, 4))]),
        obj("Enemy2", pos=(0, 0.65, 0.25), comps=[comp("EnemyAI" + s, fieldOfView="field_of_view_2",
                                                     target1="titik_lihat_kanan", target2="titik_lihat_kiri")]),
    ]
    sounds = [audio("audio_ketawa_monster", "ketawa_monster", loop=True, play=True, min_d=3, max_d=5),
              audio("audio_langkah_monster", "langkah_monster", loop=True, play=True, min_d=2, max_d=18),
              audio("audio_napas_monster", "napas_monster", loop=True, play=True, min_d=1.5, max_d=10)]
    for a in sounds[:2]:
        a["components"][0]["enabled"] = False
    # Over the fallen player, looking up into the face bent down to eat.
    cam = obj("camera_makan", pos=(0, 1.3, 1.7), rot=(-28, 180, 0), active=False,
              comps=[comp("Camera", fov=65, near=0.05, far=60, depth=2)])
    # Its reach (0.8) plus the player's radius is longer than the distance it stops
    # short of its goal (0.6), so a monster that runs a player down catches him.
    # The kinematic body makes it a mover, so the volumes it walks into (the barrier
    # at the freezer door, the secret-door opener) hear it.
    return obj("monster_baru", pos=(-28, Y, 72), rot=(0, -90, 0), layer=LAYER_IGNORE_RAY,
               comps=[comp("CapsuleCollider", radius=0.8, height=2.7, center=[0, 1.35, 0], is_trigger=True),
                      comp("Rigidbody", is_kinematic=True, use_gravity=False),
                      comp("NavAgent", speed=0, acceleration=14, angular_speed=240, stopping_distance=0.6),
                      comp("ModelInstance", model="monster"),
                      comp("Animator", controller="level_monster"),
                      comp("sc_gerakan_monster" + s, posisi_awal="rumah_monster",
                           suara_player_teriak="player_teriak", suara_efek_darah="efek_darah",
                           material_muka_monster_2="level_muka_monster_2", target="rumah_monster",
                           target_kejar="rumah_monster", mesh_render_monster=MONSTER_BODY,
                           audio_player="audio_player", audio_player_2="audio_player_2")],
               kids=parts + look + sweep + sounds + [cam])


def vision_cones(desktop):
    s = "_PC" if desktop else ""
    # Standing height (the standing catcher) and knee height with a short reach
    # (a crouching player close by); walls and racks stop both.
    return [
        obj("field_of_view_1", comps=[mesh("plane", "level_kerucut"), comp(
            "FieldOfView" + s, rayCount=48, fieldOfView=70, distance=16, offset=[0, 0, 0], targetMask=1 << 8,
            layerMask=(1 << 0) | (1 << 8), sc_Gerakan_Monster="monster_baru", meshFilter="field_of_view_1")]),
        obj("field_of_view_2", comps=[mesh("plane", "level_kerucut"), comp(
            "FieldOfView" + s, rayCount=24, fieldOfView=90, distance=5, offset=[0, 0, 0], targetMask=1 << 8,
            layerMask=(1 << 0) | (1 << 8), sc_Gerakan_Monster="monster_baru", meshFilter="field_of_view_2")]),
    ]


# The people's models (tools/models/people.py) share one skeleton.
def bone(owner, name):
    chain = {"hips": "hips", "chest": "hips/spine/chest", "head": "hips/spine/chest/neck/head",
             "upper_arm.L": "hips/spine/chest/upper_arm.L", "upper_arm.R": "hips/spine/chest/upper_arm.R",
             "hand.R": "hips/spine/chest/upper_arm.R/forearm.R/hand.R",
             "thigh.L": "hips/thigh.L", "thigh.R": "hips/thigh.R"}
    return f"{owner}/Armature/{chain[name]}"


TEMEN_HEAD = bone("temen", "head")
AGEN_HEAD = bone("agen_mib", "head")


def coworker(desktop):
    s = "_PC" if desktop else ""
    aims = [obj(n, comps=[comp("HeadAim", target=t, weight=w, max_angle=70, constrained=TEMEN_HEAD)])
            for n, t, w in (("HeadAim_temen", "main_camera", 1), ("HeadAim_temen_lihat_agen_mib", AGEN_HEAD, 0),
                            ("HeadAim_temen_lihat_player", "main_camera", 0))]
    # His model is drawn; the primitive rig under it is only the ragdoll's
    # colliders, whose falling bodies carry the model's bones when he dies.
    parts = ragdoll_rig(1.75, 0.2, head_kids=aims, suffix="_temen")
    limbs = ["badan_temen/tangan_kiri_temen", "badan_temen/tangan_kanan_temen", "pinggul/kaki_kiri_temen",
             "pinggul/kaki_kanan_temen"]
    # Leader pieces and the bones they carry, parents first; the primitive's
    # left (-x) is the model's .R side.
    ragdoll = [("badan_temen", "hips"), ("badan_temen/kepala_temen", "head"),
               ("badan_temen/tangan_kiri_temen", "upper_arm.R"), ("badan_temen/tangan_kanan_temen", "upper_arm.L"),
               ("pinggul/kaki_kiri_temen", "thigh.R"), ("pinggul/kaki_kanan_temen", "thigh.L")]
    return obj("temen", pos=(6, Y, -14.05), rot=(0, 180, 0), tag="temen",
               comps=[box_collider((0.8, 1.8, 0.8), center=(0, 0.9, 0), trigger=True), comp("Outline", width=0),
                      comp("CharacterController", radius=0.3, height=1.75, center=[0, 0.875, 0]),
                      comp("NavAgent", speed=2.2, acceleration=8, angular_speed=240, stopping_distance=0.4),
                      comp("ModelInstance", model="temen"),
                      comp("Animator", controller="level_temen"),
                      comp("TalkWhileSpeaking", dialog="sc_dialog", animator="temen", speakers=["Senior:"]),
                      comp("PoseFollow", followers=[bone("temen", b) for _, b in ragdoll],
                           leaders=["temen/" + p for p, _ in ragdoll], only_while_falling=True),
                      comp("sc_gerakan_temen" + s, tombol_pintu="tombol_pintu", lok_duduk="lok_duduk",
                           kabut_depan_freezer="kabut_depan_freezer", lokasi_temen_berdiri="lokasi_temen_berdiri",
                           target="lokasi_temen_berdiri", player="Player", agen_mib="agen_mib",
                           anim_cc_pintu_freezer="pintu_freezer",
                           mesh_lampu_pembuka_pintu_freezer="mesh_lampu_pembuka_pintu_freezer",
                           suara_pintu_freezer="pintu_freezer",
                           box_collider_rig_temen=["temen/badan_temen"],
                           capsule_collider_rig_temen=["temen/" + p for p in limbs],
                           spehere_collider_rig_temen="temen/badan_temen/kepala_temen",
                           rigid_temen=["temen/badan_temen", "temen/badan_temen/kepala_temen"] + ["temen/" + p for p in limbs])],
               kids=parts + [audio("audio_suara_langkah_teman", "langkah_teman", loop=True, play=False, min_d=1, max_d=14)])


def agent(desktop):
    s = "_PC" if desktop else ""
    aims = [obj(n, comps=[comp("HeadAim", target=t, weight=0, max_angle=70, constrained=AGEN_HEAD)])
            for n, t in (("HeadAim_agen_lihat_temen", TEMEN_HEAD), ("Headaim_agen_lihat_player", "main_camera"))]
    # The device rests in his right hand (where the hand hangs at rest) and
    # goes with the hand bone; its light shines out past the fingers.
    flash = obj("flash_mib", pos=(-0.25, 0.74, 0.03), scale=(0.05, 0.12, 0.05), comps=[mesh("cylinder", "level_besi")],
                kids=[light("cahaya_flash", (0, -1.3, 0), (1, 1, 1, 1), 3.0, 6)])
    return obj("agen_mib", pos=(31, Y, -12), rot=(0, -90, 0),
               comps=[comp("NavAgent", speed=1.8, acceleration=8, angular_speed=200, stopping_distance=0.3),
                      comp("ModelInstance", model="agen"),
                      comp("Animator", controller="level_agen"),
                      comp("TalkWhileSpeaking", dialog="sc_dialog", animator="agen_mib",
                           speakers=["Mysterious man:", "Pria misterius:"]),
                      comp("PoseFollow", followers=["agen_mib/flash_mib"], leaders=[bone("agen_mib", "hand.R")]),
                      comp("CapsuleCollider", radius=0.3, height=1.85, center=[0, 0.93, 0]),
                      comp("sc_gerakan_agen_mib" + s, target="target_agen", camera_player="camera_player",
                           Camera_cinematik="Camera_cinematik", temen="temen", player="Player",
                           flash_mib="flash_mib", anim_cc_pintu_pabrik="pintu_pabrik",
                           HeadAim_temen_lihat_agen_mib="HeadAim_temen_lihat_agen_mib",
                           HeadAim_temen_lihat_player="HeadAim_temen_lihat_player",
                           HeadAim_agen_lihat_temen="HeadAim_agen_lihat_temen",
                           Headaim_agen_lihat_player="Headaim_agen_lihat_player",
                           audio_cc_pintu_pabrik="audio_cc_pintu_pabrik", suara_pintu="pintu")],
               kids=[obj("rig_kepala_agen", kids=aims), flash,
                     audio("audio_cc_agen", "langkah_agen", loop=True, play=True, min_d=1, max_d=16)])


def actors(desktop):
    return [monster(desktop), coworker(desktop), agent(desktop)] + vision_cones(desktop)
