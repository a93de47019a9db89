#!/usr/bin/env bash
# Runs every test built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), then builds the fuzz targets (build-fuzz/) and runs each for
# a while on its corpus in fuzz/corpus/. Any test failure, sanitizer report
# or fuzzer finding makes the script exit non-zero.
#   BRICKVAULT_FUZZ_SECONDS  time for each fuzz target (default 60)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${BRICKVAULT_FUZZ_SECONDS:-60}
"$root/scripts/install-deps.sh" --hardening

# Relative paths in the compiler's cache key, so a clone in another folder
# still finds earlier builds in ccache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
failed=0

# --- Every test with ASan and UBSan -----------------------------------------
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
asan_build=$root/build-asan
echo "== Sanitizer build of the tests in build-asan/"
cmake -S "$root" -B "$asan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$asan_build" -j"$jobs"

# Any report ends the process with a failure; leaks are checked at exit with
# only the system-library entries of lsan.supp allowed. (strict_string_checks
# stays off: with it, libxkbcommon's strndup of a shorter string reads as an
# overflow when the program opens a real X display.)
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# The test that bounds the process's peak memory cannot pass while ASan's
# quarantine holds freed memory back, so it runs on its own without one.
peak_memory_tests='BodyIsDiscardedNotKept|AHeadOfHundredsOfMegabytesIsReadInBoundedMemory'
# Packages are made from the plain build (test.sh checks that one), never
# from this instrumented one.
not_here='^Packaging\.DebianPackage$'
# The server out of descriptors: its first virtual call after accept fails
# is reported as a call on an invalid object ("memory cannot be printed"),
# with no use after free behind it. The sanitizer reads memory through a pipe
# to check it, and the process has no descriptor left for one. The plain
# build runs this test.
not_here+='|^ScoreServerNetwork\.WaitsQuietlyWhileOutOfDescriptorsAndServesAgainAfterwards$'
# The Wayland tests load Mesa's driver through Qt's Wayland plugin; what it
# keeps at exit is told apart from our own leaks by the library that loaded
# it, which only the slow unwinding finds (see lsan.supp).
wayland_tests='^Wayland\.'
(cd "$asan_build" && ctest --output-on-failure -j"$jobs" -E "$peak_memory_tests|$wayland_tests|$not_here") || failed=1
(cd "$asan_build" && ASAN_OPTIONS=$ASAN_OPTIONS:quarantine_size_mb=0 \
  ctest --output-on-failure -R "$peak_memory_tests") || failed=1
(cd "$asan_build" && ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0 \
  ctest --output-on-failure -R "$wayland_tests") || failed=1

# --- ThreadSanitizer -----------------------------------------------------------
# The audio library runs threads of its own (SDL's audio thread, the idle
# close of the device); its tests run once more under ThreadSanitizer.
echo "== ThreadSanitizer build of the audio tests in build-tsan/"
(unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; "$root/scripts/tsan-audio.sh") || failed=1

# --- Fuzz targets ------------------------------------------------------------
fuzz_build=$root/build-fuzz
echo "== Fuzz targets in build-fuzz/, ${fuzz_seconds} s each"
cmake -S "$root" -B "$fuzz_build" -DBRICKVAULT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$fuzz_build" -j"$jobs"

# target:corpus folder:longest input. The committed corpus is only read;
# what a run adds goes to the build folder.
fuzzers=(
  highscore_file_fuzzer:highscore:512
  settings_file_fuzzer:settings:8192
  http_response_fuzzer:http_response:20000
  avi_fuzzer:avi:16384
  server_request_fuzzer:server_request:16384
  midi_file_fuzzer:midi:16384
)
unset ASAN_OPTIONS LSAN_OPTIONS
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_fuzzer() {
  local target=$1 corpus=$2 max_len=$3
  local work=$fuzz_build/runs/$corpus
  rm -rf "$work" && mkdir -p "$work/new"
  "$fuzz_build/fuzz/$target" -max_total_time="$fuzz_seconds" -max_len="$max_len" \
    -timeout=25 -print_final_stats=1 -artifact_prefix="$work/" \
    "$work/new" "$root/fuzz/corpus/$corpus" >"$work/log" 2>&1
}
# Two at a time, one a core.
passed=0 found=0
for ((i = 0; i < ${#fuzzers[@]}; i += jobs)); do
  pids=() names=()
  for entry in "${fuzzers[@]:i:jobs}"; do
    IFS=: read -r target corpus max_len <<<"$entry"
    run_fuzzer "$target" "$corpus" "$max_len" &
    pids+=($!) names+=("$target:$corpus")
  done
  for k in "${!pids[@]}"; do
    IFS=: read -r target corpus <<<"${names[k]}"
    log=$fuzz_build/runs/$corpus/log
    if wait "${pids[k]}"; then
      passed=$((passed + 1))
      echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') inputs, no finding"
    else
      found=$((found + 1))
      echo "$target: FINDING (input and log in ${log%/log}/)"
      grep -E 'ERROR|SUMMARY|check failed|runtime error' "$log" | head -n 5 || tail -n 20 "$log"
    fi
  done
done
echo "fuzz: $passed passed, $found failed"
((found == 0)) || failed=1

exit "$failed"
