#!/usr/bin/env bash
# Builds the browser build's libraries from Debian's own sources with Emscripten and
# installs them, static, into one prefix in the cache. A library whose stamp matches its
# source version and its recipe here is not built again, so only the first build is slow.
#
# Usage: build-deps.sh            (prints the prefix on its last line)
# Cache: $TH_WEB_CACHE, else ${XDG_CACHE_HOME:-~/.cache}/twelve-heroes-web
# Jobs:  $JOBS, else the number of cores
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${TH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/twelve-heroes-web}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
emver=$(emcc -dumpversion 2>/dev/null || echo unknown)
prefix=$cache/prefix-emscripten-$emver
work=$cache/build
logs=$cache/logs
mkdir -p "$prefix" "$work" "$logs"
# Emscripten's JavaScript tools need Debian's node modules (acorn), which a node from
# elsewhere does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Configure scripts run the programs they compile under node, whose fetch would take the
# loader's file paths for addresses.
export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"

# Source package per library, in build order within its group.
"$here/fetch-sources.sh" "$cache" libsdl2 zlib libpng1.6 freetype sqlite3 ffmpeg \
  libsodium libsdl2-image libsdl2-ttf libsdl2-mixer

srcdir() { compgen -G "$cache/src/$1/*/debian/control" | head -n1 | xargs dirname | xargs dirname; }
version() { dpkg-parsechangelog -l "$(srcdir "$1")/debian/changelog" -S Version; }

# A recipe's stamp: the source version, the text of the function that builds it and the
# checks file it is given, if any, so that a changed recipe rebuilds its library.
stamp_of() {
  { printf '%s\n%s\n' "$(version "$1")" "$(declare -f "build_$2")"; cat "$here/$2-checks.cmake" 2>/dev/null || true; } |
    sha256sum | cut -c1-16
}

common_cmake=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
              -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
              -G "Unix Makefiles")
cm() {  # cm SRC BUILD [cmake args...]: configure, build and install one CMake project
  local src=$1 build=$2; shift 2
  rm -rf "$build"
  emcmake cmake -S "$src" -B "$build" "${common_cmake[@]}" "$@" &&
    cmake --build "$build" -j "$jobs" && cmake --install "$build"
}

build_sdl2() {
  # SDL's configure links a small program per check (about 160), which under Emscripten is
  # most of SDL's build; for the versions they were taken from, the results are given.
  local seed=()
  if [ "$emver" = 3.1.6 ] && [ "$(version libsdl2)" = 2.26.5+dfsg-1 ]; then seed=(-C "$here/sdl2-checks.cmake"); fi
  cm "$1" "$2" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_PTHREADS=OFF
}
build_zlib() {
  # Its own configure: the CMake file wants Windows resources that Debian's source drops.
  rm -rf "$2" && cp -r "$1" "$2"
  (cd "$2" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
    emmake make install)
}
build_png() {
  cm "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}
build_freetype() {
  # With libpng: the colour emoji fallback font's glyphs are PNG pictures.
  cm "$1" "$2" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
}
build_sqlite() {
  # The amalgamation (one sqlite3.c) is generated with the machine's own compiler and tclsh,
  # as the source tree's configure and make do it; only that file is compiled for the page.
  rm -rf "$2" && mkdir -p "$2" "$prefix/include" "$prefix/lib" &&
    (cd "$2" && "$1/configure" --disable-tcl --disable-readline && make sqlite3.c &&
      emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
      emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/")
}
ac() {  # ac SRC BUILD [configure args...]: configure, build and install one autotools project
  local src=$1 build=$2; shift 2
  rm -rf "$build" && mkdir -p "$build" &&
    (cd "$build" && emconfigure "$src/configure" --prefix="$prefix" \
      --disable-shared --enable-static "$@" &&
      emmake make -j "$jobs" && emmake make install)
}
build_sodium() {
  # Debian's source has no generated configure: autoreconf makes it, in a copy.
  rm -rf "$2.src" && cp -r "$1" "$2.src" && (cd "$2.src" && autoreconf -fi) &&
    ac "$2.src" "$2" --disable-asm --disable-ssp --without-pthreads CFLAGS=-O2
}
build_ffmpeg() {
  # Decoders only: the course videos are H.264 in MP4, turned into RGB by swscale.
  rm -rf "$2" && mkdir -p "$2"
  (cd "$2" && "$1/configure" --prefix="$prefix" --enable-cross-compile --target-os=none --arch=x86_32 \
      --cc=emcc --cxx=em++ --ar=emar --ranlib=emranlib --nm=llvm-nm --disable-x86asm --disable-inline-asm \
      --disable-asm --disable-stripping --disable-programs --disable-doc --disable-debug --disable-pthreads \
      --disable-w32threads --disable-os2threads --disable-network --disable-autodetect --disable-everything \
      --disable-avdevice --disable-avfilter --disable-swresample --disable-postproc \
      --enable-decoder=h264 --enable-demuxer=mov --enable-parser=h264 --enable-protocol=file \
      --enable-swscale --enable-static --disable-shared &&
    make -j "$jobs" && make install)
}
build_sdl2_image() {
  cm "$1" "$2" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
}
build_sdl2_ttf() {
  cm "$1" "$2" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
}
build_sdl2_mixer() {
  # Ogg Vorbis through the stb_vorbis decoder in SDL_mixer's own source: the same files as
  # the desktop's libvorbis decodes, without two more libraries and their configure runs.
  cm "$1" "$2" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB
}

one() {  # one PACKAGE RECIPE: build unless its stamp is current
  local pkg=$1 recipe=$2 stamp
  stamp=$(stamp_of "$pkg" "$recipe")
  if [ "$(cat "$prefix/.stamp-$recipe" 2>/dev/null)" = "$stamp" ]; then return 0; fi
  echo "web-deps: building $recipe ($(version "$pkg")), log: $logs/$recipe.log"
  local started=$SECONDS
  if ! build_"$recipe" "$(srcdir "$pkg")" "$work/$recipe" >"$logs/$recipe.log" 2>&1; then
    echo "web-deps: building $recipe failed; the end of $logs/$recipe.log:" >&2
    tail -n 30 "$logs/$recipe.log" >&2
    return 1
  fi
  echo "$stamp" >"$prefix/.stamp-$recipe"
  echo "web-deps: $recipe built in $((SECONDS - started)) s"
}

# Configure runs are serial and most of the time, so the independent builds run side by
# side, the longest first; the SDL parts need SDL and the codecs, and come after them all.
started=$SECONDS
jobs_started=()
side() { "$@" & jobs_started+=($!); }
side one ffmpeg ffmpeg
side one libsdl2 sdl2
stores() { one sqlite3 sqlite && one libsodium sodium; }
side stores
codecs() { one zlib zlib && one libpng1.6 png && one freetype freetype; }
side codecs
fail=0
for job in "${jobs_started[@]}"; do wait "$job" || fail=1; done
[ "$fail" -eq 0 ]
one libsdl2-image sdl2_image
one libsdl2-ttf sdl2_ttf
one libsdl2-mixer sdl2_mixer
echo "web-deps: ready in $((SECONDS - started)) s"
echo "$prefix"
