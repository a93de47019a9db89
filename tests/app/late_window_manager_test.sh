#!/usr/bin/env bash
# The game started beside a window manager that is not running yet, as in a
# desktop session that starts both at once: the main window shows unframed,
# then openbox starts and frames it, and the frame ends up centred on the
# screen like that of a window shown under a running manager.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/window_frames.sh"

x_session_start
export QT_QPA_PLATFORM=xcb

# A player who has started the game before: the main window comes first.
cd "$x_scratch"
printf '%s\r\n' '[brickvault]' 'musicon=0' 'soundon=0' 'Firststarted=0' > settings.dat
"$program" &
app_pid=$!
x_stop_at_exit "$app_pid"
main=$(x_wait_window "Brickvault" "$app_pid")

x_start_window_manager
centred_at "$main" "400 300" "main window's frame once the manager framed it"

x_focus "$main" key F6
x_wait_exit "$app_pid" "F6 did not end the program" || fail "the program exited with status $?"
echo "Framed by a manager started after it, the main window's frame is centred at $frame_centre."
