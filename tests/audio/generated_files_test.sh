#!/bin/bash
# Runs the sound generator into a temporary folder and compares what it
# makes, byte for byte, with the files in the repository.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$source/tools/soundgen/soundgen.py" "$work"
status=0
for f in assets/sounds/congrats.wav assets/sounds/drop.wav assets/sounds/dummy.wav assets/sounds/flip.wav \
         assets/sounds/pause.wav assets/sounds/remove.wav assets/music/zirodo.mid assets/music/zirodo.sf2 \
         tests/audio/fixtures/short.mid; do
  if ! cmp -s "$work/$f" "$source/$f"; then
    echo "FAIL: $f differs from what tools/soundgen/soundgen.py makes" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "generated files: all 9 as the generator makes them"
exit $status
