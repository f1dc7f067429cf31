#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The puzzle maker's window as installed: the program beside the launcher
# (where "Play it now" looks for the game), its own menu entry and icon.
# Usage: maker_window_install_test.sh BUILD_DIR MAKER_ID
set -uo pipefail
source "$(dirname "$0")/lib.sh"
stage_install "$1"
id=$2

maker="$bindir/tessarino-puzzle-maker"
entry="$stage/usr/share/applications/$id.desktop"
icon="$stage/usr/share/icons/hicolor/scalable/apps/$id.svg"
[ -x "$maker" ] || die "the puzzle maker is not installed as $maker"
[ -x "$bindir/tessarino" ] || fail "the game's launcher \"tessarino\" is not beside the maker"
[ -f "$entry" ] || die "the desktop entry is not installed as $entry"
[ -f "$icon" ] || die "the icon is not installed as $icon"

desktop-file-validate "$entry" >"$scratch/desktop.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$scratch/desktop.log")"
grep -qx 'Name=Tessarino Puzzle Maker' "$entry" || fail "the menu entry has another name"
grep -qx 'Exec=tessarino-puzzle-maker %f' "$entry" || fail "the menu entry starts another program"
grep -qx "Icon=$id" "$entry" || fail "the menu entry names another icon"

# Drawn at a menu's size, on a clear background, and not the game's icon.
rsvg-convert -w 48 -h 48 "$icon" -o "$scratch/icon.png" 2>"$scratch/rsvg.log" ||
  die "the icon cannot be drawn: $(cat "$scratch/rsvg.log")"
[ "$(identify -format '%wx%h' "$scratch/icon.png")" = 48x48 ] || fail "the icon is not drawn at 48x48"
corner=$(convert "$scratch/icon.png" -format '%[fx:round(255*p{0,0}.a)]' info:)
[ "$corner" = 0 ] || fail "the icon's corner is not transparent (alpha $corner)"
cmp -s "$icon" "$(dirname "$icon")/${id%.puzzlemaker}.svg" &&
  fail "the maker's icon is the game's"

# The installed program starts, shows its window and keeps running until it
# is closed.
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$scratch/data" timeout 3 "$maker" >"$scratch/maker.log" 2>&1
code=$?
[ "$code" = 124 ] || fail "the installed maker ended at once (exit $code): $(tail -n 5 "$scratch/maker.log")"

# With neither HOME nor XDG_DATA_HOME it has no folder to make puzzles in: it
# says so, as the launcher does, and waits in a box for the parent to read it.
env -u HOME -u XDG_DATA_HOME QT_QPA_PLATFORM=offscreen timeout 3 "$maker" >"$scratch/homeless.log" 2>&1
code=$?
grep -qx 'tessarino-puzzle-maker: neither XDG_DATA_HOME nor HOME is set' "$scratch/homeless.log" ||
  fail "without a home the maker did not refuse clearly (exit $code): $(tail -n 5 "$scratch/homeless.log")"

# "Play it now" starts the launcher beside the maker with the puzzle folder's
# full path; a stand-in game reports that it gets it as it was given.
report="$scratch/report"
printf '%s\n' '#!/bin/sh' \
  '{ pwd; for arg in "$@"; do printf "arg:%s\n" "$arg"; done; } >"$TESSARINO_TEST_REPORT"' >"$game"
chmod +x "$game"
mkdir -p "$scratch/home" "$scratch/puzzles/P016 - Our Cat"
rm -f "$report"
env -u XDG_DATA_HOME HOME="$scratch/home" TESSARINO_TEST_REPORT="$report" \
  "$bindir/tessarino" "$scratch/puzzles/P016 - Our Cat" ||
  fail "the launcher failed"
[ "$(sed -n 2p "$report")" = "arg:$scratch/puzzles/P016 - Our Cat" ] ||
  fail "the puzzle folder reached the game as $(sed -n 2p "$report")"

finish
