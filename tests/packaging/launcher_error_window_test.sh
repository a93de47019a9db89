#!/usr/bin/env bash
# The installed launcher on a desktop whose data home cannot hold the game's
# folder: besides its message on standard error it shows the game's error
# box with that message in a real X server, waits until the player closes
# it, and still ends with status 1 without starting the game.
#
#   launcher_error_window_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/x_session.sh"

x_session_start
work=$x_scratch
tree=$work/tree
DESTDIR=$tree cmake --install "$build" --prefix /usr > /dev/null

# The data home's parent is a file, so the folder cannot be made.
touch "$work/file"
folder=$work/file/data/brickvault
env -i PATH="$tree/usr/bin:/usr/bin:/bin" HOME="$work" XDG_DATA_HOME="$work/file/data" \
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb brickvault > "$work/out" 2> "$work/err" &
launcher_pid=$!
x_stop_at_exit "$launcher_pid"

box=$(x_wait_window "Brickvault" "$launcher_pid")

# The window belongs to the game's error box mode, given the message and
# its argument apart (the box translates the message).
pid=$(xdotool getwindowpid "$box")
shown=$(tr '\0' '\n' < "/proc/$pid/cmdline")
[[ "$shown" == *$'--show-error\ncannot make the game\'s folder %1\n'"$folder" ]] \
  || fail "the window was given another text: $shown"
kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher did not wait for the window"

x_focus "$box" key Return
status=0
x_wait_exit "$launcher_pid" "closing the window did not end the launcher" || status=$?
(( status == 1 )) || fail "the launcher exited with status $status, not 1"
[[ "$(cat "$work/err")" == "brickvault: cannot make the game's folder $folder" ]] \
  || fail "standard error: $(cat "$work/err")"
[[ ! -s "$work/out" ]] || fail "the game started"
echo "launcher error: window $box showed the message, exit status $status kept"
