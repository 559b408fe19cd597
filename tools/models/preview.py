"""Renders a look at a model for checking by eye (not shipped):

    blender -b --python tools/models/preview.py -- MODEL.glb OUT.png [CLIP SECONDS]

Four views side by side (front, three-quarter, side, back), flat grey ground,
one warm key light and a cold fill, Cycles at a low sample count.
"""
import math
import os
import sys

import bpy
import numpy

if not hasattr(numpy, "bool"):  # Blender 3.4's glTF importer still names the alias newer numpy dropped
    numpy.bool = bool
from mathutils import Vector

args = sys.argv[sys.argv.index("--") + 1:]
model, out = args[0], args[1]
clip, seconds = (args[2], float(args[3])) if len(args) > 3 else (None, 0.0)

bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=model)
objs = [o for o in bpy.context.scene.objects]
if clip:
    for o in objs:
        if o.type == "ARMATURE" and o.animation_data:
            act = bpy.data.actions.get(clip) or next(a for a in bpy.data.actions if a.name.startswith(clip))
            for t in o.animation_data.nla_tracks:
                t.mute = True
            o.animation_data.action = act
    bpy.context.scene.frame_set(int(1 + seconds * 24))
bpy.context.view_layer.update()

lo = Vector((1e9, 1e9, 1e9))
hi = -lo
for o in objs:
    if o.type == "MESH":
        dg = bpy.context.evaluated_depsgraph_get()
        ev = o.evaluated_get(dg)
        for v in ev.to_mesh().vertices:
            w = ev.matrix_world @ v.co
            lo = Vector(map(min, lo, w))
            hi = Vector(map(max, hi, w))
centre = (lo + hi) / 2
size = max(hi - lo)

scene = bpy.context.scene
scene.render.engine = "CYCLES"
scene.cycles.samples = 16
scene.cycles.use_denoising = False
scene.render.resolution_x, scene.render.resolution_y = 320, 400
scene.world = bpy.data.worlds.new("w")
scene.world.color = (0.02, 0.02, 0.025)
bpy.ops.mesh.primitive_plane_add(size=size * 6, location=(centre.x, centre.y, lo.z))
for name, loc, energy, color in (("key", (2, -3, 4), 900, (1.0, 0.85, 0.65)), ("fill", (-3, -1, 2), 300, (0.6, 0.7, 1.0))):
    light = bpy.data.lights.new(name, "POINT")
    light.energy = energy * size * size / 4
    light.color = color
    ob = bpy.data.objects.new(name, light)
    ob.location = centre + Vector(loc) * size / 2
    scene.collection.objects.link(ob)
cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
scene.collection.objects.link(cam)
scene.camera = cam
cam.data.lens = 50

parts = []
for i, angle in enumerate((0, 35, 90, 180)):  # glTF +z (the model's front) is Blender -y
    a = math.radians(angle)
    d = size * 2.2
    cam.location = centre + Vector((d * math.sin(a), -d * math.cos(a), size * 0.15))
    cam.rotation_euler = (Vector(centre) - cam.location).to_track_quat("-Z", "Y").to_euler()
    scene.render.filepath = out + ".%d.png" % i
    bpy.ops.render.render(write_still=True)
    parts.append(scene.render.filepath)
# Side by side in one picture.
w, h = scene.render.resolution_x, scene.render.resolution_y
sheet = bpy.data.images.new("sheet", w * len(parts), h)
pixels = [0.0] * (w * len(parts) * h * 4)
for k, path in enumerate(parts):
    img = bpy.data.images.load(path)
    src = list(img.pixels)
    for y in range(h):
        row = (y * w * len(parts) + k * w) * 4
        pixels[row:row + w * 4] = src[y * w * 4:(y + 1) * w * 4]
    os.remove(path)
sheet.pixels = pixels
sheet.filepath_raw = out
sheet.file_format = "PNG"
sheet.save()
