#!/usr/bin/env bash
# Measures what the audio layer costs: wakeups per second (context switches of
# all threads, from /proc/PID/task/*/status) and CPU use (utime + stime from
# /proc/PID/stat), once idle and once with the music playing; then how long
# the music is silent when it loops.
#
#   bench/audio-cost.sh [seconds per measurement]
#
# Uses the probe built in ${BRICKVAULT_BUILD_DIR:-build}/bench/audio_probe.
# The sound driver is SDL_AUDIODRIVER (dummy unless set): the dummy driver
# consumes audio in real time like a sound card, with no sound card needed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
probe=${BRICKVAULT_BUILD_DIR:-$root/build}/bench/audio_probe
seconds=${1:-15}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
hz=$(getconf CLK_TCK)

[[ -x "$probe" ]] || { echo "build the probe first: cmake --build <build dir> --target audio_probe" >&2; exit 1; }

# Sum of voluntary and involuntary context switches over the process's threads.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
# utime + stime of the whole process, in clock ticks.
cpu_ticks() {
  awk '{ print $14 + $15 }' /proc/"$1"/stat
}

measure() {  # name mode music-file settle-seconds
  local name=$1 mode=$2 music=$3 settle=$4
  "$probe" "$mode" "$music" "$root/assets/sounds" > /dev/null &
  local pid=$!
  sleep "$settle"
  local s0 c0 s1 c1
  s0=$(switches "$pid"); c0=$(cpu_ticks "$pid")
  sleep "$seconds"
  s1=$(switches "$pid"); c1=$(cpu_ticks "$pid")
  local threads
  threads=$(ls /proc/"$pid"/task | wc -l)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v ds=$((s1 - s0)) -v dc=$((c1 - c0)) -v t="$seconds" -v hz="$hz" -v th="$threads" \
    'BEGIN { printf "%-14s wakeups %7.2f /s   cpu %5.2f %% of one core   threads %d\n", n, ds / t, 100 * dc / hz / t, th }'
}

echo "driver: SDL_AUDIODRIVER=$SDL_AUDIODRIVER, $seconds s per measurement, $(nproc) cores"
# Idle: after the start-up effect the device closes within a few seconds.
measure "idle" idle "$root/assets/music/zirodo.mid" 5
measure "music playing" music "$root/assets/music/zirodo.mid" 3

echo "music loop (1.5 s test piece; 'after' minus 1500 ms is the silence before the restart):"
timeout 30 "$probe" gaps "$root/tests/audio/fixtures/short.mid" "$root/assets/sounds" | grep restart
