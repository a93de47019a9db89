#!/usr/bin/env bash
# What scripts/install-deps.sh installs for each of the README's commands:
# ./run.sh and scripts/package.sh get what building and running need and no
# test tool (some start services of their own), ./test.sh and the hardening
# run get the test tools on top, and a build configured without the test
# tools' GoogleTest still configures (without its tests).
#
#   install_lists_test.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
deps=$source/scripts/install-deps.sh

# The options a script passes to install-deps.sh, from its one call.
options_of() {
  local calls
  calls=$(grep -E '^[^#]*scripts/install-deps\.sh' "$1") || fail "$1 does not call install-deps.sh"
  (( $(wc -l <<< "$calls") == 1 )) || fail "$1 calls install-deps.sh more than once"
  sed -E 's/.*install-deps\.sh"?//' <<< "$calls"
}
list_for() { # script -> its package list, sorted
  # shellcheck disable=SC2046
  "$deps" --list $(options_of "$1") | sort
}

run_list=$(list_for "$source/run.sh")
package_list=$(list_for "$source/scripts/package.sh")
test_list=$(list_for "$source/test.sh")
hardening_list=$(list_for "$source/scripts/hardening.sh")

test_tools=(libgtest-dev libbenchmark-dev postgresql-15 tinyproxy chromium lintian wrk
            xvfb xdotool openbox x11-utils appstream desktop-file-utils systemd man-db)
for tool in "${test_tools[@]}"; do
  grep -qx "$tool" <<< "$run_list" && fail "./run.sh installs the test tool $tool"
  grep -qx "$tool" <<< "$package_list" && fail "scripts/package.sh installs the test tool $tool"
  grep -qx "$tool" <<< "$test_list" || fail "./test.sh does not install $tool"
  grep -qx "$tool" <<< "$hardening_list" || fail "scripts/hardening.sh does not install $tool"
done
for needed in cmake make g++ qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev qt6-qpa-plugins \
              fonts-liberation libqt6sql6-sqlite; do
  grep -qx "$needed" <<< "$run_list" || fail "./run.sh does not install $needed"
done
for needed in dpkg-dev file; do
  grep -qx "$needed" <<< "$package_list" || fail "scripts/package.sh does not install $needed"
done
grep -qx clang <<< "$hardening_list" || fail "scripts/hardening.sh does not install clang"
# Each larger list holds the smaller one.
missing=$(comm -23 <(echo "$run_list") <(echo "$package_list"))
[[ -z "$missing" ]] || fail "scripts/package.sh lacks what ./run.sh installs: $missing"
missing=$(comm -23 <(echo "$package_list") <(echo "$test_list"))
[[ -z "$missing" ]] || fail "./test.sh lacks what scripts/package.sh installs: $missing"

# Without GoogleTest, as after ./run.sh on a fresh machine, the build still
# configures, leaving the tests out.
cmake -S "$source" -B "$work/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON > "$work/configure.log" 2>&1 \
  || { cat "$work/configure.log" >&2; fail "the build does not configure without GoogleTest"; }
[[ ! -e "$work/build/tests" ]] || fail "the tests were configured without GoogleTest"
[[ -e "$work/build/app" ]] || fail "the game was not configured"
echo "install lists: ./run.sh $(wc -l <<< "$run_list") packages, ./test.sh $(wc -l <<< "$test_list"), no test tool for playing"
