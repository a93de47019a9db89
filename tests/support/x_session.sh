# A real X server (Xvfb), optionally with a real window manager (openbox),
# for the scripts that drive the program the way a player does. Source it
# from a bash script running with `set -euo pipefail`:
#
#   x_session_start              scratch folder $x_scratch, Xvfb, DISPLAY exported
#   x_start_window_manager       openbox, returns once its start-up is done
#   x_stop_at_exit PID           stopped and waited for when the script ends
#   x_forget PID                 already waited for: not stopped at exit
#   x_wait_window TITLE [PID]    id of the viewable window titled exactly TITLE
#   x_wait_viewable ID           returns once window ID can take the focus
#   x_focus ID [xdotool ...]     focuses ID once it is viewable, then runs
#                                the rest as `xdotool ...` (keys, typing)
#   x_wait_exit PID WHAT         waits for PID to end; fails with WHAT if it
#                                does not; returns its exit status
#   x_until SECONDS COMMAND...   runs COMMAND until it succeeds or SECONDS
#                                (decimals allowed) pass; fails in that case
#
# At exit, whatever the outcome, the processes are stopped newest first (the
# program, then the window manager, then Xvfb), each waited for before the
# next, and then the scratch folder is removed. `fail` (redefine it after
# sourcing to say more) ends the script with a message.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Microseconds since the epoch, whatever the locale's decimal sign.
x_now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# Whole or decimal seconds in microseconds.
x_us() {
  local whole=${1%%.*} fraction
  fraction=${1#"$whole"}
  fraction=${fraction#.}000000
  echo $((10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
}

x_until() {
  local end
  end=$(($(x_now_us) + $(x_us "$1")))
  shift
  until "$@"; do
    (($(x_now_us) < end)) || return 1
    sleep 0.05
  done
}

x_session_pids=()
x_scratch=$(mktemp -d)

x_stop_at_exit() { x_session_pids+=("$1"); }

x_forget() {
  local kept=() pid
  for pid in "${x_session_pids[@]}"; do [[ $pid == "$1" ]] || kept+=("$pid"); done
  x_session_pids=("${kept[@]}")
}

x_gone() { ! kill -0 "$1" 2> /dev/null; }

# Stops one process and reaps it: TERM, then KILL if it is still there
# after a while. A process that is no child of this shell is only signalled.
x_stop() {
  kill -TERM "$1" 2> /dev/null || true
  if ! x_until 10 x_gone "$1"; then
    kill -KILL "$1" 2> /dev/null || true
  fi
  wait "$1" 2> /dev/null || true
}

x_session_end() {
  local i
  for ((i = ${#x_session_pids[@]} - 1; i >= 0; --i)); do
    x_stop "${x_session_pids[i]}"
  done
  x_session_pids=()
  rm -rf "$x_scratch"
}
trap x_session_end EXIT

# The file is there (-e) or has been written (-s), or the process that
# would make it has ended: either way there is no point in waiting longer.
x_ready_or_gone() { test "$1" "$2" || x_gone "$3"; }

x_session_start() {
  # Xvfb picks a free display itself and names it once it accepts clients,
  # so tests that run side by side never share one. Without -noreset it
  # would reset when its last client leaves, and a client connecting at
  # that moment is refused.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset \
    3> "$x_scratch/display" 2> "$x_scratch/xvfb.log" &
  x_xvfb_pid=$!
  x_stop_at_exit "$x_xvfb_pid"
  x_until 30 x_ready_or_gone -s "$x_scratch/display" "$x_xvfb_pid" || true
  [[ -s "$x_scratch/display" ]] || fail "Xvfb did not start: $(cat "$x_scratch/xvfb.log")"
  DISPLAY=:$(head -n1 "$x_scratch/display")
  export DISPLAY
}

x_start_window_manager() {
  # Openbox runs its start-up command once it manages the screen: from
  # then on every new window is taken on before it shows. Its settings are
  # the system-wide ones only, not those of whoever runs the test.
  local ready=$x_scratch/window-manager-ready
  HOME=$x_scratch XDG_CONFIG_HOME=$x_scratch openbox --startup "touch $ready" > "$x_scratch/openbox.log" 2>&1 &
  x_wm_pid=$!
  x_stop_at_exit "$x_wm_pid"
  x_until 30 x_ready_or_gone -e "$ready" "$x_wm_pid" || true
  [[ -e "$ready" ]] || fail "openbox did not start: $(cat "$x_scratch/openbox.log")"
}

# The window's map state: IsViewable once it and all its ancestors are
# mapped, the only state in which it can take the input focus.
x_viewable() { [[ $(xwininfo -id "$1" 2> /dev/null) == *"Map State: IsViewable"* ]]; }

x_wait_viewable() {
  x_until 60 x_viewable "$1" || fail "window $1 did not become viewable"
}

x_focus() {
  local id=$1
  shift
  x_wait_viewable "$id"
  xdotool windowfocus --sync "$id" "$@"
}

# Set by a script to a function run at each look for a window, which can
# fail early (a window that tells of an error, say).
x_while_waiting=

x_wait_window() {
  local title=$1 pid=${2:-} id end=$(($(x_now_us) + 60000000))
  while :; do
    id=$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null | head -n1 || true)
    if [[ -n "$id" ]] && x_viewable "$id"; then
      echo "$id"
      return 0
    fi
    [[ -z "$pid" ]] || ! x_gone "$pid" || fail "the program ended before '$title' showed"
    [[ -z "$x_while_waiting" ]] || "$x_while_waiting"
    (($(x_now_us) < end)) || fail "window '$title' did not appear"
    sleep 0.05
  done
}

x_wait_exit() {
  local status=0
  x_until 30 x_gone "$1" || fail "$2"
  wait "$1" || status=$?
  x_forget "$1"
  return "$status"
}
