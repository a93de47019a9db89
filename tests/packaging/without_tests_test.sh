#!/usr/bin/env bash
# A build for playing or packaging needs no test tool: configured with
# -DBUILD_TESTING=OFF on a machine without GoogleTest and Google Benchmark,
# the game, the server and the packaging configure, and no target links
# either library. With the tests on (the default) and GoogleTest missing,
# the configure stops and says so rather than leaving the tests out.
# Configure only; it takes seconds.
#
#   without_tests_test.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
no_test_tools=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_GMock=ON
               -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

off=$work/off
"$cmake" -S "$source" -B "$off" -DBUILD_TESTING=OFF "${no_test_tools[@]}" \
  --graphviz="$off/graph/deps.dot" > "$work/off.log" 2>&1 \
  || { cat "$work/off.log" >&2; fail "-DBUILD_TESTING=OFF does not configure without the test tools"; }
for part in app server packaging ui; do
  [[ -e "$off/$part/Makefile" || -e "$off/$part/cmake_install.cmake" ]] || fail "$part/ was not configured"
done
for part in tests bench; do
  [[ ! -e "$off/$part" ]] || fail "$part/ was configured with BUILD_TESTING=OFF"
done
# Neither library was looked for, and no target links it (the graph names
# every library a target links).
cached=$(grep -v -e '^//' -e '^#' -e '^CMAKE_DISABLE_FIND_PACKAGE_' "$off/CMakeCache.txt" \
         | grep -i -e gtest -e gmock -e benchmark || true)
[[ -z "$cached" ]] || fail "the cache names a test library: $cached"
linked=$(cat "$off/graph/"deps.dot* | grep -i -o -e 'label = "[^"]*\(gtest\|gmock\|benchmark\)[^"]*"' | sort -u || true)
[[ -z "$linked" ]] || fail "a target links a test library: $linked"
grep -q 'label = "brickvault"' "$off/graph/deps.dot" || fail "the game is not in the build"
grep -q 'label = "brickvault-scores"' "$off/graph/deps.dot" || fail "the score server is not in the build"

on=$work/on
if "$cmake" -S "$source" -B "$on" "${no_test_tools[@]}" > "$work/on.log" 2>&1; then
  fail "with the tests on, the build configured without GoogleTest"
fi
grep -q 'GTest' "$work/on.log" || { cat "$work/on.log" >&2; fail "the configure did not say that GoogleTest is missing"; }
echo "without the test tools: BUILD_TESTING=OFF configures the game and the server; the default stops at GoogleTest"
