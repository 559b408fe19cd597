#!/usr/bin/env bash
# Plays the desktop edition in a virtual X display with real pointer clicks
# and key presses: LANGUAGE, ENGLISH, NEW GAME, then Return at the prologue;
# in the game Escape pauses, a click on CONTINUE plays on, Escape pauses again
# and a click on the home button goes back to the menu.
# Usage: window_smoke.sh FIRST_DAY_EXE OUT_DIR
# Leaves menu.png, lang.png, game.png and pause.png and the transcript
# (out.txt) in OUT_DIR.
set -u
exe="$1"; out="$2"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display 1280x720
# Window pixels from the top-left; the menu's buttons sit at the screen's centre column.
# Screenshots come at set game times; each click waits for the transcript to
# say the screenshot before it was written, so a busy machine (a slow clock
# start, slow frames) cannot put a click on the wrong side of its picture.
DISPLAY="$display" "$exe" --edition desktop --memory-store --transcript --max-seconds 56 \
  --screenshot "$out/menu.png@6" --screenshot "$out/lang.png@10" --screenshot "$out/game.png@40" \
  --screenshot "$out/pause.png@44" \
  >"$out/out.txt" 2>&1 &
game=$!
wait_for() {  # PATTERN: up to a minute for a transcript line
  for _ in $(seq 1 600); do
    grep -q "$1" "$out/out.txt" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
wait_for_count() {  # PATTERN N: up to a minute for the Nth such transcript line
  for _ in $(seq 1 600); do
    [ "$(grep -c "$1" "$out/out.txt" 2>/dev/null)" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_for "written to $out/menu.png"; at mousemove 640 533 click 1   # LANGUAGE
wait_for "written to $out/lang.png"; at mousemove 640 387 click 1   # ENGLISH
# The choice is stored (the second such line; the first is the start's), so
# the main buttons are back before NEW GAME is clicked, however slow the frames.
wait_for_count " store bahasa=" 2
sleep 1; at mousemove 640 387 click 1                                # NEW GAME
wait_for " store cek_point=0"
for _ in $(seq 1 15); do                                             # past the prologue
  sleep 2
  grep -q " scene scene_gamePC" "$out/out.txt" && break
  at key Return
done
# The pause panel's round buttons: CONTINUE left of centre, home at the
# centre, 100 pixels above the middle of the 1280x720 window.
wait_for "written to $out/game.png"; at key Escape                   # pause
wait_for "written to $out/pause.png"; at mousemove 453 260 click 1    # CONTINUE
sleep 1; at key Escape                                               # pause again
sleep 1; at mousemove 640 260 click 1                                # home
wait_for " scene main_menu_PC"
wait "$game"
echo "exit $?" >>"$out/out.txt"
