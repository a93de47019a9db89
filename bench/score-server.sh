#!/usr/bin/env bash
# Load on the score server, brickvault-scores, with a real HTTP load
# generator (wrk), on 127.0.0.1 only, beside baselines measured in the same
# run on the same machine. For each database, SQLite (a WAL file in a
# temporary folder, synchronous=FULL) and PostgreSQL 15 (a cluster of its own
# in a temporary folder, reached over its Unix socket, fsync on, the
# server's session with synchronous_commit=on):
#
#   - submissions: every request a name and score never sent before, so the
#     duplicate check never spares the server the insert; accepted = answers
#     with status 2xx, and the server's log is counted for the "stored"
#     answers to show they really went into the database;
#   - page views: GET / (three lists of the best 100 from the rows the
#     submissions left behind);
#   - table locked: another connection holds the scores table (SQLite
#     BEGIN IMMEDIATE, PostgreSQL LOCK TABLE) while /healthz and then / are
#     put under load: latency while the database is held;
#   - kill -9: the server is killed in the middle of a submission load;
#     every "stored" answer in its log must then be found in the database.
#     On PostgreSQL the database server is also crashed under load (pg_ctl
#     stop --mode immediate) and started again, with the same check;
#   - PostgreSQL only, two servers: two servers on one database, each under
#     the same submissions at the same time (two wrk runs with the same
#     names and scores): every submission stored exactly once.
#
# The baselines: nginx (one worker process, its default access log to a
# file) answering a fixed 200 on the submission URL and serving the page
# the server rendered as a static file; SQLite's own shell storing rows with
# the server's statement, one row per transaction and 32 or 256 per
# transaction (synchronous=FULL); pgbench with 8 clients and the server's
# statement, synchronous_commit on and off. The table at the end gives each
# server figure as a ratio to its baseline, and the targets:
#
#   submissions, SQLite:      >= 0.45 x nginx's fixed 200, p99 < 20 ms
#   submissions, PostgreSQL:  >= 0.35 x nginx's fixed 200, p99 < 20 ms
#   page views:               >= 0.8 x nginx's static page, p99 < 20 ms
#   table locked:             /healthz and / p99 < 50 ms
#
# Each figure is reported, "MISSED" where a target is missed; that is not an
# error. A lost "stored" answer or a submission stored twice is (exit 1).
# With --soak SECONDS it instead runs one long mixed load (one page view in
# ten requests, the rest submissions) and samples the server's resident
# memory (VmRSS) every 10 s: first, last and largest sample.
#
#   bench/score-server.sh [--duration SECONDS] [--connections N] [--threads N]
#                         [--database sqlite|postgresql|both] [--soak SECONDS]
#
# Defaults: 20 s a run, 32 connections, 1 wrk thread, both databases. The
# build is taken from BRICKVAULT_BUILD_DIR (default build/); nothing is
# built here. Every wrk run stops by itself after its duration (and is
# killed 60 s later if it has not); servers, nginx and the cluster are
# stopped and the temporary folders removed on any exit. The server gets
# --rate-limit raised far above the load, as all requests come from one
# address.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRICKVAULT_BUILD_DIR:-$root/build}
server=$build/server/brickvault-scores
lua=$root/bench/score-server/load.lua
pg_bin=/usr/lib/postgresql/15/bin

duration=20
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

nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
for tool in wrk sqlite3 pgbench psql python3 "$nginx_bin"; do
  command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done
[[ -x "$server" ]] || { echo "build first: cmake --build build --target brickvault-scores (no $server)" >&2; exit 1; }

tmp=$(mktemp -d)
# nginx's worker reads the page in here.
chmod 755 "$tmp"
pg_dir=
url=
port=
server_pid=
servers=()
load_pids=()
nginx_pid=
holder_pid=
failed=0
cleanup() {
  local p
  for p in "${load_pids[@]}" $holder_pid; do kill "$p" 2> /dev/null || true; wait "$p" 2> /dev/null || true; done
  for p in "${servers[@]}" $nginx_pid; do kill "$p" 2> /dev/null || true; wait "$p" 2> /dev/null || true; done
  stop_cluster
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# PostgreSQL refuses to run as root: under root the cluster runs as nobody.
as_cluster_user() {
  if ((EUID == 0)); then runuser -u nobody -- "$@"; else "$@"; fi
}

start_postgres() { # the cluster in $pg_dir
  LC_ALL=C as_cluster_user "$pg_bin/pg_ctl" --pgdata "$pg_dir/data" --log "$pg_dir/server.log" \
    -o "-c listen_addresses='' -c unix_socket_directories='$pg_dir' -c max_connections=40" \
    --wait --timeout 60 start > /dev/null || { cat "$pg_dir/server.log" >&2; return 1; }
}

start_cluster() { # sets pg_dir and url, the database address on the cluster's socket
  [[ -x "$pg_bin/initdb" ]] || { echo "missing $pg_bin/initdb: run scripts/install-deps.sh" >&2; return 1; }
  pg_dir=$(mktemp -d)
  ((EUID == 0)) && chown nobody: "$pg_dir"
  LC_ALL=C as_cluster_user "$pg_bin/initdb" --pgdata "$pg_dir/data" --username scores --auth trust \
    --encoding UTF8 --no-locale > "$tmp/initdb.log" 2>&1 \
    || { cat "$tmp/initdb.log" >&2; return 1; }
  # No TCP at all. fsync and synchronous_commit keep their defaults (on):
  # a commit waits for the disk, as a "stored" answer must.
  start_postgres
  "$pg_bin/createdb" --host "$pg_dir" --username scores scores
  url="postgresql://scores@${pg_dir//\//%2F}/scores"
}

stop_cluster() {
  [[ -n "$pg_dir" ]] || return 0
  as_cluster_user "$pg_bin/pg_ctl" --pgdata "$pg_dir/data" --mode fast --wait stop > /dev/null 2>&1 || true
  rm -rf "$pg_dir"
  pg_dir=
}

psql_scores() { psql --host "$pg_dir" --username scores --dbname scores -X -q -t -A "$@"; }

start_server() { # database address, log file -> sets server_pid and port, adds to servers
  "$server" --listen 127.0.0.1:0 --database "$1" --rate-limit 100000000 \
    --max-connections $((2 * connections + 64)) --max-connections-per-client $((2 * connections + 64)) 2> "$2" &
  server_pid=$!
  servers+=("$server_pid")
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

forget_server() { # pid
  local kept=() p
  for p in "${servers[@]}"; do [[ "$p" == "$1" ]] || kept+=("$p"); done
  servers=("${kept[@]}")
  [[ "$1" == "$server_pid" ]] && server_pid=
  return 0
}

stop_server() { # pid, default $server_pid
  local pid=${1:-$server_pid}
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  forget_server "$pid"
}

cpu_ticks() { # utime + stime of a process so far (0 when there is none)
  if [[ -n "${1:-}" && -r /proc/$1/stat ]]; then awk '{ print $14 + $15 }' "/proc/$1/stat"; else echo 0; fi
}

rss_kib() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$server_pid/status"
}

# Starts wrk for SECONDS against PORT with load.lua's arguments in the
# background (so that a signal to this script stops it at once); it stops
# by itself, and is killed 60 s later if it has not. Output in FILE.
start_wrk() { # seconds, port, output file, load.lua arguments...
  local seconds=$1 target=$2 out=$3; shift 3
  timeout --kill-after=10 $((seconds + 60)) \
    wrk --threads "$threads" --connections "$connections" --duration "${seconds}s" --timeout 5s \
    --script "$lua" "http://127.0.0.1:$target/" -- "$@" > "$out" 2>&1 &
  load_pids+=($!)
}

wait_wrk() {
  local p status=0
  for p in "${load_pids[@]}"; do wait "$p" || status=1; done
  load_pids=()
  return $status
}

# wrk for SECONDS; leaves the RESULT line, with the CPU use of the process
# CPU_PID appended, in $tmp/result.
load() { # seconds, port, cpu pid, load.lua arguments...
  local seconds=$1 target=$2 cpu_pid=$3; shift 3
  local before after
  before=$(cpu_ticks "$cpu_pid")
  start_wrk "$seconds" "$target" "$tmp/wrk.out" "$@"
  wait_wrk || { cat "$tmp/wrk.out" >&2; return 1; }
  after=$(cpu_ticks "$cpu_pid")
  local result
  result=$(grep '^RESULT ' "$tmp/wrk.out") || { cat "$tmp/wrk.out" >&2; return 1; }
  # The CPU time per answered request says what one request costs whatever
  # else the machine is doing.
  echo "$result $(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    -v n="$(sed 's/.* requests=\([0-9]*\).*/\1/' <<< "$result")" \
    'BEGIN { printf "server_cpu=%.0f cpu_us=%.0f", 100 * t / hz / s, n ? 1e6 * t / hz / n : 0 }')" > "$tmp/result"
}

field() { # RESULT line, key -> value
  sed -n "s/.* $2=\([^ ]*\).*/\1/p" <<< " $1"
}

per_second() { # RESULT line -> requests per second
  awk -v n="$(field "$1" requests)" -v s="$(field "$1" seconds)" 'BEGIN { printf "%.0f", n / s }'
}

accepted_per_second() { # RESULT line -> 2xx answers per second
  awk -v n="$(field "$1" requests)" -v e="$(field "$1" non2xx)" -v s="$(field "$1" seconds)" \
    'BEGIN { printf "%.0f", (n - e) / s }'
}

rows=()
row() { # what, RESULT line, remark
  local r=$2
  rows+=("$(printf '%-36s  %9s  %9s  %6s  %6s  %6s  %7s  %6s  %4s%%  %6s  %s' \
    "$1" "$(per_second "$r")" "$(accepted_per_second "$r")" "$(field "$r" p50_ms)" "$(field "$r" p90_ms)" \
    "$(field "$r" p99_ms)" "$(field "$r" max_ms)" "$(( $(field "$r" non2xx) + $(field "$r" socket_errors) ))" \
    "$(field "$r" server_cpu)" "$(field "$r" cpu_us)" "$3")")
}
note() { rows+=("$*"); }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

verdict() { # value, at least, p99, p99 below -> "met" or "MISSED"
  awk -v v="$1" -v min="$2" -v p="$3" -v max="$4" 'BEGIN { print (v >= min && p < max) ? "met" : "MISSED" }'
}

load_before() { cut -d' ' -f1 /proc/loadavg; }

new_tag() { local t; t=$(printf '%x' "$(date +%s%N | cut -c1-13)"); echo "${t: -7}"; }

# ---- baselines ------------------------------------------------------------

# The server's statement, for the baselines.
insert_sql() { # name, score, now
  printf "INSERT INTO scores (name, score, submitted_at, address) SELECT '%s', %d, %d, '127.0.0.1' WHERE NOT EXISTS (SELECT 1 FROM scores WHERE name = '%s' AND score = %d AND address = '127.0.0.1' AND submitted_at >= %d);\n" \
    "$1" "$2" "$3" "$1" "$2" "$(($3 - 600))"
}

run_sqlite_baseline() {
  echo "== SQLite's shell: rows per second, WAL, synchronous=FULL"
  local db=$tmp/raw.sqlite per count start end now i
  now=$(date +%s)
  sqlite3 "$db" "PRAGMA journal_mode=WAL;" \
    "CREATE TABLE scores (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, score INTEGER NOT NULL, submitted_at BIGINT NOT NULL, address TEXT NOT NULL);" \
    "CREATE INDEX scores_by_score ON scores (score DESC, submitted_at);" \
    "CREATE INDEX scores_by_time ON scores (submitted_at);" \
    "CREATE INDEX scores_by_address ON scores (address, submitted_at);" > /dev/null
  for per in 1 32 256; do
    count=$((per == 1 ? 500 : 40 * per))
    {
      echo "PRAGMA synchronous=FULL;"
      for ((i = 0; i < count; ++i)); do
        if ((i % per == 0)); then echo "BEGIN IMMEDIATE;"; fi
        insert_sql "raw${per}x$i" "$i" "$now"
        if ((i % per == per - 1)); then echo "COMMIT;"; fi
      done
    } > "$tmp/raw.sql"
    start=$(date +%s%N)
    sqlite3 "$db" < "$tmp/raw.sql" > /dev/null
    end=$(date +%s%N)
    note "$(printf '%-36s  %9.0f rows/s (%d rows)' "sqlite3: $per row(s) per transaction" \
      "$(awk -v n="$count" -v t=$((end - start)) 'BEGIN { print n / (t / 1e9) }')" "$count")"
  done
}

run_pgbench() {
  echo "== pgbench: 8 clients, the server's statement"
  local mode
  {
    echo '\set s random(0, 2147483647)'
    echo "INSERT INTO scores (name, score, submitted_at, address) SELECT 'pgbench' || :s, :s, 1800000000, '127.0.0.1' WHERE NOT EXISTS (SELECT 1 FROM scores WHERE name = 'pgbench' || :s AND score = :s AND address = '127.0.0.1' AND submitted_at >= 1800000000 - 600);"
  } > "$tmp/pgbench.sql"
  for mode in on off; do
    PGOPTIONS="-c synchronous_commit=$mode" pgbench --host "$pg_dir" --username scores --no-vacuum \
      --client 8 --jobs 2 --time "$duration" --file "$tmp/pgbench.sql" scores > "$tmp/pgbench.out" 2>&1 \
      || { cat "$tmp/pgbench.out" >&2; return 1; }
    note "$(printf '%-36s  %9.0f tps (latency average %s ms)' "pgbench: synchronous_commit=$mode" \
      "$(sed -n 's/^tps = \([0-9.]*\).*/\1/p' "$tmp/pgbench.out")" \
      "$(sed -n 's/^latency average = \([0-9.]*\).*/\1/p' "$tmp/pgbench.out")")"
  done
}

nginx_fixed=0
nginx_page=0
run_nginx() { # the page file to serve at /
  mkdir -p "$tmp/nginx/www"
  cp "$1" "$tmp/nginx/www/index.html"
  chmod -R a+rX "$tmp/nginx"
  local nginx_port
  nginx_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  {
    ((EUID == 0)) && echo "user root;"
    cat << CONF
worker_processes 1;
daemon off;
pid $tmp/nginx/nginx.pid;
error_log $tmp/nginx/error.log;
events { worker_connections 4096; }
http {
  access_log $tmp/nginx/access.log;
  client_body_temp_path $tmp/nginx/body;
  proxy_temp_path $tmp/nginx/proxy;
  fastcgi_temp_path $tmp/nginx/fastcgi;
  uwsgi_temp_path $tmp/nginx/uwsgi;
  scgi_temp_path $tmp/nginx/scgi;
  server {
    listen 127.0.0.1:$nginx_port;
    root $tmp/nginx/www;
    location /php/score.php/ { default_type text/plain; return 200 "stored\n"; }
    location = / { default_type "text/html; charset=utf-8"; try_files /index.html =404; }
  }
}
CONF
  } > "$tmp/nginx/nginx.conf"
  "$nginx_bin" -c "$tmp/nginx/nginx.conf" -e "$tmp/nginx/error.log" 2> "$tmp/nginx/start.log" &
  nginx_pid=$!
  local up=
  for _ in $(seq 100); do
    if (exec 3<> "/dev/tcp/127.0.0.1/$nginx_port") 2> /dev/null; then up=1; break; fi
    sleep 0.1
  done
  [[ -n "$up" ]] || { cat "$tmp/nginx/start.log" "$tmp/nginx/error.log" >&2; return 1; }
  local worker r
  worker=$(pgrep -P "$nginx_pid" | head -n1)
  echo "== nginx on 127.0.0.1:$nginx_port, one worker process"
  load 2 "$nginx_port" "$worker" submit nginxw
  load "$duration" "$nginx_port" "$worker" submit nginx
  r=$(< "$tmp/result")
  nginx_fixed=$(per_second "$r")
  row "nginx: fixed 200 on the URL" "$r" baseline
  load "$duration" "$nginx_port" "$worker" page
  r=$(< "$tmp/result")
  nginx_page=$(per_second "$r")
  row "nginx: the page as a static file" "$r" baseline
  kill "$nginx_pid"
  wait "$nginx_pid" 2> /dev/null || true
  nginx_pid=
}

# ---- the server -----------------------------------------------------------

# Holds the scores table from another connection until released (or at
# most 120 s).
hold_table() { # sqlite | postgresql
  if [[ $1 == sqlite ]]; then
    python3 -c '
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None, timeout=30)
db.execute("BEGIN IMMEDIATE")
print("held", flush=True)
time.sleep(120)' "$tmp/scores.sqlite" > "$tmp/holder.out" &
    holder_pid=$!
    for _ in $(seq 100); do grep -q held "$tmp/holder.out" && return 0; sleep 0.1; done
  else
    psql_scores -c "BEGIN; LOCK TABLE scores; SELECT pg_sleep(120); COMMIT;" > /dev/null 2>&1 &
    holder_pid=$!
    for _ in $(seq 100); do
      [[ $(psql_scores -c "SELECT COUNT(*) FROM pg_locks WHERE relation = 'scores'::regclass AND mode = 'AccessExclusiveLock' AND granted") == 1 ]] && return 0
      sleep 0.1
    done
  fi
  echo "could not hold the table" >&2
  return 1
}

release_table() {
  if [[ -n "$pg_dir" ]]; then
    psql_scores -c "SELECT pg_cancel_backend(pid) FROM pg_stat_activity WHERE query LIKE '%pg_sleep(120)%' AND pid <> pg_backend_pid()" > /dev/null
  else
    kill "$holder_pid" 2> /dev/null || true
  fi
  wait "$holder_pid" 2> /dev/null || true
  holder_pid=
}

stored_names() { # log file, tag -> the names answered "stored", sorted
  sed -n "s|.*name=\(w${2}[0-9]*x[0-9]*\)&score=[0-9]* HTTP/1.1\" 200 7 stored .*|\1|p" "$1" | sort -u
}

names_in_database() { # sqlite | postgresql, tag -> the names stored, sorted
  if [[ $1 == sqlite ]]; then
    sqlite3 "$tmp/scores.sqlite" "SELECT name FROM scores WHERE name LIKE 'w$2%'"
  else
    psql_scores -c "SELECT name FROM scores WHERE name LIKE 'w$2%'"
  fi | sort -u
}

check_stored() { # what, sqlite | postgresql, log file, tag
  local answered missing
  answered=$(stored_names "$3" "$4" | wc -l)
  missing=$(comm -23 <(stored_names "$3" "$4") <(names_in_database "$2" "$4") | wc -l)
  note "$(printf '%-36s  %d answered stored, %d found in the database, %d lost' \
    "$1" "$answered" $((answered - missing)) "$missing")"
  if ((missing > 0 || answered == 0)); then
    note "   ^ FAILED: every stored answer must be in the database"
    failed=1
  fi
}

# Submissions for a few seconds; half way through, STOP runs.
submissions_cut_short() { # port, tag, stop command...
  local target=$1 tag=$2; shift 2
  local seconds=$((duration < 4 ? 4 : (duration < 10 ? duration : 10)))
  start_wrk "$seconds" "$target" "$tmp/wrk-cut.out" submit "$tag"
  sleep $((seconds / 2))
  "$@"
  wait_wrk || true
}

kill_server() { # pid
  kill -9 "$1"
  wait "$1" 2> /dev/null || true
  forget_server "$1"
}

crash_postgres() {
  # Every process of the cluster stops at once, writing nothing more.
  as_cluster_user "$pg_bin/pg_ctl" --pgdata "$pg_dir/data" --mode immediate --wait stop > /dev/null
}

two_servers() {
  local first second p1 p2 tag r1 r2 twice stored_rows answered seconds
  start_server "$url" "$tmp/first.log"
  first=$server_pid p1=$port
  start_server "$url" "$tmp/second.log"
  second=$server_pid p2=$port
  tag=$(new_tag)
  seconds=$((duration < 10 ? duration : 10))
  # The same names and scores, in the same order, to both at the same time.
  start_wrk "$seconds" "$p1" "$tmp/wrk-first.out" submit "$tag"
  start_wrk "$seconds" "$p2" "$tmp/wrk-second.out" submit "$tag"
  wait_wrk || { cat "$tmp/wrk-first.out" "$tmp/wrk-second.out" >&2; return 1; }
  r1=$(grep '^RESULT ' "$tmp/wrk-first.out")
  r2=$(grep '^RESULT ' "$tmp/wrk-second.out")
  stop_server "$first"
  stop_server "$second"
  twice=$(psql_scores -c "SELECT COUNT(*) FROM (SELECT 1 FROM scores WHERE name LIKE 'w$tag%' GROUP BY name, score HAVING COUNT(*) > 1) AS t")
  stored_rows=$(psql_scores -c "SELECT COUNT(*) FROM scores WHERE name LIKE 'w$tag%'")
  answered=$(cat "$tmp/first.log" "$tmp/second.log" | grep -c "name=w${tag}[0-9]*x[0-9]*&score=[0-9]* HTTP/1.1\" 200 7 stored " || true)
  note "$(printf '%-36s  %s + %s 2xx/s; %d rows, %d answers stored, %d rows twice' \
    "postgresql: two servers, same load" "$(accepted_per_second "$r1")" "$(accepted_per_second "$r2")" \
    "$stored_rows" "$answered" "$twice")"
  # A row may lack its answer: wrk closes its connections at the end
  # without waiting for the answers still to come.
  if ((twice > 0 || answered > stored_rows)); then
    note "   ^ FAILED: each submission must be stored, and answered stored, once"
    failed=1
  fi
}

run_database() { # sqlite | postgresql
  local db=$1
  if [[ $db == sqlite ]]; then url="sqlite:$tmp/scores.sqlite"; else start_cluster; fi
  local log=$tmp/$db.log tag r stored locked_seconds
  start_server "$url" "$log"
  echo "== $db ($(sed -n 's/^brickvault-scores: database .*(\(.*\))$/\1/p' "$log")): server pid $server_pid on 127.0.0.1:$port; $connections connections, $threads wrk thread(s), ${duration} s a run"

  # A short warm-up, so the first figures do not include the cold start.
  load 2 "$port" "$server_pid" submit "$(new_tag)"

  echo "   submissions (load average before: $(load_before))"
  tag=$(new_tag)
  load "$duration" "$port" "$server_pid" submit "$tag"
  r=$(< "$tmp/result")
  stored=$(stored_names "$log" "$tag" | wc -l)
  printf -v "${db}_submit" '%s' "$(accepted_per_second "$r")"
  printf -v "${db}_submit_p99" '%s' "$(field "$r" p99_ms)"
  row "$db: submissions" "$r" "$stored stored"

  echo "   page views (load average before: $(load_before))"
  load "$duration" "$port" "$server_pid" page
  r=$(< "$tmp/result")
  printf -v "${db}_page" '%s' "$(per_second "$r")"
  printf -v "${db}_page_p99" '%s' "$(field "$r" p99_ms)"
  row "$db: page views" "$r" ""
  page_file > "$tmp/page.html"

  echo "   table held by another connection: /healthz, then / (load average before: $(load_before))"
  locked_seconds=$((duration < 5 ? duration : 5))
  hold_table "$db"
  load "$locked_seconds" "$port" "$server_pid" get /healthz
  r=$(< "$tmp/result")
  row "$db: table locked, /healthz" "$r" "p99<50ms: $(verdict 1 1 "$(field "$r" p99_ms)" 50)"
  load "$locked_seconds" "$port" "$server_pid" page
  r=$(< "$tmp/result")
  row "$db: table locked, /" "$r" "p99<50ms: $(verdict 1 1 "$(field "$r" p99_ms)" 50)"
  release_table

  echo "   the server killed (-9) under load"
  tag=$(new_tag)
  submissions_cut_short "$port" "$tag" kill_server "$server_pid"
  check_stored "$db: server killed (-9) under load" "$db" "$log" "$tag"

  if [[ $db == postgresql ]]; then
    echo "   PostgreSQL crashed under load"
    start_server "$url" "$tmp/crash.log"
    tag=$(new_tag)
    submissions_cut_short "$port" "$tag" crash_postgres
    stop_server
    start_postgres
    check_stored "postgresql: database crashed" "$db" "$tmp/crash.log" "$tag"

    echo "   two servers on one database, the same submissions to both"
    two_servers
    # On the table the server made, with its rows and indexes.
    run_pgbench
  fi
  stop_cluster
}

page_file() { # the page from the running server
  exec 3<> "/dev/tcp/127.0.0.1/$port"
  printf 'GET / HTTP/1.0\r\n\r\n' >&3
  sed '1,/^\r$/d' <&3
  exec 3>&-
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
  load "$soak" "$port" "$server_pid" mixed "$(new_tag)" 10 || { kill "$sampler"; return 1; }
  kill "$sampler"
  wait "$sampler" 2> /dev/null || true
  mapfile -t -O 1 samples < "$tmp/rss"
  samples+=("$(rss_kib)")
  local r
  r=$(< "$tmp/result")
  row "$db: soak mixed" "$r" ""
  local first=${samples[1]:-${samples[0]}} last=${samples[-1]} max=0 s
  for s in "${samples[@]:1}"; do ((s > max)) && max=$s; done
  stop_server
  echo
  printf 'VmRSS: at start %s KiB; first sample under load %s KiB, last %s KiB, largest %s KiB (%d samples)\n' \
    "${samples[0]}" "$first" "$last" "$max" "${#samples[@]}"
  for r in "${rows[@]}"; do echo "$r"; done
}

echo "wrk $(wrk --version 2>&1 | head -n1 | cut -d' ' -f2); $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
if ((soak > 0)); then
  run_soak "${databases[0]}"
  exit 0
fi

run_sqlite_baseline
for db in "${databases[@]}"; do run_database "$db"; done
run_nginx "$tmp/page.html"

target() { # what, server figure, baseline, at least, p99
  local q
  q=$(ratio "$2" "$3")
  note "$(printf '%-36s  %s / %s = %s (target >= %s, p99 %s ms < 20): %s' "$1" "$2" "$3" "$q" "$4" "$5" \
    "$(verdict "$q" "$4" "$5" 20)")"
}
note ""
for db in "${databases[@]}"; do
  submit=${db}_submit submit_p99=${db}_submit_p99 page=${db}_page page_p99=${db}_page_p99
  target "$db submissions / nginx 200" "${!submit}" "$nginx_fixed" \
    "$([[ $db == sqlite ]] && echo 0.45 || echo 0.35)" "${!submit_p99}"
  target "$db page views / nginx file" "${!page}" "$nginx_page" 0.8 "${!page_p99}"
done

echo
printf '%-36s  %9s  %9s  %6s  %6s  %6s  %7s  %6s  %5s  %6s  %s\n' \
  load "requests/s" "2xx/s" p50_ms p90_ms p99_ms max_ms errors cpu cpu_us ""
for r in "${rows[@]}"; do echo "$r"; done
cat << 'EOF'
(errors: non-2xx answers plus socket errors; cpu: the CPU time of the server
(or of nginx's worker) over the run's wall time; cpu_us: that CPU time per
answered request, in microseconds; stored: "stored" answers in the server's
log. While SQLite's file is held, /healthz answers 503: its own write
waits for the lock. PostgreSQL's lock holds the scores table only, so there
it answers 200 unless a reading of the lists failed. Those figures are
about latency.)
EOF
exit "$failed"
