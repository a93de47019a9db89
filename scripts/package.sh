#!/usr/bin/env bash
# Installs what is missing, builds Brickvault and makes its two Debian
# packages, the game and the score server:
# build/package/brickvault_<version>_<arch>.deb and
# build/package/brickvault-scores_<version>_<arch>.deb (or under $BRICKVAULT_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRICKVAULT_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh" --package
# The packages hold no test; their tools are not installed for this.
"$root/scripts/build.sh" -DBUILD_TESTING=OFF
cd "$build"
cpack -G DEB
