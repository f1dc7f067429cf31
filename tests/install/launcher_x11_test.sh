#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game started through its launcher in a private X server, as a
# player with a fresh home folder would start it from the menu.
# Usage: launcher_x11_test.sh BUILD_DIR SHIPS_PUZZLES(yes|no)
set -uo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
shipped=$2

stage_install "$build"
ensure_default_puzzle "$shipped"
start_xvfb

home="$scratch/home"
mkdir -p "$home"
work="$home/.local/share/tessarino"
default_settings=$'1000101\r'
game_pid=
window=

# start_game [VAR=value...]: starts the launcher and waits for the main window
# to be drawn.
start_game() {
  env -u XDG_DATA_HOME HOME="$home" "$@" "$launcher" >"$scratch/game.log" 2>&1 &
  game_pid=$!
  cleanup_steps+=("kill $game_pid 2>/dev/null")
  wait_until 120 main_window_up || die "no window titled 'Tessarino' appeared within 120 seconds: $(cat "$scratch/game.log")"
  wait_until 60 x_painted "$window" || die "the game's window was never drawn"
}
main_window_up() {
  window=$(find_window Tessarino)
  [ -n "$window" ] && return 0
  [ -z "$(find_window 'Program error')" ] ||
    die "the game showed a 'Program error' box instead of its window: $(cat "$scratch/game.log")"
  kill -0 "$game_pid" 2>/dev/null ||
    die "the game ended before its window appeared: $(cat "$scratch/game.log")"
  return 1
}

stop_game() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
}

# Waits for the game to end by itself.
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_game_end() {
  wait_until 60 game_ended || return 1
  wait "$game_pid" 2>/dev/null
  return 0
}

# choose_last_item MENUS_TO_THE_RIGHT [ITEMS_UP]: opens the Puzzle menu with a
# click, moves that many menus to the right and chooses the last item of that
# menu (or the one that many items above it). An open menu is a window of the
# game's own beside the main one: the click waits until no menu is open (an
# open one would take it), the keys until the menu is. The game takes the keys in the order they come, so one menu after
# another opens and the last key goes to the last.
choose_last_item() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wait_until 60 x_window_count_is tessarino 1 || die "a menu or box of the game stayed open"
  xdotool mousemove $((X + 30)) $((Y + 12)) click 1
  wait_until 60 x_window_count_at_least tessarino 2 || die "the Puzzle menu did not open"
  local i
  for ((i = 0; i < $1; i++)); do xdotool key Right; done
  for ((i = 0; i < ${2:-0}; i++)); do xdotool key Up; done
  xdotool key Up Return
}
exit_via_menu() { choose_last_item 0; }                    # Puzzle > Exit
toggle_ask_for_save() { choose_last_item 2 1; }            # Options > Ask for state saving on exit

settings_line() { head -n 1 "$1/tessarino.conf" 2>/dev/null; }

# The first cell must show the default puzzle's first piece.
expect_default_puzzle_on_board() {
  local folder=$1 X Y WIDTH HEIGHT SCREEN WINDOW
  local ini="$folder/puzzle.ini"
  local pw ph piece shown wanted
  pw=$(ini_value "$ini" piece_width)
  ph=$(ini_value "$ini" piece_height)
  piece="$folder/$(ini_value "$ini" file_base)0101.$(ini_value "$ini" file_ext)"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wanted=$(mean_colour "$piece")
  # The board starts at 16, 64 below the 25-pixel menu bar; a cell is 2 pixels
  # smaller than the piece pitch. The screen shows it once the game has drawn
  # the pieces.
  first_cell_shows() {
    import -window root "$scratch/screen.png"
    shown=$(mean_colour "$scratch/screen.png" "$((pw - 2))x$((ph - 2))+$((X + 16))+$((Y + 25 + 64))")
    colours_close "$shown" "$wanted" 12
  }
  wait_until 60 first_cell_shows ||
    fail "the first cell shows colour $shown, not that of $piece ($wanted)"
}

note "first start with XDG_DATA_HOME unset"
start_game
[ "$(settings_line "$work")" = "$default_settings" ] ||
  fail "the settings file $work/tessarino.conf does not hold 1000101 CR LF"
expect_default_puzzle_on_board "$work/puzzles/P016 - Merry Xmas"

note "the player changes an option and leaves with Puzzle > Exit"
toggle_ask_for_save
exit_via_menu
wait_game_end || fail "Puzzle > Exit did not end the game"
stop_game
[ "$(settings_line "$work")" = $'1000100\r' ] ||
  fail "after the option change and Exit the settings file holds '$(settings_line "$work")'"

note "a second start keeps the player's puzzle and settings"
make_puzzle "$work/puzzles/My Cat" "" "My Cat" 1 2 100 100
start_game
[ "$(settings_line "$work")" = $'1000100\r' ] || fail "the second start changed the settings file"
[ -f "$work/puzzles/My Cat/pic0102.png" ] || fail "the player's puzzle 'My Cat' is gone"
# Exit writes the marks the game read at start: the player's, not the defaults.
exit_via_menu
wait_game_end || fail "Puzzle > Exit did not end the game"
stop_game
[ "$(settings_line "$work")" = $'1000100\r' ] ||
  fail "the game did not start with the player's settings: Exit wrote '$(settings_line "$work")'"

note "a folder of the player's own with the default puzzle's name is kept"
own="$work/puzzles/P016 - Merry Xmas"
rm "$own"
cp -r "$share/puzzles/P016 - Merry Xmas" "$own"
printf 'made by me\n' >"$own/mine.txt"
start_game
expect_default_puzzle_on_board "$own"
stop_game
[ -d "$own" ] && [ ! -L "$own" ] && [ -f "$own/mine.txt" ] ||
  fail "the player's own 'P016 - Merry Xmas' folder was replaced"

note "first start with XDG_DATA_HOME set"
data_home="$scratch/data home"
start_game "XDG_DATA_HOME=$data_home"
[ "$(settings_line "$data_home/tessarino")" = "$default_settings" ] ||
  fail "the settings file did not appear in $data_home/tessarino"
expect_default_puzzle_on_board "$data_home/tessarino/puzzles/P016 - Merry Xmas"
stop_game

note "started from the menu with a data folder that cannot be made ready, a box says why"
broken_home="$scratch/broken home"
mkdir -p "$broken_home/.local/share"
printf 'not a folder\n' >"$broken_home/.local/share/tessarino"
env -u XDG_DATA_HOME HOME="$broken_home" "$launcher" --desktop >"$scratch/box.log" 2>&1 &
launcher_pid=$!
cleanup_steps+=("kill $launcher_pid 2>/dev/null")
box=
box_up_or_launcher_gone() {
  box=$(find_window Tessarino)
  [ -n "$box" ] || ! kill -0 "$launcher_pid" 2>/dev/null
}
wait_until 120 box_up_or_launcher_gone
[ -n "$box" ] || die "no box appeared: $(cat "$scratch/box.log")"
wait_until 60 x_painted "$box" || die "the box was never drawn"
kill -0 "$launcher_pid" 2>/dev/null || fail "the launcher did not wait for the box to be read"
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" -lt 1000 ] && [ "$HEIGHT" -lt 500 ] ||
  fail "the window titled Tessarino is ${WIDTH}x${HEIGHT}, not a box"
import -window root "$scratch/box.png"
xdotool windowfocus --sync "$box" key Return
launcher_gone() { ! kill -0 "$launcher_pid" 2>/dev/null; }
if ! wait_until 60 launcher_gone; then
  fail "the box did not close with Return"
else
  wait "$launcher_pid"
  code=$?
  [ "$code" = 1 ] || fail "the launcher ended with $code after the box, not 1"
fi
grep -qx "tessarino: cannot create the folder $broken_home/.local/share/tessarino/puzzles" \
  "$scratch/box.log" || fail "the launcher's own message is gone: $(cat "$scratch/box.log")"
[ -f "$broken_home/.local/share/tessarino" ] || fail "the file in the way was changed"

finish
