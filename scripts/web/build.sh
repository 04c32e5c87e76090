#!/usr/bin/env bash
# Builds the game for the browser into BUILD_DIR (default build-web): the libraries first
# (build-deps.sh, cached), then the game with emcmake. Usage: build.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-build-web}
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The libraries' lines go to this script's own stderr: tee opening /dev/stderr afresh would
# truncate a log file that stderr is written to.
prefix=$("$root/scripts/web/build-deps.sh" | tee >(cat >&2) | tail -n 1)
if [ ! -f "$out/build.ninja" ]; then
  emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTH_WEB_PREFIX="$prefix"
fi
cmake --build "$out" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
echo "web: the page is in $out/ (index.html); serve that folder, e.g. node web/serve.js $out 8000"
