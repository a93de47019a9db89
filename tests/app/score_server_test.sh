#!/usr/bin/env bash
# The real game sends a real high score to the real score server, in a real
# X server, played like a player with keys: F2 starts a game, Down pushes
# the blocks until the well is full, a name is typed into the name dialog,
# the submit question is answered Yes, and once the submission window has
# gone, the server's list shows that name with the score the game keeps in
# its highscore.dat.
#
#   score_server_test.sh direct GAME SERVER ANIMATION PORT
#     GAME was built for http://127.0.0.1:PORT; the server listens there and
#     its page, the game's home page, lists the score.
#   score_server_test.sh proxy GAME SERVER ANIMATION
#     GAME is the default build; "Use Proxy Server" names the score server,
#     so the request line carries the whole default address.
set -euo pipefail
mode=$1 game=$2 server=$3 animation=$4 port=${5:-0}
source "$(dirname "$0")/../support/x_session.sh"
work=$x_scratch
fail() {
  echo "FAIL: $*" >&2
  [[ -s "$work/server.log" ]] && sed 's/^/server: /' "$work/server.log" >&2
  exit 1
}

# --- The score server, with an SQLite file of its own ---
"$server" --listen "127.0.0.1:$port" --database "sqlite:$work/scores.sqlite" 2> "$work/server.log" &
server_pid=$!
x_stop_at_exit "$server_pid"
listening() { grep -q ': listening on ' "$work/server.log"; }
server_up() { listening || x_gone "$server_pid"; }
x_until 30 server_up || true
if ! listening; then
  if x_gone "$server_pid"; then
    [[ "$mode" == direct ]] && fail "the score server could not listen on 127.0.0.1:$port," \
      "the port the test game was built for; is it taken? Configure the build with" \
      "-DBRICKVAULT_TEST_SCORE_PORT=<a free port>"
  fi
  fail "the score server did not start"
fi
port=$(sed -n 's|^.*: listening on http://127\.0\.0\.1:\([0-9]*\)/$|\1|p' "$work/server.log")
[[ -n "$port" ]] || fail "the score server did not say where it listens"

fetch() { # path -> the whole response; the server closes after answering
  exec 3<> "/dev/tcp/127.0.0.1/$port"
  printf 'GET %s HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' "$1" >&3
  cat <&3
  exec 3<&-
}

# --- The player's folder: settings that submit online, the animation ---
player=$work/player
mkdir -p "$player" "$work/home"
cp "$animation" "$player/"
if [[ "$mode" == proxy ]]; then use_proxy=1; else use_proxy=0; fi
printf '%s\r\n' '[brickvault]' 'musicon=0' 'soundon=0' 'Firststarted=0' \
  'Online score submitting=1' 'Automatic Submitting=0' "Use Proxy=$use_proxy" \
  'Proxy server=127.0.0.1' "Proxy port=$port" > "$player/settings.dat"

# --- A real X server and the game in it ---
x_session_start

# A sanitized build reports through these; nothing else of the test's
# environment reaches the game.
sanitizer_options=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [[ -n "${!name:-}" ]] && sanitizer_options+=("$name=${!name}")
done
(cd "$player" && exec env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY="$DISPLAY" \
  "${sanitizer_options[@]}" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  "$game") &
app_pid=$!
x_stop_at_exit "$app_pid"

visible() { xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1 || true; }
no_send_error() { [[ -z "$(visible 'Send error')" ]] || fail "the game could not send the score"; }
x_while_waiting=no_send_error

main=$(x_wait_window "Brickvault" "$app_pid")
x_focus "$main" key F2
# Push every block down until one no longer fits and the name dialog asks.
downs=$(printf 'Down %.0s' $(seq 20))
for _ in $(seq 100); do
  [[ -n "$(visible Congratulations)" ]] && break
  # shellcheck disable=SC2086
  xdotool key --delay 2 $downs
done
dialog=$(x_wait_window Congratulations "$app_pid")
# The name field takes ASCII letters, digits and spaces only: the "ë" is
# dropped as it is typed.
x_focus "$dialog" type --delay 20 "Zoë Tester"
xdotool key Return
question=$(x_wait_window "Online score submitting" "$app_pid")
x_focus "$question" key Return # Yes, the default button
# The high-score window follows once the submission window has finished.
x_wait_window "Brickvault \\(offline\\) High scores" "$app_pid" > /dev/null

# A plain kill ends the game like a normal quit: it writes highscore.dat.
kill -TERM "$app_pid"
x_wait_exit "$app_pid" "the game did not end on SIGTERM" || fail "the game exited with status $?"

# Rank 1 of highscore.dat: length byte, 20 name slots, 3 filler bytes, score.
table=$player/highscore.dat
[[ $(stat -c %s "$table") == 280 ]] || fail "highscore.dat was not written"
length=$(od -An -t u1 -N 1 "$table" | tr -d ' ')
name=$(dd if="$table" bs=1 skip=1 count="$length" status=none)
score=$(od -An -t d4 -j 24 -N 4 "$table" | tr -d ' ')
[[ "$name" == "Zo Tester" ]] || fail "highscore.dat holds '$name' at rank 1"
((score > 0)) || fail "highscore.dat holds the score $score at rank 1"

query="?action=add&game=Brickvault&name=Zo%20Tester&score=$score"
if [[ "$mode" == proxy ]]; then
  line="GET http://scores.brickvault.example/php/score.php/$query HTTP/1.0"
else
  line="GET /php/score.php/$query HTTP/1.0"
fi
grep -qF "\"$line\" 200 " "$work/server.log" || fail "the server did not log \"$line\" 200"

# The server reads its lists anew at most once a second after a store.
listed="\"allTime\":\[{\"date\":\"[^\"]*\",\"name\":\"Zo Tester\",\"rank\":1,\"score\":$score}\]"
for _ in $(seq 100); do
  fetch /scores.json > "$work/scores.json"
  grep -q "$listed" "$work/scores.json" && break
  sleep 0.1
done
grep -q "$listed" "$work/scores.json" || fail "/scores.json does not list Zo Tester with $score: $(cat "$work/scores.json")"
fetch / > "$work/page.html"
grep -qF "<td class=\"name\"><span>Zo Tester</span></td><td class=\"score\">$score</td>" "$work/page.html" \
  || fail "the page does not list Zo Tester with $score"
echo "$mode: the game sent \"$line\"; the server lists Zo Tester with $score points"
