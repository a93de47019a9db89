#!/usr/bin/env bash
# The build-time addresses: what the configure step accepts, how it turns a
# score server address into the base the game appends its script path to,
# and that it refuses the rest with a message that says why.
#   address_settings_test.sh CMAKE
set -euo pipefail
cmake=$1
probe=$(dirname "${BASH_SOURCE[0]}")/address_probe.cmake
failed=0
home=http://www.harbrook.example/ mail=harbrook@harbrook.example

run() { # score server, home page, mail -> output of the checks, on one line
  "$cmake" -DSCORE_SERVER="$1" -DHOME_PAGE="$2" -DMAIL="$3" -P "$probe" 2>&1 |
    tr -s ' \n' '  ' | sed 's/ $//'
}
accepts() { # score server, expected base [, home page, mail]
  local out
  if ! out=$(run "$1" "${3:-$home}" "${4:-$mail}"); then
    echo "FAIL: refused '$1' '${3:-$home}' '${4:-$mail}': $out" >&2; failed=1; return
  fi
  [[ "$out" == "base=$2" ]] || { echo "FAIL: '$1' gave '$out', not base=$2" >&2; failed=1; }
}
refuses() { # what, message part, score server [, home page, mail]
  local out
  if out=$(run "$3" "${4:-$home}" "${5:-$mail}"); then
    echo "FAIL: accepted $1: $out" >&2; failed=1; return
  fi
  [[ "$out" == *"$2"* ]] || { echo "FAIL: $1 refused without '$2': $out" >&2; failed=1; }
}

accepts http://scores.brickvault.example http://scores.brickvault.example
accepts http://scores.lan:8080/php/score.php/ http://scores.lan:8080
accepts http://scores.lan:8080/php/score.php http://scores.lan:8080
accepts http://scores.lan:8080/ http://scores.lan:8080
accepts HTTP://10.0.0.2 http://10.0.0.2
accepts http://scores.lan http://scores.lan https://scores.lan/list/ me@scores.lan

refuses "an https score server" "refuses an https address" https://scores.lan/
refuses "another path" "is not a score server address" http://scores.lan/scores/
refuses "a query" "is not a score server address" "http://scores.lan/?a=1"
refuses "a space" "is not a score server address" "http://scores .lan"
refuses "a user" "is not a score server address" http://me@scores.lan
refuses "an IPv6 host" "is not a score server address" "http://[::1]:8080"
refuses "no host" "is not a score server address" http://
refuses "another scheme" "is not a score server address" ftp://scores.lan
refuses "port 0" "from 1 to 65535" http://scores.lan:0
refuses "port 65536" "from 1 to 65535" http://scores.lan:65536
refuses "a home page without scheme" "BRICKVAULT_HOME_PAGE" http://scores.lan www.harbrook.example
refuses "a home page with a space" "BRICKVAULT_HOME_PAGE" http://scores.lan "http://a b/"
refuses "a mail without @" "BRICKVAULT_MAIL" http://scores.lan "$home" harbrook
refuses "a mail with two @" "BRICKVAULT_MAIL" http://scores.lan "$home" a@b@c

((failed == 0)) && echo "The address checks accept and refuse as they should."
exit "$failed"
