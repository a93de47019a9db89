#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack and checks it:
# the control fields, the run-time dependencies (the libraries found by
# dpkg-shlibdeps and the packages the game opens by name), the file list
# against an install of the same build, and lintian: no errors, no warnings.
#
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/brickvault_*_*.deb)
(( ${#debs[@]} == 1 )) && [[ -f "${debs[0]}" ]] || fail "expected one brickvault_<version>_<arch>.deb, got: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == brickvault ]] || fail "Package: $(field Package)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
[[ "$(basename "$deb")" == "brickvault_$(field Version)_$(field Architecture).deb" ]] || fail "file name $(basename "$deb")"
[[ -n "$(field Maintainer)" && -n "$(field Description)" ]] || fail "no Maintainer or Description"
depends=$(field Depends)
for needed in libqt6widgets6 libsdl2-mixer-2.0-0 libfluidsynth3 libc6 qt6-qpa-plugins timgm6mb-soundfont fonts-liberation; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* || "$depends" == *"| $needed"* ]] \
    || fail "Depends lacks $needed: $depends"
done

# The package holds what an install holds, with the launcher in /usr/games.
DESTDIR=$work/tree cmake --install "$build" --prefix /usr > /dev/null
expected=$(cd "$work/tree" && find . -type f | sed 's#^\./usr/bin/#./usr/games/#' | sort)
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
if [[ "$packaged" != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$packaged") >&2 || true
  fail "the package's files differ from an install (< install, > package)"
fi
dpkg-deb -c "$deb" | awk '$6 == "./usr/games/brickvault" && $1 == "-rwxr-xr-x" {ok=1} END {exit !ok}' \
  || fail "the launcher is not an executable in /usr/games"

# lintian exits non-zero on errors; warnings are shown, so fail on them too.
lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; fail "lintian reports errors or warnings"; }
report=$(grep -v 'running with root privileges' "$work/lintian.log" || true)
[[ -z "$report" ]] || { echo "$report" >&2; fail "lintian reports: $report"; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $depends"
