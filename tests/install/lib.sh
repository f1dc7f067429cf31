# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the install tests: a scratch folder, checks, a staged install, a
# stand-in puzzle and an X server. Sourced by bash scripts.

skip_code=77
failures=0

note() { printf '%s\n' "$*"; }
fail() {
  printf 'FAIL: %s\n' "$*"
  failures=$((failures + 1))
}
die() {
  printf 'FAIL: %s\n' "$*"
  exit 1
}
skip() {
  printf 'SKIP: %s\n' "$*"
  exit "$skip_code"
}
finish() {
  if [ "$failures" -ne 0 ]; then
    printf '%d check(s) failed\n' "$failures"
    exit 1
  fi
  note "all checks passed"
  exit 0
}

# The scratch folder's name holds a blank on purpose: every path the
# launcher handles then has one.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tessarino install.XXXXXX")
cleanup_steps=()
cleanup() {
  local step
  for step in "${cleanup_steps[@]}"; do eval "$step" || true; done
  rm -rf -- "$scratch"
}
trap cleanup EXIT

# Installs the build into $scratch/stage as a package would (prefix /usr).
# Sets stage, bindir, share, launcher and game; the layout is Debian's for games.
stage_install() {
  local build=$1
  stage="$scratch/stage"
  DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
    die "cmake --install failed: $(cat "$scratch/install.log")"
  bindir="$stage/usr/games"
  share="$stage/usr/share/games/tessarino"
  launcher="$bindir/tessarino-launcher"
  game="$stage/usr/libexec/tessarino/tessarino"
}

# make_puzzle FOLDER DIR_KEY NAME ROWS COLS PIECE_WIDTH PIECE_HEIGHT
# Writes a puzzle folder of PNG pictures through the end-to-end tests' puzzle
# writer (tests/e2e/e2e_puzzle.h): every piece a solid colour of its own.
make_puzzle() {
  local folder=$1 dir_key=$2 name=$3 rows=$4 cols=$5 pw=$6 ph=$7
  [ -n "${TESSARINO_PUZZLE_WRITER:-}" ] || die "TESSARINO_PUZZLE_WRITER names no puzzle writer (CTest sets it)"
  "$TESSARINO_PUZZLE_WRITER" "$folder" --dir "$dir_key" --name "$name" --rows "$rows" --cols "$cols" \
    --piece "${pw}x${ph}" --preview "240x$((240 * rows * ph / (cols * pw)))" --base pic --ext png \
    >/dev/null || die "the puzzle writer could not write $folder"
}

# Makes sure the staged install holds the default puzzle. A build that ships
# puzzles must have installed it; a build without them gets a stand-in.
ensure_default_puzzle() {
  local shipped=$1
  local default="$share/puzzles/P016 - Merry Xmas"
  if [ -f "$default/puzzle.ini" ]; then return; fi
  [ "$shipped" = no ] || die "the install holds no default puzzle: $default"
  note "note: this build ships no puzzles yet; a stand-in default puzzle is used"
  make_puzzle "$default" "P016 - Merry Xmas" "Merry Xmas" 2 3 150 100
}

# Starts a private X server; skips the test when none can be started. The
# game chooses its platform itself, as it does on a player's desktop.
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_server.sh"
start_xvfb() {
  command -v xdotool >/dev/null || skip "xdotool is not installed"
  cleanup_steps+=("stop_x_server")
  start_x_server "$scratch" || skip "no X server could be started: $x_server_trouble"
  unset QT_QPA_PLATFORM
}

# find_window TITLE: the id of a mapped window of exactly that title, if any.
find_window() { x_window "$1"; }

# ini_value FILE KEY: the value of KEY in a puzzle.ini, trimmed and unquoted.
# Enough for the puzzle files this project writes: one section, key=value lines.
ini_value() {
  local value
  value=$(grep -i -m 1 "^[[:space:]]*$2[[:space:]]*=" "$1" | cut -d= -f2- | tr -d '\r')
  value=$(printf '%s' "$value" | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//')
  case "$value" in
    \"*\" | \'*\') value=${value:1:${#value}-2} ;;
  esac
  printf '%s' "$value"
}

# mean_colour IMAGE [GEOMETRY]: the average colour of the image or of a part
# of it, as three numbers 0..255.
mean_colour() {
  local crop=()
  [ $# -ge 2 ] && crop=(-crop "$2" +repage)
  convert "$1" "${crop[@]}" -alpha off -resize '1x1!' -depth 8 txt:- |
    sed -n '2s/^[^(]*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' |
    awk '{ printf "%d %d %d\n", $1 + 0.5, $2 + 0.5, $3 + 0.5 }'
}

# colours_close "R G B" "R G B" TOLERANCE
colours_close() {
  awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN {
    split(a, x, " "); split(b, y, " ")
    for (i = 1; i <= 3; i++) { d = x[i] - y[i]; if (d < -t || d > t) exit 1 }
  }'
}
