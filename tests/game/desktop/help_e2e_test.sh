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
source "$here/../../support/x_server.sh"
tmp=$(mktemp -d)
app_pid=
cleanup() {
  [ -z "$app_pid" ] || { kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; }
  stop_x_server
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ ! -s "$tmp/app.log" ] || { echo "--- app.log" >&2; tail -n 20 "$tmp/app.log" >&2; }
  exit 1
}

command -v xdotool >/dev/null || fail "xdotool is missing; scripts/install-deps installs it"
start_x_server "$tmp" || { echo "SKIP: no X server could be started: $x_server_trouble"; exit 77; }
unset BROWSER DEFAULT_BROWSER

# The working folder: the build's puzzles and help page.
work="$tmp/work folder"
mkdir -p "$work"
ln -s "$build/puzzles" "$work/puzzles"
cp "$build/help.html" "$work/help.html"
page="file://$(printf '%s' "$work" | sed 's/ /%20/g')/help.html"
if [ -n "$download_url" ]; then download=$download_url; else download="$page#more-puzzles"; fi
title=$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$work/help.html" | head -n 1)
[ -n "$title" ] || fail "the help page has no title"

# fake_opener STATUS: the stand-in xdg-open, logging its argument, and its
# process id in opener.pid.
mkdir "$tmp/bin"
log="$tmp/opened.log"
fake_opener() {
  printf '#!/bin/sh\necho $$ >"%s"\nprintf "%%s\\n" "$1" >>"%s"\nexit %d\n' \
    "$tmp/opener.pid" "$log" "$1" >"$tmp/bin/xdg-open"
  chmod +x "$tmp/bin/xdg-open"
  rm -f "$log" "$tmp/opener.pid"
}

window_of() { x_window "$1"; }
window_up() { [ -n "$(window_of "$1")" ]; }
window_gone() { [ -z "$(window_of "$1")" ]; }
wait_for_window() {
  wait_until 60 window_up "$1" || return 1
  window_of "$1"
}
logged() { sed -n "${1}p" "$log" 2>/dev/null; }
log_has_line() { [ -n "$(logged "$1")" ]; }
wait_for_log_line() { wait_until 60 log_has_line "$1"; }
# The stand-in has ended, and the game has taken its end in.
opener_gone() { [ -s "$tmp/opener.pid" ] && ! kill -0 "$(cat "$tmp/opener.pid")" 2>/dev/null; }

# popup_x: the left edge of the menu that is open (a window of the game's own
# beside the main one), empty while none is.
popup_x() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for id in $(xdotool search --onlyvisible --classname '^tessarino$' 2>/dev/null); do
    [ "$id" = "$game" ] && continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X"
    return
  done
}
menu_open() { [ -n "$(popup_x)" ]; }
no_menu_open() { [ -z "$(popup_x)" ]; }
other_menu_open() { local x; x=$(popup_x); [ -n "$x" ] && [ "$x" != "$1" ]; }

# choose KEY: opens the Puzzle menu with a click, and KEY moves to the menu
# beside it, where the first item stands selected, and chooses that item:
# Left wraps round to Help > Help, Right is Update > Puzzle download. Each
# step waits until the menu it needs is open.
choose() {
  local X Y WIDTH HEIGHT SCREEN WINDOW first
  eval "$(xdotool getwindowgeometry --shell "$game")"
  wait_until 60 no_menu_open || fail "a menu stayed open"
  xdotool mousemove $((X + 25)) $((Y + 12)) click 1
  wait_until 60 menu_open || fail "the Puzzle menu did not open"
  first=$(popup_x)
  xdotool key "$1"
  wait_until 60 other_menu_open "$first" || fail "$1 did not open the menu beside Puzzle"
  xdotool key Return
}

# A round trip through the game: a menu opened and closed again. Whatever the
# game had to do before (an ended xdg-open, a window to show) is done then.
round_trip() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$game")"
  wait_until 60 no_menu_open || fail "a menu stayed open"
  xdotool mousemove $((X + 25)) $((Y + 12)) click 1
  wait_until 60 menu_open || fail "the Puzzle menu did not open"
  xdotool key Escape
  wait_until 60 no_menu_open || fail "Escape did not close the Puzzle menu"
}

start_game() {
  (cd "$work" && exec env PATH="$tmp/bin:$PATH" "$binary") >"$tmp/app.log" 2>&1 &
  app_pid=$!
  game=$(wait_for_window Tessarino) || fail "the game's window did not appear"
  wait_until 60 x_painted "$game" || fail "the game's window was never drawn"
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
wait_until 60 window_gone "$title" || fail "Escape did not close the page window"
choose Right # Update > Puzzle download
wait_for_log_line 2 || fail "Puzzle download did not hand its address to xdg-open"
[ "$(logged 2)" = "$download" ] || fail "Puzzle download handed '$(logged 2)', not $download"
if [ -z "$download_url" ]; then
  wait_for_window "$title" >/dev/null || fail "Puzzle download did not show the help page itself"
else
  # The box that names the address has the game's title: a second such window.
  two_titled() { [ "$(xdotool search --onlyvisible --name '^Tessarino$' 2>/dev/null | wc -l)" -ge 2 ]; }
  wait_until 60 two_titled || fail "no box named the download address after xdg-open failed"
fi
stop_game

echo "a desktop that opens the page"
fake_opener 0
start_game
choose Left
wait_for_log_line 1 || fail "Help did not hand the page to xdg-open"
[ "$(logged 1)" = "$page" ] || fail "Help handed '$(logged 1)', not $page"
wait_until 60 opener_gone || fail "xdg-open did not end"
round_trip
[ -z "$(window_of "$title")" ] || fail "the game showed the page too, although the desktop opened it"
stop_game
echo "all checks passed"
