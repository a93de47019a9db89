#!/usr/bin/env bash
# Takes the screenshots of the score server's page that server/README.md
# shows: the real brickvault-scores on a free loopback port with an SQLite
# file in a temporary folder, a few sample scores submitted the way the game
# sends them, and headless chromium photographing the page at a desktop and
# at a phone width.
#
#   tools/screenshots/make-server-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR defaults to build/, OUT_DIR to server/docs/. Needs chromium
# (scripts/install-deps.sh installs it). The page shows today's date, so
# each run differs in that line only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$root/server/docs}
server=$build/server/brickvault-scores
[[ -x "$server" ]] || { echo "build first: cmake --build build --target brickvault-scores (no $server)" >&2; exit 1; }
command -v chromium > /dev/null || { echo "missing chromium: run scripts/install-deps.sh" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d)
server_pid=
cleanup() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2> /dev/null || true; wait "$server_pid" 2> /dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$server" --listen 127.0.0.1:0 --database "sqlite:$work/scores.sqlite" --rate-limit 1000 2> "$work/server.log" &
server_pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/server.log")
  [[ -n "$port" ]] && break
  kill -0 "$server_pid" 2> /dev/null || break
  sleep 0.1
done
[[ -n "$port" ]] || { cat "$work/server.log" >&2; echo "the server did not start" >&2; exit 1; }

submit() { # percent-encoded name, score
  exec 3<> "/dev/tcp/127.0.0.1/$port"
  printf 'GET /php/score.php/?action=add&game=Brickvault&name=%s&score=%s HTTP/1.0\r\n\r\n' "$1" "$2" >&3
  local status
  read -r _ status _ <&3
  exec 3>&-
  [[ "$status" == 200 ]] || { echo "submitting $1 $2 gave $status" >&2; exit 1; }
}
# The game sends names as Windows-1252; %EB is "ë", %F6 "ö", %E9 "é".
submit Marta%20K 48210
submit Zo%EB 41775
submit BlockBuster 36940
submit J%F6rg 30125
submit Ren%E9e 27480
submit night%20owl 22315
submit Sam 18760
submit %3Cscript%3Ealert%281%29 15000
submit Top%20Player 12345
submit Kim 9870
submit Lukas%202 6540
submit first%20try 2210

# The server reads the lists anew at most once a second: wait until the
# page has all twelve (three lists of them).
for _ in $(seq 100); do
  exec 3<> "/dev/tcp/127.0.0.1/$port"
  printf 'GET /scores.json HTTP/1.0\r\n\r\n' >&3
  [[ $(grep -o '"rank":' <&3 | wc -l) == 36 ]] && { exec 3>&-; break; }
  exec 3>&-
  sleep 0.1
done

shoot() { # file, width, height
  chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --disable-dev-shm-usage --hide-scrollbars --user-data-dir="$work/profile-$2" \
    --window-size="$2,$3" --screenshot="$out/$1" "http://127.0.0.1:$port/" 2> "$work/chromium.log" \
    || { tail -n 20 "$work/chromium.log" >&2; exit 1; }
  echo "$out/$1 (${2}x$3)"
}
shoot score-page.png 1280 900
shoot score-page-phone.png 390 844
