#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry, the AppStream metainfo and the icon, as desktop tools and
# software centres read them.
# Usage: metadata_test.sh SOURCE_DIR BUILD_DIR VERSION APP_ID RELEASE_DATE
set -uo pipefail
source "$(dirname "$0")/lib.sh"
source_dir=$1
packaging="$source_dir/packaging"
made="$2/packaging"
version=$3
app_id=$4
release_date=$5

desktop="$made/$app_id.desktop"
desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$scratch/desktop.log")"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon than $app_id"
# A children's game in the games menu.
grep -qx 'Categories=Game;LogicGame;KidsGame;' "$desktop" ||
  fail "the desktop entry's categories are $(grep '^Categories=' "$desktop")"

# The id is a reverse domain name under example.org, which no one can hold.
[[ $app_id =~ ^org\.example\.[a-z][a-z0-9]*$ ]] || fail "the id $app_id is not below org.example"

# validate_metainfo FILE WHAT: appstreamcli passes it and reports nothing.
validate_metainfo() {
  appstreamcli validate --no-net "$1" >"$scratch/appstream.log" 2>&1 ||
    { fail "appstreamcli on $2: $(cat "$scratch/appstream.log")"; return; }
  ! grep -q '^[EWI]: ' "$scratch/appstream.log" ||
    fail "appstreamcli reports on $2: $(cat "$scratch/appstream.log")"
}

metainfo="$made/$app_id.metainfo.xml"
validate_metainfo "$metainfo" "the build's metainfo"
grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -qF "<release version=\"$version\" date=\"$release_date\"/>" "$metainfo" ||
  fail "the metainfo does not name release $version of $release_date"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo does not name the licence"
grep -qF '<content_rating type="oars-1.1"/>' "$metainfo" || fail "the metainfo has no content rating"

# With web addresses given at configure time the metainfo names the home page
# and the three screenshots of docs/, escaped for XML.
web="$scratch/web.metainfo.xml"
cmake -DOUTPUT="$web" -DHOMEPAGE_URL='https://puzzles.example.net/?game=tessarino&lang=en' \
  -DSCREENSHOTS_URL='https://puzzles.example.net/docs/' -DTESSARINO_APP_ID="$app_id" \
  -DPROJECT_VERSION="$version" -DTESSARINO_RELEASE_DATE="$release_date" \
  -P "$source_dir/cmake/metainfo.cmake" >"$scratch/cmake.log" 2>&1 ||
  die "the metainfo could not be made: $(cat "$scratch/cmake.log")"
validate_metainfo "$web" "the metainfo with web addresses"
grep -qF '<url type="homepage">https://puzzles.example.net/?game=tessarino&amp;lang=en</url>' "$web" ||
  fail "the home page is not named, escaped, in the metainfo"
for shot in start play completed; do
  [ -f "$source_dir/docs/screenshot-$shot.png" ] || fail "docs/screenshot-$shot.png is missing"
  grep -qF "<image>https://puzzles.example.net/docs/screenshot-$shot.png</image>" "$web" ||
    fail "the metainfo does not show screenshot-$shot.png"
done
[ "$(grep -c '<screenshot type="default">' "$web")" = 1 ] || fail "not exactly one default screenshot"
# Without them it names neither.
! grep -q '<url\|<screenshot' "$metainfo" || fail "the build without web addresses names some"

# Drawn at a menu's size, the icon is an orange piece on a clear background.
rsvg-convert -w 48 -h 48 "$packaging/tessarino.svg" -o "$scratch/icon.png" 2>"$scratch/rsvg.log" ||
  die "the icon cannot be drawn: $(cat "$scratch/rsvg.log")"
[ "$(identify -format '%wx%h' "$scratch/icon.png")" = 48x48 ] || fail "the icon is not drawn at 48x48"
corner=$(convert "$scratch/icon.png" -format '%[fx:round(255*p{0,0}.a)]' info:)
[ "$corner" = 0 ] || fail "the icon's corner is not transparent (alpha $corner)"
body=$(mean_colour "$scratch/icon.png" 6x6+8+20)
colours_close "$body" "255 175 45" 40 || fail "the piece is not orange: $body"

finish
