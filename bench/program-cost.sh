#!/usr/bin/env bash
# Measures what the whole program costs, the same way each time, on its own
# X server (Xvfb) with public tools only (/proc, xdotool, a small Xlib helper),
# and beside it the floor: a bare Qt Widgets window with a menu bar and a
# 400 x 400 client (bench/program-cost/bare_window.cpp, built here with the
# machine's g++ and Qt), measured in the same run the same way:
#
#   - time from process start to the main window mapped: median of RUNS
#     starts with a warm disk cache (one discarded warm-up start first), the
#     program's starts interleaved with the floor's so that other work on the
#     machine slows both alike; once more with no usable sound device
#     (SDL's ALSA back end asked for a card that does not exist, which fails
#     the way a desktop without a sound card does); and the first-run case
#     (no settings.dat, the first-run notice follows; measured on the test
#     build configured for a loopback score server, as a build with a
#     placeholder server shows no notice); and in German
#     (LANG=de_DE.UTF-8, interleaved with the others), which loads the
#     game's and Qt's translations, against the C locale of all the rest;
#   - what the language adds: the time from main() to the application
#     object made with the language installed, as main() does it, in German
#     and in the C locale, median of RUNS starts of a probe each
#     (bench/language_probe.cpp); unlike whole start-ups, the noise of a
#     busy machine does not drown a difference of a millisecond there;
#   - shared libraries mapped once the window is up (/proc/PID/maps);
#   - peak resident memory (VmHWM) after start-up and after a game of
#     SECONDS seconds, once with music and sound on and once with both off;
#     the floor's after start-up and after the same time idle;
#   - CPU seconds (utime + stime) over SECONDS idle and over SECONDS of a game
#     with music, on SDL_AUDIODRIVER and on ALSA's null device (AUDIODEV=null
#     with SDL_AUDIODRIVER unset: SDL tries its drivers in turn and ALSA is
#     the one that opens, as no sound server can be reached from the empty
#     XDG_RUNTIME_DIR used here);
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
# Prints a table of each figure beside the floor's and marks each target met
# or missed; a missed target does not make the script fail. No network: the X
# server listens on no TCP port and the settings used turn online score
# submitting off.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRICKVAULT_BUILD_DIR:-$root/build}
program=$build/app/brickvault
# The same program built with a real (loopback) server address: only such a
# build has an online list and shows the first-run notice about it.
notice_program=$build/tests/app/brickvault_loopback
language_probe=$build/bench/language_probe
runs=${RUNS:-7}
seconds=${SECONDS_PER_MEASUREMENT:-20}
settle=${SETTLE:-5}
detail=0
[[ "${1:-}" == "--detail" ]] && detail=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The game's own English, whatever the caller's locale: only the German
# start-ups ask for a translation.
export LANG=C
unset LANGUAGE LC_ALL LC_MESSAGES
export QT_QPA_PLATFORM=xcb  # a real window on the Xvfb display, whatever the caller uses
hz=$(getconf CLK_TCK)
title=Brickvault
notice_title="Brickvault First run"
floor_title="Bare Qt window"

# How the audio device is reached in the runs that do not use SDL_AUDIODRIVER.
no_device_env=(SDL_AUDIODRIVER=alsa AUDIODEV=hw:9)
alsa_null_env=(-u SDL_AUDIODRIVER AUDIODEV=null)
german_env=(LANG=de_DE.UTF-8)

# Targets on the reference machine (2 cores, Debian 12).
target_map_ratio=1.2                  # start-up at most this times the floor's
target_translation_ms=2               # German start-up at most this much slower than English
target_quiet_peak_kib=$((34 * 1024))  # a game with music and sound off
target_music_peak_kib=$((46 * 1024))  # a game with music
stretch_music_peak_kib=$((40 * 1024))
target_game_ticks=$(awk -v s="$seconds" -v hz="$hz" 'BEGIN { printf "%.0f", 0.3 * s / 20 * hz }')
target_idle_ticks=0
target_idle_wakeups=1

for tool in Xvfb xdotool xwininfo cc g++ pkg-config; do  # cc and g++: from gcc and g++
  command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done
[[ -x "$program" ]] || { echo "build first: scripts/build.sh (no $program)" >&2; exit 1; }
[[ -x "$language_probe" ]] || { echo "build with the tests first: scripts/build.sh (no $language_probe)" >&2; exit 1; }

source "$root/tests/support/x_session.sh"
tmp=$x_scratch
launch_pid=
app_pid=
cleanup() {
  if [[ -n "$app_pid" ]]; then kill "$app_pid" 2> /dev/null || true; fi
  if [[ -n "$launch_pid" ]]; then wait "$launch_pid" 2> /dev/null || true; fi
  x_session_end
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cc -O2 -o "$tmp/launch" "$root/bench/program-cost/launch.c" -lX11
# The floor, built the way a Qt program is built without any build system.
floor=$tmp/bare_window
# shellcheck disable=SC2046  # pkg-config prints several words on purpose
g++ -std=c++17 -O2 -fPIC -o "$floor" "$root/bench/program-cost/bare_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)

x_session_start
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime

# The player's folder, as run.sh prepares it.
work=$tmp/work
mkdir "$work"
cp "$root"/assets/sounds/*.wav "$root"/assets/music/zirodo.mid "$root"/assets/animation/bar2.avi "$work"/
write_settings() {  # first-started-flag [music-on sound-on]
  printf '[brickvault]\r\nmusicon=%s\r\nsoundon=%s\r\nFirststarted=%s\r\nOnline score submitting=0\r\n' \
    "${2:-1}" "${3:-1}" "$1" > "$work/settings.dat"
}

# Starts a program in the work folder with the extra environment in
# run_env (arguments of env(1)); waits until the given windows are mapped;
# sets app_pid and launch_pid and leaves the "pid N" and "map MS TITLE"
# lines in $tmp/launch.out.
run_env=()
start() {  # program title...
  local subject=$1
  shift
  rm -f "$tmp/fifo" && mkfifo "$tmp/fifo"
  (cd "$work" && exec env "${run_env[@]}" "$tmp/launch" 15000 "$@" -- "$subject") \
    > "$tmp/fifo" 2>> "$tmp/program.log" &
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
    echo "$(basename "$subject") did not show its window(s):" >&2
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

# Voluntary plus involuntary context switches of each of the process's
# threads, one "TID COUNT" line each, into a file.
switches() {  # pid file
  local status
  for status in /proc/"$1"/task/*/status; do
    awk '$1 == "Pid:" { tid = $2 } /^(non)?voluntary_ctxt_switches/ { n += $2 }
         END { if (tid) print tid, n + 0 }' "$status" 2> /dev/null || true
  done > "$2"
}
# Switches per second between two such files. A thread that ended in between
# took its count with it: only threads alive at the end are counted, from
# zero for those started in between, so the figure never goes below zero.
switches_per_second() {  # file0 file1 t0 t1
  awk -v a="$3" -v b="$4" 'NR == FNR { before[$1] = $2; next }
      { n += $2 - before[$1] } END { printf "%.2f", n / (b - a) }' "$1" "$2"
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
shared_libraries() {  # distinct shared objects mapped, the program itself not counted
  awk '$6 ~ /\.so(\.|$)/ { print $6 }' /proc/"$1"/maps | sort -u | wc -l
}
now() {
  echo "$EPOCHREALTIME"
}

# --- Start-up time ---------------------------------------------------------
write_settings 0
start "$program" "$title"; stop   # warm-up: disk cache, font cache
start "$floor" "$floor_title"; stop
: > "$tmp/map.txt"
: > "$tmp/map-no-device.txt"
: > "$tmp/map-floor.txt"
: > "$tmp/map-german.txt"
for _ in $(seq "$runs"); do
  start "$program" "$title"
  map_ms "$title" >> "$tmp/map.txt"
  stop
  run_env=("${german_env[@]}")
  start "$program" "$title"
  map_ms "$title" >> "$tmp/map-german.txt"
  stop
  run_env=("${no_device_env[@]}")
  start "$program" "$title"
  map_ms "$title" >> "$tmp/map-no-device.txt"
  stop
  run_env=()
  start "$floor" "$floor_title"
  map_ms "$floor_title" >> "$tmp/map-floor.txt"
  stop
done
map_median=$(median < "$tmp/map.txt")
map_all=$(sort -g "$tmp/map.txt" | tr '\n' ' ')
no_device_median=$(median < "$tmp/map-no-device.txt")
no_device_all=$(sort -g "$tmp/map-no-device.txt" | tr '\n' ' ')
floor_median=$(median < "$tmp/map-floor.txt")
german_median=$(median < "$tmp/map-german.txt")
german_all=$(sort -g "$tmp/map-german.txt" | tr '\n' ' ')
german_extra=$(awk -v g="$german_median" -v e="$map_median" 'BEGIN { printf "%.1f", g - e }')

# The language's share of a start-up, in microseconds.
: > "$tmp/language-c.txt"
: > "$tmp/language-german.txt"
for _ in $(seq "$runs"); do
  "$language_probe" | awk '$2 == "-" { print $1 }' >> "$tmp/language-c.txt"
  env "${german_env[@]}" "$language_probe" | awk '$2 == "de" { print $1 }' >> "$tmp/language-german.txt"
done
(( $(wc -l < "$tmp/language-german.txt") == runs )) || { echo "the probe did not load German" >&2; exit 1; }
language_c_us=$(median < "$tmp/language-c.txt")
language_german_us=$(median < "$tmp/language-german.txt")
language_extra_ms=$(awk -v g="$language_german_us" -v c="$language_c_us" 'BEGIN { printf "%.2f", (g - c) / 1000 }')
floor_all=$(sort -g "$tmp/map-floor.txt" | tr '\n' ' ')

: > "$tmp/first-main.txt"
: > "$tmp/first-notice.txt"
first_runs=3
for _ in $(seq "$first_runs"); do
  rm -f "$work/settings.dat"
  start "$notice_program" "$title" "$notice_title"
  map_ms "$title" >> "$tmp/first-main.txt"
  map_ms "$notice_title" >> "$tmp/first-notice.txt"
  stop
done
first_main=$(median < "$tmp/first-main.txt")
first_notice=$(median < "$tmp/first-notice.txt")

# --- The floor: start-up, then idle ----------------------------------------
start "$floor" "$floor_title"
sleep "$settle"
floor_libraries=$(shared_libraries "$app_pid")
floor_hwm_start=$(status_kib "$app_pid" VmHWM)
t0=$(now); switches "$app_pid" "$tmp/switches0"; c0=$(cpu_ticks "$app_pid")
sleep "$seconds"
t1=$(now); switches "$app_pid" "$tmp/switches1"; c1=$(cpu_ticks "$app_pid")
floor_idle_ticks=$((c1 - c0))
floor_idle_wakeups=$(switches_per_second "$tmp/switches0" "$tmp/switches1" "$t0" "$t1")
floor_hwm_idle=$(status_kib "$app_pid" VmHWM)
floor_threads=$(threads "$app_pid")
stop

# --- Idle, then a game -----------------------------------------------------
# Plays a game of $seconds seconds in the running program and sets game_ticks,
# game_wakeups, game_hwm, game_rss, threads_game (most seen) and caption.
play_game() {
  local window t0 c0 t1 c1 n
  window=$(x_wait_window "$title" "$app_pid")
  x_focus "$window" key F2
  t0=$(now); switches "$app_pid" "$tmp/switches0"; c0=$(cpu_ticks "$app_pid")
  # Let the blocks fall, pressing Down once a second (one step down each).
  threads_game=0
  for _ in $(seq "$seconds"); do
    sleep 1
    xdotool key Down
    n=$(threads "$app_pid")
    if ((n > threads_game)); then threads_game=$n; fi
  done
  t1=$(now); switches "$app_pid" "$tmp/switches1"; c1=$(cpu_ticks "$app_pid")
  game_ticks=$((c1 - c0))
  game_wakeups=$(switches_per_second "$tmp/switches0" "$tmp/switches1" "$t0" "$t1")
  game_hwm=$(status_kib "$app_pid" VmHWM)
  game_rss=$(status_kib "$app_pid" VmRSS)
  caption=$(xdotool getwindowname "$window")
  [[ "$caption" == "$title" ]] || echo "note: the window caption at the end of a game was '$caption' (paused?)"
}

write_settings 0
start "$program" "$title"
sleep "$settle"
libraries=$(shared_libraries "$app_pid")
hwm_start=$(status_kib "$app_pid" VmHWM)
rss_start=$(status_kib "$app_pid" VmRSS)

t0=$(now); switches "$app_pid" "$tmp/switches0"; c0=$(cpu_ticks "$app_pid")
sleep "$seconds"
t1=$(now); switches "$app_pid" "$tmp/switches1"; c1=$(cpu_ticks "$app_pid")
threads_idle=$(threads "$app_pid")
idle_ticks=$((c1 - c0))
idle_wakeups=$(switches_per_second "$tmp/switches0" "$tmp/switches1" "$t0" "$t1")

play_game
music_ticks=$game_ticks
music_wakeups=$game_wakeups
music_hwm=$game_hwm
rss_game=$game_rss
music_threads=$threads_game
if ((detail)); then
  echo "largest resident mappings after the game (KiB):"
  pmap -x "$app_pid" | awk 'NR > 2 && $1 != "total" && $3 ~ /^[0-9]+$/ {
      name = $6; for (i = 7; i <= NF; ++i) name = name " " $i
      printf "%8d  %s %s\n", $3, $1, name }' | sort -k1,1nr | head -n 15 | sed 's/^/  /'
  echo "rollup:"
  sed -n '2,8p' /proc/"$app_pid"/smaps_rollup | sed 's/^/  /'
fi
stop

# A game with music and sound off.
write_settings 0 0 0
start "$program" "$title"
sleep "$settle"
play_game
quiet_hwm=$game_hwm
stop

# A game with music on ALSA's null device, which takes samples as fast as it
# is given them.
write_settings 0
run_env=("${alsa_null_env[@]}")
start "$program" "$title"
run_env=()
sleep "$settle"
play_game
null_ticks=$game_ticks
null_wakeups=$game_wakeups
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
ratio() {  # value floor
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f x", a / b; else print "-" }'
}
row() {  # figure brickvault floor ratio target result
  printf '%-46s %-19s %-12s %-8s %-18s %s\n' "$@"
}
map_limit=$(awk -v f="$floor_median" -v r="$target_map_ratio" 'BEGIN { printf "%.1f", f * r }')
stretch() {  # kib
  awk -v k="$1" -v s="$stretch_music_peak_kib" 'BEGIN { print (k <= s) ? "stretch met" : "stretch missed" }'
}

echo "Brickvault program cost: SDL_AUDIODRIVER=$SDL_AUDIODRIVER, $(nproc) cores, $runs start-ups, $seconds s per measurement"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine slows the start-up)"
echo "floor: $floor_title (bench/program-cost/bare_window.cpp), measured the same way"
row "figure" "Brickvault" "floor" "ratio" "target" "result"
row "start to main window mapped (median)" "$map_median ms" "$floor_median ms" \
  "$(ratio "$map_median" "$floor_median")" "<= $target_map_ratio x floor" \
  "$(mark "$map_median <= $map_limit")"
echo "    each start (ms): $map_all"
echo "    each start of the floor (ms): $floor_all"
row "  the same with no sound device (median)" "$no_device_median ms" "$floor_median ms" \
  "$(ratio "$no_device_median" "$floor_median")" "<= $target_map_ratio x floor" \
  "$(mark "$no_device_median <= $map_limit")"
echo "    each start (ms): $no_device_all  (${no_device_env[*]})"
row "  the same in German (median)" "$german_median ms" "-" "-" "-" ""
echo "    each start (ms): $german_all  (${german_env[*]}: $german_extra ms more than LANG=C)"
row "  main() to the application, German" "$language_german_us us" "-" "-" \
  "<= +$target_translation_ms ms" "$(mark "$language_extra_ms <= $target_translation_ms")"
echo "    in the C locale $language_c_us us (median of $runs probe starts each): German $language_extra_ms ms more"
row "first run: main window mapped (median of $first_runs)" "$first_main ms" "-" "-" "-" ""
row "first run: first-run notice mapped" "$first_notice ms" "-" "-" "-" ""
row "shared libraries mapped after start-up" "$libraries" "$floor_libraries" \
  "$(ratio "$libraries" "$floor_libraries")" "-" ""
row "peak memory after start-up (VmHWM)" "$(mib "$hwm_start")" "$(mib "$floor_hwm_start")" \
  "$(ratio "$hwm_start" "$floor_hwm_start")" "-" ""
row "peak memory, game, music and sound off" "$(mib "$quiet_hwm")" "$(mib "$floor_hwm_idle")" \
  "$(ratio "$quiet_hwm" "$floor_hwm_idle")" "<= 34 MiB" "$(mark "$quiet_hwm <= $target_quiet_peak_kib")"
row "peak memory, game with music" "$(mib "$music_hwm")" "$(mib "$floor_hwm_idle")" \
  "$(ratio "$music_hwm" "$floor_hwm_idle")" "<= 46 MiB (40)" \
  "$(mark "$music_hwm <= $target_music_peak_kib"), $(stretch "$music_hwm")"
echo "    floor: peak memory after $seconds s idle; (40): the stretch target"
row "resident after start-up / after the game" "$(mib "$rss_start") / $(mib "$rss_game")" "-" "-" "-" ""
row "CPU over $seconds s idle" "$(secs "$idle_ticks")" "$(secs "$floor_idle_ticks")" "-" "0.00 s" \
  "$(mark "$idle_ticks <= $target_idle_ticks")"
row "CPU over $seconds s of a game, $SDL_AUDIODRIVER driver" "$(secs "$music_ticks")" "-" "-" \
  "<= $(secs "$target_game_ticks")" "$(mark "$music_ticks <= $target_game_ticks")"
row "CPU over $seconds s of a game, ALSA null device" "$(secs "$null_ticks")" "-" "-" \
  "<= $(secs "$target_game_ticks")" "$(mark "$null_ticks <= $target_game_ticks")"
row "wakeups idle" "$idle_wakeups /s" "$floor_idle_wakeups /s" "-" "< $target_idle_wakeups /s" \
  "$(mark "$idle_wakeups < $target_idle_wakeups")"
row "wakeups in a game, $SDL_AUDIODRIVER / ALSA null" "$music_wakeups / $null_wakeups /s" "-" "-" "-" ""
row "threads idle / in a game (most seen)" "$threads_idle / $music_threads" "$floor_threads" "-" "-" ""
