#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the installed launcher does to the player's folder, checked with a
# stand-in game that only reports the folder and arguments it was started with.
# Usage: launcher_test.sh BUILD_DIR SHIPS_PUZZLES(yes|no)
set -uo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
shipped=$2

stage_install "$build"
ensure_default_puzzle "$shipped"
make_puzzle "$share/puzzles/T900 - Spring Meadow" "" "Spring Meadow" 1 2 100 100
real_share=$(cd "$share" && pwd -P)

report="$scratch/report"
cat >"$game" <<'EOF'
#!/bin/sh
{ pwd; for arg in "$@"; do printf 'arg:%s\n' "$arg"; done; } >"$TESSARINO_TEST_REPORT"
EOF
chmod +x "$game"

home="$scratch/home"
mkdir -p "$home"
work="$home/.local/share/tessarino"

# run_launcher [VAR=value...] [-- args]: the launcher as the menu starts it,
# with XDG_DATA_HOME unset unless given.
run_launcher() {
  local vars=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do vars+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  rm -f "$report"
  (cd "$scratch" && env -u XDG_DATA_HOME HOME="$home" TESSARINO_TEST_REPORT="$report" \
    "${vars[@]}" "$launcher" "$@" 2>"$scratch/launcher.err")
}

# Every entry below the folder with its kind, link target and change time.
snapshot() { find "$1" -printf '%P|%y|%l|%T@|%s\n' | LC_ALL=C sort; }

expect_shipped_links() {
  local folder=$1 puzzle name
  for puzzle in "$real_share/puzzles"/*; do
    name=${puzzle##*/}
    if [ ! -L "$folder/puzzles/$name" ]; then
      fail "shipped puzzle '$name' is not linked into $folder/puzzles"
    elif [ "$(readlink "$folder/puzzles/$name")" != "$puzzle" ]; then
      fail "link '$name' points to $(readlink "$folder/puzzles/$name"), not to $puzzle"
    fi
  done
  [ "$(readlink "$folder/help.html")" = "$real_share/help.html" ] ||
    fail "help.html in $folder is not a link to $real_share/help.html"
  local page
  for page in "$real_share"/help.*.html; do
    [ -f "$page" ] || continue
    [ "$(readlink "$folder/${page##*/}")" = "$page" ] ||
      fail "${page##*/} in $folder is not a link to $page"
  done
}

note "first start, XDG_DATA_HOME unset"
run_launcher -- "one" "two words" || die "launcher failed: $(cat "$scratch/launcher.err")"
expect_shipped_links "$work"
printf '%s\narg:one\narg:two words\n' "$work" | cmp -s - "$report" ||
  fail "the game was not started in $work with the launcher's arguments: $(cat "$report")"
[ -f "$work/puzzles/P016 - Merry Xmas/puzzle.ini" ] ||
  fail "the default puzzle cannot be read through its link"

note "a second start changes nothing the player made"
make_puzzle "$work/puzzles/My Cat" "" "My Cat" 1 2 100 100
printf 'my own notes\n' >"$work/puzzles/notes.txt"
printf '0010011\r\n' >"$work/tessarino.conf"
ln -s /nowhere/at/all "$work/puzzles/Old Stuff"
# Everything the player has dates from 2000: whatever the launcher touches
# then bears a later time.
find "$work" -exec touch -h -d @946684800 {} +
before=$(snapshot "$work")
run_launcher || fail "second start failed: $(cat "$scratch/launcher.err")"
[ "$(snapshot "$work")" = "$before" ] || fail "the second start changed the player's folder:
$(diff <(printf '%s\n' "$before") <(snapshot "$work"))"

note "a folder of the player's own with a shipped puzzle's name is kept"
rm "$work/puzzles/T900 - Spring Meadow"
make_puzzle "$work/puzzles/T900 - Spring Meadow" "" "My Meadow" 1 1 100 100
ln -sfn "$work/puzzles/My Cat" "$work/help.html"
before=$(snapshot "$work")
run_launcher || fail "start failed: $(cat "$scratch/launcher.err")"
[ "$(snapshot "$work")" = "$before" ] || fail "the player's own entries were touched:
$(diff <(printf '%s\n' "$before") <(snapshot "$work"))"
grep -q '^name=My Meadow' "$work/puzzles/T900 - Spring Meadow/puzzle.ini" ||
  fail "the player's own 'T900 - Spring Meadow' lost its content"
rm -rf "$work/puzzles/T900 - Spring Meadow" "$work/help.html"

note "an update adds a puzzle and removes another"
make_puzzle "$share/puzzles/T901 - Summer Beach" "" "Summer Beach" 1 2 100 100
run_launcher || fail "start after adding a puzzle failed: $(cat "$scratch/launcher.err")"
expect_shipped_links "$work"
rm -rf "$share/puzzles/T901 - Summer Beach"
run_launcher || fail "start after removing a puzzle failed: $(cat "$scratch/launcher.err")"
[ -e "$work/puzzles/T901 - Summer Beach" ] || [ -L "$work/puzzles/T901 - Summer Beach" ] &&
  fail "the link to the removed puzzle 'T901 - Summer Beach' is still there"
[ "$(readlink "$work/puzzles/Old Stuff")" = /nowhere/at/all ] ||
  fail "the player's own broken link 'Old Stuff' was removed"
[ -d "$work/puzzles/My Cat" ] || fail "the player's puzzle 'My Cat' is gone"

note "XDG_DATA_HOME decides where the folder is"
xdg_cases=(
  # XDG_DATA_HOME value | folder the game must start in
  "$scratch/data home|$scratch/data home/tessarino"
  "relative/data|$home/.local/share/tessarino"
  "|$home/.local/share/tessarino"
)
for case in "${xdg_cases[@]}"; do
  value=${case%%|*}
  expected=${case#*|}
  rm -rf "$home/.local"
  run_launcher "XDG_DATA_HOME=$value" ||
    { fail "start with XDG_DATA_HOME='$value' failed: $(cat "$scratch/launcher.err")"; continue; }
  [ "$(head -n 1 "$report")" = "$expected" ] ||
    fail "with XDG_DATA_HOME='$value' the game started in $(head -n 1 "$report"), not $expected"
  expect_shipped_links "$expected"
done

note "every way of starting the launcher finds the game"
mkdir -p "$scratch/elsewhere"
ln -s "$launcher" "$scratch/elsewhere/my-tessarino"
start_cases=(
  # how it is started | command
  "the launcher itself|$launcher"
  "games/tessarino|$bindir/tessarino"
  "a link in another folder|$scratch/elsewhere/my-tessarino"
  "its name on PATH|tessarino-launcher"
)
for case in "${start_cases[@]}"; do
  how=${case%%|*}
  command=${case#*|}
  rm -f "$report"
  (cd "$scratch" && env -u XDG_DATA_HOME HOME="$home" TESSARINO_TEST_REPORT="$report" \
    PATH="$bindir:$PATH" "$command" 2>"$scratch/launcher.err") ||
    fail "started through $how, the launcher failed: $(cat "$scratch/launcher.err")"
  [ "$(head -n 1 "$report" 2>/dev/null)" = "$work" ] ||
    fail "started through $how, the game did not start in $work"
done

note "without HOME and XDG_DATA_HOME the launcher refuses clearly"
rm -f "$report"
if env -u XDG_DATA_HOME -u HOME TESSARINO_TEST_REPORT="$report" "$launcher" 2>"$scratch/launcher.err"; then
  fail "the launcher succeeded without HOME"
fi
grep -q 'neither XDG_DATA_HOME nor HOME is set' "$scratch/launcher.err" ||
  fail "no clear message without HOME: $(cat "$scratch/launcher.err")"
[ ! -e "$report" ] || fail "the game was started without a folder to run in"

note "started from the menu without HOME, the game only reports why"
rm -f "$report"
if env -u XDG_DATA_HOME -u HOME TESSARINO_TEST_REPORT="$report" "$launcher" --desktop \
  2>"$scratch/launcher.err"; then
  fail "the launcher succeeded without HOME"
fi
grep -q 'neither XDG_DATA_HOME nor HOME is set' "$scratch/launcher.err" ||
  fail "no clear message without HOME from the menu: $(cat "$scratch/launcher.err")"
[ "$(tail -n +2 "$report" 2>/dev/null)" = $'arg:--start-problem\narg:no-home' ] ||
  fail "from the menu the game was not asked to report the missing home: $(cat "$report" 2>&1)"

note "a data folder that cannot be made ready is reported, from the menu in the game's box"
broken_cases=(
  # what stands in the way | how it is made
  "the data folder is a file|printf 'x' >\"\$work\""
  "the data folder is a link that leads nowhere|ln -s /nowhere/at/all \"\$work\""
  "the data folder is a link to itself|ln -s \"\$work\" \"\$work\""
  "puzzles is a file|mkdir -p \"\$work\" && printf 'x' >\"\$work/puzzles\""
)
for case in "${broken_cases[@]}"; do
  what=${case%%|*}
  make=${case#*|}
  rm -rf "$home/.local"
  mkdir -p "$home/.local/share"
  eval "$make"
  before=$(snapshot "$home")
  if run_launcher; then
    fail "$what: the launcher succeeded"
  fi
  grep -q "^tessarino: cannot create the folder $work/puzzles\$" "$scratch/launcher.err" ||
    fail "$what: the launcher did not say why on stderr: $(cat "$scratch/launcher.err")"
  [ ! -e "$report" ] || fail "$what: from a terminal, the game was started: $(cat "$report")"
  if run_launcher -- --desktop; then
    fail "$what: started from the menu, the launcher succeeded"
  fi
  grep -q "^tessarino: cannot create the folder $work/puzzles\$" "$scratch/launcher.err" ||
    fail "$what: from the menu the launcher's message is gone: $(cat "$scratch/launcher.err")"
  printf 'arg:--start-problem\narg:folder\narg:%s\n' "$work" | cmp -s - <(tail -n +2 "$report") ||
    fail "$what: from the menu the game was not asked to report it: $(cat "$report" 2>&1)"
  [ "$(snapshot "$home")" = "$before" ] || fail "$what: the launcher changed the home folder"
done
rm -rf "$home/.local"

finish
