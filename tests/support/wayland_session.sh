# A real Wayland compositor (weston on its headless back end) for the
# scripts that run the program or a test as a Wayland client. It builds on
# x_session.sh, whose process helpers (x_until, x_stop_at_exit, x_wait_exit,
# the scratch folder $x_scratch and the clean-up at exit) it uses. Source it
# from a bash script running with `set -euo pipefail`:
#
#   wl_session_start [OPTION...]  weston with OPTIONs added (--xwayland: with
#                                 its X server, DISPLAY exported); exports
#                                 XDG_RUNTIME_DIR (a folder of its own, mode
#                                 0700) and WAYLAND_DISPLAY, and returns once
#                                 clients can connect
#
# weston reads no weston.ini (--no-config) and never blanks or locks the
# screen (--idle-time=0). The headless back end has no input devices: no
# key or click can be sent, so scripts drive nothing and watch instead.

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

wl_session_start() {
  command -v weston > /dev/null || fail "weston is not installed (scripts/install-deps.sh --tests)"
  local runtime=$x_scratch/runtime socket=brickvault-wayland
  mkdir -m 700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime
  unset DISPLAY WAYLAND_DISPLAY
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config "$@" \
    > "$x_scratch/weston.log" 2>&1 &
  wl_weston_pid=$!
  x_stop_at_exit "$wl_weston_pid"
  # The socket is there before the shell is loaded, but a client that
  # connects early is answered only once weston's event loop runs, with
  # everything loaded.
  x_until 30 x_ready_or_gone -S "$runtime/$socket" "$wl_weston_pid" || true
  [[ -S "$runtime/$socket" ]] || fail "weston did not start: $(cat "$x_scratch/weston.log")"
  export WAYLAND_DISPLAY=$socket
  if [[ " $* " == *" --xwayland "* ]]; then
    # weston starts its X server on a display of its own choice and names
    # it in its log once it listens.
    wl_xwayland_listening() { grep -q 'xserver listening on display' "$x_scratch/weston.log"; }
    x_until 30 wl_xwayland_listening || fail "weston's X server did not start: $(cat "$x_scratch/weston.log")"
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$x_scratch/weston.log" | head -n1)
    export DISPLAY
  fi
}
