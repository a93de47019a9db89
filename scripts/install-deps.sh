#!/usr/bin/env bash
# Installs the Debian packages Brickvault needs, and only those that are
# missing, so a second run takes a moment.
#
#   install-deps.sh              what building and running the game and the
#                                score server need (./run.sh)
#   install-deps.sh --package    and what making the Debian packages adds
#                                (scripts/package.sh)
#   install-deps.sh --tests      and what the tests and benchmarks add
#                                (./test.sh)
#   install-deps.sh --hardening  the tests' list and what the sanitizer and
#                                fuzz builds of scripts/hardening.sh add
#   --list                       with any of the above: print the packages,
#                                one a line, and install nothing
set -euo pipefail

build_and_run=(
  # build
  cmake make g++ ccache pkg-config
  qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev
  # the translations: lupdate and lrelease, and Qt's CMake functions for them
  qt6-l10n-tools qt6-tools-dev
  # run: Qt's platform plugins, the General MIDI soundfont, the window font,
  # Qt's own texts in the player's language
  qt6-qpa-plugins timgm6mb-soundfont fonts-dejavu-core fonts-liberation qt6-translations-l10n
  # the score server: Qt SQL's drivers for its SQLite file and PostgreSQL
  libqt6sql6-sqlite libqt6sql6-psql
)
package=(
  # CPack's Debian generator: dpkg-shlibdeps and the file type check it uses
  dpkg-dev file
)
tests=(
  # tests and benchmarks; the score server's tests start a PostgreSQL 15
  # cluster of their own from postgresql-15's initdb and pg_ctl
  libgtest-dev libbenchmark-dev tinyproxy xvfb xdotool postgresql-15
  # the score server's load benchmark: an HTTP load generator, and the
  # baselines it measures the server against in the same run (a web server
  # answering the same requests, SQLite's own shell; pgbench comes with
  # postgresql-15)
  wrk nginx sqlite3
  # a real browser that loads the score page, for its test and screenshots
  chromium
  # a real window manager and its window properties, for the window tests
  openbox x11-utils
  # a real Wayland compositor (headless) with Qt's Wayland platform plugin,
  # for the Wayland tests, and its X server for the XWayland comparison
  weston qt6-wayland xwayland
  # Chinese and Japanese characters, for the tests that lay the windows out
  # in those languages
  fonts-noto-cjk
  # the package's checks: desktop entry, AppStream metainfo, lintian
  desktop-file-utils appstream lintian
  # the score server's systemd unit: systemd-analyze verify and security, and
  # man for the manual page its Documentation= names
  systemd man-db
)
hardening=(
  # clang with libFuzzer and the ASan/UBSan runtimes, and the symbolizer
  # that turns sanitizer reports into file and line numbers
  clang libclang-rt-14-dev llvm
)

packages=("${build_and_run[@]}")
list_only=false
for option in "$@"; do
  case "$option" in
    --list) list_only=true ;;
    --package) packages+=("${package[@]}") ;;
    # The tests build and check the packages too.
    --tests) packages+=("${package[@]}" "${tests[@]}") ;;
    --hardening) packages+=("${package[@]}" "${tests[@]}" "${hardening[@]}") ;;
    *) echo "install-deps.sh: unknown option $option" >&2; exit 2 ;;
  esac
done
# One entry for each package, in the order first named.
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

if $list_only; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
