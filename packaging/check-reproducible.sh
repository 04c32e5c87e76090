#!/usr/bin/env bash
# Builds the Debian packages twice, in two build folders of different names and depths, and
# compares them byte for byte.
#
#   check-reproducible.sh SOURCE [JOBS]
#
# Only what is installed is built (-DTH_TESTS=OFF -DTH_TOOLS=OFF -DTH_BENCH=OFF); the dates
# come from the last commit (packaging/cpack-project.cmake.in). On a difference it names the
# files that differ inside the packages.
set -euo pipefail

src=$(realpath "$1")
jobs=${2:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/th-repro.XXXXXX")
trap 'rm -rf "$work"' EXIT

build() {  # build FOLDER
  cmake -S "$src" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTH_TESTS=OFF -DTH_TOOLS=OFF -DTH_BENCH=OFF >/dev/null
  cmake --build "$1" -j "$jobs" >/dev/null
  (cd "$1" && cpack >/dev/null)
}
build "$work/one"
build "$work/second/build-two"

status=0
for deb in "$work"/one/*.deb; do
  name=$(basename "$deb")
  other="$work/second/build-two/$name"
  if [ ! -f "$other" ]; then
    echo "check-reproducible: only the first build made $name"
    status=1
  elif cmp -s "$deb" "$other"; then
    echo "check-reproducible: $name is the same in both builds"
  else
    echo "check-reproducible: $name differs between the builds:"
    mkdir -p "$work/x1/$name" "$work/x2/$name"
    dpkg-deb -R "$deb" "$work/x1/$name"
    dpkg-deb -R "$other" "$work/x2/$name"
    diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") || true
    diff -rq "$work/x1/$name" "$work/x2/$name" || true
    status=1
  fi
done
exit $status
