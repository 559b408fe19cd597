"""The story's objects in the level: doors, the fuse box, the warehouse
furniture, trigger volumes, fog, markers and the cameras of the endings."""
from level_build import (FLOOR_Y, LAYER_DEFAULT, LAYER_IGNORE_RAY, audio, box_collider, comp, light, marker, mesh, particles,
                         model, obj, solid, volume)

Y = FLOOR_Y

# Where the player stands for each saved checkpoint (x, z, facing); saved games rely on these.
CHECKPOINTS = [(12, -10.67, -90), (-0.15, -3.11, 0), (-4.68, 88.56, 0), (-27.72, 35.92, 90), (-7.25, 37.65, -90)]

# What moves (doors, grates) gets a kinematic body, which keeps it out of the baked nav mesh.
MOVING = comp("Rigidbody", is_kinematic=True, use_gravity=False)

# The monster's markers, by index: 0 first appearance (in its den, out of sight of the corpses), 1 checkpoint 2, 2 before the
# secret room, 3 the hunt when the freezer door opens, 4 and 7 bait 1, 5 bait 2 and
# checkpoint 4, 6 bait 3.
MONSTER_MARKERS = [(-27, 72, 90), (14, 62, -90), (-16.5, 36, -90), (-6, 26.5, 180),
                   (10, 74, -90), (6, 50, 180), (8, 14, -90), (-14, 66, 90)]


def doors():
    return [
        # Freezer door: slides open along the wall ("aksi" 1 opens, 2 closes).
        obj("pintu_freezer", pos=(0, Y + 1.5, -5), scale=(3.2, 3.0, 0.25), tag="Untagged",
            comps=[mesh("box", "level_pintu_freezer"), box_collider(), MOVING, comp("Outline", width=0),
                   comp("Animator", controller="level_pintu_freezer")],
            kids=[obj("pegangan_pintu_freezer", pos=(0.38, 0, -0.7), scale=(0.025, 0.3, 0.4), comps=[mesh("box", "level_besi")]),
                  audio("audio_suara_pintu_kebuka", "pintu_freezer", min_d=2, max_d=25)]),
        # The door opener on the warehouse side: button and its two lamps.
        obj("tombol_pintu", pos=(2.4, Y + 1.3, -5.35), scale=(0.25, 0.25, 0.1), comps=[mesh("box", "level_lampu_merah_nyala")]),
        obj("mesh_lampu_pembuka_pintu_freezer", pos=(2.4, Y + 1.9, -5.32), scale=(0.45, 0.2, 0.06),
            comps=[mesh("box_row_3", "level_besi", "level_lampu_hijau_mati", "level_lampu_merah_nyala")]),
        volume("Cube_penghenti_temen", (2.4, Y + 1, -6.4), (1.2, 2, 1.2)),
        # Secret-room door: slides into the wall to the south.
        obj("pintu_ruangan_rahasia", pos=(-22, Y + 1.5, 36), scale=(0.2, 3, 2), tag="Untagged",
            comps=[mesh("box", "level_kayu"), box_collider(), MOVING, comp("Outline", width=0),
                   comp("Animator", controller="level_pintu_rahasia")],
            kids=[obj("kunci_di_pintu", pos=(0.8, -0.1, 0.35), scale=(0.25, 0.027, 0.1), comps=[mesh("box", "level_kuningan")])]),
        # The grates at both ends of the crouch duct.
        grate("teralis_1", (-24, Y + 0.6, 32)),
        grate("teralis_2", (-24, Y + 0.6, 22)),
        # Factory door on the east wall, where the agent comes in.
        obj("pintu_pabrik", pos=(26, Y + 2.0, -12), scale=(0.3, 4, 4.4),
            comps=[mesh("box", "level_besi"), box_collider(), MOVING, comp("Animator", controller="level_pintu_pabrik")],
            kids=[audio("audio_cc_pintu_pabrik", "pintu", min_d=3, max_d=30)]),
    ]


def grate(name, pos):
    return obj(name, pos=pos, tag="Untagged",
               comps=[box_collider((2, 1.2, 0.15)), MOVING, comp("Outline", width=0), comp("Animator", controller="level_teralis")],
               kids=[model("rupa_teralis", "teralis")])


def fuse_box():
    """The manual door opener inside beside the entrance: padlock, three fuse
    seats with their lamps and lights, and the lever. The housing is the kit's
    model; its lamp piece carries one material slot per fuse."""
    seats = []
    for i, (x, lamp) in enumerate([(-0.28, "level_lampu_skering_nyala_1"), (0, "level_lampu_skering_nyala_2"),
                                   (0.28, "level_lampu_skering_nyala_3")]):
        # Shown when the fuse goes in; its sparks fly once as it first appears (so the
        # seat starts hidden: the sparks wake with it, not with the scene).
        seats.append(obj(f"skering_{i + 1}", pos=(x, 0, 0.12), active=False,
                         kids=[obj("badan_skering", scale=(0.09, 0.16, 0.09), comps=[mesh("cylinder", lamp)]),
                               sparks(seed=40 + i)]))
    lights = [light("Point_Light_hijau", (-0.28, 0.75, 0.4), (0.2, 1, 0.3, 1), 2.0, 5),
              light("Point_Light_merah", (0, 0.75, 0.4), (1, 0.15, 0.1, 1), 2.0, 5),
              light("Point_Light_biru", (0.28, 0.75, 0.4), (0.2, 0.4, 1, 1), 2.0, 5)]
    return obj("box_sakelar", pos=(-4, Y + 1.4, -4.55), tag="Untagged",
               comps=[box_collider((1.0, 1.2, 0.4), center=(0, 0, 0.2)), comp("Outline", width=0)],
               kids=[model("kotak_sakelar", "kotak_sekring"),
                     obj("pintu_sakelar", pos=(-0.5, 0, 0.22), comps=[comp("Animator", controller="level_pintu_kotak")],
                         kids=[model("daun_pintu_sakelar", "pintu_kotak_sekring", pos=(0.5, 0, 0))]),
                     obj("gembok_sakelar", pos=(0.42, -0.1, 0.27), scale=(0.12, 0.14, 0.06), comps=[mesh("box", "level_kuningan")]),
                     obj("tuas", pos=(0.7, -0.1, 0.15), comps=[comp("Animator", controller="lever")],
                         kids=[obj("gagang", pos=(0, 0.2, 0), scale=(0.05, 0.4, 0.05), comps=[mesh("cylinder", "level_linggis")])])]
               + seats + lights)


def sparks(seed):
    """A short spray of sparks out of the fuse's seat, falling."""
    return obj("percikan", pos=(0, 0, 0.1), comps=[comp(
        "ParticleSystem", shape=3, shape_size=[55, 0.03, 0], rate=0, burst=24, loop=False, duration=0.2,
        lifetime=[0.25, 0.6], speed=[1.2, 2.6], gravity=7, size_start=0.035, size_end=0.008,
        color_start=[1.0, 0.85, 0.45, 1], color_end=[1.0, 0.3, 0.05, 0], additive=True, seed=seed, max_particles=24)])


def warehouse():
    return [
        obj("meja_tv", use="meja", pos=(6, Y, -17.2)),
        # The old set on the table, its crate under the table top; the collider
        # is the set's box, the static picture lies on its screen.
        obj("televisi", pos=(6, Y + 1.15, -17.2), scale=(1.0, 0.7, 0.5),
            comps=[box_collider()],
            kids=[model("rupa_tv", "televisi", pos=(0, -0.85 / 0.7, 0), scale=(1, 1 / 0.7, 2)),
                  obj("layar_tv", pos=(0.03, 0.014, 0.53), rot=(0, 180, 0), scale=(0.46, 0.34 / 0.7, 1),
                      comps=[mesh("quad", "level_layar_tv")]),
                  light("cahaya_tv", (0, 0, 1.5), (0.6, 0.75, 1.0, 1), 0.8, 6),
                  audio("audio_suara_televisi", "televisi", loop=True, play=True, volume=0.6, min_d=1.5, max_d=12)]),
        # The building itself: tube lights buzzing and the roof ticking, all over the warehouse.
        audio("audio_ruangan_gudang", "ruangan_gudang", loop=True, play=True, volume=0.5, min_d=8, max_d=40,
              pos=(6, 4.5, -13.5)),
        obj("kursi", pos=(6, Y, -14), rot=(0, 180, 0), comps=[box_collider((0.6, 1.0, 0.6), center=(0, 0.5, 0))],
            kids=[obj("dudukan", pos=(0, 0.45, 0), scale=(0.6, 0.08, 0.6), comps=[mesh("box", "level_kayu")]),
                  obj("sandaran", pos=(0, 0.85, -0.28), scale=(0.6, 0.8, 0.06), comps=[mesh("box", "level_kayu")])]),
        marker("lok_duduk", 6, -14.05, 180),
        volume("lokasi_temen_berdiri", (4, Y + 1, -8.5), (1.2, 2, 1.2)),
        marker("target_agen", 17, -11.5, -90),
        obj("rak_gudang_1", use="tumpukan_kardus", pos=(-11, Y, -19)),
        obj("rak_gudang_2", use="tumpukan_kardus", pos=(-11, Y, -16.5)),
        obj("rak_gudang_3", use="tumpukan_kardus", pos=(22, Y, -20)),
        obj("rak_gudang_4", use="tumpukan_kardus", pos=(20, Y, -20), rot=(0, 15, 0)),
        solid("palet_1", (-8, Y + 0.08, -8), (1.2, 0.16, 1.2), "level_kayu"),
        obj("meja_kerja", use="meja", pos=(-6, Y, -20.5)),
    ]


def volumes():
    return [
        # Fog at the doorway: the ray and the body both switch the freezer's fog.
        volume("Cube_pemuncul_fog", (0, Y + 1.5, -3.7), (3.2, 3, 1.0), tag="kabut", layer=LAYER_DEFAULT),
        volume("Cube_penghilang_fog", (0, Y + 1.5, -6.5), (3.2, 3, 1.0), tag="kabut", layer=LAYER_DEFAULT),
        # Cold mist hanging in the doorway until the player has gone in.
        obj("Cube_penutup_awal", pos=(0, Y + 1.5, -4.3), kids=cold_vapour(3.1, 0.3, 2.6, 0.3, seed=11)),
        # The cold pouring out under the door once it opens, spreading along the warehouse floor.
        obj("kabut_depan_freezer", pos=(0, Y + 0.6, -6.8), kids=cold_vapour(4, 2.5, 0.8, 0.12, seed=12)),
        volume("Cube_penutup_pintu_freezer", (0, Y + 1.5, -1.2), (3.2, 3, 1.2)),
        volume("Cube_penutup_pintu_freezer_luar", (0, Y + 1.5, -9.0), (5, 3, 1.2)),
        volume("Cube_penghalang_monster_keluar", (0, Y + 1.5, -4.0), (3.2, 3, 0.6)),
        # Across the doorway itself, wider than it: a monster cutting the corner
        # toward the door still meets it.
        volume("Cube_pembatas_biar_monster_gak_keluar", (0, Y + 1.5, -4.4), (5, 3, 0.8)),
        volume("Cube_pemuncul_sakelar", (-4, Y + 1.5, -2.5), (6, 3, 5)),
        volume("Cube_pemuncul_linggis_di_tanah", (-8, Y + 1.5, 2.5), (7, 3, 6)),
        # The first noise, across the way back from the fuse box.
        volume("Cube_pemuncul_monster", (-2, Y + 1.5, 8.5), (26, 3, 2)),
        # As that first noise sounds, a glimpse of it running across the aisle ahead.
        obj("sosok_sekilas", pos=(1, Y, 21.5), rot=(0, -90, 0), active=False, layer=LAYER_IGNORE_RAY,
            comps=[comp("ModelInstance", model="monster"), comp("Animator", controller="level_sosok")]),
        obj("pengatur_sekilas", comps=[comp("Glimpse", cue="Cube_pemuncul_monster", figure="sosok_sekilas",
                                            stinger="pengatur_sekilas", travel=[-10, 0, 0], seconds=1.6),
                                       comp("AudioSource", clip="stinger_monster", volume=0.8, play_on_awake=False,
                                            spatial=False)]),
        # Baits on the paths the player must take.
        obj("cube2x_pemancing_monster", kids=[
            volume("cube2x_pemancing_1", (-4.5, Y + 1.5, 77), (8, 3, 2)),
            volume("cube2x_pemancing_2", (-6, Y + 1.5, 46), (6, 3, 2)),
            volume("cube2x_pemancing_3", (-20, Y + 1.5, 15), (10, 3, 2))]),
        volume("Cube_penutup_pintu_rahasia", (-24.6, Y + 1.5, 36), (2.2, 3, 3)),
        volume("Cube_pembuka_pintu_rahasia_monster", (-19.4, Y + 1.5, 36), (2, 3, 3)),
        # The end of the story outside: walk up to the co-worker.
        volume("cekpoint_merah_ending", (4, Y + 1, -10.5), (2, 2, 2), kids=[
            obj("tanda_merah", pos=(0, -0.98, 0), scale=(1.6, 0.02, 1.6), comps=[mesh("cylinder", "level_lampu_merah_nyala")])]),
    ]


def fog_effects():
    """Mist near the floor (efek_kabut) and the smoke by the door (efek_asep_kabut)."""
    floor = [mist(f"kabut_lantai_{i + 1}", (x, Y + 0.3, z), (14, 0.4, 14), 0.07, 2.4, seed=20 + i)
             for i, (x, z) in enumerate([(-6, 4), (8, 20), (-12, 30), (6, 44), (-8, 60), (8, 72), (-6, 86)])]
    smoke = [mist(f"asap_{i + 1}", (x, Y + 0.8, z), (3.5, 1.2, 3.0), 0.06, 1.4, seed=30 + i)
             for i, (x, z) in enumerate([(-1, -3), (1.2, -2.2), (0, -1)])]
    return [obj("efek_kabut", kids=floor), obj("efek_asep_kabut", kids=smoke)]


def cold_vapour(width, depth, height, alpha, seed):
    """Freezer air in a box of `height` around its parent: a heavy layer that
    creeps along the floor, with a few wisps that rise from it, spread and
    thin out to nothing, so the top has no edge; puffs of three sizes at
    offset spots keep it from reading as one band."""
    floor = -height / 2 + 0.15
    pools = [particles(f"uap_lantai_{k + 1}", (x * width, floor, z * depth), 2, (width * w, 0.1, depth * 0.8),
                       rate, (5.0, 8.5), (0.0, 0.04), 0.0, (puff, puff * 1.8),
                       ([0.8, 0.86, 0.93, alpha], [0.8, 0.86, 0.93, 0.0]), seed=seed * 10 + k, max_particles=30)
             for k, (x, z, w, rate, puff) in enumerate([(-0.2, 0.05, 0.55, 2.4, 0.9), (0.25, -0.08, 0.45, 1.8, 1.2),
                                                      (0.0, 0.1, 0.9, 1.2, 0.6)])]
    wisps = particles("uap_naik", (0, floor, 0), 2, (width * 0.8, 0.1, max(depth * 0.5, 0.2)), 1.6, (3.0, 5.5),
                      (0.08, 0.2), -0.02, (0.25, 1.3), ([0.85, 0.9, 0.96, alpha * 0.7], [0.85, 0.9, 0.96, 0.0]),
                      seed=seed * 10 + 5, max_particles=14)
    return pools + [wisps]


def mist(name, pos, size, alpha, puff, seed):
    """Slow soft puffs filling a box of air: fog that fades into the floor and
    walls it touches instead of a pale shape with edges."""
    count = max(6, round(size[0] * size[2] / (puff * puff) * 1.5))
    lifetime = (6.0, 9.0)
    return particles(name, pos, 2, size, count / lifetime[0], lifetime, (0.01, 0.06), 0.0, (puff, puff * 1.4),
                     ([0.78, 0.85, 0.92, alpha], [0.78, 0.85, 0.92, 0.0]), seed=seed, max_particles=count + 4)


def markers():
    return [
        obj("lokasi_lokasi_monster", kids=[marker(f"lokasi_monster_{i}", x, z, yaw)
                                           for i, (x, z, yaw) in enumerate(MONSTER_MARKERS)]),
        obj("lokasi_lokasi_cek_point", kids=[marker(f"cek_point_{i}", x, z, yaw)
                                             for i, (x, z, yaw) in enumerate(CHECKPOINTS)]),
        marker("rumah_monster", -28, 72, 90),
        # The sacrifice: the co-worker lies inside the door, the monster comes for him.
        marker("lokasi_temen_pingsan", 0, 6, 0),
        marker("lokasi_monster_pingsan_1", -4, 30, 180),
        marker("lokasi_monster_pingsan_2", 0, 7.2, 180),
        obj("camera_persembahan", pos=(5, Y + 2.6, 0.5), rot=(12, -25, 0),
            comps=[comp("Camera", fov=55, near=0.05, far=120, depth=1)]),
        obj("Camera_cinematik", pos=(10, Y + 2.2, -16), rot=(5, 60, 0), active=False,
            comps=[comp("Camera", fov=50, near=0.05, far=120, depth=1)]),
    ]


# Spots beside things that are bumped into before they are reached (a lying corpse
# is longer than an arm), where scripted play-throughs walk to and stand.
STAND_SPOTS = {"body_mayat_1": (1.9, 4.9), "body_mayat_2": (-27.4, 6.9), "body_mayat_3": (10.1, 42.4),
               "body_mayat_4": (-12.9, 56.2), "body_mayat_5": (1.0, 65.4), "linggis_di_tanah": (-6.6, 3.2),
               "Cube_pemuncul_monster": (-6.6, 6.4),
               "box_sakelar": (-4.0, -3.3), "batu_es_3": (-19.4, 36.0),
               # Where melted ice 3 stood: within arm's reach of the secret door.
               "pintu_ruangan_rahasia": (-20.6, 36.0),
               # Behind the rack east of ice 1, then the east aisle back to the entrance,
               # out of sight of the monster that the melt calls to the block.
               "sembunyi_es_1": (4.6, 87.5), "timur_utara": (9.0, 91.0), "timur_tengah": (18.0, 75.0),
               "timur_selatan": (18.0, 20.0),
               # Clear of the crouch duct's far end, where the player stands up again.
               "luar_lorong": (-24.0, 18.5),
               # Back from the block to the entrance down the west side, far from the
               # monster's post at checkpoint 2 (marker 1, in the east).
               "barat_1": (-3.5, 84.0), "barat_2": (-12.0, 83.8), "barat_3": (-21.0, 81.0),
               # Past the bait by the side bay (north of it), not through it.
               "barat_4": (-21.0, 48.5), "barat_5": (1.8, 48.5), "barat_6": (2.5, 42.0),
               # On the red mark, reached past the co-worker who comes to stand beside it.
               "cekpoint_merah_ending": (3.3, -10.9)}


def stand_spots():
    return obj("tempat_berdiri", kids=[marker(f"berdiri_{name}", x, z) for name, (x, z) in STAND_SPOTS.items()])


def level_objects():
    from level_layout import isi_freezer_room, map_besar, map_kecil, rooms, shell
    return (shell() + [map_besar(), isi_freezer_room(), map_kecil(), rooms()] + doors() + [fuse_box()] + warehouse()
            + volumes() + fog_effects() + markers() + [stand_spots()])
