#!/usr/bin/env bash
# The score server's systemd unit, installed under a scratch prefix so that
# its ExecStart, EnvironmentFile and manual page all lie in that tree:
#   - systemd-analyze verify finds nothing to say about it (the program is
#     executable, every directive parses, the Documentation= page exists);
#   - systemd-analyze security rates its exposure at most 1.1, what the
#     unit's sandbox reaches today: any protection that is lost raises it;
#   - it allows far more descriptors than the default connection bound
#     needs (one per connection), not the 1024 a service gets by default;
#   - the command line the unit runs, with the settings file's options and
#     the STATE_DIRECTORY systemd gives it, starts a server that answers and
#     keeps its scores in that folder.
# No running systemd is needed: both checks read the unit file offline.
#
#   scores_service_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
server_pid=
cleanup() {
  if [[ -n "$server_pid" ]]; then kill "$server_pid" 2> /dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --component scores > /dev/null
unit=$prefix/lib/systemd/system/brickvault-scores.service
[[ -f "$unit" ]] || fail "no unit at $unit"

# verify warns about a bad directive on its output but still exits 0.
report=$(MANPATH=$prefix/share/man systemd-analyze verify "$unit" 2>&1) \
  || { echo "$report" >&2; fail "systemd-analyze verify rejects the unit"; }
[[ -z "$report" ]] || { echo "$report" >&2; fail "systemd-analyze verify reports: $report"; }

# --threshold counts in tenths.
security=$(systemd-analyze security --offline=true --threshold=11 "$unit" 2>&1) \
  || { echo "$security" >&2; fail "the unit's exposure is above 1.1"; }
level=$(grep -o 'Overall exposure level for [^:]*: [0-9.]*' <<< "$security" | grep -o '[0-9.]*$')

nofile=$(sed -n 's/^LimitNOFILE=//p' "$unit")
[[ "$nofile" =~ ^[0-9]+$ ]] && (( nofile >= 8192 )) || fail "LimitNOFILE=$nofile: want a number of at least 8192"

# The unit's command line, with its variable taken from the settings file
# the way systemd does: an unquoted $VAR splits into words. The settings
# file's own (empty) options stay, and a free port is added after them.
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
settings=$(sed -n 's/^EnvironmentFile=-//p' "$unit")
[[ "$settings" == "$prefix/etc/default/brickvault-scores" ]] || fail "EnvironmentFile=$settings"
BRICKVAULT_SCORES_OPTS=$(set -a && . "$settings" && echo "$BRICKVAULT_SCORES_OPTS")
read -r -a command <<< "${exec_start//\$BRICKVAULT_SCORES_OPTS/$BRICKVAULT_SCORES_OPTS}"
[[ "${command[0]}" == "$prefix/bin/brickvault-scores" ]] || fail "ExecStart runs ${command[0]}"

state=$work/state
mkdir -m 700 "$state"
env -i PATH=/usr/bin:/bin STATE_DIRECTORY="$state" \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
  "${command[@]}" --listen 127.0.0.1:0 2> "$work/log" &
server_pid=$!
port=
for _ in $(seq 200); do
  port=$(sed -n 's#.*listening on http://127\.0\.0\.1:\([0-9]*\)/.*#\1#p' "$work/log")
  [[ -n "$port" ]] && break
  kill -0 "$server_pid" 2> /dev/null || { cat "$work/log" >&2; fail "the server ended at start"; }
  sleep 0.05
done
[[ -n "$port" ]] || { cat "$work/log" >&2; fail "the server did not say where it listens"; }
exec 3<> "/dev/tcp/127.0.0.1/$port"
printf 'GET /healthz HTTP/1.0\r\n\r\n' >&3
answer=$(cat <&3)
exec 3<&-
[[ "$answer" == "HTTP/1."?" 200 "* ]] || fail "/healthz answered: $answer"
kill -TERM "$server_pid"
wait "$server_pid" || fail "the server did not stop cleanly on SIGTERM: $(cat "$work/log")"
server_pid=
[[ -s "$state/scores.sqlite" ]] || fail "no scores.sqlite in STATE_DIRECTORY"
echo "scores service: unit verified, exposure $level, the unit's command line serves /healthz"
