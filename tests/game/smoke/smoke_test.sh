#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real tessarino binary in a private X server, from a working
# folder that holds a small default puzzle, waits for its window, checks that
# the board shows the pieces and that no image-format plugin but the JPEG
# one was loaded, and leaves through Puzzle > Exit. Then starts it
# from an empty folder: the "Program error" box comes first, and once it is
# answered the window opens all the same.
#
# usage: smoke_test.sh path/to/tessarino path/to/e2e_puzzle
# Exits 77 (reported as skipped) only when no X server can be started.
# With TESSARINO_SMOKE_SCREENSHOT=file.png it keeps a picture of the screen.
set -euo pipefail

binary="$(realpath "$1")"
writer="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
# Read only by sanitizer builds.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$here/../../support/x_server.sh"
skip=77
tmp="$(mktemp -d)"
app_pid=""

cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  wait "$app_pid" 2>/dev/null || true
  stop_x_server
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$tmp/app.log" "$tmp/xvfb.log"; do
    if [ -s "$log" ]; then echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; fi
  done
  exit 1
}

for tool in xdotool convert import; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing; scripts/install-deps installs it"
done
if ! start_x_server "$tmp"; then
  echo "SKIP: no X server could be started: $x_server_trouble"
  exit "$skip"
fi

# The default puzzle: 2 rows of 3 pieces, 100 x 80 each, JPEG, every piece
# a solid colour of its own and the complete picture yellow; the writer says
# which colour each piece has.
puzzle="$tmp/work/puzzles/P016 - Merry Xmas"
"$writer" "$puzzle" --dir "P016 - Merry Xmas" --rows 2 --cols 3 --piece 100x80 --preview 240x128 \
  --picture 250,250,10 >"$tmp/colours" || fail "the puzzle writer could not write $puzzle"
declare -A colour=()
while read -r id r g b; do
  [ "$id" = picture ] || colour[$id]="$r,$g,$b"
done <"$tmp/colours"

# Starts the game in the given working folder.
start_game() {
  (cd "$1" && exec "$binary") >"$tmp/app.log" 2>&1 &
  app_pid=$!
}

# Prints the id of the first visible window of that exact title, once it is
# drawn; fails when the game ends or shows an unexpected error box first.
wait_for_window() {
  local title="$1" found=""
  window_up() {
    found="$(x_window "$title")"
    [ -n "$found" ] && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "the game ended before a window titled $title appeared"
    if [ "$title" != "Program error" ] && [ -n "$(x_window 'Program error')" ]; then
      fail "the game showed a Program error box instead of its window"
    fi
    return 1
  }
  wait_until 120 window_up || fail "no window titled $title appeared within 120 seconds"
  wait_until 60 x_painted "$found" || fail "the window titled $title was never drawn"
  echo "$found"
}

# Leaves as a player does, through Puzzle > Exit, which writes the settings
# file: a click opens the menu (a window of the game's own beside the main
# one), and once it is open, Up and Return choose its last item.
game_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
exit_game() {
  local window="$1" workdir="$2" status=0
  rm -f "$workdir/tessarino.conf"
  wait_until 60 x_window_count_is tessarino 1 || fail "a box of the game stayed open"
  xdotool mousemove --window "$window" 25 12 click 1
  wait_until 60 x_window_count_at_least tessarino 2 || fail "the Puzzle menu did not open"
  xdotool key Up Return
  wait_until 60 game_ended || fail "the game did not end within 60 seconds of Puzzle > Exit"
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  [ "$(cat "$workdir/tessarino.conf" 2>/dev/null)" = $'1000101\r' ] || fail "Exit did not write the settings file"
}

start_game "$tmp/work"
window="$(wait_for_window Tessarino)"

# Without a window manager there is no frame: the window stands where it is stored.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "6,9,1491,768" ] ||
  fail "the window is ${WIDTH}x${HEIGHT} at $X,$Y, not 1491x768 at 6,9"

# "r,g,b" of one pixel of the screenshot.
pixel() {
  convert "$tmp/screen.png" -format "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info:
}

# Reads the middle of every cell and the preview off the screen: the client
# area begins below the 25-pixel menu bar, the board at 16, 64 within it; the
# preview, 240 x 128, stands 20 pixels from the right edge of the window.
# True once all show what they should; otherwise $mismatch says what does not.
mismatch=""
board_shows() {
  local id row col x y seen er eg eb sr sg sb diff
  import -window root "$tmp/screen.png"
  for id in "${!colour[@]}"; do
    row=$((10#${id:0:2}))
    col=$((10#${id:2:2}))
    x=$((X + 16 + (col - 1) * 100 + 49))
    y=$((Y + 25 + 64 + (row - 1) * 80 + 39))
    seen="$(pixel "$x" "$y")"
    IFS=, read -r er eg eb <<<"${colour[$id]}"
    IFS=, read -r sr sg sb <<<"$seen"
    diff=$(( (sr > er ? sr - er : er - sr) + (sg > eg ? sg - eg : eg - sg) + (sb > eb ? sb - eb : eb - sb) ))
    if [ "$diff" -gt 30 ]; then
      mismatch="cell $id shows rgb($seen) at $x,$y, expected rgb(${colour[$id]})"
      return 1
    fi
  done
  x=$((X + 1231 + 120))
  y=$((Y + 25 + 64 + 64))
  seen="$(pixel "$x" "$y")"
  IFS=, read -r sr sg sb <<<"$seen"
  if ! { [ "$sr" -ge 230 ] && [ "$sg" -ge 230 ] && [ "$sb" -le 40 ]; }; then
    mismatch="the preview at the right edge shows rgb($seen) at $x,$y, expected the yellow complete picture"
    return 1
  fi
}
wait_until 60 board_shows || fail "$mismatch"
if [ -n "${TESSARINO_SMOKE_SCREENSHOT:-}" ]; then cp "$tmp/screen.png" "$TESSARINO_SMOKE_SCREENSHOT"; fi

# Starting reads JPEG pictures only: no other image-format plugin is loaded
# (setting the window icon from picture files once loaded all of them).
others="$(grep -oE 'imageformats/libq[a-z0-9]+\.so' "/proc/$app_pid/maps" | sort -u |
  grep -v 'libqjpeg' || true)"
[ -z "$others" ] || fail "starting loaded image-format plugins it needs none of: $others"

exit_game "$window" "$tmp/work"

# No puzzles folder at all: the box comes before the window, and the window
# still opens once the player has pushed OK.
mkdir -p "$tmp/empty"
start_game "$tmp/empty"
box="$(wait_for_window 'Program error')"
xdotool search --onlyvisible --name '^Tessarino$' >/dev/null 2>&1 &&
  fail "the window was shown before the Program error box was answered"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
window="$(wait_for_window Tessarino)"
exit_game "$window" "$tmp/empty"

echo "PASS: the window opened with the board on it, the missing default puzzle was reported" \
  "before the window opened, and Puzzle > Exit ended the game both times"
