#!/usr/bin/env bash
# The real program in a real X server, in the language its locale asks for:
# under LANG=de_DE.UTF-8 (and ja_JP.UTF-8) the menu is translated (the
# translated access keys of Help and About open the About box, whose title
# is translated), the paused title is, and so is --help; under LANG=C it is
# the game's own English even with LANGUAGE set, as gettext has it.
#
#   language_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x_session.sh"

x_session_start
export QT_QPA_PLATFORM=xcb # a real window, whatever the tests around use
cd "$x_scratch"

# In the locale given as VARIABLE=VALUE arguments, and no other.
in_locale() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@"; }

# play LOCALE_ASSIGNMENTS MENU_KEYS ABOUT_TITLE PAUSED_TITLE
play() {
  local locale=$1 keys=$2 about=$3 paused=$4 pid main
  # shellcheck disable=SC2086 # the assignments are separate words
  in_locale $locale "$program" 2> "$x_scratch/stderr" &
  pid=$!
  x_stop_at_exit "$pid"
  main=$(x_wait_window "Brickvault" "$pid")
  # shellcheck disable=SC2086 # the keys are separate words
  x_focus "$main" key $keys
  x_wait_window "$about" "$pid" > /dev/null
  xdotool key Return
  x_focus "$main" key F2 F3
  x_wait_window "$paused" "$pid" > /dev/null
  xdotool key F6
  x_wait_exit "$pid" "F6 did not end the program ($locale)" || fail "exit status $? ($locale)"
  [[ ! -s "$x_scratch/stderr" ]] || fail "the program complained ($locale): $(cat "$x_scratch/stderr")"
  echo "$locale: menu, About box and paused title as expected"
}

play "LANG=de_DE.UTF-8" "alt+h i" "Über Brickvault" "Brickvault – Pause"
play "LANG=ja_JP.UTF-8" "alt+h a" "Brickvault について" "Brickvault - 一時停止中"
play "LANG=C LANGUAGE=de" "alt+h a" "About Brickvault" "Brickvault - Paused"

help=$(in_locale LANG=de_DE.UTF-8 "$program" --help)
[[ "$help" == *"Tasten:"* && "$help" == *"F2  Neues Spiel"* ]] || fail "--help is not German: $help"
help=$(in_locale LANG=C LANGUAGE=de "$program" --help)
[[ "$help" == *"Keys:"* && "$help" == *"F2  New game"* ]] || fail "--help is not English: $help"
echo "--help in German and in English as asked"
