#!/usr/bin/env bash
# Fetches Debian's source packages of the browser build's libraries into the cache
# (scripts/web/README.md). apt is pointed at a sources list of our own under the cache, so
# the system's apt setup is neither read for sources nor changed.
# Usage: fetch-sources.sh CACHE_DIR SOURCE_PACKAGE...
set -euo pipefail
cache=$1; shift
apt_dir=$cache/apt
src_dir=$cache/src
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$src_dir"

suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$apt_dir/sources.list" <<LIST
deb-src [signed-by=$keyring] http://deb.debian.org/debian $suite main
deb-src [signed-by=$keyring] http://deb.debian.org/debian $suite-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $suite-security main
LIST

apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=$(id -un)")
stamp=$apt_dir/lists/.updated
if [ ! -e "$stamp" ] || [ -n "$(find "$stamp" -mmin +1440 2>/dev/null)" ]; then
  echo "web-deps: reading the Debian source lists"
  apt-get "${apt_opts[@]}" -qq update
  touch "$stamp"
fi

for pkg in "$@"; do
  if compgen -G "$src_dir/$pkg/*/debian/control" >/dev/null; then continue; fi
  echo "web-deps: fetching the source of $pkg"
  rm -rf "$src_dir/$pkg.tmp" && mkdir -p "$src_dir/$pkg.tmp"
  (cd "$src_dir/$pkg.tmp" && apt-get "${apt_opts[@]}" -qq source --only-source "$pkg" >/dev/null)
  rm -rf "$src_dir/$pkg" && mv "$src_dir/$pkg.tmp" "$src_dir/$pkg"
done
