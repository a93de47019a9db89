#!/usr/bin/env bash
# Builds the Debian packages from the build folder with one CPack run and
# checks both, the game (brickvault) and the score server
# (brickvault-scores): the control fields, the run-time dependencies (the
# libraries found by dpkg-shlibdeps and the packages opened by name), each
# package's file list against an install of its component, the server's
# maintainer scripts and conffile, no file that names the build or source
# folder, and lintian: no errors, no warnings.
#
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
all=$(cd "$work/out" && ls -- *.deb | sort)
arch=$(dpkg --print-architecture)
debs=("$work"/out/brickvault_*_*.deb)
(( ${#debs[@]} == 1 )) && [[ -f "${debs[0]}" ]] || fail "expected one brickvault_<version>_<arch>.deb, got: $all"
game_deb=${debs[0]}
debs=("$work"/out/brickvault-scores_*_*.deb)
(( ${#debs[@]} == 1 )) && [[ -f "${debs[0]}" ]] || fail "expected one brickvault-scores_<version>_<arch>.deb, got: $all"
scores_deb=${debs[0]}
[[ $(wc -l <<< "$all") == 2 ]] || fail "expected two packages, got: $all"

# check_package DEB PACKAGE SECTION COMPONENT NEEDED...
check_package() {
  local deb=$1 package=$2 section=$3 component=$4
  shift 4
  field() { dpkg-deb -f "$deb" "$1"; }
  [[ "$(field Package)" == "$package" ]] || fail "Package: $(field Package)"
  [[ "$(field Section)" == "$section" ]] || fail "$package: Section: $(field Section)"
  [[ "$(field Architecture)" == "$arch" ]] || fail "$package: Architecture: $(field Architecture)"
  [[ "$(basename "$deb")" == "${package}_$(field Version)_$(field Architecture).deb" ]] || fail "file name $(basename "$deb")"
  [[ -n "$(field Maintainer)" && -n "$(field Description)" ]] || fail "$package: no Maintainer or Description"
  depends=$(field Depends)
  for needed in "$@"; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* || "$depends" == *"| $needed"* ]] \
      || fail "$package: Depends lacks $needed: $depends"
  done

  # The package holds what an install of its component holds, with the
  # game's launcher in /usr/games.
  DESTDIR=$work/$component cmake --install "$build" --prefix /usr --component "$component" > /dev/null
  expected=$(cd "$work/$component" && find . -type f | sed 's#^\./usr/bin/brickvault$#./usr/games/brickvault#' | sort)
  packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
  if [[ "$packaged" != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$packaged") >&2 || true
    fail "the files of $package differ from an install of component $component (< install, > package)"
  fi

  # No packaged file names the folders the package was built from.
  dpkg-deb -x "$deb" "$work/unpacked-$package"
  named=$(grep -r -l -F -e "$(realpath "$build")" -e "$(realpath "$source")" "$work/unpacked-$package" || true)
  [[ -z "$named" ]] || fail "$package: files name the build or source folder: $named"

  # lintian exits non-zero on errors; warnings are shown, so fail on them too.
  lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings on $package"; }
  report=$(grep -v 'running with root privileges' "$work/lintian.log" || true)
  [[ -z "$report" ]] || { echo "$report" >&2; fail "lintian reports on $package: $report"; }
  # Nor the hardening tags that only show as information: every program and
  # module is bound at start and uses the checking variants of the C
  # library's calls.
  lintian -I --tags hardening-no-bindnow,hardening-no-fortify-functions "$deb" \
    > "$work/hardening.log" 2>&1 || true
  if grep -q 'hardening-no' "$work/hardening.log"; then
    cat "$work/hardening.log" >&2; fail "lintian finds $package's binaries not hardened"
  fi
  rm -rf "$work/unpacked" && dpkg-deb -x "$deb" "$work/unpacked"
  # (readelf's whole output first: grep -q stopping early would fail the
  # pipeline.) The game's own calls to the C library show the checking
  # variants; the rest goes through Qt.
  while IFS= read -r elf; do
    dynamic=$(readelf -d "$elf")
    grep -Eq '\((FLAGS|FLAGS_1)\).*\b(BIND_NOW|NOW)\b' <<< "$dynamic" \
      || fail "$package: ${elf#"$work/unpacked"} is not linked with -z now"
    if [[ "$elf" == */libexec/brickvault/brickvault ]]; then
      symbols=$(readelf --dyn-syms -W "$elf")
      grep -Eq ' __[a-z0-9_]+_chk@' <<< "$symbols" \
        || fail "$package: ${elf#"$work/unpacked"} calls no fortified function"
    fi
  done < <(find "$work/unpacked" -type f -exec sh -c 'head -c4 "$1" | grep -q ELF' sh {} \; -print)
  echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $depends"
}

check_package "$game_deb" brickvault games game \
  libqt6widgets6 libsdl2-mixer-2.0-0 libfluidsynth3 libc6 qt6-qpa-plugins fonts-liberation
# The game's own soundfont plays its music; a General MIDI one is only for
# music a player puts in its place.
[[ "$(dpkg-deb -f "$game_deb" Depends)" != *soundfont* ]] || fail "brickvault depends on a soundfont"
# Qt's translations and a Chinese and Japanese font serve the game's languages.
[[ "$(dpkg-deb -f "$game_deb" Recommends)" == \
   "timgm6mb-soundfont | fluid-soundfont-gm, qt6-translations-l10n, fonts-noto-cjk" ]] \
  || fail "brickvault recommends: $(dpkg-deb -f "$game_deb" Recommends)"
# Native Wayland is the desktop's choice: suggested, never pulled in.
[[ "$(dpkg-deb -f "$game_deb" Suggests)" == "qt6-wayland" ]] \
  || fail "brickvault suggests: $(dpkg-deb -f "$game_deb" Suggests)"
dpkg-deb -c "$game_deb" | awk '$6 == "./usr/games/brickvault" && $1 == "-rwxr-xr-x" {ok=1} END {exit !ok}' \
  || fail "the launcher is not an executable in /usr/games"

check_package "$scores_deb" brickvault-scores net scores \
  libqt6network6 libqt6sql6 libqt6core6 libc6 libqt6sql6-sqlite
[[ "$(dpkg-deb -f "$scores_deb" Suggests)" == *libqt6sql6-psql* ]] \
  || fail "brickvault-scores does not suggest libqt6sql6-psql"
[[ "$(dpkg-deb -f "$scores_deb" Depends)" != *libqt6gui6* ]] || fail "the score server depends on Qt GUI"
dpkg-deb -c "$scores_deb" | awk '$6 == "./usr/bin/brickvault-scores" && $1 == "-rwxr-xr-x" {ok=1} END {exit !ok}' \
  || fail "the score server is not an executable in /usr/bin"
dpkg-deb -e "$scores_deb" "$work/control"
[[ "$(cat "$work/control/conffiles")" == /etc/default/brickvault-scores ]] \
  || fail "conffiles: $(cat "$work/control/conffiles")"
for script in postinst prerm postrm; do
  [[ -x "$work/control/$script" ]] || fail "brickvault-scores has no $script"
  sh -n "$work/control/$script" || fail "$script is not valid sh"
done
grep -q 'deb-systemd-helper enable brickvault-scores.service' "$work/control/postinst" \
  || fail "postinst does not enable the service"
