#!/usr/bin/env bash
# Measures the program on a Wayland desktop both ways it can run there: as a
# native Wayland client (Qt's Wayland plugin, qt6-wayland) and as an X
# client of the compositor's X server (XWayland), under the same compositor
# (weston, headless, started with --xwayland) in the same run:
#
#   - start-up: from just before the program is started to its debug line
#     "main window shown and painted" (the window is on screen and painted),
#     median of RUNS starts, the two ways interleaved after one warm-up
#     start each; the X server runs before the first X start, as on a
#     desktop where it is already up;
#   - CPU seconds (utime + stime) of the program up to SETTLE seconds after
#     the start, and over SECONDS idle after that; in the same idle time,
#     the CPU of the compositor and, for XWayland, of its X server;
#   - peak resident memory (VmHWM) of the program after start-up, its
#     threads and the shared libraries it maps;
#   - what it printed on standard error besides the debug line.
#
# No game is played: the compositor has no input devices.
#
#   bench/wayland-cost.sh
#
# Environment: RUNS (7), SECONDS_PER_MEASUREMENT (10), SETTLE (3),
# BRICKVAULT_BUILD_DIR, SDL_AUDIODRIVER (dummy unless set).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRICKVAULT_BUILD_DIR:-$root/build}
program=$build/app/brickvault
runs=${RUNS:-7}
seconds=${SECONDS_PER_MEASUREMENT:-10}
settle=${SETTLE:-3}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
hz=$(getconf CLK_TCK)

for tool in weston Xwayland xprop; do
  command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/install-deps.sh --tests" >&2; exit 1; }
done
[[ -x "$program" ]] || { echo "build first: scripts/build.sh (no $program)" >&2; exit 1; }

source "$root/tests/support/wayland_session.sh"
wl_session_start --xwayland
tmp=$x_scratch
work=$tmp/work
mkdir "$work"
cp "$root"/assets/sounds/*.wav "$root"/assets/music/zirodo.mid "$root"/assets/animation/bar2.avi "$work"/
printf '[brickvault]\r\nFirststarted=0\r\nOnline score submitting=0\r\n' > "$work/settings.dat"

# weston starts its X server for the first X client; this one only asks
# the server a question, so that every measured start finds it up.
xprop -root > /dev/null
xserver_pid() { pgrep -x Xwayland -P "$wl_weston_pid" || true; }

app_pid=
stop() {
  kill "$app_pid" 2> /dev/null || true
  wait "$app_pid" 2> /dev/null || true
  app_pid=
}
trap 'stop; x_session_end' EXIT

# Starts the program on platform $1 (wayland or xcb), waits for its debug
# line and prints the milliseconds it took.
start() {
  local log=$tmp/$1.log begin shown
  : > "$log"
  begin=$EPOCHREALTIME
  (cd "$work" && exec env QT_QPA_PLATFORM="$1" QT_LOGGING_RULES="brickvault.ui.debug=true" \
    QT_MESSAGE_PATTERN="%{time yyyy-MM-dd HH:mm:ss.zzz} %{type} %{category}: %{message}" \
    "$program" 2>> "$log") &
  app_pid=$!
  local line="debug brickvault.ui: main window shown and painted"
  for _ in $(seq 600); do
    grep -q "$line" "$log" && break
    sleep 0.05
  done
  shown=$(grep -m1 "$line" "$log" | cut -d' ' -f1,2) || { echo "$1: not shown" >&2; cat "$log" >&2; exit 1; }
  awk -v b="$begin" -v s="$(date -d "$shown" +%s.%N)" 'BEGIN { printf "%.0f\n", (s - b) * 1000 }'
}
cpu_ticks() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }
status_kib() { awk -v f="$2:" '$1 == f { print $2 }' /proc/"$1"/status; }
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
secs() { awk -v t="$1" -v hz="$hz" 'BEGIN { printf "%.2f s", t / hz }'; }

platforms=(wayland xcb)
declare -A name=([wayland]="native Wayland" [xcb]="XWayland")
for p in "${platforms[@]}"; do start "$p" > /dev/null; stop; done # warm-up
for p in "${platforms[@]}"; do : > "$tmp/$p.starts"; done
for _ in $(seq "$runs"); do
  for p in "${platforms[@]}"; do
    start "$p" >> "$tmp/$p.starts"
    stop
  done
done

declare -A startup all cpu_start idle idle_weston idle_x hwm threads libraries printed
for p in "${platforms[@]}"; do
  startup[$p]=$(median < "$tmp/$p.starts")
  all[$p]=$(sort -g "$tmp/$p.starts" | tr '\n' ' ')
  start "$p" > /dev/null
  sleep "$settle"
  cpu_start[$p]=$(cpu_ticks "$app_pid")
  x=$(xserver_pid)
  c0=$(cpu_ticks "$app_pid") w0=$(cpu_ticks "$wl_weston_pid") x0=${x:+$(cpu_ticks "$x")}
  sleep "$seconds"
  c1=$(cpu_ticks "$app_pid") w1=$(cpu_ticks "$wl_weston_pid") x1=${x:+$(cpu_ticks "$x")}
  idle[$p]=$((c1 - c0))
  idle_weston[$p]=$((w1 - w0))
  idle_x[$p]=$([[ -n "$x" ]] && echo $((x1 - x0)) || echo 0)
  hwm[$p]=$(status_kib "$app_pid" VmHWM)
  threads[$p]=$(ls /proc/"$app_pid"/task | wc -l)
  libraries[$p]=$(awk '$6 ~ /\.so(\.|$)/ { print $6 }' /proc/"$app_pid"/maps | sort -u | wc -l)
  stop
  printed[$p]=$(grep -v 'debug brickvault\.' "$tmp/$p.log" | sed 's/^[^ ]* [^ ]* //' | sort -u | head -n 5 || true)
done

row() { printf '%-44s %-22s %s\n' "$@"; }
row "" "${name[wayland]}" "${name[xcb]}"
row "start-up to first paint, median of $runs (ms)" "${startup[wayland]}" "${startup[xcb]}"
row "  all starts (ms)" "${all[wayland]}" "${all[xcb]}"
row "CPU up to ${settle} s after the start" "$(secs "${cpu_start[wayland]}")" "$(secs "${cpu_start[xcb]}")"
row "CPU over ${seconds} s idle: the game" "$(secs "${idle[wayland]}")" "$(secs "${idle[xcb]}")"
row "  the compositor (weston)" "$(secs "${idle_weston[wayland]}")" "$(secs "${idle_weston[xcb]}")"
row "  the X server (Xwayland)" "-" "$(secs "${idle_x[xcb]}")"
row "peak resident memory (MiB)" "$(awk -v k="${hwm[wayland]}" 'BEGIN { printf "%.1f", k / 1024 }')" \
  "$(awk -v k="${hwm[xcb]}" 'BEGIN { printf "%.1f", k / 1024 }')"
row "threads" "${threads[wayland]}" "${threads[xcb]}"
row "shared libraries mapped" "${libraries[wayland]}" "${libraries[xcb]}"
for p in "${platforms[@]}"; do
  echo "printed on standard error, ${name[$p]}: ${printed[$p]:-nothing}"
done
