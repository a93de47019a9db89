#!/usr/bin/env bash
# Takes the screenshots that the AppStream metainfo shows: the real game in
# a real X server (Xvfb), driven by keys like a player.
#
#   tools/screenshots/make-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR defaults to build/, OUT_DIR to packaging/screenshots/. Needs
# Xvfb, xdotool and ImageMagick's import (scripts/install-deps.sh installs
# the first two; `apt-get install imagemagick` the third). The game is
# random, so each run gives a different game in progress.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$root/packaging/screenshots}
program=$build/app/brickvault
[[ -x "$program" ]] || { echo "build first: scripts/build.sh (no $program)" >&2; exit 1; }
for tool in Xvfb xdotool xwininfo import; do
  command -v "$tool" > /dev/null || { echo "missing $tool" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

source "$root/tests/support/x_session.sh"
work=$x_scratch
x_session_start
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# A high-score table to show: ten records of a length byte, twenty name
# bytes, three filler bytes and a little-endian 32-bit score.
record() {
  local name=$1 score=$2
  printf "\\$(printf '%03o' "${#name}")%s" "$name"
  head -c $((20 - ${#name} + 3)) /dev/zero
  printf "\\$(printf '%03o' $((score & 255)))\\$(printf '%03o' $((score >> 8 & 255)))"
  printf "\\$(printf '%03o' $((score >> 16 & 255)))\\$(printf '%03o' $((score >> 24 & 255)))"
}
{
  record "Marta" 48210; record "Jonas" 41377; record "Ines" 35902; record "Pavel" 28815
  record "Ayla" 22460; record "Tomasz" 17093; record "Nora" 12588; record "Kenji" 9904
  record "Lea" 6215; record "Sam" 3170
} > "$work/highscore.dat"
cp "$root"/assets/sounds/*.wav "$root"/assets/music/zirodo.mid "$root"/assets/animation/bar2.avi "$work"/

cd "$work"
"$program" &
app_pid=$!
x_stop_at_exit "$app_pid"
main=$(x_wait_window "Brickvault" "$app_pid")
x_focus "$main" key F2
# Play a few blocks, spread over the width of the well: turn some, send each
# to its column and push it down; stop while the well is still mostly empty
# and the next block is on its way down.
for shift in -5 4 -2 3; do
  (( RANDOM % 2 )) && xdotool key Up
  side=Right
  (( shift < 0 )) && side=Left
  for _ in $(seq ${shift#-}); do xdotool key "$side"; done
  # Push it most of the way and let it land by itself: pushes left over
  # after it lands would push the next block before it reaches its column.
  for _ in $(seq 12); do xdotool key Down; done
  sleep 3.6
done
xdotool key Right Down Down Down Down Down Down
import -window "$main" "$out/brickvault-game.png"
xdotool key F5
scores=$(x_wait_window "Brickvault \\(offline\\) High scores" "$app_pid")
sleep 0.3
import -window "$scores" "$out/brickvault-high-scores.png"
xdotool key Return
x_focus "$main" key F6
x_wait_exit "$app_pid" "F6 did not end the game"
identify "$out"/brickvault-*.png
