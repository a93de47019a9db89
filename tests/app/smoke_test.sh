#!/usr/bin/env bash
# Runs the real program in a real X server like a player: the window appears
# (with Qt Network not loaded) and no first-run notice comes, since this
# build has no online list; F2 starts a game, F3 pauses it, F6 ends the
# program, and both data files are written, with online sending off.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x_session.sh"

x_session_start
export QT_QPA_PLATFORM=xcb # a real window, whatever the tests around use

cd "$x_scratch"
"$program" &
app_pid=$!
x_stop_at_exit "$app_pid"

main=$(x_wait_window "Brickvault" "$app_pid")
# The network code is loaded with the first score request, not at start-up.
if grep -q 'libQt6Network' /proc/"$app_pid"/maps; then
  fail "Qt Network was loaded at start-up"
fi
# The keys reach the program in the order they are sent: the game starts,
# then pauses.
x_focus "$main" key F2 F3
x_wait_window "Brickvault - Paused" "$app_pid" > /dev/null
xdotool key F6
x_wait_exit "$app_pid" "F6 did not end the program" || fail "the program exited with status $?"

[[ $(stat -c %s highscore.dat) == 280 ]] || fail "highscore.dat not written"
grep -q '^Firststarted=0' settings.dat || fail "settings.dat not written"
grep -q $'^Online score submitting=0\r$' settings.dat \
  || fail "a build without an online list turned sending on"
echo "The program started, played, paused, ended and wrote its files."
