#!/usr/bin/env bash
# The Debian package as a player gets it: CPack makes it from this build, its
# dependencies come from dpkg-shlibdeps, its menu and software-centre entries
# validate, and unpacked into a fresh root the installed game plays the first
# ending from another folder on its own assets, its window has its title and
# icon, and its manual page renders.
# Usage: installed_package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed_package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null 2>"$work/cpack.log" \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libopenal libsqlite3 libbullet libepoxy libc6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" || { cat "$work/appstream.log" >&2; fail "appstream"; }
for size in 16x16 32x32 48x48 64x64 128x128 256x256 512x512 scalable; do
  ls "$root/usr/share/icons/hicolor/$size/apps/"first-day.* >/dev/null || fail "no $size icon"
done

# Played from a folder of its own, with nothing pointing it at the source tree.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
game="$root/usr/games/first-day"
env -u FIRST_DAY_ASSETS "$game" --autoplay ending1 --transcript >transcript.txt 2>&1 \
  || { tail -20 transcript.txt >&2; fail "the installed game did not finish ending 1"; }
grep -q " ending 1$" transcript.txt || fail "no ending 1 in the transcript"
# Its assets are the installed ones: a scene taken out of the install is missed.
rm "$root/usr/share/games/first-day/scenes/demo.json"
if env -u FIRST_DAY_ASSETS "$game" --headless --scene demo >missing.txt 2>&1; then fail "played a scene the install lacks"; fi
grep -q "no scene named 'demo' in $root/usr/share/games/first-day/scenes" missing.txt || fail "$(cat missing.txt)"

# In a desktop session: the window's title and icon, and saves in the XDG data folder.
if [ -n "${DISPLAY:-}" ] && command -v xprop >/dev/null && command -v xdotool >/dev/null; then
  # Under AddressSanitizer: the GL driver leaves allocations at exit that
  # LeakSanitizer cannot attribute (as in the window tests).
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" HOME="$work/home" XDG_DATA_HOME="" \
    "$game" --max-seconds 4 >window.txt 2>&1 &
  pid=$!
  props=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && props=$(xprop -id "$window" WM_NAME _NET_WM_ICON 2>/dev/null | head -3 || true)
    [[ $props == *"Icon (128 x 128)"* ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  wait "$pid" || { cat window.txt >&2; fail "the installed game's window run failed"; }
  [[ $props == *'WM_NAME(STRING) = "First Day"'* && $props == *"Icon (128 x 128)"* ]] \
    || fail "no window titled First Day with its icon: $props"
  [ -f "$work/home/.local/share/first-day/progress.sqlite" ] || fail "no saved progress in the XDG data folder"
else
  echo "installed_package: no display, the window is not checked"
fi

page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/first-day.6.gz" 2>"$work/man.log")
[ ! -s "$work/man.log" ] || { cat "$work/man.log" >&2; fail "man reported problems"; }
for section in NAME SYNOPSIS OPTIONS "INPUT SCRIPTS" TRANSCRIPT FILES "EXIT STATUS" --autoplay; do
  [[ $page == *"$section"* ]] || fail "the manual page lacks $section"
done
echo "installed_package: $(basename "$deb") plays, validates and has its manual page"
