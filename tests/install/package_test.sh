#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, packed by CPack from this build as scripts/package
# packs it: what it holds, what it depends on, who maintains it, and what
# lintian and appstreamcli say of it.
# Usage: package_test.sh BUILD_DIR VERSION APP_ID SHIPS_PUZZLES(yes|no) SHIPS_PUZZLE_MAKER(yes|no)
set -uo pipefail
source "$(dirname "$0")/lib.sh"
build=$1
version=$2
app_id=$3
shipped=$4
maker=$5

for tool in lintian appstreamcli; do
  command -v "$tool" >/dev/null || die "$tool is not installed (scripts/install-deps installs it)"
done

# The packager's name and address, as Debian's tools take them; a maintainer
# configured into the build comes first.
maintainer=$(sed -n 's/^TESSARINO_PACKAGE_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
maintainer=${maintainer:-"Pat Packager <pat@packagers.example.net>"}
out="$scratch/package"
(cd "$build" && DEBFULLNAME="Pat Packager" DEBEMAIL="pat@packagers.example.net" \
  cpack -G DEB -B "$out") >"$scratch/cpack.log" 2>&1 ||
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
  "./usr/games/tessarino-launcher" \
  "./usr/games/tessarino -> tessarino-launcher" \
  "./usr/share/games/tessarino/help.html" \
  "./usr/share/applications/$app_id.desktop" \
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/doc/tessarino/copyright" \
  "./usr/share/doc/tessarino/changelog.gz" \
  "./usr/share/man/man6/tessarino.6.gz" \
  "./usr/share/man/man6/tessarino-launcher.6.gz -> tessarino.6.gz"; do
  expect_entry "$entry"
done
[ "$maker" = no ] || expect_entry "./usr/games/tessarino-mkpuzzle"
# The sounds the build made, and the module that plays them beside the game.
expect_entry "./usr/libexec/tessarino/tessarino-sound-effects.so"
for sound in pick put-down swap home finish scramble; do
  expect_entry "./usr/share/games/tessarino/sounds/$sound.wav"
done
[ "$maker" = no ] || expect_entry "./usr/share/man/man6/tessarino-mkpuzzle.6.gz"
for language in de fr es it pt pl ru ja zh_CN nl tr uk ko cs sv el; do
  expect_entry "./usr/share/games/tessarino/help.$language.html"
  expect_entry "./usr/share/games/tessarino/translations/tessarino_$language.qm"
done

# Every puzzle the build made is in the package, the default one included.
if [ "$shipped" = yes ]; then
  expect_entry "./usr/share/games/tessarino/puzzles/P016 - Merry Xmas/puzzle.ini"
  [ -d "$build/puzzles" ] || fail "the build made no puzzles folder"
fi
for puzzle in "$build/puzzles"/*/; do
  [ -d "$puzzle" ] || continue
  name=$(basename "$puzzle")
  for file in "$puzzle"*; do
    expect_entry "./usr/share/games/tessarino/puzzles/$name/${file##*/}"
  done
done
[ "$shipped" = yes ] || note "note: this build ships no puzzles yet"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tessarino ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', not the project's $version"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer is '$(field Maintainer)', not the packager's"
# The game's Qt libraries carry the X platform plugin and the JPEG reader;
# the puzzle maker reads HEIC photos with libheif and WebP with Qt's plugins.
depends=$(field Depends)
depended=$(tr '|,' '\n\n' <<<"$depends" | awk '{ print $1 }')
# Qt's own texts in the game's languages, a font for Chinese, Japanese and
# Korean, Qt's Wayland plugin for Wayland sessions, and Qt Multimedia for the
# sounds.
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libstdc++6 libc6 libheif1 \
  qt6-image-formats-plugins qt6-translations-l10n fonts-noto-cjk qt6-wayland; do
  grep -qxF "$library" <<<"$depended" || fail "Depends does not name $library: $depends"
done

# The menu entry starts the launcher the package installs.
dpkg-deb -x "$deb" "$scratch/unpacked"
unpacked="$scratch/unpacked"
grep -qx 'Exec=tessarino-launcher --desktop' "$unpacked/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not start tessarino-launcher"
[ -x "$unpacked/usr/games/tessarino-launcher" ] || fail "the launcher is not executable"
file -b "$unpacked/usr/libexec/tessarino/tessarino" | grep -q 'stripped' ||
  fail "the game in the package is not a program"
file -b "$unpacked/usr/libexec/tessarino/tessarino" | grep -q 'not stripped' &&
  fail "the game in the package is not stripped"

# Every program is built with full RELRO, as Debian's hardening asks: bound
# at start, its symbol table read-only from then on.
for program in "$unpacked/usr/libexec/tessarino/tessarino" "$unpacked"/usr/games/tessarino-*; do
  [ -f "$program" ] && [ ! -L "$program" ] || continue
  file -b "$program" | grep -q ELF || continue
  readelf -lW "$program" | grep -q GNU_RELRO || fail "${program##*/} has no RELRO segment"
  readelf -dW "$program" | grep -Eq 'FLAGS.*(BIND_NOW|NOW)' || fail "${program##*/} is not bound at start (-z now)"
done

# The changelog is Debian's format: this version, signed by the packager.
changelog=$(gzip -dc "$unpacked/usr/share/doc/tessarino/changelog.gz")
[ "$(head -n 1 <<<"$changelog")" = "tessarino ($version) unstable; urgency=medium" ] ||
  fail "the changelog starts with '$(head -n 1 <<<"$changelog")'"
grep -q "^ -- $maintainer  [A-Z][a-z][a-z], [0-9]" <<<"$changelog" ||
  fail "the changelog is not signed by $maintainer: $(tail -n 1 <<<"$changelog")"
# Manual pages: what man shows, without a warning from groff.
for page in "$unpacked"/usr/share/man/man6/*.6.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$scratch/man.out" 2>"$scratch/man.err" ||
    fail "man cannot show ${page##*/}: $(cat "$scratch/man.err")"
  [ ! -s "$scratch/man.err" ] || fail "man warns about ${page##*/}: $(cat "$scratch/man.err")"
  grep -q "Tessarino $version" "$scratch/man.out" || fail "${page##*/} does not name version $version"
done
# The game's page names the folder the package puts its data in, and its keys.
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$unpacked/usr/share/man/man6/tessarino.6.gz" >"$scratch/man.out" 2>/dev/null
grep -qF "$prefix/share/games/tessarino/" "$scratch/man.out" ||
  fail "the manual page does not name $prefix/share/games/tessarino/ among its files"
expect_entry "./usr/share/games/tessarino/"
for key in KEYS Space Enter Escape "Arrow keys"; do
  grep -q "$key" "$scratch/man.out" || fail "the manual page does not name $key"
done

# lintian: any error or warning fails; its informational notes are shown.
lintian --display-info "$deb" >"$scratch/lintian.log" 2>&1
note "lintian says:"
grep -v 'running with root privileges' "$scratch/lintian.log"
grep -q '^[EW]: ' "$scratch/lintian.log" && fail "lintian reports errors or warnings (above)"

# AppStream: the description as the package ships it, alone and beside the
# desktop entry and icon it names; anything reported fails.
metainfo="$unpacked/usr/share/metainfo/$app_id.metainfo.xml"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name release $version"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$scratch/appstream.log")"
appstreamcli validate-tree --no-net "$unpacked" >"$scratch/appstream-tree.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$scratch/appstream-tree.log")"
grep -q '^[EWI]: ' "$scratch/appstream.log" "$scratch/appstream-tree.log" &&
  fail "appstreamcli reports: $(cat "$scratch/appstream.log" "$scratch/appstream-tree.log")"

finish
