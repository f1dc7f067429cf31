#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo and the icon, as desktop tools and
# software centres read them.
# Usage: metadata_test.sh SOURCE_DIR
set -uo pipefail
source "$(dirname "$0")/lib.sh"
packaging="$1/packaging"

desktop-file-validate "$packaging/tessarino.desktop" >"$scratch/desktop.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$scratch/desktop.log")"
# We own no internet domain to build a reverse-domain id from, so the plain
# name stays the id; everything else must pass.
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
  "$packaging/tessarino.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
  fail "appstreamcli: $(cat "$scratch/appstream.log")"
grep -qx 'Icon=tessarino' "$packaging/tessarino.desktop" || fail "the desktop entry names another icon"

# Drawn at a menu's size, the icon is an orange piece on a clear background.
rsvg-convert -w 48 -h 48 "$packaging/tessarino.svg" -o "$scratch/icon.png" 2>"$scratch/rsvg.log" ||
  die "the icon cannot be drawn: $(cat "$scratch/rsvg.log")"
[ "$(identify -format '%wx%h' "$scratch/icon.png")" = 48x48 ] || fail "the icon is not drawn at 48x48"
corner=$(convert "$scratch/icon.png" -format '%[fx:round(255*p{0,0}.a)]' info:)
[ "$corner" = 0 ] || fail "the icon's corner is not transparent (alpha $corner)"
body=$(mean_colour "$scratch/icon.png" 6x6+8+20)
colours_close "$body" "255 175 45" 40 || fail "the piece is not orange: $body"

finish
