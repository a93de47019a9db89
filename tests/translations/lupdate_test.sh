#!/usr/bin/env bash
# The translation files are what lupdate makes of the sources today: it
# finds no text that they lack, and they hold no unfinished translation and
# no text the game no longer has.
#
#   lupdate_test.sh LUPDATE SOURCES_LIST "OPTIONS" TS_FILE...
set -euo pipefail
lupdate=$1
list=$2
read -r -a options <<< "$3"
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
"$lupdate" "${options[@]}" "@$list" -ts "${copies[@]}" > "$work/lupdate.out" 2>&1 \
  || fail "lupdate failed: $(cat "$work/lupdate.out")"
if grep -v '^Updating\|Found [0-9]* source text(s) (0 new and [0-9]* already existing)$' "$work/lupdate.out"; then
  fail "lupdate found texts the translation files lack, or complained (above)"
fi
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cmp -s "$ts" "$copy" || fail "$(basename "$ts") is not as lupdate leaves it: $(diff "$ts" "$copy" | head -20)"
  if grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$ts"; then
    fail "$(basename "$ts") has unfinished or left-over texts (above)"
  fi
done
echo "$# translation files up to date and complete"
