#!/usr/bin/env bash
# Installs what is missing, builds Brickvault and starts it.
# The build is installed into a folder of its own inside the build folder and
# started through the same launcher as an installed game: it makes the
# player's folder ${XDG_DATA_HOME:-~/.local/share}/brickvault, puts the
# sounds, music and animation there and starts the game in it, where it also
# keeps highscore.dat and settings.dat, so every start finds them again.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${BRICKVAULT_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
# Playing needs no test tools, so the tests are left out of the build.
"$root/scripts/build.sh" -DBUILD_TESTING=OFF
cmake --install "$build" --prefix "$build/stage" > /dev/null
exec "$build/stage/bin/brickvault" "$@"
