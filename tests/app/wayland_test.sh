#!/usr/bin/env bash
# Runs the real program as a native Wayland client of a real compositor
# (weston, headless): it starts in a player's folder as ./run.sh prepares
# it, its main window is shown and painted (the debug line the program
# logs then), SIGTERM ends it with status 0 and both files written, and it
# prints nothing on standard error but the debug lines asked for: no
# warning of its own and none of Qt's (qt.qpa.wayland and the like).
#
#   wayland_test.sh PROGRAM ASSETS_DIR
set -euo pipefail
program=$1 assets=$2
source "$(dirname "$0")/../support/wayland_session.sh"

wl_session_start

player=$x_scratch/player
mkdir "$player"
cp "$assets"/sounds/*.wav "$assets"/music/zirodo.mid "$assets"/animation/bar2.avi "$player"/
log=$x_scratch/program.log
# Each line says what kind of message it is, so that the debug lines asked
# for can be told from anything else.
(cd "$player" && exec env QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy \
  QT_LOGGING_RULES="brickvault.ui.debug=true" \
  QT_MESSAGE_PATTERN="%{type} %{category}: %{message}" "$program" 2> "$log") &
app_pid=$!
x_stop_at_exit "$app_pid"

shown() { grep -q '^debug brickvault.ui: main window shown and painted$' "$log"; }
shown_or_gone() { shown || x_gone "$app_pid"; }
x_until 60 shown_or_gone || true
shown || fail "the main window was not shown: $(cat "$log" "$x_scratch/weston.log")"

kill -TERM "$app_pid"
x_wait_exit "$app_pid" "the program did not end on SIGTERM" || fail "the program exited with status $?"

[[ $(stat -c %s "$player/highscore.dat") == 280 ]] || fail "highscore.dat not written"
grep -q '^Firststarted=0' "$player/settings.dat" || fail "settings.dat not written"
others=$(grep -v '^debug brickvault\.' "$log" || true)
[[ -z "$others" ]] || fail "printed on standard error: $others"
echo "Under weston: shown, ended on SIGTERM, both files written, nothing on standard error."
