"""The player: body, view camera with its effects, the hand and its items,
the catcher boxes the monster's cone looks for, the death-fall volumes, the
player's sounds and the game's controllers (sc_dialog and sc_isi_buku live on
their own objects)."""
from level_build import (FLOOR_Y, LAYER_IGNORE_RAY, LAYER_TARGET, audio, box_collider, comp, light, mesh, obj,
                         particles)
from level_story import CHECKPOINTS

Y = FLOOR_Y


def hand_items():
    """Each item the code raises into view: the player's arm holding it
    (tools/models/hands.py); the lighter's flame is its own object, lit by the code."""
    grip = (0, 0.14, 0.05)  # raised, the hand shows at the lower right of the view

    def item(name, model, kids=()):
        return obj(name, kids=[obj(name + "_mesh", pos=grip, comps=[comp("ModelInstance", model=model)])] + list(kids))
    flame = obj("bara_api", pos=(0, grip[1] + 0.095, grip[2] + 0.01), kids=[
        obj("nyala_api", scale=(0.02, 0.045, 0.02), comps=[mesh("sphere", "level_api")]),
        light("cahaya_api", (0, 0.05, 0), (1, 0.6, 0.25, 1), 1.6, 5)])
    return [
        item("linggis_tangan", "tangan_linggis"),
        item("korek_tangan", "tangan_korek", kids=[flame]),
        item("skering_tangan_1", "tangan_sekring_1"),
        item("skering_tangan_2", "tangan_sekring_2"),
        item("skering_tangan_3", "tangan_sekring_3"),
        item("kunci_tangan", "tangan_kunci"),
    ]


def camera_effects():
    return [
        comp("Fog", fogShader="fog", fogColor=[0.24, 0.28, 0.33, 1], fogDensity=0.05, fogOffset=2),
        comp("RGBShiftEffect", on=False, amount=0.05, speed=5, material="rgb_shift"),
        comp("ScanlinesEffect", on=False, grayscale=0, amount=800, strength=0.9, noise=0.4, speed=5, material="scanlines"),
        comp("sc_psx_shader", material="psx"),
        comp("PostProcessLayer", profile="default"),
        comp("Brightness", brightness="default"),
    ]


def breath_vapour():
    """His breath, a little below and ahead of the eyes; ColdBreath lets it puff in the freezer."""
    vapour = particles("uap_napas", (0, -0.12, 0.3), 1, (0.03, 0.03, 0.03), 28, (1.2, 1.8), (0.12, 0.3), -0.03,
                       (0.05, 0.4), ([0.9, 0.95, 1.0, 0.16], [0.9, 0.95, 1.0, 0.0]), seed=7, max_particles=60)
    vapour["components"][0]["play_on_awake"] = False
    return vapour


def player(desktop):
    x, z, yaw = CHECKPOINTS[0]
    s = "_PC" if desktop else ""
    ray = "sc_raycast" if desktop else "sc_rayacast"
    # The view ends at 40 m: by then the fog has all but everything, and the
    # fog fades a surface into the clear colour on its last stretch, so the
    # freezer hall's far end costs nothing to leave undrawn.
    view = obj("main_camera", pos=(0, 1.65, 0), tag="MainCamera",
               comps=[comp("Camera", fov=62, near=0.05, far=40, clear_color=[0.02, 0.02, 0.03, 1]),
                      comp("AudioListener"),
                      comp(ray, maxDistance=3.0)] + camera_effects(),
               kids=[obj("tangan", pos=(0.35, -0.75, 0.5), comps=[comp("Animator", controller="hand")], kids=hand_items()),
                     obj("bergetar", comps=[comp("ImpulseSource", amplitude=0.12, frequency=16, duration=0.9)]),
                     obj("efek_getar", comps=[comp("ImpulseSource", amplitude=0.08, frequency=12, duration=1.4)]),
                     obj("efek_geter_ditendang", comps=[comp("ImpulseSource", amplitude=0.15, frequency=18, duration=0.6)]),
                     breath_vapour()])
    rig = obj("camera_player", comps=[comp("Animator", controller="level_player_jatuh", enabled=False)], kids=[view])
    # Each catcher encloses the eyes of its stance (a ray that starts inside a
    # volume does not meet it), so the pointer's ray never stops on the player himself.
    catchers = [
        obj("Cube_penangkap_radar_berdiri", pos=(0, 1.35, 0), layer=LAYER_TARGET, comps=[box_collider((0.45, 0.9, 0.45), trigger=True)]),
        obj("Cube_penangkap_radar_jongkok", pos=(0, 0.6, 0), layer=LAYER_TARGET, comps=[box_collider((0.45, 0.9, 0.45), trigger=True)]),
    ]
    # The death fall: the head volume stays where the head was (re-parented to a
    # still object) while the body tips back; the marker in front of the feet
    # rises into it after about 80 degrees.
    fall = [
        obj("Cube_bagian_atas_player", pos=(0, 1.7, 0), layer=LAYER_IGNORE_RAY, comps=[box_collider((0.4, 0.4, 0.4), trigger=True)]),
        obj("Cube_penanda_jatuh", pos=(0, 0.1, 1.7), layer=LAYER_IGNORE_RAY,
            comps=[box_collider((1.0, 0.3, 0.8), trigger=True), comp("sc_gerakan_jatuh_player" + s)]),
    ]
    sounds = [
        audio("audio_suara_langkah", "langkah", loop=True, play=True, spatial=False, volume=0.7),
        audio("audio_suara_ruangan_freezer", "ruangan_freezer", loop=True, spatial=False, volume=0.55),
        audio("audio_suara_efek", spatial=False),
        audio("audio_suara_efek2", spatial=False),
        audio("audio_suara_korek", "api_korek", loop=True, spatial=False, volume=0.6),
        audio("audio_suara_pintu_freezer", "pintu_freezer", spatial=False),
        audio("audio_player", "player_teriak", spatial=False),
        audio("audio_player_2", "efek_darah", spatial=False),
        # His own body: quiet until the monster frightens him.
        audio("audio_detak_jantung", "detak_jantung", loop=True, spatial=False, volume=0),
        audio("audio_napas_player", "napas_player", loop=True, spatial=False, volume=0),
    ]
    sounds[0]["components"][0]["enabled"] = False
    comps = [comp("CharacterController", radius=0.35, height=1.8, center=[0, 0.9, 0], step_offset=0.35)]
    if desktop:
        comps += [comp("FirstPersonInput", analogMovement=False, control_scheme="KeyboardMouse"),
                  comp("FirstPersonController", MoveSpeed=4, SprintSpeed=6, RotationSpeed=1, SpeedChangeRate=10,
                       JumpHeight=0, Gravity=-15, GroundLayers=1, TopClamp=70, BottomClamp=-70, bisa_gerak=True,
                       CameraTarget="PlayerCameraRoot", main_camera="main_camera",
                       audio_s_melangkah="audio_suara_langkah", suara_langkah="langkah"),
                  comp("sc_player_melihat_target", speed_nengok=2)]
    else:
        comps += [comp("CharacterControl", walkingSpeed=4, runningSpeed=6, gravity=20, lookSpeed=0.12, lookXLimit=70,
                       playerCamera="main_camera", sc_JoyStick="joystick"),
                  comp("MobileInput", joyStick="joystick", TouchField="TouchField")]
    comps += [comp("sc_aksi_player" + s), comp("sc_player_sentuh_cube" + s), comp("sc_camera"),
              comp("ColdBreath", cold="efek_kabut", vapour="uap_napas"),
              comp("Heartbeat", monster="monster_baru", heart="audio_detak_jantung", breath="audio_napas_player"),
              comp("FloorSteps", source="audio_suara_langkah", floors=["level_lantai_beton", "level_lantai_freezer"],
                   clips=["langkah", "langkah_es"])]
    # Desktop: the virtual camera follows this root (its local pitch) 0.3 above it.
    root = [obj("PlayerCameraRoot", pos=(0, 1.35, 0))] if desktop else []
    return obj("Player", pos=(x, Y, z), rot=(0, yaw, 0), tag="Player", layer=LAYER_IGNORE_RAY, comps=comps,
               kids=root + [rig] + catchers + fall + sounds)


def controllers(desktop):
    s = "_PC" if desktop else ""
    objs = [
        obj("yg_diparentkan"),
        obj("sc_dialog", comps=[comp("sc_dialog" + s, time_perkata=0.0, kec_awal_monster=2.5)],
            kids=[audio("audio_cc_suara_efek", spatial=False),
                  # The gong is played once on the first; the second holds the
                  # ending music playing silently from the start, for the fade in.
                  audio("audio_cc_Bagian_suara_ending_1", spatial=False),
                  audio("audio_cc_Bagian_suara_ending_2", "musik_ending", loop=True, volume=0.0, spatial=False,
                        play=True)]),
        obj("sc_isi_buku", comps=[comp("sc_isi_buku" + s, suara_buku="buku", suara_ambil_item="ambil_item")],
            kids=[audio("audio_cc_buku", spatial=False)]),
    ]
    if desktop:
        objs.append(obj("virtual_camera_player", comps=[comp("VirtualCamera", priority=10, follow="PlayerCameraRoot",
                                                             shoulder_offset=[0, 0.3, 0])]))
    else:
        objs.append(obj("iklan", comps=[comp("inter_iklan", _adUnitId="ca-app-pub-test/interstitial")]))
    return objs


def gate_body():
    # The gate opens and shuts at run time: a kinematic body keeps it out of the nav mesh.
    return comp("Rigidbody", is_kinematic=True, use_gravity=False)


def crouch_volumes(desktop):
    """The crouch duct's gate: solid boxes that open while the player crouches."""
    if desktop:
        from level_build import volume
        duct = obj("Cube_jongkok_lorong", pos=(-24, Y + 0.6, 26.6), tag="kabut",
                   comps=[box_collider((2, 1.2, 8)), gate_body()])
        return [duct, volume("Cube_ujung_lorong_1", (-24, Y + 1.2, 33.4), (2.6, 2.4, 1.4)),
                volume("Cube_ujung_lorong_2", (-24, Y + 1.2, 20.6), (2.6, 2.4, 1.4))]
    from level_build import volume
    return [
        volume("Cube_sebelum_sesudah_lorong_1", (-24, Y + 1.2, 33.4), (2.6, 2.4, 1.4)),
        volume("Cube_awal_jongkok", (-24, Y + 0.8, 31.2), (2, 1.6, 1.2)),
        obj("Cube_jongkok_lorong_1", pos=(-24, Y + 0.6, 28.1), comps=[box_collider((2, 1.2, 5)), gate_body()]),
        obj("Cube_jongkok_lorong_2", pos=(-24, Y + 0.6, 24.0), comps=[box_collider((2, 1.2, 3.2)), gate_body()]),
        volume("Cube_sebelum_sesudah_lorong_2", (-24, Y + 1.2, 20.6), (2.6, 2.4, 1.4)),
    ]
