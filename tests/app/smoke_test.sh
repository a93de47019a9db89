#!/usr/bin/env bash
# Runs the real program in a real X server like a player: the window appears
# (with Qt Network not loaded) and no first-run notice comes, since this
# build has no online list; F2 starts a game, F3 pauses it, F6 ends the
# program, and both data files are written, with online sending off.
set -euo pipefail
program=$1
work=$(mktemp -d)
display=""
cleanup() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it once it listens, so tests
# that run side by side never share one. Without -noreset it would reset when
# its last client leaves, and a client connecting at that moment is refused.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n1 "$work/display")
export DISPLAY=$display QT_QPA_PLATFORM=xcb # a real window, whatever the tests around use
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

wait_window() { # title -> window id
  for _ in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "window '$1' did not appear" >&2
  return 1
}

cd "$work"
"$program" &
app_pid=$!

main=$(wait_window "Brickvault")
# The network code is loaded with the first score request, not at start-up.
if grep -q 'libQt6Network' /proc/"$app_pid"/maps; then
  echo "Qt Network was loaded at start-up" >&2
  exit 1
fi
xdotool windowfocus --sync "$main"
xdotool key F2
sleep 0.5
xdotool key F3
wait_window "Brickvault - Paused" >/dev/null
xdotool key F6
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "F6 did not end the program" >&2; exit 1; fi
wait "$app_pid"
app_pid=""

[[ $(stat -c %s highscore.dat) == 280 ]] || { echo "highscore.dat not written" >&2; exit 1; }
grep -q '^Firststarted=0' settings.dat || { echo "settings.dat not written" >&2; exit 1; }
grep -q $'^Online score submitting=0\r$' settings.dat \
  || { echo "a build without an online list turned sending on" >&2; exit 1; }
echo "The program started, played, paused, ended and wrote its files."
