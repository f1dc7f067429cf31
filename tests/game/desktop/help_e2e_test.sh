#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with the help page the build ships, on a private X server,
# with the desktop's real xdg-mime answering from a private set of desktop
# entries: first a desktop whose program for HTML pages is Vim in a terminal
# (no browser), then one with a web browser. Help > Help and Update > Puzzle
# download must end in the game's own page window in the first case, never
# starting the editor, and in nothing but the browser in the second, with the
# right address each time, the section of the page included.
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
command -v xdg-mime >/dev/null || fail "xdg-mime is missing; scripts/install-deps installs xdg-utils"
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

# The desktop: only the entries and defaults written here count.
export XDG_CONFIG_HOME="$tmp/config" XDG_CONFIG_DIRS="$tmp/none" XDG_DATA_HOME="$tmp/data"
export XDG_DATA_DIRS="$tmp/none"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$tmp/bin"
log="$tmp/opened.log"
for program in browser editor; do
  printf '#!/bin/sh\nprintf "%%s %%s\\n" %s "$*" >>"%s"\n' "$program" "$log" >"$tmp/bin/$program"
  chmod +x "$tmp/bin/$program"
done
printf '[Desktop Entry]\nType=Application\nName=Vim\nCategories=Utility;TextEditor;\nTerminal=true\nExec=%s %%F\nMimeType=text/html;\n' \
  "$tmp/bin/editor" >"$XDG_DATA_HOME/applications/vim.desktop"
# desktop HTML_PROGRAM [WEB_PROGRAM]: the desktop's defaults; a web browser
# is installed only when it is one of them.
desktop() {
  rm -f "$XDG_DATA_HOME/applications/testbrowser.desktop"
  [ -z "${2:-}" ] ||
    printf '[Desktop Entry]\nType=Application\nName=Browser\nCategories=Network;WebBrowser;\nExec=%s %%u\nMimeType=text/html;x-scheme-handler/http;\n' \
      "$tmp/bin/browser" >"$XDG_DATA_HOME/applications/$2"
  {
    printf '[Default Applications]\ntext/html=%s\n' "$1"
    [ -z "${2:-}" ] || printf 'x-scheme-handler/http=%s\n' "$2"
  } >"$XDG_CONFIG_HOME/mimeapps.list"
  rm -f "$log"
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
# game had to do before (a browser to start, a window to show) is done then.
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
desktop vim.desktop
[ "$(xdg-mime query default text/html)" = vim.desktop ] || fail "xdg-mime does not read the test's defaults"
start_game
choose Left # Help > Help
pages=$(wait_for_window "$title") || fail "no window titled '$title' came for Help"
# The page window has the keyboard, so the key goes in as typed. Sent to the
# window by name instead, xdotool can fail on the window the press has just
# closed before it sends the release; the server then repeats Escape, which
# closes every menu the next steps open.
[ "$(xdotool getwindowfocus)" = "$pages" ] || fail "the page window did not take the keyboard"
xdotool key Escape
wait_until 60 window_gone "$title" || fail "Escape did not close the page window"
choose Right # Update > Puzzle download
if [ -z "$download_url" ]; then
  wait_for_window "$title" >/dev/null || fail "Puzzle download did not show the help page itself"
else
  # The box that names the address has the game's title: a second such window.
  two_titled() { [ "$(xdotool search --onlyvisible --name '^Tessarino$' 2>/dev/null | wc -l)" -ge 2 ]; }
  wait_until 60 two_titled || fail "no box named the download address when there was no browser"
fi
[ ! -s "$log" ] || fail "Help started a program that is not a browser: $(cat "$log")"
stop_game

echo "a desktop with a browser"
desktop vim.desktop testbrowser.desktop
start_game
choose Left
wait_for_log_line 1 || fail "Help did not start the browser"
[ "$(logged 1)" = "browser $page" ] || fail "Help started '$(logged 1)', not the browser on $page"
choose Right
wait_for_log_line 2 || fail "Puzzle download did not start the browser"
[ "$(logged 2)" = "browser $download" ] ||
  fail "Puzzle download started '$(logged 2)', not the browser on $download"
round_trip
[ -z "$(window_of "$title")" ] || fail "the game showed the page too, although the browser opened it"
stop_game
echo "all checks passed"
