#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X server (Xvfb) with Qt's X11 platform:
# the one that hands documents to xdg-open, and whose window buffers are the
# server's shared memory. Exits 77 (reported as skipped) only when no X server
# can be started.
# Usage: under_xvfb.sh PROGRAM [ARGS...]
set -uo pipefail
source "$(dirname "$0")/x_server.sh"
tmp=$(mktemp -d)
cleanup() {
  stop_x_server
  rm -rf "$tmp"
}
trap cleanup EXIT

start_x_server "$tmp" || { echo "SKIP: no X server could be started: $x_server_trouble"; exit 77; }
"$@"
