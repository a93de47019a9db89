#!/usr/bin/env bash
# What scripts/install-deps.sh installs for each of the README's commands:
# ./run.sh and scripts/package.sh get what building and running need and no
# test tool (some start services of their own) and build without the tests,
# ./test.sh and the hardening run get the test tools on top.
# (without_tests_test.sh checks that such a build needs no test library.)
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
            xvfb xdotool openbox x11-utils weston qt6-wayland xwayland appstream desktop-file-utils
            systemd man-db fonts-noto-cjk)
for tool in "${test_tools[@]}"; do
  grep -qx "$tool" <<< "$run_list" && fail "./run.sh installs the test tool $tool"
  grep -qx "$tool" <<< "$package_list" && fail "scripts/package.sh installs the test tool $tool"
  grep -qx "$tool" <<< "$test_list" || fail "./test.sh does not install $tool"
  grep -qx "$tool" <<< "$hardening_list" || fail "scripts/hardening.sh does not install $tool"
done
for needed in cmake make g++ qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev qt6-qpa-plugins \
              fonts-liberation libqt6sql6-sqlite qt6-l10n-tools qt6-tools-dev; do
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

# The scripts that install no test tool build without the tests, which would
# need them; ./test.sh builds with them even in a folder built for playing.
build_option() { # script -> the BUILD_TESTING value of its one build.sh call
  local calls
  calls=$(grep -E '^[^#]*scripts/build\.sh' "$1") || fail "$1 does not call scripts/build.sh"
  (( $(wc -l <<< "$calls") == 1 )) || fail "$1 calls scripts/build.sh more than once"
  grep -oE -- '-DBUILD_TESTING=[A-Z]+' <<< "$calls" || true
}
[[ $(build_option "$source/run.sh") == -DBUILD_TESTING=OFF ]] || fail "./run.sh builds the tests"
[[ $(build_option "$source/scripts/package.sh") == -DBUILD_TESTING=OFF ]] || fail "scripts/package.sh builds the tests"
[[ $(build_option "$source/test.sh") == -DBUILD_TESTING=ON ]] || fail "./test.sh does not ask for the tests"
echo "install lists: ./run.sh $(wc -l <<< "$run_list") packages, ./test.sh $(wc -l <<< "$test_list"), no test tool for playing"
