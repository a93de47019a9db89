#!/usr/bin/env bash
# Measures what the whole program costs, the same way each time, on its own
# X server (Xvfb) with public tools only (/proc, xdotool, a small Xlib helper):
#
#   - time from process start to the main window mapped: median of RUNS
#     starts with a warm disk cache (one discarded warm-up start first), and
#     the first-run case (no settings.dat, the first-run notice follows);
#   - peak resident memory (VmHWM) after start-up and after a game of
#     SECONDS seconds with music and sound on;
#   - CPU seconds (utime + stime) over SECONDS idle and over SECONDS of a game;
#   - wakeups per second (voluntary + involuntary context switches of all
#     threads) idle and in a game, and the number of threads.
#
#   bench/program-cost.sh [--detail]
#
# --detail also prints the largest resident mappings after the game.
# Environment: RUNS (7), SECONDS_PER_MEASUREMENT (20), SETTLE (5 s after the
# window is mapped, so the start-up sound has ended), BRICKVAULT_BUILD_DIR,
# SDL_AUDIODRIVER (dummy unless set: plays in real time, no sound card).
#
# Prints a table and marks each target met or missed; a missed target does not
# make the script fail. No network: the X server listens on no TCP port and
# the settings used turn online score submitting off.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRICKVAULT_BUILD_DIR:-$root/build}
program=$build/app/brickvault
runs=${RUNS:-7}
seconds=${SECONDS_PER_MEASUREMENT:-20}
settle=${SETTLE:-5}
detail=0
[[ "${1:-}" == "--detail" ]] && detail=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
hz=$(getconf CLK_TCK)
title=Brickvault
notice_title="Brickvault First run"

# Targets on the reference machine (2 cores, Debian 12).
target_map_ms=58
target_peak_kib=$((40 * 1024))
target_idle_ticks=0
target_idle_wakeups=1

for tool in Xvfb xdotool cc; do  # cc: from gcc, which g++ brings
  command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done
[[ -x "$program" ]] || { echo "build first: scripts/build.sh (no $program)" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb_pid=
launch_pid=
app_pid=
cleanup() {
  if [[ -n "$app_pid" ]]; then kill "$app_pid" 2> /dev/null || true; fi
  if [[ -n "$launch_pid" ]]; then wait "$launch_pid" 2> /dev/null || true; fi
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2> /dev/null || true; wait "$xvfb_pid" 2> /dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cc -O2 -o "$tmp/launch" "$root/bench/program-cost/launch.c" -lX11

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3> "$tmp/display" 2> "$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$tmp/display" ]] && break
  kill -0 "$xvfb_pid" 2> /dev/null || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$tmp/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$tmp/display")
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime

# The player's folder, as run.sh prepares it.
work=$tmp/work
mkdir "$work"
cp "$root"/assets/sounds/*.wav "$root"/assets/music/zirodo.mid "$root"/assets/animation/bar2.avi "$work"/
write_settings() {  # first-started flag
  printf '[brickvault]\r\nmusicon=1\r\nsoundon=1\r\nFirststarted=%s\r\nOnline score submitting=0\r\n' "$1" \
    > "$work/settings.dat"
}

# Starts the program in the work folder; waits until the given windows are
# mapped; sets app_pid and launch_pid and leaves the "pid N" and
# "map MS TITLE" lines in $tmp/launch.out.
start() {  # title...
  rm -f "$tmp/fifo" && mkfifo "$tmp/fifo"
  (cd "$work" && exec "$tmp/launch" 15000 "$@" -- "$program") > "$tmp/fifo" 2>> "$tmp/program.log" &
  launch_pid=$!
  # Blocking reads: nothing polls while the program starts.
  local fd line n=0
  exec {fd}< "$tmp/fifo"
  : > "$tmp/launch.out"
  while ((n < $# + 1)) && IFS= read -r -t 30 -u "$fd" line; do
    echo "$line" >> "$tmp/launch.out"
    n=$((n + 1))
  done
  exec {fd}<&-
  app_pid=$(awk '$1 == "pid" { print $2 }' "$tmp/launch.out")
  if ((n < $# + 1)) || grep -q '^timeout' "$tmp/launch.out"; then
    echo "the program did not show its window(s):" >&2
    cat "$tmp/launch.out" "$tmp/program.log" >&2
    exit 1
  fi
}
stop() {
  kill "$app_pid" 2> /dev/null || true
  wait "$launch_pid" 2> /dev/null || true
  app_pid=
  launch_pid=
}
map_ms() {  # title
  awk -v t="$1" '$1 == "map" { n = $2; $1 = ""; $2 = ""; sub(/^  /, ""); if ($0 == t) print n }' "$tmp/launch.out"
}
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Sum of voluntary and involuntary context switches over the process's threads.
switches() {
  cat /proc/"$1"/task/*/status 2> /dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
cpu_ticks() {  # utime + stime of the whole process, in clock ticks
  awk '{ print $14 + $15 }' /proc/"$1"/stat
}
status_kib() {  # field of /proc/PID/status in KiB
  awk -v f="$2:" '$1 == f { print $2 }' /proc/"$1"/status
}
threads() {
  ls /proc/"$1"/task | wc -l
}
now() {
  echo "$EPOCHREALTIME"
}

# --- Start-up time ---------------------------------------------------------
write_settings 0
start "$title"; stop   # warm-up: disk cache, font cache
: > "$tmp/map.txt"
for _ in $(seq "$runs"); do
  start "$title"
  map_ms "$title" >> "$tmp/map.txt"
  stop
done
map_median=$(median < "$tmp/map.txt")
map_all=$(sort -g "$tmp/map.txt" | tr '\n' ' ')

: > "$tmp/first-main.txt"
: > "$tmp/first-notice.txt"
first_runs=3
for _ in $(seq "$first_runs"); do
  rm -f "$work/settings.dat"
  start "$title" "$notice_title"
  map_ms "$title" >> "$tmp/first-main.txt"
  map_ms "$notice_title" >> "$tmp/first-notice.txt"
  stop
done
first_main=$(median < "$tmp/first-main.txt")
first_notice=$(median < "$tmp/first-notice.txt")

# --- Idle, then a game -----------------------------------------------------
write_settings 0
start "$title"
sleep "$settle"
hwm_start=$(status_kib "$app_pid" VmHWM)
rss_start=$(status_kib "$app_pid" VmRSS)

t0=$(now); s0=$(switches "$app_pid"); c0=$(cpu_ticks "$app_pid")
sleep "$seconds"
t1=$(now); s1=$(switches "$app_pid"); c1=$(cpu_ticks "$app_pid")
threads_idle=$(threads "$app_pid")
idle_ticks=$((c1 - c0))
idle_wakeups=$(awk -v s=$((s1 - s0)) -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", s / (b - a) }')

window=$(xdotool search --onlyvisible --name "^$title\$" | head -n1)
xdotool windowfocus --sync "$window"
xdotool key F2
t0=$(now); s0=$(switches "$app_pid"); c0=$(cpu_ticks "$app_pid")
# Let the blocks fall, pressing Down once a second (one step down each).
threads_game=0
for _ in $(seq "$seconds"); do
  sleep 1
  xdotool key Down
  n=$(threads "$app_pid")
  if ((n > threads_game)); then threads_game=$n; fi
done
t1=$(now); s1=$(switches "$app_pid"); c1=$(cpu_ticks "$app_pid")
game_ticks=$((c1 - c0))
game_wakeups=$(awk -v s=$((s1 - s0)) -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", s / (b - a) }')
hwm_game=$(status_kib "$app_pid" VmHWM)
rss_game=$(status_kib "$app_pid" VmRSS)
caption=$(xdotool getwindowname "$window")
if ((detail)); then
  echo "largest resident mappings after the game (KiB):"
  pmap -x "$app_pid" | awk 'NR > 2 && $1 != "total" && $3 ~ /^[0-9]+$/ {
      name = $6; for (i = 7; i <= NF; ++i) name = name " " $i
      printf "%8d  %s %s\n", $3, $1, name }' | sort -k1,1nr | head -n 15 | sed 's/^/  /'
  echo "rollup:"
  sed -n '2,8p' /proc/"$app_pid"/smaps_rollup | sed 's/^/  /'
fi
stop

# --- Table -----------------------------------------------------------------
mark() {  # condition-as-awk-expression
  awk "BEGIN { print (($1) ? \"met\" : \"MISSED\") }"
}
mib() {
  awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'
}
secs() {
  awk -v t="$1" -v hz="$hz" 'BEGIN { printf "%.2f s", t / hz }'
}
row() {
  printf '%-44s %-14s %-10s %s\n' "$@"
}

echo "Brickvault program cost: SDL_AUDIODRIVER=$SDL_AUDIODRIVER, $(nproc) cores, $runs start-ups, $seconds s per measurement"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine slows the start-up)"
row "measure" "value" "target" "result"
row "start to main window mapped (median)" "$map_median ms" "<= $target_map_ms ms" "$(mark "$map_median <= $target_map_ms")"
echo "    each start (ms): $map_all"
row "first run: main window mapped (median of $first_runs)" "$first_main ms" "-" ""
row "first run: first-run notice mapped" "$first_notice ms" "-" ""
row "peak memory after start-up (VmHWM)" "$(mib "$hwm_start")" "-" ""
row "peak memory after a game, music on (VmHWM)" "$(mib "$hwm_game")" "<= 40 MiB" "$(mark "$hwm_game <= $target_peak_kib")"
row "resident after start-up / after the game" "$(mib "$rss_start") / $(mib "$rss_game")" "-" ""
row "CPU over $seconds s idle" "$(secs "$idle_ticks")" "0.00 s" "$(mark "$idle_ticks <= $target_idle_ticks")"
row "CPU over $seconds s of a game" "$(secs "$game_ticks")" "-" ""
row "wakeups idle" "$idle_wakeups /s" "< $target_idle_wakeups /s" "$(mark "$idle_wakeups < $target_idle_wakeups")"
row "wakeups in a game" "$game_wakeups /s" "-" ""
row "threads idle / in a game (most seen)" "$threads_idle / $threads_game" "-" ""
[[ "$caption" == "$title" ]] || echo "note: the window caption at the end of the game was '$caption' (paused?)"
