#!/usr/bin/env bash
# Installs the Debian packages of the browser build and its test: the compiler, the tools
# that fetch and build Debian's sources, the font and the browser the test drives.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh emscripten cmake ninja-build make dpkg-dev tcl autoconf automake libtool nlohmann-json3-dev fonts-dejavu-core \
  fonts-droid-fallback fonts-noto-color-emoji fontconfig chromium nodejs
# npm comes with some builds of nodejs; Debian's own nodejs has it as a package of its own.
command -v npm >/dev/null 2>&1 || scripts/install-deps.sh npm
