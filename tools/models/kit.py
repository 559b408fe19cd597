"""Shared pieces of the Blender model scripts (run inside `blender -b`).

Every model is built the same way, in the look of an old console game:
  * boxes, cylinders and spheres with few sides, one rigid piece per bone
    (each piece is weighted wholly to its bone, so limbs bend at the joints
    like a low-poly figure of the late 1990s);
  * small pictures drawn pixel by pixel from a fixed seed, shown with nearest
    filtering (the sampler says so and the game's loader honours it);
  * clips keyed on the bones, one Blender action per clip, each pushed to its
    own NLA track so the glTF exporter writes every clip by its action name.
Blender's axes are kept: +Z up, the figure faces -Y; the glTF exporter turns
that into glTF's +Y up, +Z forward, so the figure faces +z in the game.
"""
import math
import os
import random
import sys

import bpy
import bmesh
from mathutils import Matrix, Vector

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MODELS = os.path.join(ROOT, "assets", "models")
TEXTURES = os.path.join(ROOT, "assets", "textures")


def reset():
    """An empty file: no cube, camera or lamp; no actions or images left over."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for coll in (bpy.data.actions, bpy.data.images, bpy.data.materials, bpy.data.meshes):
        for item in list(coll):
            coll.remove(item)


# --- pictures -------------------------------------------------------------

class Picture:
    """An RGBA picture drawn in Python; rows counted from the top."""

    def __init__(self, w, h, color=(0.5, 0.5, 0.5), seed=1):
        self.w, self.h = w, h
        self.px = [list(color) + [1.0] for _ in range(w * h)]
        self.rng = random.Random(seed)

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            p = self.px[y * self.w + x]
            p[0], p[1], p[2] = c[0], c[1], c[2]

    def get(self, x, y):
        return self.px[(y % self.h) * self.w + (x % self.w)]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.set(x, y, c)

    def noise(self, amount):
        """Brightness grain, the same on every run."""
        for p in self.px:
            k = 1.0 + self.rng.uniform(-amount, amount)
            p[0], p[1], p[2] = (min(1.0, max(0.0, v * k)) for v in p[:3])

    def image(self, name):
        img = bpy.data.images.new(name, self.w, self.h, alpha=True)
        flat = []
        for y in range(self.h - 1, -1, -1):  # Blender stores rows from the bottom
            for x in range(self.w):
                flat.extend(self.px[y * self.w + x])
        img.pixels = flat
        img.pack()
        return img

    def save_png(self, name, scale=1):
        """Writes assets/textures/<name>.png (for materials the scenes swap in);
        `scale` repeats each pixel, so the game's smoothed texture filtering
        still shows the pixels."""
        if scale > 1:
            big = Picture(self.w * scale, self.h * scale)
            big.px = [list(self.px[(y // scale) * self.w + x // scale]) for y in range(big.h) for x in range(big.w)]
            return big.save_png(name)
        img = self.image(name)
        img.filepath_raw = os.path.join(TEXTURES, name + ".png")
        img.file_format = "PNG"
        img.save()
        return img


def material(name, color=(0.8, 0.8, 0.8), picture=None, emission=None):
    """A plain material; with a picture, nearest-filtered, with an emission colour, glowing."""
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*color, 1.0)
    bsdf.inputs["Roughness"].default_value = 0.9
    bsdf.inputs["Specular"].default_value = 0.1
    if picture is not None:
        tex = m.node_tree.nodes.new("ShaderNodeTexImage")
        tex.image = picture.image(name + "_tex")
        tex.interpolation = "Closest"
        m.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    if emission is not None:
        bsdf.inputs["Emission"].default_value = (*emission, 1.0)
        bsdf.inputs["Emission Strength"].default_value = 1.0
    return m


# --- shapes ----------------------------------------------------------------

def _mesh_object(name, bm):
    me = bpy.data.meshes.new(name)
    bm.to_mesh(me)
    bm.free()
    ob = bpy.data.objects.new(name, me)
    bpy.context.scene.collection.objects.link(ob)
    return ob


def box(size, at=(0, 0, 0), mat=None, rot=(0, 0, 0), taper=1.0):
    """A box of `size` centred on `at`; `taper` shrinks its top face (limbs, heads)."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    for v in bm.verts:
        if v.co.z > 0:
            v.co.x *= taper
            v.co.y *= taper
        v.co.x *= size[0]
        v.co.y *= size[1]
        v.co.z *= size[2]
    return _finish(bm, at, rot, mat, "box")


def cylinder(radius, depth, at=(0, 0, 0), mat=None, rot=(0, 0, 0), sides=6, top=None):
    """A cylinder (or cone when `top` differs) along its local z."""
    bm = bmesh.new()
    bmesh.ops.create_cone(bm, cap_ends=True, segments=sides, radius1=radius,
                          radius2=radius if top is None else top, depth=depth)
    return _finish(bm, at, rot, mat, "cylinder")


def sphere(radius, at=(0, 0, 0), mat=None, scale=(1, 1, 1), segments=8, rings=5, rot=(0, 0, 0)):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=radius)
    for v in bm.verts:
        v.co.x *= scale[0]
        v.co.y *= scale[1]
        v.co.z *= scale[2]
    return _finish(bm, at, rot, mat, "sphere")


def _finish(bm, at, rot, mat, name):
    ob = _mesh_object(name, bm)
    ob.rotation_euler = rot
    ob.location = at
    if mat is not None:
        ob.data.materials.append(mat)
    _box_uv(ob)
    return ob


def _box_uv(ob):
    """Cube-projected UVs: each face takes the picture on its own side."""
    bpy.context.view_layer.objects.active = ob
    ob.select_set(True)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.cube_project(cube_size=1.0, correct_aspect=False)
    bpy.ops.object.mode_set(mode="OBJECT")
    ob.select_set(False)


def front_uv(ob, x0, x1, z0, z1):
    """Maps faces looking forward (-Y) onto the whole picture (faces, screens, labels);
    the other faces take the picture's bottom-left pixel corner."""
    bpy.context.view_layer.update()
    me = ob.data
    uv = me.uv_layers.active.data
    for poly in me.polygons:
        forward = poly.normal.y < -0.5
        for li in poly.loop_indices:
            co = ob.matrix_world @ me.vertices[me.loops[li].vertex_index].co
            if forward:
                uv[li].uv = ((co.x - x0) / (x1 - x0), (co.z - z0) / (z1 - z0))
            else:
                uv[li].uv = (0.02, 0.02)


def join(parts, name):
    """Joins mesh objects into one; their material slots are merged."""
    parts = [p for p in parts if p is not None]
    bpy.ops.object.select_all(action="DESELECT")
    for p in parts:
        p.select_set(True)
    bpy.context.view_layer.objects.active = parts[0]
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    bpy.ops.object.join()
    ob = bpy.context.view_layer.objects.active
    ob.name = name
    ob.data.name = name
    return ob


# --- figures -------------------------------------------------------------

class Figure:
    """An armature and its rigid pieces. bone(name, parent, head, tail);
    piece(bone, object) weights the whole object to that bone."""

    def __init__(self, name):
        self.name = name
        arm = bpy.data.armatures.new(name + "_rig")
        self.rig = bpy.data.objects.new("Armature", arm)
        bpy.context.scene.collection.objects.link(self.rig)
        self.pieces = []
        self.bones = {}
        self.materials = []

    def bones_from(self, table):
        bpy.context.view_layer.objects.active = self.rig
        bpy.ops.object.mode_set(mode="EDIT")
        eb = self.rig.data.edit_bones
        for name, parent, head, tail in table:
            b = eb.new(name)
            b.head, b.tail = Vector(head), Vector(tail)
            if parent:
                b.parent = eb[parent]
            self.bones[name] = (Vector(head), Vector(tail))
        bpy.ops.object.mode_set(mode="OBJECT")

    def limb(self, bone, width, depth, mat, taper=1.0, grow=0.0, sides=0):
        """A box (or a cylinder with `sides`) from the bone's head to its tail,
        `grow` metres longer at each end so joints do not gape when bent."""
        head, tail = self.bones[bone]
        axis = tail - head
        mid = (head + tail) / 2
        rot = Vector((0, 0, 1)).rotation_difference(axis.normalized()).to_euler()
        length = axis.length + 2 * grow
        if sides:
            ob = cylinder(width / 2, length, at=mid, mat=mat, rot=rot, sides=sides, top=width / 2 * taper)
        else:
            ob = box((width, depth, length), at=mid, mat=mat, rot=rot, taper=taper)
        return self.piece(bone, ob)

    def piece(self, bone, ob):
        ob["bone"] = bone
        self.pieces.append(ob)
        return ob

    def finish(self, material_order=None):
        """Joins the pieces into one skinned mesh named after the figure. With
        `material_order`, the mesh's material slots come in that order (the game
        swaps a slot by index)."""
        for p in self.pieces:
            vg = p.vertex_groups.new(name=p["bone"])
            vg.add(list(range(len(p.data.vertices))), 1.0, "REPLACE")
        body = join(self.pieces, self.name)
        if material_order:
            _order_slots(body, material_order)
        body.parent = self.rig
        mod = body.modifiers.new("Armature", "ARMATURE")
        mod.object = self.rig
        self.body = body
        return body

    # Posing: angles in degrees about the bone's own x (bend), y (twist), z (swing).
    def clip(self, name, length, keys, frames_per_second=24):
        """keys: {time: {bone: (x, y, z) degrees or ('loc', (x, y, z))}}; the clip
        ends at `length` seconds. Loops should give the same pose at 0 and length."""
        scene = bpy.context.scene
        scene.render.fps = frames_per_second
        rig = self.rig
        if rig.animation_data is None:
            rig.animation_data_create()
        action = bpy.data.actions.new(name)
        rig.animation_data.action = action
        for pb in rig.pose.bones:
            pb.rotation_mode = "XYZ"
        for t in sorted(keys):
            frame = 1 + t * frames_per_second
            for pb in rig.pose.bones:
                pb.rotation_euler = (0, 0, 0)
                pb.location = (0, 0, 0)
            for bone, value in keys[t].items():
                pb = rig.pose.bones[bone]
                if isinstance(value, tuple) and value and value[0] == "loc":
                    pb.location = value[1]
                else:
                    pb.rotation_euler = tuple(math.radians(a) for a in value)
            for pb in rig.pose.bones:
                pb.keyframe_insert("rotation_euler", frame=frame)
                pb.keyframe_insert("location", frame=frame)
        track = rig.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 1, action)
        track.mute = True
        rig.animation_data.action = None
        return action


def _order_slots(ob, order):
    """Puts the named materials first, in this order."""
    names = [s.material.name for s in ob.material_slots]
    want = [n for n in order if n in names] + [n for n in names if n not in order]
    mats = [bpy.data.materials[n] for n in want]
    remap = {names.index(n): i for i, n in enumerate(want)}
    index = [remap[poly.material_index] for poly in ob.data.polygons]
    ob.data.materials.clear()  # (this also resets every face to slot 0)
    for m in mats:
        ob.data.materials.append(m)
    for poly, i in zip(ob.data.polygons, index):
        poly.material_index = i


def cycle(length, steps, pose_at):
    """Keys for a looping clip: `steps` samples of pose_at(phase 0..1), the last equal to the first."""
    return {round(length * i / steps, 4): pose_at(i / steps % 1.0) for i in range(steps + 1)}


def export(name, animations=True):
    """Writes assets/models/<name>.glb."""
    os.makedirs(MODELS, exist_ok=True)
    path = os.path.join(MODELS, name + ".glb")
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_apply=False,
        export_animations=animations, export_nla_strips=True, export_force_sampling=True,
        export_frame_step=2, export_skins=True, export_morph=False, export_cameras=False,
        export_lights=False, export_extras=False, export_yup=True, export_texcoords=True,
        export_normals=True, export_colors=False, export_materials="EXPORT",
        export_image_format="AUTO")
    print("wrote", os.path.relpath(path, ROOT), os.path.getsize(path), "bytes")


def only(names):
    """The models asked for on the command line after `--`, or all of `names`."""
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    return [n for n in names if not argv or n in argv]
