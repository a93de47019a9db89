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
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2> /dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

tree=$work/tree
DESTDIR=$tree cmake --install "$build" --prefix /usr > /dev/null
entry=$tree/usr/share/applications/io.github.brickvault.Brickvault.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
read -r -a command <<< "$(sed 's/ *%[fFuUdDnNickvm]//g' <<< "$exec_line")"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3> "$work/display" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start"

home=$work/home
mkdir "$home"
# A sanitized build reports through these; the rest of the environment is
# what a desktop session would give.
sanitizer_options=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [[ -n "${!name:-}" ]] && sanitizer_options+=("$name=${!name}")
done
start() {
  env -i PATH="$tree/usr/bin:/usr/bin:/bin" HOME="$home" DISPLAY=":$(head -n1 "$work/display")" \
    "${sanitizer_options[@]}" \
    XDG_DATA_DIRS="$tree/usr/share:/usr/share" XDG_RUNTIME_DIR="$work" \
    QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "${command[@]}" &
  app_pid=$!
}
export DISPLAY=:$(head -n1 "$work/display")
wait_window() { # exact title -> id of the visible window
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2> /dev/null || fail "the game ended before '$1' showed"
    sleep 0.1
  done
  fail "window '$1' did not appear"
}
quit_with_f6() {
  xdotool windowfocus --sync "$1" key F6
  for _ in $(seq 100); do kill -0 "$app_pid" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$app_pid" 2> /dev/null && fail "F6 did not end the game"
  wait "$app_pid" || fail "the game exited with status $?"
  app_pid=
}

start
main=$(wait_window "Brickvault")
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
main=$(wait_window "Brickvault")
sleep 0.5
xdotool search --onlyvisible --name "^Brickvault First run\$" > /dev/null 2>&1 \
  && fail "the second start showed the first-run notice again"
quit_with_f6 "$main"
echo "desktop entry: '$exec_line' opened \"Brickvault\" ($class); F6 left both files in $folder"
