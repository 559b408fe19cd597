#!/usr/bin/env bash
# Opens the options screen of the desktop menu with real clicks in a virtual
# X display, steps the field of view up once and lets the game end; then
# starts the game again on the same settings file and does the same. The
# settings file then holds two steps (60 to 70 degrees) only if the first
# run's step was kept.
# Usage: options_window.sh FIRST_DAY_EXE OUT_DIR
# Leaves run1.png, run2.png (the screen after each click), the transcripts
# (out1.txt, out2.txt) and settings.json in OUT_DIR.
set -u
exe="$1"; out="$2"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display 1280x720
wait_for() {  # FILE PATTERN: up to a minute for a transcript line
  for _ in $(seq 1 600); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
status=0
for run in 1 2; do
  log="$out/out$run.txt"
  DISPLAY="$display" "$exe" --edition desktop --memory-store --config "$out/settings.json" --scene main_menu_PC \
    --transcript --max-seconds 9 --screenshot "$out/menu$run.png@2" --screenshot "$out/open$run.png@4" \
    --screenshot "$out/run$run.png@6" >"$log" 2>&1 &
  game=$!
  # In the 1280x720 window: OPTIONS at the top-right corner, the field of
  # view's ">" on the fourth row of the display section.
  wait_for "$log" "written to $out/menu$run.png" && at mousemove 1140 47 click 1
  wait_for "$log" "written to $out/open$run.png" && at mousemove 886 373 click 1
  wait "$game" || status=1
done
exit "$status"
