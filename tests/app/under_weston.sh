#!/usr/bin/env bash
# Runs a test program as a native Wayland client of weston (headless), and
# fails when it fails or prints anything at all on standard error: a
# warning of Qt's Wayland plugin (qt.qpa.wayland) or of the game counts as
# a failure like any other.
#
#   under_weston.sh PROGRAM [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../support/wayland_session.sh"

wl_session_start
# Drawing a text field's cursor, Qt 6.4's Wayland plugin asks the seat's text
# input which way the text runs; weston's headless back end has no seat at
# all, and the ask then crashes. Qt's compose input context, the one a
# desktop without an input method chooses (QT_IM_MODULE), answers alone.
export QT_IM_MODULE=compose
status=0
QT_QPA_PLATFORM=wayland "$@" 2> "$x_scratch/stderr" || status=$?
if [[ -s "$x_scratch/stderr" ]]; then
  echo "printed on standard error:" >&2
  cat "$x_scratch/stderr" >&2
  ((status != 0)) || status=1
fi
exit "$status"
