#!/usr/bin/env bash
# Installs what is missing, builds Brickvault and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh" -DBUILD_TESTING=ON
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
cd "${BRICKVAULT_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
