#!/usr/bin/env bash
# Configures and builds Brickvault into ./build (or $BRICKVAULT_BUILD_DIR).
# Arguments go to the configure step, e.g. -DBUILD_TESTING=OFF for a build
# without the tests (and without GoogleTest).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRICKVAULT_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
