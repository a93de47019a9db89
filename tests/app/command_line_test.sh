#!/usr/bin/env bash
# The game (built with the placeholder score server and built for one on
# loopback) and the score server answer --help and --version on standard
# output with status 0, and refuse an unknown option with one line on
# standard error and status 2, all with no display at all and without
# touching the working folder.
#
#   command_line_test.sh GAME LOOPBACK_GAME SCORE_SERVER VERSION LOOPBACK_SERVER
set -euo pipefail
game=$1
loopback_game=$2
server=$3
version=$4
loopback_server=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"

run() { # program args... -> sets out, err, status
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" > "$work/out" 2> "$work/err"
  status=$?
  set -e
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

run "$game" --help
(( status == 0 )) || fail "--help: status $status, $err"
[[ -z "$err" ]] || fail "--help wrote to standard error: $err"
for part in "Usage: brickvault" "F9" "highscore.dat" "settings.dat" \
            "~/.local/share/brickvault" "names no score server"; do
  [[ "$out" == *"$part"* ]] || fail "--help does not say '$part': $out"
done

run "$game" --version
(( status == 0 )) || fail "--version: status $status, $err"
[[ "$(head -n1 <<< "$out")" == "brickvault $version" ]] || fail "--version says: $out"

run "$loopback_game" --help
(( status == 0 )) || fail "loopback --help: status $status"
[[ "$out" == *"online list at $loopback_server"* ]] || fail "the loopback build's help does not name $loopback_server: $out"

run "$game" --no-such-option
(( status == 2 )) || fail "an unknown option: status $status"
[[ -z "$out" ]] || fail "an unknown option wrote to standard output: $out"
(( $(wc -l < "$work/err") == 1 )) || fail "an unknown option: not one line: $err"
[[ "$err" == *"--no-such-option"* ]] || fail "the complaint does not name the option: $err"

run "$server" --version
(( status == 0 )) || fail "server --version: status $status, $err"
[[ "$(head -n1 <<< "$out")" == "brickvault-scores $version" ]] || fail "server --version says: $out"

[[ -z "$(ls -A "$work" | grep -v '^out$\|^err$')" ]] || fail "files were made: $(ls -A "$work")"
echo "--help and --version answered without a display; an unknown option got status 2"
