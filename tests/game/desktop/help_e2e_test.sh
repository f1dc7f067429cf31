#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with the help page the build ships, on a private X server,
# with a stand-in xdg-open on PATH: one that fails as xdg-open does when no
# browser is set up, then one that succeeds. Help > Help and Update > Puzzle
# download must end in the game's own page window in the first case and in
# nothing but the desktop's in the second, with the right address each time.
# Usage: help_e2e_test.sh path/to/tessarino BUILD_DIR DOWNLOAD_URL
# Exits 77 (reported as skipped) only when no X server can be started.
set -uo pipefail
binary=$(realpath "$1")
build=$(realpath "$2")
download_url=$3
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/../smoke/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
tmp=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ ! -s "$tmp/app.log" ] || { echo "--- app.log" >&2; tail -n 20 "$tmp/app.log" >&2; }
  exit 1
}

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || fail "xdotool is missing; scripts/install-deps installs it"
# -noreset: a server that resets when its last client leaves turns away a
# program that connects meanwhile.
Xvfb -displayfd 3 -noreset -screen 0 1600x900x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 300); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$tmp/display" ] || { echo "SKIP: no X server could be started"; cat "$tmp/xvfb.log"; exit 77; }
export DISPLAY=":$(head -n 1 "$tmp/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP BROWSER DEFAULT_BROWSER

# The working folder: the build's puzzles and help page.
work="$tmp/work folder"
mkdir -p "$work"
ln -s "$build/puzzles" "$work/puzzles"
cp "$build/help.html" "$work/help.html"
page="file://$(printf '%s' "$work" | sed 's/ /%20/g')/help.html"
if [ -n "$download_url" ]; then download=$download_url; else download="$page#more-puzzles"; fi
title=$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$work/help.html" | head -n 1)
[ -n "$title" ] || fail "the help page has no title"

# fake_opener STATUS: the stand-in xdg-open, logging its argument.
mkdir "$tmp/bin"
log="$tmp/opened.log"
fake_opener() {
  printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\nexit %d\n' "$log" "$1" >"$tmp/bin/xdg-open"
  chmod +x "$tmp/bin/xdg-open"
  rm -f "$log"
}

window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
wait_for_window() {
  local found
  for _ in $(seq 300); do
    found=$(window_of "$1")
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
logged() { sed -n "${1}p" "$log" 2>/dev/null; }
wait_for_log_line() {
  for _ in $(seq 300); do
    [ -n "$(logged "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# choose KEY: opens the Puzzle menu with a click, and KEY moves to the menu
# beside it, where the first item stands selected, and chooses that item:
# Left wraps round to Help > Help, Right is Update > Puzzle download.
choose() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$game")"
  xdotool mousemove $((X + 25)) $((Y + 12)) click 1
  # An open menu is a window of the game's own beside the main one.
  for _ in $(seq 300); do
    [ "$(xdotool search --onlyvisible --classname '^tessarino$' 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
  done
  sleep 0.2
  xdotool key "$1"
  sleep 0.4
  xdotool key Return
}

start_game() {
  (cd "$work" && exec env PATH="$tmp/bin:$PATH" "$binary") >"$tmp/app.log" 2>&1 &
  app_pid=$!
  game=$(wait_for_window Tessarino) || fail "the game's window did not appear"
  sleep 1 # until it takes clicks
}
stop_game() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=
}

echo "a desktop without a browser"
fake_opener 3
start_game
choose Left # Help > Help
wait_for_log_line 1 || fail "Help did not hand the page to xdg-open"
[ "$(logged 1)" = "$page" ] || fail "Help handed '$(logged 1)', not $page"
pages=$(wait_for_window "$title") || fail "no window titled '$title' came after xdg-open failed"
# The page window has the keyboard, so the key goes in as typed. Sent to the
# window by name instead, xdotool can fail on the window the press has just
# closed before it sends the release; the server then repeats Escape, which
# closes every menu the next steps open.
[ "$(xdotool getwindowfocus)" = "$pages" ] || fail "the page window did not take the keyboard"
xdotool key Escape
sleep 0.5
[ -z "$(window_of "$title")" ] || fail "Escape did not close the page window"
choose Right # Update > Puzzle download
wait_for_log_line 2 || fail "Puzzle download did not hand its address to xdg-open"
[ "$(logged 2)" = "$download" ] || fail "Puzzle download handed '$(logged 2)', not $download"
if [ -z "$download_url" ]; then
  wait_for_window "$title" >/dev/null || fail "Puzzle download did not show the help page itself"
else
  # The box that names the address has the game's title: a second such window.
  for _ in $(seq 300); do
    [ "$(xdotool search --onlyvisible --name '^Tessarino$' 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
  done
  [ "$(xdotool search --onlyvisible --name '^Tessarino$' 2>/dev/null | wc -l)" -ge 2 ] ||
    fail "no box named the download address after xdg-open failed"
fi
stop_game

echo "a desktop that opens the page"
fake_opener 0
start_game
choose Left
wait_for_log_line 1 || fail "Help did not hand the page to xdg-open"
[ "$(logged 1)" = "$page" ] || fail "Help handed '$(logged 1)', not $page"
sleep 1
[ -z "$(window_of "$title")" ] || fail "the game showed the page too, although the desktop opened it"
stop_game
echo "all checks passed"
