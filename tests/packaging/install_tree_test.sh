#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR with prefix /usr and checks the
# tree: exactly the expected files, the launcher and the game executable,
# every icon the size its folder names, the desktop entry and the AppStream
# metainfo valid, and the files the launcher hands out equal to the sources.
#
#   install_tree_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$dest cmake --install "$build" --prefix /usr > /dev/null

expected=$(grep -v '^#' "$(dirname "$0")/installed_files.txt" | sort)
actual=$(cd "$dest" && find . -type f -o -type l | sed 's#^\./##' | sort)
if [[ "$actual" != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the installed files differ from the list (< expected, > installed)"
fi

for program in usr/bin/brickvault usr/libexec/brickvault/brickvault; do
  [[ -x "$dest/$program" ]] || fail "$program is not executable"
done
for icon in "$dest"/usr/share/icons/hicolor/*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  # PNG header: width and height as big-endian 32-bit numbers at byte 16.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [[ "${w}x${h}" == "$size" ]] || fail "icon in $size is ${w}x${h}"
done
for f in bar2.avi zirodo.mid congrats.wav drop.wav dummy.wav flip.wav pause.wav remove.wav; do
  original=$(find "$source/assets" -name "$f")
  cmp -s "$original" "$dest/usr/share/brickvault/$f" || fail "$f differs from $original"
done
# The game's own soundfont goes beside the program, not into the player's folder.
cmp -s "$source/assets/music/zirodo.sf2" "$dest/usr/libexec/brickvault/zirodo.sf2" || fail "zirodo.sf2 differs from its source"

desktop=$dest/usr/share/applications/io.github.brickvault.Brickvault.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=brickvault' "$desktop" || fail "the desktop entry does not start brickvault"
grep -qx 'Icon=io.github.brickvault.Brickvault' "$desktop" || fail "the desktop entry names another icon"

metainfo=$dest/usr/share/metainfo/io.github.brickvault.Brickvault.metainfo.xml
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || { echo "$report" >&2; fail "appstreamcli rejects the metainfo"; }
# Errors fail the validation above; warnings only show in the report.
if grep -q '^W:' <<< "$report"; then echo "$report" >&2; fail "appstreamcli warns about the metainfo"; fi

zcat "$dest/usr/share/man/man6/brickvault.6.gz" | grep -q '^brickvault \\- ' || fail "the manual page has no NAME line"
echo "install tree: $(wc -l <<< "$actual") files in place, desktop entry and metainfo valid"
