#!/usr/bin/env bash
# Runs the real program under a real window manager (openbox in Xvfb) and
# checks what the manager makes of its windows: the main window and the
# dialogs can be neither maximised nor resized, the dialogs ask for no
# minimise button, the main window's frame is centred on the screen, and the
# high-score window's frame over the main window's, also after a move.
set -euo pipefail
program=$1
work=$(mktemp -d)
display=""
cleanup() {
  [[ -n "${app_pid:-}" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*" >&2; exit 1; }

# Xvfb picks a free display itself and names it once it listens, so tests
# that run side by side never share one. Without -noreset it would reset when
# its last client leaves, and a client connecting at that moment is refused.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n1 "$work/display")
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
# The system-wide configuration only, not the settings of whoever runs the test.
# It runs the start-up command once it manages windows; before that it may
# leave a new window's first requests unhandled.
HOME=$work XDG_CONFIG_HOME=$work openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do [[ -e "$work/wm-ready" ]] && break; sleep 0.1; done
[[ -e "$work/wm-ready" ]] || fail "openbox did not start"

wait_window() { # title pattern -> id of the visible window
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "window '$1' did not appear"
}
# The manager sets the allowed actions once it has taken the window on,
# which can be a moment after the window shows.
actions() {
  for _ in $(seq 100); do
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q = && break
    sleep 0.1
  done
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS
}
# The frame as "left top right bottom", from the client's place and the extents.
frame() {
  local id=$1 x y w h l r t b
  for _ in $(seq 50); do xprop -id "$id" _NET_FRAME_EXTENTS | grep -q = && break; sleep 0.1; done
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}
centre() { read -r l t r b <<<"$1"; echo $(((l + r) / 2)) $(((t + b) / 2)); }
is_near() { # "x y" "x y"
  read -r ax ay <<<"$1"; read -r bx by <<<"$2"
  (( ${ax#-} - bx <= 1 && bx - ax <= 1 && ay - by <= 1 && by - ay <= 1 ))
}
# The manager may still be placing or decorating the window on a busy
# machine, so the centre is looked at again for a while before it counts.
centred_at() { # id "x y" what [id whose frame's centre is expected]
  local got want
  for _ in $(seq 30); do
    got=$(centre "$(frame "$1")")
    want=$2
    [[ -n "${4:-}" ]] && want=$(centre "$(frame "$4")")
    is_near "$got" "$want" && return 0
    sleep 0.1
  done
  fail "$3: centre $got, expected $want"
}
not_resizable() { # id what
  local a; a=$(actions "$1")
  [[ $a != *MAXIMIZE* ]] || fail "$2 can be maximised: $a"
  [[ $a != *RESIZE* ]] || fail "$2 can be resized: $a"
  [[ $a == *CLOSE* ]] || fail "$2 cannot be closed: $a"
}
# Motif function bits the window asked for: 8 minimise, 16 maximise, 32 close.
motif_functions() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f2 | tr -d ' '; }

cd "$work"
"$program" &
app_pid=$!

main=$(wait_window "Brickvault")
sleep 0.3
not_resizable "$main" "main window"
[[ $(actions "$main") == *MINIMIZE* ]] || fail "main window cannot be minimised"
centred_at "$main" "400 300" "main window's frame on the screen"

xdotool windowfocus --sync "$main" key F1
about=$(wait_window "About Brickvault")
not_resizable "$about" "About box"
(( ($(motif_functions "$about") & 24) == 0 )) || fail "About box asks for minimise or maximise"
xdotool key Return

for at in "30 40" "360 150"; do
  xdotool windowmove --sync "$main" $at
  sleep 0.3
  xdotool windowfocus --sync "$main" key F5
  scores=$(wait_window "Brickvault \\(offline\\) High scores")
  sleep 0.3
  not_resizable "$scores" "high-score window"
  centred_at "$scores" "" "high-score window over the main window at $at" "$main"
  xdotool key Escape
  sleep 0.3
  xdotool search --onlyvisible --name "^Brickvault \(offline\) High scores\$" >/dev/null \
    || fail "Escape closed the high-score window"
  # The close box: the manager's close request.
  xdotool windowfocus --sync "$scores" key alt+F4
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Brickvault \(offline\) High scores\$" >/dev/null || break
    sleep 0.1
  done
done

xdotool windowfocus --sync "$main" key F6
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "F6 did not end the program"
app_pid=""
echo "Under openbox: no maximising or resizing, frames centred, Escape leaves the table open."
