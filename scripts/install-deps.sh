#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with.
# Runs apt-get directly as root, through sudo otherwise; says what to do when neither works.
# With package names as arguments it installs those instead (scripts/web/install-deps.sh).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libsodium-dev libcli11-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
  libfontconfig-dev fonts-dejavu-core fonts-droid-fallback fonts-noto-color-emoji libicu-dev libcairo2-dev sox
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils xfonts-base openbox hyperfine
  default-jdk-headless
  lintian devscripts desktop-file-utils appstream zip fontconfig
)
if [ $# -gt 0 ]; then PACKAGES=("$@"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  run=(sudo)
else
  echo "install-deps: cannot install packages: not root and no usable sudo." >&2
  echo "  Run as root:  apt-get install ${missing[*]}" >&2
  echo "  then run this command again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
