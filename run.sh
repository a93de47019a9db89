#!/usr/bin/env bash
# Installs what is missing, builds Brickvault and starts it.
# The game reads its sounds, music and animation from its working folder and
# keeps highscore.dat and settings.dat there: that folder is
# ${XDG_DATA_HOME:-~/.local/share}/brickvault, so every start finds them again.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
data=${XDG_DATA_HOME:-$HOME/.local/share}/brickvault
mkdir -p "$data"
cp -f "$root"/assets/sounds/*.wav "$root"/assets/music/zirodo.mid "$root"/assets/animation/bar2.avi "$data"/
cd "$data"
exec "${BRICKVAULT_BUILD_DIR:-$root/build}/app/brickvault" "$@"
