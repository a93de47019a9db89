#!/usr/bin/env bash
# The real program in a real X server, in the language its locale asks for:
# under LANG=de_DE.UTF-8 (and ja_JP.UTF-8) the menu is translated (the
# translated access keys of Help and About open the About box, whose title
# is translated), the paused title is, and so is --help; under LANG=C it is
# the game's own English even with LANGUAGE set, as gettext has it; and
# Japanese without a font for it still plays.
#
#   language_smoke_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/x_session.sh"

x_session_start
export QT_QPA_PLATFORM=xcb # a real window, whatever the tests around use
cd "$x_scratch"

# In the locale given as VARIABLE=VALUE arguments, and no other; run in a
# subshell (in the background, or for its output), it becomes the program.
in_locale() { exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@"; }

# A menu is open: its popup is a second window of the program's, viewable.
popup_open() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2> /dev/null); do
    [[ "$id" == "$2" ]] || x_viewable "$id" || return 1
  done
  (( $(xdotool search --onlyvisible --pid "$1" 2> /dev/null | wc -l) >= 2 ))
}

# The program PID shows a window titled TITLE (xdotool's search by name
# does not match titles beyond Latin-1).
has_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2> /dev/null); do
    [[ "$(xdotool getwindowname "$id" 2> /dev/null)" == "$2" ]] && x_viewable "$id" && return 0
  done
  return 1
}

# play LOCALE_ASSIGNMENTS HELP_KEY ABOUT_KEY ABOUT_TITLE PAUSED_TITLE
play() {
  local locale=$1 help=$2 about_key=$3 about=$4 paused=$5 pid main
  # shellcheck disable=SC2086 # the assignments are separate words
  in_locale $locale "$program" 2> "$x_scratch/stderr" &
  pid=$!
  x_stop_at_exit "$pid"
  main=$(x_wait_window "Brickvault" "$pid")
  # The menu's access keys as the language marks them: Alt and the Help
  # menu's key open it, the About item's key opens the About box.
  x_focus "$main" key "alt+$help"
  x_until 30 popup_open "$pid" "$main" || fail "alt+$help did not open the Help menu ($locale)"
  xdotool key "$about_key"
  x_until 30 has_window "$pid" "$about" || fail "$about_key did not open '$about' ($locale)"
  xdotool key Return
  x_focus "$main" key F2 F3
  x_until 30 has_window "$pid" "$paused" || fail "F2 F3 did not show '$paused' ($locale)"
  xdotool key F6
  x_wait_exit "$pid" "F6 did not end the program ($locale)" || fail "exit status $? ($locale)"
  ! grep -q 'translation' "$x_scratch/stderr" || fail "the translation did not load ($locale): $(cat "$x_scratch/stderr")"
  echo "$locale: menu, About box and paused title as expected"
}

play "LANG=de_DE.UTF-8" h i "Über Brickvault" "Brickvault – Pause"
play "LANG=ja_JP.UTF-8" h a "Brickvault について" "Brickvault - 一時停止中"
play "LANG=C LANGUAGE=de" h a "About Brickvault" "Brickvault - Paused"

# Without a font that has Japanese characters the texts show as boxes, and
# the game plays on all the same.
cat > "$x_scratch/fonts.conf" << EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <cachedir>$x_scratch/font-cache</cachedir>
</fontconfig>
EOF
play "LANG=ja_JP.UTF-8 FONTCONFIG_FILE=$x_scratch/fonts.conf" h a "Brickvault について" "Brickvault - 一時停止中"

help=$(in_locale LANG=de_DE.UTF-8 "$program" --help)
[[ "$help" == *"Tasten:"* && "$help" == *"F2  Neues Spiel"* ]] || fail "--help is not German: $help"
help=$(in_locale LANG=C LANGUAGE=de "$program" --help)
[[ "$help" == *"Keys:"* && "$help" == *"F2  New game"* ]] || fail "--help is not English: $help"
echo "--help in German and in English as asked"
