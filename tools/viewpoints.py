#!/usr/bin/env python3
"""Screenshots of the game from fixed, named viewpoints, so the same views can
be compared across changes.

  python3 tools/viewpoints.py [OUT_DIR] [--views FILE] [--only NAME,...] [--assets DIR]

Each view in tools/viewpoints.json ({"name", "at": [x, y, z], "yaw"}) puts the
player there with the input script's `teleport` and writes OUT_DIR/<name>.png
a second and a half later (the view settles: head bob, fog, exposure); with
"crouch": true the player crouches from just before the teleport until the
picture (the crouch duct, where a standing eye is above the roof). One run of
the game in a window takes every view, with every option at its default;
without a display it runs under xvfb-run at 1280x720.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXE = os.path.join(ROOT, "build", "app", "first-day")
FIRST, STEP, SETTLE = 1.0, 2.0, 1.5  # seconds: first teleport, between views, teleport to picture
CROUCH_KEY = "left ctrl"  # crouch's default key (the run takes every option at its default)


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    views_file = os.path.join(ROOT, "tools", "viewpoints.json")
    only = None
    assets = None
    for i, a in enumerate(argv):
        if a in ("--views", "--only", "--assets") and i + 1 < len(argv):
            args = [x for x in args if x != argv[i + 1]]
        if a == "--views" and i + 1 < len(argv):
            views_file = argv[i + 1]
        if a == "--only" and i + 1 < len(argv):
            only = set(argv[i + 1].split(","))
        if a == "--assets" and i + 1 < len(argv):
            assets = argv[i + 1]
    out_dir = os.path.abspath(args[0] if args else "viewpoints")
    with open(views_file) as f:
        spec = json.load(f)
    views = [v for v in spec["views"] if only is None or v["name"] in only]
    if not views:
        sys.exit("viewpoints: no views to take")
    return take(views, out_dir, spec.get("scene", "scene_gamePC"), assets)


def take(views, out_dir, scene, assets=None):
    """One windowed run that writes OUT_DIR/<name>.png for each view; `assets`
    points the game at another asset folder (a staged copy)."""
    os.makedirs(out_dir, exist_ok=True)
    lines, shots = [], []
    for i, v in enumerate(views):
        t = FIRST + STEP * i
        x, y, z = v["at"]
        crouch = v.get("crouch", False)
        if crouch:
            lines.append(f"{t - 0.3:.2f} key down {CROUCH_KEY}")
        lines.append(f"{t:.2f} teleport {x} {y} {z} {v.get('yaw', 0)}")
        if crouch:
            lines.append(f"{t + SETTLE + 0.1:.2f} key up {CROUCH_KEY}")
        shots += ["--screenshot", f"{os.path.join(out_dir, v['name'] + '.png')}@{t + SETTLE:.2f}"]
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as script:
        script.write("# written by tools/viewpoints.py\n" + "\n".join(lines) + "\n")
    cmd = [EXE, "--edition", "desktop", "--scene", scene, "--memory-store", "--default-settings",
           "--script", script.name, "--max-seconds", f"{FIRST + STEP * len(views) + 0.5:.2f}"] + shots
    if assets:
        cmd += ["--assets", assets]
    if not os.environ.get("DISPLAY") and shutil.which("xvfb-run"):
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24"] + cmd
    try:
        result = subprocess.run(cmd)
    finally:
        os.unlink(script.name)
    for v in views:
        path = os.path.join(out_dir, v["name"] + ".png")
        print(("wrote " if os.path.exists(path) else "missing ") + path)
    return result.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
