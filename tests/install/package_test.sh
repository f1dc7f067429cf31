#!/usr/bin/env bash
# The Debian package, packed by CPack from this build as scripts/package
# packs it: what it holds and what it depends on.
# Usage: package_test.sh BUILD_DIR SHIPS_PUZZLES(yes|no) SHIPS_PUZZLE_MAKER(yes|no)
set -uo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
shipped=$2
maker=$3

out="$scratch/package"
(cd "$build" && cpack -G DEB -B "$out") >"$scratch/cpack.log" 2>&1 ||
  die "cpack failed: $(tail -n 20 "$scratch/cpack.log")"
debs=("$out"/tessarino_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "cpack made no single tessarino_*.deb: ${debs[*]}"
deb=${debs[0]}
note "built ${deb##*/}"

# Each line: mode, owner, size, date, time, then the path (with " -> target"
# for a link).
contents=$(dpkg-deb --contents "$deb" | sed -E 's/^([^ ]+ +){5}//')
expect_entry() {
  grep -qxF -- "$1" <<<"$contents" || fail "the package does not hold $1"
}
for entry in \
  "./usr/libexec/tessarino/tessarino" \
  "./usr/bin/tessarino-launcher" \
  "./usr/bin/tessarino -> tessarino-launcher" \
  "./usr/share/tessarino/help.html" \
  "./usr/share/applications/tessarino.desktop" \
  "./usr/share/icons/hicolor/scalable/apps/tessarino.svg" \
  "./usr/share/metainfo/tessarino.metainfo.xml"; do
  expect_entry "$entry"
done
[ "$maker" = no ] || expect_entry "./usr/bin/tessarino-mkpuzzle"

# Every puzzle the build made is in the package, the default one included.
if [ "$shipped" = yes ]; then
  expect_entry "./usr/share/tessarino/puzzles/P016 - Merry Xmas/puzzle.ini"
  [ -d "$build/puzzles" ] || fail "the build made no puzzles folder"
fi
for puzzle in "$build/puzzles"/*/; do
  [ -d "$puzzle" ] || continue
  name=$(basename "$puzzle")
  for file in "$puzzle"*; do
    expect_entry "./usr/share/tessarino/puzzles/$name/${file##*/}"
  done
done
[ "$shipped" = yes ] || note "note: this build ships no puzzles yet"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tessarino ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
# The game's Qt libraries carry the X platform plugin and the JPEG reader;
# the puzzle maker reads HEIC photos with libheif and WebP with Qt's plugins.
depends=$(field Depends)
depended=$(tr '|,' '\n\n' <<<"$depends" | awk '{ print $1 }')
for library in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 libc6 libheif1 qt6-image-formats-plugins; do
  grep -qxF "$library" <<<"$depended" || fail "Depends does not name $library: $depends"
done

# The menu entry starts the launcher the package installs.
dpkg-deb -x "$deb" "$scratch/unpacked"
grep -qx 'Exec=tessarino-launcher' "$scratch/unpacked/usr/share/applications/tessarino.desktop" ||
  fail "the desktop entry does not start tessarino-launcher"
[ -x "$scratch/unpacked/usr/bin/tessarino-launcher" ] || fail "the launcher is not executable"
file -b "$scratch/unpacked/usr/libexec/tessarino/tessarino" | grep -q 'stripped' ||
  fail "the game in the package is not a program"
file -b "$scratch/unpacked/usr/libexec/tessarino/tessarino" | grep -q 'not stripped' &&
  fail "the game in the package is not stripped"

finish
