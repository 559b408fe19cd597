#!/usr/bin/env python3
"""The docs gallery: the same fixed views of the game, regenerated in one go.

  python3 tools/gallery.py [OUT_DIR] [--no-endings | --only-endings]   (default docs/gallery)

Reads tools/gallery.json:
  views    places the player stands and looks (tools/viewpoints.py takes them)
  staged   views with the monster's figure put in the scene for the picture
           (the glimpse figure of the first scare, moved and given a clip, in a
           throwaway copy of the assets; the game's own files are not touched;
           "glimpse_light": false leaves out the light the glimpse carries)
  endings  game-over panels, kept once they have faded in. Endings 2 and 3:
           the playtest bot leaves a store at the last checkpoint, then a
           window plays from it to the co-worker's choice ("Hit him" for
           ending 2, "Join them" for ending 3) and on to the panel. Ending 1:
           the bot plays the whole route in a window (three minutes or so).
Needs a built build/app/first-day and xvfb-run (Debian xvfb); the endings run
side by side, while the views are taken.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import viewpoints

ROOT = viewpoints.ROOT
EXE = viewpoints.EXE
XVFB = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24"]


def staged_assets(tmp, figure):
    """A copy of the asset folder (links, but for the level and the figure's
    controller) with the glimpse figure standing where `figure` says."""
    assets = os.path.join(tmp, "assets")
    os.makedirs(assets)
    for entry in os.listdir(os.path.join(ROOT, "assets")):
        src = os.path.join(ROOT, "assets", entry)
        if entry in ("scenes", "animation"):
            shutil.copytree(src, os.path.join(assets, entry))
        else:
            os.symlink(src, os.path.join(assets, entry))
    level = os.path.join(assets, "scenes", "parts", "level.json")
    with open(level) as f:
        doc = json.load(f)

    def place(o):
        if isinstance(o, dict):
            if o.get("name") == "sosok_sekilas":
                o.update(active=True, position=figure["at"], rotation=[0, figure.get("yaw", 0), 0])
                if not figure.get("glimpse_light", True):
                    o.pop("children", None)  # the glimpse's own face light: the monster has none
                return True
            return any(place(v) for v in o.values())
        return isinstance(o, list) and any(place(v) for v in o)

    if not place(doc):
        sys.exit("gallery: no sosok_sekilas in " + level)
    with open(level, "w") as f:
        json.dump(doc, f)
    with open(os.path.join(assets, "animation", "level_sosok.json"), "w") as f:
        json.dump({"default_state": "a", "states": [{"name": "a", "clip": "monster/" + figure["clip"], "loop": True}]}, f)
    return assets


# Each ending: the key and the choice it answers.
CHOICES = {2: ("n", "[N] Hit Him"), 3: ("y", "[Y] Join Them")}


def ending_script(n):
    """From the last checkpoint: the lever, out to the co-worker, his lines, the
    choice, then every line until the panel of ending n."""
    key, choice = CHOICES[n]
    return "\n".join(["0.5 teleport -4 1 -3.3 0", "1 look_at box_sakelar", "2 key tap e",
                      "4 teleport 3.3 1 -10.9 0", "5 walk_to temen", "7 look_at temen", "8 key tap e",
                      f"9 key tap space until {choice}", f"10 key tap {key}",
                      f"11 key tap space until Ending {n}/3"]) + "\n"


def start_ending(n, tmp):
    """Starts the windowed run to ending n; returns (process, transcript path, shots by time)."""
    if n == 1:
        return start_ending_1(tmp)
    store = os.path.join(tmp, f"ending{n}.sqlite")
    subprocess.run([EXE, "--headless", "--seed", "1", "--edition", "desktop", "--store", store,
                    "--autoplay", "ending3"], check=True, stdout=subprocess.DEVNULL)
    script_path = os.path.join(tmp, f"ending{n}.script")
    with open(script_path, "w") as f:
        f.write(ending_script(n))
    # Ending 2's panel is up for about two seconds before the game goes on: shots every half second.
    shots = {t / 2: os.path.join(tmp, f"e{n}_{t}.png") for t in range(40, 481)}
    transcript = os.path.join(tmp, f"ending{n}.txt")
    cmd = XVFB + [EXE, "--edition", "desktop", "--seed", "1", "--store", store, "--scene", "scene_gamePC",
                  "--transcript", "--script", script_path, "--max-seconds", "245"]
    for t, path in shots.items():
        cmd += ["--screenshot", f"{path}@{t}"]
    out = open(transcript, "w")
    return subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT), transcript, shots


def start_ending_1(tmp):
    """Ending 1 comes after the whole story again with the freezer changed: the
    bot plays all of it in a window (about 290 s of story, in the fixed steps it
    plays headless, as fast as the window draws), and the run goes on past its
    end for the screenshots still asked for."""
    shots = {float(t): os.path.join(tmp, f"e1_{t}.png") for t in range(240, 601)}
    cmd = XVFB + [EXE, "--edition", "desktop", "--seed", "1", "--transcript", "--autoplay", "ending1",
                  "--max-seconds", "602"]
    for t, path in shots.items():
        cmd += ["--screenshot", f"{path}@{t}"]
    transcript = os.path.join(tmp, "ending1.txt")
    out = open(transcript, "w")
    return subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT), transcript, shots


def time_of(text, needle):
    """The time of the first transcript line ("SECONDS what") holding `needle`."""
    for line in text.splitlines():
        seconds, _, rest = line.partition(" ")
        if needle in " " + rest:
            try:
                return float(seconds)
            except ValueError:
                continue
    return None


def panel_shot(text, n, shots):
    """The first screenshot written 1.5 s or more after ending n's panel came up
    (it has faded in by then)."""
    ending = time_of(text, f" ending {n}")
    if ending is None:
        return None
    for t in sorted(shots):
        at = time_of(text, "written to " + shots[t])
        if at is not None and at >= ending + 1.5:
            return shots[t]
    return None


def finish_ending(n, proc, transcript, shots, out_dir):
    """Waits for the panel's picture, then stops the run and keeps the picture."""
    shot = None
    while shot is None and proc.poll() is None:
        time.sleep(0.5)
        with open(transcript) as f:
            shot = panel_shot(f.read(), n, shots)
    proc.terminate()
    proc.wait()
    with open(transcript) as f:
        shot = panel_shot(f.read(), n, shots)
    if shot is None:
        with open(transcript) as f:
            said = [line for line in f.read().splitlines() if "screenshot" not in line][-3:]
        print(f"gallery: no picture of ending {n}'s panel; the run ended with:", *said, sep="\n  ", file=sys.stderr)
        return False
    dst = os.path.join(out_dir, f"ending_{n}.png")
    shutil.copyfile(shot, dst)
    print("wrote", dst)
    return True


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    out_dir = os.path.abspath(args[0] if args else os.path.join(ROOT, "docs", "gallery"))
    with open(os.path.join(ROOT, "tools", "gallery.json")) as f:
        spec = json.load(f)
    os.makedirs(out_dir, exist_ok=True)
    tmp = tempfile.mkdtemp(prefix="fd-gallery-")
    ok = True
    try:
        endings = [] if "--no-endings" in argv else [(n, *start_ending(n, tmp)) for n in spec.get("endings", [])]
        if "--only-endings" not in argv:
            ok &= viewpoints.take(spec["views"], out_dir, spec["scene"]) == 0
            for i, view in enumerate(spec.get("staged", [])):
                assets = staged_assets(os.path.join(tmp, f"staged{i}"), view["figure"])
                ok &= viewpoints.take([view], out_dir, spec["scene"], assets) == 0
        for n, proc, transcript, shots in endings:
            ok &= finish_ending(n, proc, transcript, shots, out_dir)
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
