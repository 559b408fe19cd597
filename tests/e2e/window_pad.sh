#!/usr/bin/env bash
# Plays window_pad.script in the desktop edition in a virtual X display, the
# controller being SDL's virtual joystick.
# Usage: window_pad.sh FIRST_DAY_EXE OUT_DIR
# Leaves the transcript and "exit STATUS" in OUT_DIR/out.txt.
set -u
exe="$1"; out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display 1280x720
DISPLAY="$display" "$exe" --edition desktop --memory-store --transcript --max-seconds 90 \
  --script "$here/window_pad.script" >"$out/out.txt" 2>&1
echo "exit $?" >>"$out/out.txt"
