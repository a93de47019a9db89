#!/usr/bin/env bash
# The real program in a real X server, played like a player to a new high
# score: F2 starts a game, Down pushes the blocks until the well is full, a
# name is typed into the name dialog and added. While the high-score window
# is open the program is killed with SIGKILL, which leaves it no shutdown:
# highscore.dat must already hold the new entry at its rank (the ranks
# above it kept, the one it displaced moved down), and settings.dat, which
# is written at shutdown only, must be as it was.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x_session.sh"

x_session_start
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
mkdir -m 700 "$x_scratch/runtime"
export XDG_RUNTIME_DIR=$x_scratch/runtime

player=$x_scratch/player
mkdir "$player"
# One record: the name's length, the name padded to 23 bytes, the score
# as a 32-bit little-endian number.
record() {
  printf "\\x$(printf %02x "${#1}")%s" "$1"
  head -c $((23 - ${#1})) /dev/zero
  printf "\\x$(printf %02x $(($2 & 255)))\\x$(printf %02x $(($2 >> 8 & 255)))"
  printf "\\x$(printf %02x $(($2 >> 16 & 255)))\\x$(printf %02x $(($2 >> 24 & 255)))"
}
{
  # Three scores no game here reaches, then one that any game beats.
  record Ada 900000
  record Bo 800000
  record Cy 700000
  record Dee 1
  for _ in 1 2 3 4 5 6; do record Nobody 0; done
} > "$player/highscore.dat"
[[ $(stat -c %s "$player/highscore.dat") == 280 ]] || fail "the test's table is not 280 bytes"
printf '%s\r\n' '[brickvault]' 'musicon=0' 'soundon=0' 'Firststarted=0' \
  'Online score submitting=0' > "$player/settings.dat"
settings_before=$(md5sum < "$player/settings.dat")

(cd "$player" && exec "$program") &
app_pid=$!
x_stop_at_exit "$app_pid"

visible() { xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1 || true; }
main=$(x_wait_window "Brickvault" "$app_pid")
x_focus "$main" key F2
downs=$(printf 'Down %.0s' $(seq 20))
for _ in $(seq 100); do
  [[ -n "$(visible Congratulations)" ]] && break
  # shellcheck disable=SC2086
  xdotool key --delay 2 $downs
done
dialog=$(x_wait_window Congratulations "$app_pid")
x_focus "$dialog" type --delay 20 "Eve"
xdotool key Return
x_wait_window "Brickvault \\(offline\\) High scores" "$app_pid" > /dev/null

kill -KILL "$app_pid"
x_wait_exit "$app_pid" "the program outlived SIGKILL" && fail "the program was not killed"

# Rank R's name and score.
name_at() { dd if="$player/highscore.dat" bs=1 skip=$((28 * ($1 - 1) + 1)) \
  count="$(od -An -t u1 -j $((28 * ($1 - 1))) -N 1 "$player/highscore.dat" | tr -d ' ')" status=none; }
score_at() { od -An -t d4 -j $((28 * ($1 - 1) + 24)) -N 4 "$player/highscore.dat" | tr -d ' '; }

[[ $(stat -c %s "$player/highscore.dat") == 280 ]] || fail "highscore.dat is not whole"
for rank_name_score in "1 Ada 900000" "2 Bo 800000" "3 Cy 700000" "5 Dee 1" "6 Nobody 0"; do
  read -r rank name score <<< "$rank_name_score"
  [[ "$(name_at "$rank")" == "$name" && "$(score_at "$rank")" == "$score" ]] \
    || fail "rank $rank holds '$(name_at "$rank")' with $(score_at "$rank"), not $name with $score"
done
[[ "$(name_at 4)" == Eve ]] || fail "rank 4 holds '$(name_at 4)', not the name entered"
score=$(score_at 4)
((score > 1 && score < 700000)) || fail "rank 4 holds the score $score"
[[ $(md5sum < "$player/settings.dat") == "$settings_before" ]] || fail "settings.dat was written before shutdown"
echo "Killed with the table open: highscore.dat holds Eve with $score points at rank 4."
