#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo speak every language the game
# does: each of their translated texts is there once per language.
#
#   desktop_languages_test.sh DESKTOP_ENTRY METAINFO LANGUAGE...
set -euo pipefail
desktop=$1
metainfo=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }

for language in "$@"; do
  for key in GenericName Comment Keywords; do
    (( $(grep -c "^$key\[$language\]=." "$desktop") == 1 )) \
      || fail "the desktop entry has no $key[$language] (or more than one)"
  done
  grep -q "^Keywords\[$language\]=.*;$" "$desktop" || fail "Keywords[$language] does not end in ;"
  # The summary, the description's paragraph and its five points, the two
  # screenshots' captions and the release's note.
  for element in summary:1 p:2 li:5 caption:2; do
    name=${element%:*}
    count=${element#*:}
    found=$(grep -c "<$name xml:lang=\"$language\">[^<]" "$metainfo" || true)
    (( found == count )) || fail "the metainfo has $found <$name xml:lang=\"$language\">, not $count"
  done
done
echo "desktop entry and metainfo in $# languages"
