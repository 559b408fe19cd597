"""Small builders for scene-file objects, shared by the level generator's parts.

An object is the plain dict the scene file holds; a component is a dict with
"type" and its editor fields. Layers: 0 default (walls, props, interactables),
2 ignored by rays (the player's body, trigger volumes), 8 what the monster's
cone looks for (the player's catcher boxes).
"""

LAYER_DEFAULT = 0
LAYER_IGNORE_RAY = 2
LAYER_TARGET = 8
FLOOR_Y = 1.0          # the walkable floor: the checkpoints stand the player at y = 1
WALL_HEIGHT = 5.0


def obj(name, pos=None, rot=None, scale=None, tag=None, layer=None, active=None,
        comps=(), kids=(), use=None):
    o = {"name": name}
    if use:
        o["use"] = use
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = [round(float(v), 3) for v in pos]
    if rot is not None:
        o["rotation"] = [round(float(v), 3) for v in rot]
    if scale is not None:
        o["scale"] = [round(float(v), 3) for v in scale]
    if comps:
        o["components"] = list(comps)
    if kids:
        o["children"] = list(kids)
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def mesh(shape, *materials):
    return comp("MeshRenderer", mesh=shape, materials=list(materials))


def box_collider(size=(1, 1, 1), center=None, trigger=False):
    c = comp("BoxCollider", size=list(size))
    if center is not None:
        c["center"] = list(center)
    if trigger:
        c["is_trigger"] = True
    return c


def solid(name, center, size, material, shape="box", rot=None, collide=True, tag=None, extra=()):
    """A scaled primitive that is seen and, unless told otherwise, bumped into."""
    comps = [mesh(shape, material)]
    if collide:
        comps.append(box_collider())
    comps += list(extra)
    return obj(name, pos=center, rot=rot, scale=size, tag=tag, comps=comps)


def wall(name, x0, z0, x1, z1, material, height=WALL_HEIGHT, thickness=0.4, base=FLOOR_Y):
    """A wall between two points on the floor plan (axis-aligned)."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    sx = abs(x1 - x0) if abs(x1 - x0) > 0.01 else thickness
    sz = abs(z1 - z0) if abs(z1 - z0) > 0.01 else thickness
    return obj(name, use="dinding", pos=(cx, base + height / 2, cz), scale=(sx, height, sz),
               comps=[mesh("box", material)])


def volume(name, center, size, tag=None, active=None, layer=LAYER_IGNORE_RAY, kids=()):
    """An invisible trigger volume, known to the game by its name."""
    return obj(name, use="volume", pos=center, tag=tag, active=active, layer=layer,
               comps=[box_collider(size, trigger=True)], kids=kids)


def marker(name, x, z, yaw=0.0, y=FLOOR_Y):
    return obj(name, use="penanda", pos=(x, y, z), rot=(0, yaw, 0))


def light(name, pos, color, intensity, rng, active=None):
    return obj(name, pos=pos, active=active,
               comps=[comp("Light", color=list(color), intensity=intensity, range=rng)])


def audio(name, clip=None, loop=False, volume=1.0, spatial=True, min_d=1.0, max_d=20.0, play=False,
          pos=None, active=None):
    """An object carrying one audio source."""
    fields = dict(loop=loop, volume=volume, play_on_awake=play, spatial=spatial, min_distance=min_d, max_distance=max_d)
    if clip:
        fields["clip"] = clip
    return obj(name, pos=pos, active=active, comps=[comp("AudioSource", **fields)])


def model(name, model_name, pos=None, rot=None, scale=None, kids=()):
    """A piece of the kit (assets/models/<model_name>.glb, tools/models/props.py)."""
    return obj(name, pos=pos, rot=rot, scale=scale, comps=[comp("ModelInstance", model=model_name)], kids=kids)


def particles(name, pos, shape, size, rate, lifetime, speed, gravity, sizes, colors, additive=False, seed=1,
              max_particles=120):
    """A looping particle emitter: dust in lamp light, breath, steam."""
    return obj(name, pos=pos, comps=[comp(
        "ParticleSystem", shape=shape, shape_size=list(size), rate=rate, lifetime=list(lifetime), speed=list(speed),
        gravity=gravity, size_start=sizes[0], size_end=sizes[1], color_start=list(colors[0]),
        color_end=list(colors[1]), additive=additive, seed=seed, max_particles=max_particles)])


def decal(name, pos, rot, material, size):
    """A picture laid on a surface; the object's forward points out of it."""
    return obj(name, pos=pos, rot=rot, comps=[comp("Decal", material=material, size=list(size))])
