"""The player's right arm in view, holding each item (one model per item).
The model's origin is the grip; the forearm runs back and down from it, out
of the view's lower right corner. Facing -Y in Blender (+z in the game), so a
hand object placed in front of the camera looks the same way as the camera.

  tangan_korek      the lighter, thumb on the wheel (the scene adds the flame
                    above it, 9 cm over the grip, so the game can light it)
  tangan_linggis    the crowbar, red paint worn to steel at the ends
  tangan_sekring_N  a cartridge fuse held up, its band in the fuse's colour
                    (1 green, 2 red, 3 blue, as in the inventory pictures)
  tangan_kunci      the brass key on its wire ring

    blender -b --python tools/models/hands.py [-- tangan_korek tangan_sekring_2 ...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

SKIN = (0.80, 0.62, 0.48)


def arm():
    """Sleeve, cuff and a right hand (the figure's right is Blender's -X)
    closed round the grip at the origin."""
    shirt = kit.Picture(16, 16, (0.78, 0.78, 0.74), seed=61)  # the new man's white work shirt
    for y in range(0, 16, 3):
        shirt.rect(0, y, 16, y + 1, (0.70, 0.70, 0.67))
    shirt.noise(0.06)
    sleeve = kit.material("lengan", picture=shirt)
    skin = kit.material("tangan", SKIN)
    parts = [
        kit.cylinder(0.045, 0.36, at=(-0.06, 0.21, -0.10), mat=sleeve, rot=(1.2, 0.0, -0.25), sides=6, top=0.038),
        kit.cylinder(0.040, 0.03, at=(-0.03, 0.06, -0.04), mat=sleeve, rot=(1.2, 0.0, -0.25), sides=6),
        kit.box((0.07, 0.09, 0.05), at=(-0.01, 0.02, -0.02), mat=skin, rot=(0.3, 0, -0.2)),  # palm
        kit.box((0.025, 0.03, 0.06), at=(0.035, 0.0, 0.01), mat=skin, rot=(0.0, -0.4, 0.0)),  # thumb
    ]
    for i in range(4):  # fingers curled round the grip
        parts.append(kit.box((0.05, 0.022, 0.016), at=(-0.008, -0.028, -0.034 + i * 0.019), mat=skin))
    return kit.join(parts, "lengan")


def lighter():
    body = kit.material("korek_badan", (0.75, 0.12, 0.10))
    steel = kit.material("korek_besi", (0.55, 0.56, 0.58))
    kit.join([kit.box((0.022, 0.012, 0.075), at=(0, -0.01, 0.01), mat=body),
              kit.box((0.022, 0.012, 0.015), at=(0, -0.01, 0.055), mat=steel),
              kit.cylinder(0.006, 0.01, at=(-0.006, -0.01, 0.066), mat=steel, rot=(0, 1.57, 0), sides=6)], "korek")


def crowbar():
    paint = kit.Picture(8, 32, (0.62, 0.08, 0.06), seed=62)
    paint.rect(0, 0, 8, 3, (0.45, 0.46, 0.48))
    paint.rect(0, 29, 8, 32, (0.45, 0.46, 0.48))
    paint.noise(0.2)
    red = kit.material("linggis", picture=paint)
    kit.join([kit.cylinder(0.012, 0.62, at=(0, -0.02, 0.16), mat=red, rot=(-0.25, 0, 0), sides=6),
              kit.box((0.02, 0.10, 0.016), at=(0, 0.012, 0.485), mat=red, rot=(-0.5, 0, 0)),  # the claw
              kit.box((0.028, 0.012, 0.05), at=(0, -0.10, -0.15), mat=red, rot=(-0.25, 0, 0))], "linggis")


FUSE_BANDS = {1: (0.15, 0.55, 0.2), 2: (0.65, 0.1, 0.08), 3: (0.12, 0.25, 0.7)}


def fuse(number):
    glass = kit.material("sekring_badan", (0.85, 0.82, 0.70))
    brass = kit.material("sekring_ujung", (0.80, 0.62, 0.25))
    band = kit.material("sekring_pita", FUSE_BANDS[number])
    kit.join([kit.cylinder(0.011, 0.05, at=(0, -0.02, 0.04), mat=glass, sides=8),
              kit.cylinder(0.012, 0.012, at=(0, -0.02, 0.012), mat=brass, sides=8),
              kit.cylinder(0.012, 0.012, at=(0, -0.02, 0.068), mat=brass, sides=8),
              kit.cylinder(0.0115, 0.008, at=(0, -0.02, 0.04), mat=band, sides=8)], "sekring")


def key():
    brass = kit.material("kunci", (0.78, 0.62, 0.28))
    wire = kit.material("kunci_cincin", (0.6, 0.6, 0.62))
    kit.join([kit.cylinder(0.018, 0.004, at=(0, -0.03, 0.03), mat=brass, rot=(1.57, 0, 0), sides=8),  # bow
              kit.box((0.006, 0.004, 0.06), at=(0, -0.03, 0.075), mat=brass),  # blade
              kit.box((0.012, 0.004, 0.006), at=(0.006, -0.03, 0.095), mat=brass),  # bit
              kit.box((0.012, 0.004, 0.006), at=(0.006, -0.03, 0.08), mat=brass),
              kit.cylinder(0.025, 0.003, at=(-0.01, -0.02, 0.0), mat=wire, rot=(0.3, 1.2, 0), sides=10)], "kunci")


ITEMS = {"tangan_korek": lighter, "tangan_linggis": crowbar, "tangan_kunci": key}
ITEMS.update({"tangan_sekring_%d" % n: (lambda n=n: fuse(n)) for n in FUSE_BANDS})

for name in kit.only(sorted(ITEMS)):
    kit.reset()
    arm()
    ITEMS[name]()
    kit.export(name, animations=False)
