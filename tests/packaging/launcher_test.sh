#!/usr/bin/env bash
# The launcher, installed with prefix /usr into a scratch DESTDIR, started
# with a scratch HOME. The game binary in that tree is replaced by a stand-in
# that writes down its working folder and arguments, so these cases check the
# launcher alone:
#   - the first run makes the player's folder, puts the files there, starts
#     the game in that folder and passes the arguments on;
#   - a file the player replaced survives later runs, an upgrade brings new
#     versions of the files the player left alone, a deleted file comes back;
#   - XDG_DATA_HOME is honoured;
#   - --help and --version reach the game without any folder being made;
#   - a data home where the folder cannot be made, or cannot be written, ends
#     in a clear message and a non-zero exit, without starting the game.
#
#   launcher_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # the plain-user case below must reach the tree
fail() { echo "FAIL: $*" >&2; exit 1; }

tree=$work/tree
DESTDIR=$tree cmake --install "$build" --prefix /usr > /dev/null
launcher=$tree/usr/bin/brickvault
assets=$tree/usr/share/brickvault
log=$work/started
cat > "$tree/usr/libexec/brickvault/brickvault" << STANDIN
#!/bin/sh
{ pwd; for a in "\$@"; do echo "arg:\$a"; done; } > "$log"
STANDIN
chmod 755 "$tree/usr/libexec/brickvault/brickvault"

run() { # HOME, then launcher arguments; the rest of the environment is fixed
  local home=$1; shift
  rm -f "$log"
  env -i PATH=/usr/bin:/bin HOME="$home" ${XDG:+XDG_DATA_HOME=$XDG} "$launcher" "$@"
}

# First run.
home=$work/home
mkdir "$home"
run "$home" -x "two words" || fail "the first run failed"
folder=$home/.local/share/brickvault
[[ -d "$folder" ]] || fail "no player's folder at $folder"
[[ "$(head -n1 "$log")" == "$folder" ]] || fail "the game started in $(head -n1 "$log"), not $folder"
[[ "$(sed -n 2,3p "$log")" == $'arg:-x\narg:two words' ]] || fail "arguments not passed on: $(cat "$log")"
# The files, not the translations' folder: the game reads those where
# they are installed.
[[ -d "$assets/translations" && ! -e "$folder/translations" ]] \
  || fail "the translations were put in the player's folder, or are not installed"
for f in "$assets"/*; do
  [[ -f "$f" ]] || continue
  cmp -s "$f" "$folder/$(basename "$f")" || fail "$(basename "$f") not put in the player's folder"
done

# The player replaces one sound; an upgrade then changes two installed files.
echo "my own drop sound" > "$folder/drop.wav"
rm "$folder/flip.wav"
printf 'new version' >> "$assets/drop.wav"
printf 'new version' >> "$assets/pause.wav"
run "$home" || fail "the second run failed"
[[ "$(cat "$folder/drop.wav")" == "my own drop sound" ]] || fail "the player's drop.wav was overwritten"
cmp -s "$assets/pause.wav" "$folder/pause.wav" || fail "the untouched pause.wav was not upgraded"
cmp -s "$assets/flip.wav" "$folder/flip.wav" || fail "the deleted flip.wav did not come back"
printf 'newer still' >> "$assets/drop.wav"
run "$home" || fail "the third run failed"
[[ "$(cat "$folder/drop.wav")" == "my own drop sound" ]] || fail "the player's drop.wav was lost on the next upgrade"
[[ -z "$(find "$folder" -name '*.new')" ]] || fail "temporary files left behind"

# XDG_DATA_HOME wins over HOME.
XDG=$work/xdg run "$home" || fail "the run with XDG_DATA_HOME failed"
[[ "$(head -n1 "$log")" == "$work/xdg/brickvault" ]] || fail "XDG_DATA_HOME not used: $(head -n1 "$log")"

# --help and --version go to the game at once: no folder is made or filled.
for option in --help --version -h; do
  fresh=$work/fresh$option
  mkdir "$fresh"
  run "$fresh" -platform xcb "$option" || fail "$option failed"
  [[ "$(tail -n +2 "$log")" == $'arg:-platform\narg:xcb\narg:'"$option" ]] \
    || fail "$option not handed to the game: $(cat "$log")"
  [[ ! -e "$fresh/.local" ]] || fail "$option made the player's folder"
done

# The folder cannot be made: its parent is a file.
touch "$work/file"
set +e
message=$(XDG=$work/file/data run "$home" 2>&1)
status=$?
set -e
(( status != 0 )) || fail "a folder that cannot be made still exits 0"
[[ "$message" == *"cannot make the game's folder $work/file/data/brickvault"* ]] || fail "unclear message: $message"
[[ ! -e "$log" ]] || fail "the game started without its folder"

# The folder exists but the player may not write to it.
locked=$work/locked
mkdir -p "$locked/brickvault"
chmod 555 "$locked/brickvault"
as_player=()
if (( EUID == 0 )); then as_player=(runuser -u nobody --); fi
set +e
message=$("${as_player[@]}" env -i PATH=/usr/bin:/bin HOME=/nonexistent XDG_DATA_HOME="$locked" "$launcher" 2>&1)
status=$?
set -e
(( status != 0 )) || fail "an unwritable folder still exits 0"
[[ "$message" == *"cannot write to the game's folder $locked/brickvault"* ]] || fail "unclear message: $message"
[[ ! -e "$log" ]] || fail "the game started in a folder it cannot write to"
echo "launcher: folder made and filled, replacements kept, upgrades taken, failures reported"
