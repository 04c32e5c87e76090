#!/usr/bin/env bash
# Installs the Debian packages of the browser build and its test: the compiler, the tools
# that fetch and build Debian's sources, the font and the browser the test drives.
# With --or-skip (`make test`), a machine where one of them has no Debian package to install
# (another release or architecture) is not a failure: it says which and exits with 3.
set -euo pipefail
cd "$(dirname "$0")/../.."
packages=(emscripten cmake ninja-build make dpkg-dev tcl autoconf automake libtool nlohmann-json3-dev
          fonts-dejavu-core fonts-droid-fallback fonts-noto-color-emoji fontconfig chromium nodejs)
if [ "${1:-}" = --or-skip ]; then
  if ! scripts/install-deps.sh "${packages[@]}"; then
    none=()
    for p in "${packages[@]}"; do
      policy=$(apt-cache policy "$p" 2>/dev/null || true)
      [[ $policy == *"Candidate: "* && $policy != *"Candidate: (none)"* ]] || none+=("$p")
    done
    if [ ${#none[@]} -gt 0 ]; then
      echo "test-web: skipped: no Debian package to install for ${none[*]} on this machine"
      exit 3
    fi
    exit 1
  fi
else
  scripts/install-deps.sh "${packages[@]}"
fi
# npm comes with some builds of nodejs; Debian's own nodejs has it as a package of its own.
command -v npm >/dev/null 2>&1 || scripts/install-deps.sh npm
