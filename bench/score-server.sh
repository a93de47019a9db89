#!/usr/bin/env bash
# Load on the score server, brickvault-scores, with a real HTTP load
# generator (wrk), on 127.0.0.1 only. For each database, SQLite (a WAL file
# in a temporary folder) and PostgreSQL 15 (a cluster of its own in a
# temporary folder, reached over its Unix socket):
#
#   - submissions: every request a name and score never sent before, so the
#     duplicate check never spares the server the insert; accepted = answers
#     with status 2xx, and the server's log is counted for the "stored"
#     answers to show they really went into the database;
#   - page views: GET / (three lists of the best 100 from the rows the
#     submissions left behind; with no new score coming in, the server
#     reads and renders them once a second);
#
# each for DURATION seconds, and reports requests per second, latency
# percentiles (p50, p90, p99, max) and the server's CPU use during the run,
# also per request, which varies much less with other work on the machine.
# With --soak SECONDS it instead runs one long mixed load (one page view in
# ten requests, the rest submissions, so every page view is rendered anew)
# and samples the server's resident memory (VmRSS) every 10 s: first, last
# and largest sample.
#
#   bench/score-server.sh [--duration SECONDS] [--connections N] [--threads N]
#                         [--database sqlite|postgresql|both] [--soak SECONDS]
#
# Defaults: 30 s, 32 connections, 1 wrk thread, both databases. The build is
# taken from BRICKVAULT_BUILD_DIR (default build/); nothing is built here.
# Every wrk run stops by itself after its duration (and is killed 60 s
# later if it has not); the server and the cluster are stopped and the
# temporary folders removed on any exit. The server gets --rate-limit
# raised far above the load, as all requests come from one address.
#
# Aims on the reference machine (2 cores, Debian 12), SQLite: 5,000
# accepted submissions and 2,000 page views per second, p99 under 20 ms;
# resident memory flat over a 10-minute soak. A missed aim is reported,
# not an error.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRICKVAULT_BUILD_DIR:-$root/build}
server=$build/server/brickvault-scores
lua=$root/bench/score-server/load.lua
pg_bin=/usr/lib/postgresql/15/bin

duration=30
connections=32
threads=1
databases=both
soak=0
while (($#)); do
  case $1 in
    --duration) duration=$2; shift 2 ;;
    --connections) connections=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    --database) databases=$2; shift 2 ;;
    --soak) soak=$2; shift 2 ;;
    -h | --help) sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
case $databases in
  sqlite) databases=(sqlite) ;;
  postgresql) databases=(postgresql) ;;
  both) databases=(sqlite postgresql) ;;
  *) echo "--database: sqlite, postgresql or both" >&2; exit 2 ;;
esac
((soak > 0)) && [[ ${#databases[@]} -gt 1 ]] && databases=(sqlite)

command -v wrk > /dev/null || { echo "missing wrk: run scripts/install-deps.sh" >&2; exit 1; }
[[ -x "$server" ]] || { echo "build first: cmake --build build --target brickvault-scores (no $server)" >&2; exit 1; }

tmp=$(mktemp -d)
pg_dir=
url=
server_pid=
load_pid=
cleanup() {
  if [[ -n "$load_pid" ]]; then kill "$load_pid" 2> /dev/null || true; wait "$load_pid" 2> /dev/null || true; fi
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2> /dev/null || true; wait "$server_pid" 2> /dev/null || true; fi
  if [[ -n "$pg_dir" ]]; then as_cluster_user "$pg_bin/pg_ctl" --pgdata "$pg_dir/data" --mode fast --wait stop > /dev/null 2>&1 || true; rm -rf "$pg_dir"; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# PostgreSQL refuses to run as root: under root the cluster runs as nobody.
as_cluster_user() {
  if ((EUID == 0)); then runuser -u nobody -- "$@"; else "$@"; fi
}

start_cluster() { # sets pg_dir and url, the database address on the cluster's socket
  [[ -x "$pg_bin/initdb" ]] || { echo "missing $pg_bin/initdb: run scripts/install-deps.sh" >&2; return 1; }
  pg_dir=$(mktemp -d)
  ((EUID == 0)) && chown nobody: "$pg_dir"
  LC_ALL=C as_cluster_user "$pg_bin/initdb" --pgdata "$pg_dir/data" --username scores --auth trust \
    --encoding UTF8 --no-locale --no-sync > "$tmp/initdb.log" 2>&1 \
    || { cat "$tmp/initdb.log" >&2; return 1; }
  # No TCP at all; commits are not waited for on disk, which is what the
  # SQLite file's synchronous=NORMAL amounts to as well.
  LC_ALL=C as_cluster_user "$pg_bin/pg_ctl" --pgdata "$pg_dir/data" --log "$pg_dir/server.log" \
    -o "-c listen_addresses='' -c unix_socket_directories='$pg_dir' -c synchronous_commit=off -c max_connections=20" \
    --wait --timeout 60 start > /dev/null || { cat "$pg_dir/server.log" >&2; return 1; }
  "$pg_bin/createdb" --host "$pg_dir" --username scores scores
  url="postgresql://scores@${pg_dir//\//%2F}/scores"
}

start_server() { # database address, log file -> sets server_pid and port
  "$server" --listen 127.0.0.1:0 --database "$1" --rate-limit 100000000 \
    --max-connections $((connections + 64)) --max-connections-per-client $((connections + 64)) 2> "$2" &
  server_pid=$!
  port=
  for _ in $(seq 300); do
    port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$2")
    [[ -n "$port" ]] && return 0
    kill -0 "$server_pid" 2> /dev/null || break
    sleep 0.1
  done
  cat "$2" >&2
  echo "the server did not start" >&2
  return 1
}

stop_server() {
  kill "$server_pid"
  wait "$server_pid" || true
  server_pid=
}

cpu_ticks() { # utime + stime of the server so far
  awk '{ print $14 + $15 }' "/proc/$server_pid/stat"
}

rss_kib() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$server_pid/status"
}

# wrk for SECONDS with load.lua's arguments, stopping by itself; leaves the
# RESULT line, with the server's CPU use appended, in $tmp/result. wrk runs
# in the background so that a signal to this script stops it at once.
load() { # seconds, load.lua arguments...
  local seconds=$1; shift
  local before after
  before=$(cpu_ticks)
  timeout --kill-after=10 $((seconds + 60)) \
    wrk --threads "$threads" --connections "$connections" --duration "${seconds}s" --timeout 5s \
    --script "$lua" "http://127.0.0.1:$port/" -- "$@" > "$tmp/wrk.out" 2>&1 &
  load_pid=$!
  wait "$load_pid" || { cat "$tmp/wrk.out" >&2; return 1; }
  load_pid=
  after=$(cpu_ticks)
  local result
  result=$(grep '^RESULT ' "$tmp/wrk.out") || { cat "$tmp/wrk.out" >&2; return 1; }
  # The server's CPU time per answered request says what one request costs
  # whatever else the machine is doing.
  echo "$result $(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    -v n="$(sed 's/.* requests=\([0-9]*\).*/\1/' <<< "$result")" \
    'BEGIN { printf "server_cpu=%.0f cpu_us=%.0f", 100 * t / hz / s, n ? 1e6 * t / hz / n : 0 }')" > "$tmp/result"
}

field() { # RESULT line, key -> value
  sed -n "s/.* $2=\([^ ]*\).*/\1/p" <<< " $1"
}

rows=()
row() { # database, load, RESULT line, accepted/s column, stored column, aim text
  local r=$3
  rows+=("$(printf '%-10s  %-11s  %9.0f  %9s  %7s  %6s  %6s  %6s  %7s  %4s%%  %6s  %-9s  %s' \
    "$1" "$2" "$(awk -v n="$(field "$r" requests)" -v s="$(field "$r" seconds)" 'BEGIN { print n / s }')" \
    "$4" "$(field "$r" p50_ms)" "$(field "$r" p90_ms)" "$(field "$r" p99_ms)" "$(field "$r" max_ms)" \
    "$(( $(field "$r" non2xx) + $(field "$r" socket_errors) ))" "$(field "$r" server_cpu)" \
    "$(field "$r" cpu_us)" "$5" "$6")")
}

aim() { # value, at least, p99, at most p99 -> "met" or "MISSED"
  awk -v v="$1" -v min="$2" -v p="$3" -v max="$4" 'BEGIN { print (v >= min && p < max) ? "met" : "MISSED" }'
}

load_before() { cut -d' ' -f1 /proc/loadavg; }

run_database() { # sqlite | postgresql
  local db=$1
  if [[ $db == sqlite ]]; then url="sqlite:$tmp/scores.sqlite"; else start_cluster; fi
  local log=$tmp/$db.log tag
  tag=$(printf '%x' "$(date +%s)")
  tag=${tag: -5}
  start_server "$url" "$log"
  echo "== $db: server pid $server_pid on 127.0.0.1:$port; $connections connections, $threads wrk thread(s), ${duration} s a run"

  # A short warm-up, so the first figures do not include the cold start.
  load 2 submit "${tag}w"

  echo "   submissions (load average before: $(load_before))"
  local r n2 requests accepted stored
  load "$duration" submit "$tag"
  r=$(< "$tmp/result")
  requests=$(field "$r" requests)
  accepted=$((requests - $(field "$r" non2xx)))
  stored=$(grep -c "name=w${tag}[0-9]*x[0-9]*&score=[0-9]* HTTP/1.1\" 200 7\$" "$log" || true)
  row "$db" submissions "$r" \
    "$(awk -v n="$accepted" -v s="$(field "$r" seconds)" 'BEGIN { printf "%.0f", n / s }')" "$stored" \
    "$([[ $db == sqlite ]] && echo "aim 5000/s, p99<20ms: $(aim "$(awk -v n="$accepted" -v s="$(field "$r" seconds)" 'BEGIN { print n / s }')" 5000 "$(field "$r" p99_ms)" 20)")"
  ((stored >= accepted)) \
    || echo "   NOTE: $accepted accepted answers but only $stored \"stored\" lines in the log" >&2

  echo "   page views (load average before: $(load_before))"
  load "$duration" page
  r=$(< "$tmp/result")
  row "$db" "page views" "$r" - - \
    "$([[ $db == sqlite ]] && echo "aim 2000/s, p99<20ms: $(aim "$(awk -v n="$(field "$r" requests)" -v s="$(field "$r" seconds)" 'BEGIN { print n / s }')" 2000 "$(field "$r" p99_ms)" 20)")"

  stop_server
  if [[ -n "$pg_dir" ]]; then
    as_cluster_user "$pg_bin/pg_ctl" --pgdata "$pg_dir/data" --mode fast --wait stop > /dev/null
    rm -rf "$pg_dir"
    pg_dir=
  fi
}

run_soak() { # database
  local db=$1
  if [[ $db == sqlite ]]; then url="sqlite:$tmp/scores.sqlite"; else start_cluster; fi
  start_server "$url" "$tmp/soak.log"
  echo "== soak on $db: ${soak} s of mixed load (one page view in ten), VmRSS every 10 s"
  local samples=("$(rss_kib)")
  # The sampler runs beside the load and stops with it.
  (
    while sleep 10; do
      rss_kib >> "$tmp/rss" || break
      printf '   %4d s  VmRSS %s KiB\n' $(($(wc -l < "$tmp/rss") * 10)) "$(tail -n1 "$tmp/rss")"
    done
  ) &
  local sampler=$!
  load "$soak" mixed "$(printf '%x' "$(date +%s)" | tail -c 6)" 10 || { kill "$sampler"; return 1; }
  kill "$sampler"
  wait "$sampler" 2> /dev/null || true
  mapfile -t -O 1 samples < "$tmp/rss"
  samples+=("$(rss_kib)")
  local r
  r=$(< "$tmp/result")
  row "$db" "soak mixed" "$r" - - ""
  local first=${samples[1]:-${samples[0]}} last=${samples[-1]} max=0 s
  for s in "${samples[@]:1}"; do ((s > max)) && max=$s; done
  stop_server
  echo
  printf 'VmRSS: at start %s KiB; first sample under load %s KiB, last %s KiB, largest %s KiB (%d samples)\n' \
    "${samples[0]}" "$first" "$last" "$max" "${#samples[@]}"
}

echo "wrk $(wrk --version 2>&1 | head -n1 | cut -d' ' -f2); $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
if ((soak > 0)); then
  run_soak "${databases[0]}"
else
  for db in "${databases[@]}"; do run_database "$db"; done
fi

echo
printf '%-10s  %-11s  %9s  %9s  %7s  %6s  %6s  %6s  %7s  %5s  %6s  %-9s  %s\n' \
  database load "requests/s" "accepted/s" p50_ms p90_ms p99_ms max_ms errors cpu cpu_us stored aim
for r in "${rows[@]}"; do echo "$r"; done
cat << 'EOF'
(errors: non-2xx answers plus socket errors; cpu: the server's CPU time over
the run's wall time; cpu_us: the server's CPU time per answered request, in
microseconds; stored: "stored" answers in the server's log, which also counts
the requests still in flight when wrk stopped)
EOF
