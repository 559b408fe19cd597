# Sourced by the window tests: starts an Xvfb display of its own for the run
# and stops it on exit, and gives `at` for xdotool on that display. Xvfb
# picks a free display number itself and says which: a number chosen here
# could be one another run already holds (xvfb-run's own :99, a test running
# beside this one), and the game and the clicks would go to that display.
# Usage: start_virtual_display WIDTHxHEIGHT   (sets `display`)
start_virtual_display() {
  local number_file
  number_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT
  for _ in $(seq 1 300); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  display=":$(head -n 1 "$number_file")"
  rm -f "$number_file"
  if [ "$display" = ":" ]; then
    echo "Xvfb did not start" >&2
    exit 1
  fi
  # Under the sanitizers the GL driver leaves allocations at unload that leak
  # checking cannot attribute; memory errors are still caught.
  if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
}
at() { DISPLAY="$display" xdotool "$@"; }
