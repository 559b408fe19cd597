#!/usr/bin/env python3
"""Shows models in the game's own renderer, for checking by eye:

    python3 tools/models/engine_preview.py OUT.png MODEL[:CLIP[@SECONDS]] ... [--camera X,Y,Z,PITCH,YAW]

Builds a throwaway asset folder (links to the real one plus a scene with the
models in a row, a floor, a warm key light and a cold fill), runs the game on
that scene under its own window and keeps a screenshot. Needs a built
build/app/first-day (FIRST_DAY=EXE for another) and a display (xvfb-run).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
EXE = os.environ.get("FIRST_DAY", os.path.join(ROOT, "build", "app", "first-day"))


def main():
    args = sys.argv[2:]
    camera = None
    if "--camera" in args:
        i = args.index("--camera")
        camera = [float(v) for v in args[i + 1].split(",")]
        del args[i:i + 2]
    out, wanted = os.path.abspath(sys.argv[1]), args
    shot = 0.8
    tmp = tempfile.mkdtemp(prefix="fd-models-")
    try:
        assets = os.path.join(tmp, "assets")
        os.makedirs(os.path.join(assets, "scenes"))
        os.makedirs(os.path.join(assets, "animation"))
        for entry in os.listdir(os.path.join(ROOT, "assets")):
            if entry not in ("scenes", "animation"):
                os.symlink(os.path.join(ROOT, "assets", entry), os.path.join(assets, entry))
        objects = [
            {"name": "kamera", "position": [0, 1.3, -1.2 - 1.1 * len(wanted)], "rotation": [6, 0, 0],
             "components": [{"type": "Camera", "fov": 50, "near": 0.05, "far": 60}]},
            {"name": "lampu", "position": [1.5, 3.5, -3], "components": [
                {"type": "Light", "color": [1, 0.85, 0.65, 1], "intensity": 1.6, "range": 14}]},
            {"name": "lampu_dingin", "position": [-3, 2, -2], "components": [
                {"type": "Light", "color": [0.5, 0.6, 1, 1], "intensity": 0.7, "range": 12}]},
            {"name": "lantai", "position": [0, -0.05, 0], "scale": [20, 0.1, 20], "components": [
                {"type": "MeshRenderer", "mesh": "box", "materials": ["level_lantai_beton"]}]},
        ]
        if camera:
            objects[0].update(position=camera[:3], rotation=[camera[3], camera[4], 0])
        spacing = 1.1
        for i, item in enumerate(wanted):
            model, _, clip = item.partition(":")
            clip, _, at = clip.partition("@")
            shot = max(shot, float(at or 0))
            comps = [{"type": "ModelInstance", "model": model}]
            if clip:
                name = "lihat_%d" % i
                with open(os.path.join(assets, "animation", name + ".json"), "w") as f:
                    json.dump({"default_state": "a", "states": [{"name": "a", "clip": model + "/" + clip, "loop": True}]}, f)
                comps.append({"type": "Animator", "controller": name})
            x = (i - (len(wanted) - 1) / 2) * spacing
            objects.append({"name": "model_%d" % i, "position": [x, 0, 0], "rotation": [0, 180, 0], "components": comps})
        for f in os.listdir(os.path.join(ROOT, "assets", "animation")):
            os.symlink(os.path.join(ROOT, "assets", "animation", f), os.path.join(assets, "animation", f))
        with open(os.path.join(assets, "scenes", "lihat_model.json"), "w") as f:
            json.dump({"objects": objects}, f, indent=1)
        subprocess.run([EXE, "--assets", assets, "--scene", "lihat_model", "--memory-store",
                        "--screenshot", "%s@%.2f" % (out, shot), "--max-seconds", str(shot + 0.2)], check=True)
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
