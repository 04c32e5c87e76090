#!/usr/bin/env bash
# Runs the installed game from outside the source and build trees.
#
#   run-installed.sh install BUILD SOURCE   cmake --install BUILD into a temporary DESTDIR
#   run-installed.sh deb BUILD SOURCE       cpack the .debs of BUILD (the game and its data),
#                                           check them with lintian (no error, no warning)
#                                           and for paths of the trees, unpack them
#   run-installed.sh packed BUILD SOURCE    install, then pack the assets and the font into
#                                           one stored zip (zip -0), as a phone's package
#                                           holds them, delete the folder, hide fontconfig's
#                                           fonts, and run the game on the pack alone
#
# The installed tree is then moved to another folder (the game must find its assets beside
# itself, wherever it is), and the game runs headless there with a script and screenshots.
# Where the system allows a private mount namespace (unshare), the source and build trees
# are covered by empty folders for that run, so no path into them can work; elsewhere the
# test checks the game's own "assets:" log line instead. The screenshots must equal those
# the build tree's game takes with the same script, and the log must name no missing file.
set -euo pipefail

mode=$1
build=$(realpath "$2")
src=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/th-installed.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "run-installed: $*" >&2; exit 1; }

case $mode in
  install|packed)
    DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
    ;;
  deb)
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >/dev/null) ||
      fail "cpack failed"
    debs=("$work"/cpack/*.deb)
    [ ${#debs[@]} -eq 2 ] || fail "cpack made ${#debs[@]} packages, not the game and its data: ${debs[*]}"
    if command -v lintian >/dev/null; then
      lintian --fail-on error,warning "${debs[@]}" || fail "lintian found errors or warnings"
    else
      echo "run-installed: lintian is not installed, the .debs are not checked" >&2
    fi
    for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$work/stage"; done
    deb=$(ls "$work"/cpack/twelve-heroes_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libsdl2 libsdl2-mixer libavformat libsqlite3 twelve-heroes-data; do
      [[ $depends == *$lib* ]] || fail "Depends names no $lib package: $depends"
    done
    # Nothing shipped may name the folders it was built in: two builds would differ.
    named=$(grep -rlaF -e "$src" -e "$build" "$work/stage" || true)
    [ -z "$named" ] || fail "packaged files name the source or build folder: $named"
    ;;
  *) fail "usage: run-installed.sh install|deb|packed BUILD SOURCE" ;;
esac

mv "$work/stage/usr" "$work/moved"
rm -rf "$work/stage"
# The .deb keeps the program in games/ as Debian does; the install rules in bin/.
bindir=bin
[ "$mode" = deb ] && bindir=games
game="$work/moved/$bindir/twelve-heroes"
[ -x "$game" ] || fail "no installed program at $bindir/twelve-heroes"
for f in share/applications/org.twelveheroes.twelveheroes.desktop \
         share/metainfo/org.twelveheroes.twelveheroes.metainfo.xml \
         share/icons/hicolor/48x48/apps/twelve-heroes.png \
         share/twelve-heroes/assets/scenes/StartScene.json; do
  [ -f "$work/moved/$f" ] || fail "not installed: $f"
done

# The run of one game: its own data folder, the script with its screenshots in `out`.
run_game() {  # run_game GAME OUT [wrapper...]
  local bin=$1 out=$2
  shift 2
  mkdir -p "$out"
  sed "s|@WORK@|$out|g" "$here/installed.txt" > "$out/script.txt"
  env -u TWELVE_HEROES_ASSETS HOME="$out" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$@" "$bin" --headless --data-dir "$out/data" --date 20261229 --network lan --seed 1 \
    --script "$out/script.txt" > "$out/stdout.txt" 2>&1 ||
    { cat "$out/stdout.txt" >&2; fail "the game failed (${bin})"; }
}

assets="$work/moved/share/twelve-heroes/assets"
wrap=()
if [ "$mode" = packed ]; then
  command -v zip >/dev/null || fail "the packed run needs the zip program"
  mkdir "$assets/Font"
  for face in "DejaVu Sans:style=Book" "DejaVu Sans:style=Bold"; do
    font=$(fc-match -f '%{file}' "$face")
    [ -f "$font" ] || fail "fontconfig gives no file for $face"
    cp "$font" "$assets/Font/"
  done
  (cd "$assets" && zip -0 -r -q ../assets.zip .)
  rm -rf "$assets"
  assets="$work/moved/share/twelve-heroes/assets.zip"
  # A fontconfig that knows no fonts: the text can only come from the pack.
  printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$work/fonts.conf"
  wrap=(env "TWELVE_HEROES_ASSETS=$assets" "FONTCONFIG_FILE=$work/fonts.conf")
fi

hidden=no
if unshare -rm true 2>/dev/null; then
  hide="mount -t tmpfs none \"$src\""
  [[ $build == "$src"/* ]] || hide+=" && mount -t tmpfs none \"$build\""
  run_game "$game" "$work/installed" "${wrap[@]}" unshare -rm sh -c "$hide && exec \"\$0\" \"\$@\""
  hidden=yes
else
  echo "run-installed: no private mount namespace here; the trees stay visible" >&2
  run_game "$game" "$work/installed" "${wrap[@]}"
fi

log="$work/installed/data/twelve-heroes.log"
# The file's lines start with their time; the rest is compared whole.
sed -E 's/^[^ ]+ //' "$log" | grep -qxF "[info] assets: $assets" ||
  fail "the game did not use the installed assets: $(grep -F 'assets:' "$log")"
if grep -E "not found|cannot (read|open)" "$log"; then fail "the installed game missed files"; fi

run_game "$build/twelve-heroes" "$work/tree"
for shot in start train; do
  cmp -s "$work/installed/$shot.png" "$work/tree/$shot.png" ||
    fail "$shot.png of the installed game differs from the build tree's"
done
echo "run-installed: $mode: the game ran from $work/moved (source and build trees hidden: $hidden)"
