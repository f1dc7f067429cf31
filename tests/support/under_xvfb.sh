#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X server (Xvfb) with Qt's X11 platform:
# the one that hands documents to xdg-open, and whose window buffers are the
# server's shared memory. Exits 77 (reported as skipped) only when no X server
# can be started.
# Usage: under_xvfb.sh PROGRAM [ARGS...]
set -uo pipefail
skip=77
tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (scripts/install-deps installs xvfb)"; exit $skip; }
# Xvfb picks a free display itself and writes its number to fd 3.
# -noreset: a server that resets when its last client leaves turns away a
# program that connects meanwhile.
Xvfb -displayfd 3 -noreset -screen 0 1600x900x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$tmp/display" ]; then
  echo "SKIP: no X server could be started:"
  cat "$tmp/xvfb.log"
  exit $skip
fi
export DISPLAY=":$(head -n 1 "$tmp/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
"$@"
