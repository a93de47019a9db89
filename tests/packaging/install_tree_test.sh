#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR with prefix /usr and checks the
# tree: exactly the expected files (the game's and the score server's, and
# each install component on its own exactly its list; a plain install, and
# one for a single user under a home folder, the game's alone), the launcher and the
# game executable, every icon the size its folder names, the desktop entry
# and the AppStream metainfo valid, the files the launcher hands out equal
# to the sources, the installed game finding its translations, the score
# server's unit naming the installed program
# and settings file, and no file naming the build or source folder.
#
#   install_tree_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

listed() { grep -hv '^#' "$@" | sort; }
installed() { (cd "$1" && find . -type f -o -type l | sed 's#^\./##' | sort); }
same_files() { # expected actual what
  if [[ "$2" != "$1" ]]; then
    diff <(echo "$1") <(echo "$2") >&2 || true
    fail "$3 differ from the list (< expected, > installed)"
  fi
}
lists=$(dirname "$0")
for component in game scores; do
  list=$lists/installed_files.txt
  [[ $component == game ]] || list=$lists/installed_files_$component.txt
  DESTDIR=$scratch/$component cmake --install "$build" --prefix /usr --component $component > /dev/null
  same_files "$(listed "$list")" "$(installed "$scratch/$component")" "the files of component $component"
done

# A plain install is the game's alone: the score server, its systemd unit
# and its settings file come only with their component.
DESTDIR=$scratch/plain cmake --install "$build" --prefix /usr > /dev/null
same_files "$(listed "$lists"/installed_files.txt)" "$(installed "$scratch/plain")" \
  "the files of a plain install"
# So is the README's install for one user, into ~/.local.
user_prefix=$scratch/home/.local
cmake --install "$build" --prefix "$user_prefix" > /dev/null
[[ -x "$user_prefix/bin/brickvault" ]] || fail "a per-user install has no bin/brickvault"
strays=$(cd "$user_prefix" && find . -name '*.service' -o -path '*/systemd/*' -o -path './etc/*' \
  -o -name 'brickvault-scores*')
[[ -z "$strays" ]] || fail "a per-user install put the score server's files in place: $strays"

dest=$scratch/all
for component in game scores; do
  DESTDIR=$dest cmake --install "$build" --prefix /usr --component $component > /dev/null
done
actual=$(installed "$dest")
same_files "$(listed "$lists"/installed_files*.txt)" "$actual" "the installed files"

# No installed file names the folders the game was built from: the game
# looks for its modules and soundfont beside itself only. The debug
# sections of the binaries name the sources for a debugger (the package
# strips them); the rest of every file is searched.
names_build_folders() { grep -q -F -e "$build" -e "$source" -e "$(realpath "$build")" -e "$(realpath "$source")" "$1"; }
while IFS= read -r file; do
  path=$dest/$file
  [[ -f "$path" && ! -L "$path" ]] || continue
  if [[ $(od -An -tx1 -N4 "$path" | tr -d ' ') == 7f454c46 ]]; then
    objcopy --strip-debug "$path" "$scratch/searched"
    path=$scratch/searched
  fi
  if names_build_folders "$path"; then
    fail "$file names the build or source folder: $(strings "$path" | grep -F -e "$build" -e "$source" | head -n 3)"
  fi
done <<< "$actual"

for program in usr/bin/brickvault usr/libexec/brickvault/brickvault usr/bin/brickvault-scores; do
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
# The installed game finds its translations under its data folder, relative
# to itself: it answers in German when asked.
help=$(env -i PATH=/usr/bin:/bin LANG=de_DE.UTF-8 "$dest/usr/libexec/brickvault/brickvault" --help 2>&1)
[[ "$help" == *"Tasten:"* && "$help" != *brickvault.ui* ]] \
  || fail "the installed game does not find its German translation: $help"

desktop=$dest/usr/share/applications/io.github.brickvault.Brickvault.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx 'Exec=brickvault' "$desktop" || fail "the desktop entry does not start brickvault"
grep -qx 'Icon=io.github.brickvault.Brickvault' "$desktop" || fail "the desktop entry names another icon"

metainfo=$dest/usr/share/metainfo/io.github.brickvault.Brickvault.metainfo.xml
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || { echo "$report" >&2; fail "appstreamcli rejects the metainfo"; }
# Errors fail the validation above; warnings only show in the report.
if grep -q '^W:' <<< "$report"; then echo "$report" >&2; fail "appstreamcli warns about the metainfo"; fi
# The content rating says what the online list shares, and the description
# names what the statistics panel shows.
grep -q '<content_attribute id="social-info">intense</content_attribute>' "$metainfo" \
  || fail "the metainfo does not declare that a chosen name goes to a public list"
grep -q '<content_attribute id="social-chat">mild</content_attribute>' "$metainfo" \
  || fail "the metainfo does not declare the players' interaction through the list"
grep -q 'the level, the lines cleared and the points' "$metainfo" \
  || fail "the metainfo does not describe the statistics panel"

zcat "$dest/usr/share/man/man6/brickvault.6.gz" | grep -q '^brickvault \\- ' || fail "the manual page has no NAME line"
zcat "$dest/usr/share/man/man1/brickvault-scores.1.gz" | grep -q '^brickvault-scores \\- ' \
  || fail "the score server's manual page has no NAME line"

unit=$dest/lib/systemd/system/brickvault-scores.service
grep -qx 'ExecStart=/usr/bin/brickvault-scores $BRICKVAULT_SCORES_OPTS' "$unit" \
  || fail "the unit does not start /usr/bin/brickvault-scores with its options"
grep -qx 'EnvironmentFile=-/etc/default/brickvault-scores' "$unit" \
  || fail "the unit does not read /etc/default/brickvault-scores"
grep -qx 'BRICKVAULT_SCORES_OPTS=""' "$dest/etc/default/brickvault-scores" \
  || fail "the settings file does not set BRICKVAULT_SCORES_OPTS"
echo "install tree: $(wc -l <<< "$actual") files in place, desktop entry and metainfo valid"
