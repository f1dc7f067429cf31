#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game and puzzle maker find their translations where the
# install put them: the game read through AT-SPI in German and Japanese (see
# tests/e2e/language_e2e.py), the maker's --help in German.
# Usage: languages_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
source_dir=$2

stage_install "$build"
for language in de fr es it pt pl ru ja zh_CN nl tr uk ko cs sv el; do
  [ -f "$share/translations/tessarino_$language.qm" ] || fail "tessarino_$language.qm is not installed"
  [ -f "$share/help.$language.html" ] || fail "help.$language.html is not installed"
done

maker="$bindir/tessarino-mkpuzzle"
if [ -x "$maker" ]; then
  LANGUAGE=de "$maker" --help | grep -qF 'Reihen von Teilen, 1 bis 8.' ||
    fail "the installed puzzle maker does not speak German"
  LANGUAGE= LC_ALL=C "$maker" --help | grep -qF 'Rows of pieces, 1 to 8.' ||
    fail "the installed puzzle maker does not speak English in the C locale"
fi

[ -d "$share/puzzles/P016 - Merry Xmas" ] || { note "no shipped puzzles: the game is not started"; finish; }
start_xvfb
/usr/bin/python3 "$source_dir/tests/e2e/language_e2e.py" "$game" "$share"
code=$?
[ "$code" -eq "$skip_code" ] && skip "no X server or accessibility bus for the installed game"
[ "$code" -eq 0 ] || fail "the installed game does not speak the desktop's language"
finish
