#!/usr/bin/env bash
# Runs the real program under a real window manager (openbox in Xvfb) and
# checks what the manager makes of its windows: the main window and the
# dialogs can be neither maximised nor resized, the dialogs ask for no
# minimise button, the main window's frame is centred on the screen, and the
# high-score window's frame over the main window's, also after a move.
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/window_frames.sh"

x_session_start
export QT_QPA_PLATFORM=xcb
x_start_window_manager

# The manager sets the allowed actions once it has taken the window on,
# which can be a moment after the window shows.
has_actions() { [[ $(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS) == *=* ]]; }
actions() {
  x_until 10 has_actions "$1" || true
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS
}
not_resizable() { # id what
  local a
  a=$(actions "$1")
  [[ $a != *MAXIMIZE* ]] || fail "$2 can be maximised: $a"
  [[ $a != *RESIZE* ]] || fail "$2 can be resized: $a"
  [[ $a == *CLOSE* ]] || fail "$2 cannot be closed: $a"
}
# Motif function bits the window asked for: 8 minimise, 16 maximise, 32 close.
motif_functions() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f2 | tr -d ' '; }
scores_title="Brickvault \\(offline\\) High scores"
scores_shown() { xdotool search --onlyvisible --name "^$scores_title\$" > /dev/null 2>&1; }
scores_gone() { ! scores_shown; }

cd "$x_scratch"
"$program" &
app_pid=$!
x_stop_at_exit "$app_pid"

main=$(x_wait_window "Brickvault" "$app_pid")
not_resizable "$main" "main window"
[[ $(actions "$main") == *MINIMIZE* ]] || fail "main window cannot be minimised"
centred_at "$main" "400 300" "main window's frame on the screen"

x_focus "$main" key F1
about=$(x_wait_window "About Brickvault" "$app_pid")
not_resizable "$about" "About box"
(($(motif_functions "$about") & 24)) && fail "About box asks for minimise or maximise"
x_focus "$about" key Return

for at in "30 40" "360 150"; do
  # shellcheck disable=SC2086 # two numbers
  xdotool windowmove --sync "$main" $at
  x_focus "$main" key F5
  scores=$(x_wait_window "$scores_title" "$app_pid")
  not_resizable "$scores" "high-score window"
  centred_at "$scores" "" "high-score window over the main window at $at" "$main"
  # Escape must leave the table open. What the window does with it shows
  # only as nothing happening, so the table is looked at for a moment.
  x_focus "$scores" key Escape
  x_until 0.5 scores_gone && fail "Escape closed the high-score window"
  # The close box: the manager's close request.
  x_focus "$scores" key alt+F4
  x_until 30 scores_gone || fail "the manager's close request left the high-score window open"
done

x_focus "$main" key F6
x_wait_exit "$app_pid" "F6 did not end the program" || fail "the program exited with status $?"
echo "Under openbox: no maximising or resizing, frames centred, Escape leaves the table open."
