#!/usr/bin/env bash
# Plays the end of the desktop edition in a virtual X display: the playtest
# bot leaves a store at checkpoint 3 (book read, fuses fitted), then a window
# plays window_ending3.script from there to ending 3's game-over panel,
# screenshots it and records what is heard.
# Usage: window_ending.sh FIRST_DAY_EXE OUT_DIR
# Leaves screenshots every 3 s (over_SECONDS.png), ending_pcm.wav and the
# transcript (out.txt) in OUT_DIR.
set -u
exe="$1"; out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
"$exe" --headless --seed 1 --edition desktop --store "$out/near_end.sqlite" --autoplay ending3 >"$out/bot.txt" 2>&1 || {
  echo "the bot did not finish ending 3" >>"$out/out.txt"; exit 1; }
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display 640x400
shots=()
for t in $(seq 30 3 300); do shots+=(--screenshot "$out/over_$t.png@$t"); done
DISPLAY="$display" "$exe" --edition desktop --seed 1 --store "$out/near_end.sqlite" --scene scene_gamePC --transcript \
  --script "$here/window_ending3.script" --record-audio "$out/ending.wav" --max-seconds 300 "${shots[@]}" \
  >"$out/out.txt" 2>&1 &
game=$!
# After the gong the music fades in over 5 s; the gong rings for 10 s. Stop
# 17 s after the ending (SDL turns the signal into a quit, so the sound file is closed).
for _ in $(seq 1 2400); do
  grep -q " ending 3" "$out/out.txt" 2>/dev/null && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
sleep 17
kill -TERM "$game" 2>/dev/null
wait "$game"
status=$?
# The run is stopped a while after the ending, so the later of the every-3-s
# screenshots never come: the game reports each and exits 1. Anything else it
# reports is a real failure.
if [ "$status" -eq 1 ] && ! grep '^first-day: ' "$out/out.txt" | grep -qv ': the run ended at .*, before its time$'; then
  status=0
fi
# OpenAL Soft writes an extensible WAV; the game reads plain 16-bit PCM.
sox "$out/ending.wav" -b 16 -e signed-integer -c 1 "$out/ending_pcm.wav"
echo "exit $status" >>"$out/out.txt"
