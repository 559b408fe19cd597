# Sourced by the window tests: starts an Xvfb display of its own for the run
# and stops it on exit, and gives `at` for xdotool on that display.
# Usage: start_virtual_display :NUMBER WIDTHxHEIGHT
start_virtual_display() {
  display="$1"
  Xvfb "$display" -screen 0 "$2x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT
  sleep 1
  # Under the sanitizers the GL driver leaves allocations at unload that leak
  # checking cannot attribute; memory errors are still caught.
  if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
}
at() { DISPLAY="$display" xdotool "$@"; }
