#!/usr/bin/env bash
# Plays the desktop edition in a virtual X display with real pointer clicks
# and key presses: LANGUAGE, ENGLISH, NEW GAME, then Return at the prologue.
# Usage: window_smoke.sh FIRST_DAY_EXE OUT_DIR DISPLAY_NUMBER
# Leaves menu.png, lang.png and game.png and the transcript (out.txt) in OUT_DIR.
set -u
exe="$1"; out="$2"; display=":$3"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
sleep 1
# Under the sanitizers the GL driver leaves allocations at unload that leak
# checking cannot attribute; memory errors are still caught.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
# Window pixels from the top-left; the menu's buttons sit at the screen's centre column.
DISPLAY="$display" "$exe" --edition desktop --memory-store --transcript --max-seconds 26 \
  --screenshot "$out/menu.png@7" --screenshot "$out/lang.png@9" --screenshot "$out/game.png@25" \
  >"$out/out.txt" 2>&1 &
game=$!
at() { DISPLAY="$display" xdotool "$@"; }
# The game's clock starts once its window is up, which takes longer on a busy
# machine: the clicks are timed from the menu's arrival at 5 s of game time.
for _ in $(seq 1 600); do
  grep -q " scene main_menu_PC" "$out/out.txt" 2>/dev/null && break
  sleep 0.1
done
sleep 2.5; at mousemove 640 533 click 1   # LANGUAGE
sleep 2;   at mousemove 640 387 click 1   # ENGLISH
sleep 1;   at mousemove 640 387 click 1   # NEW GAME
sleep 10;  at key Return                  # past the prologue
wait "$game"
echo "exit $?" >>"$out/out.txt"
