#!/bin/sh
# Writes the page's list of fallback fonts (engine/platform/FontLibrary.h): a line per font,
# its file name, True or False for colour, and the code points it has as fc-query prints them.
# Usage: list-fallback-fonts.sh OUT FONT_FILE...
set -eu
out=$1; shift
: > "$out.tmp"
for font in "$@"; do
  fc-query --format="$(basename "$font") %{color} %{charset}\n" "$font" >> "$out.tmp"
done
mv "$out.tmp" "$out"
