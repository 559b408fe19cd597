"""The level's wall blocks as meshes of their own (assets/models/potongan_dinding.glb).

A scaled unit box stretches its picture over each face whatever the face's
size, so a 0.4 m wall end got the whole 40 m wall's worth of panels squeezed
onto it. `box_map` gives each wall block a mesh of its own size whose texture
coordinates follow the size of every face (box mapping): the same picture
size on a wall's ends, its faces and the lintels over doors. The block keeps
its scale, position and collider; only its mesh changes.
"""
import json
import struct

from level_assets import MATERIALS

MODEL = "potongan_dinding"

# Material -> metres per repeat of its picture (across, up); the material's own
# tiling multiplies the coordinates. The lining's picture holds four 2 m strips
# side by side (the freezer's ribbed panel, then three strips of one stretch of
# old concrete), so its blocks take the freezer's strip, one quad per 2 m; a
# lining block asked for as OLD_BOX (the secret room's own door jambs and
# lintel) takes the concrete strips in turn instead.
MAPPED = {
    "level_dinding_gudang": (5.0, 5.0 / 1.2),
    "level_dinding_baja": (4.0, 5.0 / 1.5),
}
LINED = "level_dinding_dalam"
OLD_BOX = "box_panel_tua"
STRIPS, OLD_STRIPS = 4, (1, 2, 3)
PANEL_WIDTH, PANEL_HEIGHT = 2.0, 5.0
INSET = 0.002  # keeps nearest sampling inside the panel's strip of the picture

# Faces: outward normal, the axis across (u) and the axis up (v), so each picture
# reads the right way round from outside the block.
FACES = [((1, 0, 0), (0, 0, -1), (0, 1, 0)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
         ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (-1, 0, 0), (0, 1, 0)),
         ((0, 1, 0), (1, 0, 0), (0, 0, -1)), ((0, -1, 0), (1, 0, 0), (0, 0, 1))]


def mesh_name(material, size, old=False):
    return material.replace("level_", "") + "_" + "x".join(f"{s:g}" for s in size) + ("_tua" if old else "")


def _dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def _spans(length, step):
    """(start, end) pieces of [0, length] at most `step` long."""
    out, at = [], 0.0
    while at < length - 1e-6:
        out.append((at, min(length, at + step)))
        at += step
    return out


def box(material, size, old=False):
    """Vertices (position, normal, uv) and triangles of a unit box whose uvs
    follow `size` (metres), in the game's axes and with uv.y up each face."""
    verts, tris = [], []
    for n, u_axis, v_axis in FACES:
        width, height = abs(_dot(size, u_axis)), abs(_dot(size, v_axis))
        centre = [0.5 * c for c in n]
        if material == LINED:
            # One quad per panel, each across its strip of the picture from the strip's left edge.
            strips = OLD_STRIPS if old else (0,)
            cells = [(u, v, ((strip + INSET) / STRIPS,
                             (strip + INSET + (u[1] - u[0]) / PANEL_WIDTH * (1 - 2 * INSET)) / STRIPS),
                      (0.0, (v[1] - v[0]) / PANEL_HEIGHT))
                     for k, u in enumerate(_spans(width, PANEL_WIDTH)) for strip in [strips[k % len(strips)]]
                     for v in _spans(height, PANEL_HEIGHT)]
        else:
            (per_u, per_v), (tile_u, tile_v) = MAPPED[material], MATERIALS[material].get("tiling", (1, 1))
            cells = [((0.0, width), (0.0, height), (0.0, width / per_u / tile_u), (0.0, height / per_v / tile_v))]
        for (u0, u1), (v0, v1), (s0, s1), (t0, t1) in cells:
            base = len(verts)
            for fu, fv in ((0, 0), (1, 0), (1, 1), (0, 1)):
                uu = (u0 if fu == 0 else u1) / width - 0.5
                vv = (v0 if fv == 0 else v1) / height - 0.5
                pos = [centre[i] + uu * u_axis[i] + vv * v_axis[i] for i in range(3)]
                verts.append((pos, n, (s0 if fu == 0 else s1, t0 if fv == 0 else t1)))
            tris += [(base, base + 1, base + 2), (base, base + 2, base + 3)]
    return verts, tris


def _mesh_bytes(verts, tris):
    """glTF's axes are the game's with x mirrored (the loader mirrors back and
    turns the winding over); its v runs down the picture."""
    pos = b"".join(struct.pack("<3f", -p[0], p[1], p[2]) for p, _, _ in verts)
    nor = b"".join(struct.pack("<3f", -n[0], n[1], n[2]) for _, n, _ in verts)
    uv = b"".join(struct.pack("<2f", t[0], 1.0 - t[1]) for _, _, t in verts)
    idx = b"".join(struct.pack("<3H", a, c, b) for a, b, c in tris)
    return pos, nor, uv, idx


class Pieces:
    """The blocks asked for so far; `write` puts them in one binary glTF."""

    def __init__(self):
        self.sizes = {}  # mesh name -> (material, size, old concrete)

    def box_map(self, objects):
        """Swaps the unit box of every wall block among `objects` (and their
        children) for a mesh of its size; returns the objects."""
        for o in objects:
            size = o.get("scale")
            for c in o.get("components", []):
                mats = c.get("materials", [])
                old = c.get("mesh") == OLD_BOX and mats == [LINED]
                if (c.get("type") == "MeshRenderer" and (c.get("mesh") == "box" or old) and size and len(mats) == 1
                        and (mats[0] in MAPPED or mats[0] == LINED)):
                    name = mesh_name(mats[0], size, old)
                    self.sizes[name] = (mats[0], tuple(size), old)
                    c["mesh"] = f"{MODEL}/{name}"
            self.box_map(o.get("children", []))
        return objects

    def glb(self):
        blob, views, accessors, meshes, nodes = b"", [], [], [], []
        # A plain material for each (the level's blocks draw with their own).
        materials = sorted({m for m, _, _ in self.sizes.values()})

        def add(data, target, **accessor):
            nonlocal blob
            blob += b"\0" * (-len(blob) % 4)
            views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
            blob += data
            accessors.append(dict(bufferView=len(views) - 1, **accessor))
            return len(accessors) - 1

        for name in sorted(self.sizes):
            material, size, old = self.sizes[name]
            verts, tris = box(material, size, old)
            pos, nor, uv, idx = _mesh_bytes(verts, tris)
            n = len(verts)
            p = add(pos, 34962, componentType=5126, count=n, type="VEC3", min=[-0.5] * 3, max=[0.5] * 3)
            attrs = {"POSITION": p, "NORMAL": add(nor, 34962, componentType=5126, count=n, type="VEC3"),
                     "TEXCOORD_0": add(uv, 34962, componentType=5126, count=n, type="VEC2")}
            i = add(idx, 34963, componentType=5123, count=3 * len(tris), type="SCALAR")
            meshes.append({"name": name, "primitives": [{"attributes": attrs, "indices": i,
                                                         "material": materials.index(material)}]})
            nodes.append({"name": name, "mesh": len(meshes) - 1})
        blob += b"\0" * (-len(blob) % 4)
        doc = {"asset": {"version": "2.0", "generator": "tools/level_pieces.py"}, "scene": 0,
               "scenes": [{"nodes": list(range(len(nodes)))}], "nodes": nodes, "meshes": meshes,
               "materials": [{"name": m.replace("level_", "")} for m in materials],
               "accessors": accessors, "bufferViews": views, "buffers": [{"byteLength": len(blob)}]}
        text = json.dumps(doc, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blob), 0x004E4942) + blob
        return struct.pack("<III", 0x46546C67, 2, 12 + len(chunks)) + chunks

    def write(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(self.glb())
