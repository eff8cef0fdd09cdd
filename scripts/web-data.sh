#!/usr/bin/env bash
# Gathers what the browser build preloads into DEST: the game's assets, and the two fonts cut down
# to the characters the glyph baker packs (engine/render/Font.cpp, kRanges), without hinting,
# which the baker never reads. DEST is only rewritten when something in it changed, so the page
# is linked again only then.
#   scripts/web-data.sh DEST
set -euo pipefail
cd "$(dirname "$0")/.."
dest=${1:?usage: scripts/web-data.sh DEST}

# The baker's ranges: U+0020-007E, U+00A0-00FF, U+2010-2027, the euro sign and the replacement.
unicodes="U+0020-007E,U+00A0-00FF,U+2010-2027,U+20AC,U+FFFD"
font_dir=${KICKABOUT_FONT_DIR:-/usr/share/fonts/truetype/dejavu}

next=$(mktemp -d "${TMPDIR:-/tmp}/kickabout-web-data.XXXXXX")
trap 'rm -rf "$next"' EXIT
mkdir -p "$next/fonts"
cp -r assets "$next/assets"
for face in DejaVuSans DejaVuSans-Bold; do
  [ -f "$font_dir/$face.ttf" ] || { echo "web-data: $font_dir/$face.ttf is missing (fonts-dejavu-core)" >&2; exit 1; }
  /usr/bin/python3 -m fontTools.subset "$font_dir/$face.ttf" --unicodes="$unicodes" \
    --layout-features=kern --no-hinting --desubroutinize --drop-tables+=FFTM --output-file="$next/fonts/$face.ttf"
done

if [ -d "$dest" ] && diff -r -q "$next" "$dest" >/dev/null 2>&1; then exit 0; fi
rm -rf "$dest"
mkdir -p "$(dirname "$dest")"
cp -r "$next" "$dest"
chmod -R a+rX "$dest"
