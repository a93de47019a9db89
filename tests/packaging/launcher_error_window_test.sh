#!/usr/bin/env bash
# The installed launcher on a desktop whose data home cannot hold the game's
# folder: besides its message on standard error it shows the game's error
# box with that message in a real X server, waits until the player closes
# it, and still ends with status 1 without starting the game.
#
#   launcher_error_window_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
xvfb_pid=
launcher_pid=
cleanup() {
  [[ -n "$launcher_pid" ]] && { kill "$launcher_pid" 2> /dev/null; wait "$launcher_pid" 2> /dev/null; } || true
  [[ -n "$xvfb_pid" ]] && { kill "$xvfb_pid" 2> /dev/null; wait "$xvfb_pid" 2> /dev/null; } || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree=$work/tree
DESTDIR=$tree cmake --install "$build" --prefix /usr > /dev/null

# Xvfb picks a free display itself and names it once it listens; without
# -noreset it would reset when its last client leaves.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

# The data home's parent is a file, so the folder cannot be made.
touch "$work/file"
folder=$work/file/data/brickvault
env -i PATH="$tree/usr/bin:/usr/bin:/bin" HOME="$work" XDG_DATA_HOME="$work/file/data" \
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb brickvault > "$work/out" 2> "$work/err" &
launcher_pid=$!

viewable() { xwininfo -id "$1" 2> /dev/null | grep -q 'Map State: IsViewable'; }
box=
for _ in $(seq 300); do
  for id in $(xdotool search --name '^Brickvault$' 2> /dev/null || true); do
    viewable "$id" && { box=$id; break 2; }
  done
  kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher ended without a window: $(cat "$work/err")"
  sleep 0.1
done
[[ -n "$box" ]] || fail "no error window appeared"

# The window belongs to the game's error box mode, given the message.
pid=$(xdotool getwindowpid "$box")
shown=$(tr '\0' '\n' < "/proc/$pid/cmdline")
[[ "$shown" == *$'--show-error\nCannot make the game\'s folder '"$folder" ]] \
  || fail "the window shows another text: $shown"
kill -0 "$launcher_pid" 2> /dev/null || fail "the launcher did not wait for the window"

xdotool windowfocus --sync "$box" key Return
for _ in $(seq 100); do kill -0 "$launcher_pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$launcher_pid" 2> /dev/null && fail "closing the window did not end the launcher"
set +e
wait "$launcher_pid"
status=$?
set -e
launcher_pid=
(( status == 1 )) || fail "the launcher exited with status $status, not 1"
[[ "$(cat "$work/err")" == "brickvault: cannot make the game's folder $folder" ]] \
  || fail "standard error: $(cat "$work/err")"
[[ ! -e "$work/file.d" && ! -s "$work/out" ]] || fail "the game started"
echo "launcher error: window $box showed the message, exit status $status kept"
