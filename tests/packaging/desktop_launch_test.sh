#!/usr/bin/env bash
# The installed game started the way a desktop starts it, in a real X server:
# the Exec line of the installed desktop entry (field codes removed, run with
# the installed bin folder on PATH) opens the window titled "Brickvault",
# whose window class is the entry's StartupWMClass; F6 ends the game and
# leaves both data files in the player's folder; the next start finds them.
# This build's score server is a placeholder, so neither start shows the
# first-run notice and the new settings file has online sending off.
#
#   desktop_launch_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../support/x_session.sh"
work=$x_scratch

tree=$work/tree
DESTDIR=$tree cmake --install "$build" --prefix /usr > /dev/null
entry=$tree/usr/share/applications/io.github.brickvault.Brickvault.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
read -r -a command <<< "$(sed 's/ *%[fFuUdDnNickvm]//g' <<< "$exec_line")"

x_session_start

home=$work/home
mkdir "$home"
# A sanitized build reports through these; the rest of the environment is
# what a desktop session would give.
sanitizer_options=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [[ -n "${!name:-}" ]] && sanitizer_options+=("$name=${!name}")
done
start() {
  env -i PATH="$tree/usr/bin:/usr/bin:/bin" HOME="$home" DISPLAY="$DISPLAY" \
    "${sanitizer_options[@]}" \
    XDG_DATA_DIRS="$tree/usr/share:/usr/share" XDG_RUNTIME_DIR="$work" \
    QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "${command[@]}" &
  app_pid=$!
  x_stop_at_exit "$app_pid"
}
quit_with_f6() {
  x_focus "$1" key F6
  x_wait_exit "$app_pid" "F6 did not end the game" || fail "the game exited with status $?"
}

start
main=$(x_wait_window "Brickvault" "$app_pid")
class=$(xprop -id "$main" WM_CLASS)
[[ "$class" == *"\"$wm_class\""* ]] || fail "window class $class does not match StartupWMClass=$wm_class"
quit_with_f6 "$main"
folder=$home/.local/share/brickvault
for f in highscore.dat settings.dat; do
  [[ -s "$folder/$f" ]] || fail "no $f in $folder after F6"
done
grep -q $'^Firststarted=0\r$' "$folder/settings.dat" || fail "the first start is not recorded"
grep -q $'^Online score submitting=0\r$' "$folder/settings.dat" \
  || fail "a build without an online list turned sending on"

start
main=$(x_wait_window "Brickvault" "$app_pid")
# The notice would show right after the main window, before the program
# takes any key: once F1 has opened the About box, it is too late for it.
x_focus "$main" key F1
about=$(x_wait_window "About Brickvault" "$app_pid")
xdotool search --onlyvisible --name "^Brickvault First run\$" > /dev/null 2>&1 \
  && fail "the second start showed the first-run notice again"
x_focus "$about" key Return
quit_with_f6 "$main"
echo "desktop entry: '$exec_line' opened \"Brickvault\" ($class); F6 left both files in $folder"
