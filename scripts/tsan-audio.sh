#!/usr/bin/env bash
# Builds the audio library and its tests with ThreadSanitizer in a build folder
# of their own and runs the tests; any report fails the run.
#
#   scripts/tsan-audio.sh [extra gtest arguments]
#
# The build folder is ${BRICKVAULT_TSAN_BUILD_DIR:-build-tsan}. Reports that
# come from code ThreadSanitizer cannot see into are suppressed, each for a
# stated reason, in scripts/tsan-audio.supp.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRICKVAULT_TSAN_BUILD_DIR:-$root/build-tsan}
flags="-fsanitize=thread -fno-omit-frame-pointer -g -O1"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$build" --target audio_tests -j"$(nproc)"

# die_after_fork=0: the child-process tests start the test program again
# through QProcess, whose vfork-style start (the child shares the parent's
# memory until its exec) leaves ThreadSanitizer believing the parent itself
# is a forked child, so the parent's next new thread would end the run.
export TSAN_OPTIONS="suppressions=$root/scripts/tsan-audio.supp halt_on_error=1 exitcode=66 second_deadlock_stack=1 die_after_fork=0"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$build/tests/audio/audio_tests" "$@"
