#!/usr/bin/env bash
# The browser build: the game compiled with Debian's emscripten into build-web/site/ (docs/WEB.md).
#   1. the libraries, compiled once and kept outside the tree (tools/build-web-libs.sh);
#   2. the game through the project's own CMakeLists.txt under emcmake: homestead.js, .wasm and
#      .data (the fonts);
#   3. the five tunes rendered by the native build (build/, FluidSynth) and encoded as Opus;
#   4. the site: the page's own files (web/) beside the game and its music.
# JOBS (default: the machine's cores) and BUILD (the native build, default build) as for make.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
native=${BUILD:-build}
out=build-web
site=$out/site
export NODE_PATH=/usr/share/nodejs  # emcc's optimiser wants Debian's acorn
step() { echo "build-web: $*" >&2; }
started=$(date +%s)

prefix=$(JOBS=$jobs ./tools/build-web-libs.sh)

step "the fonts (only the glyphs the game can show)"
# The game's texts are English: Latin with its accents, punctuation, currency, arrows and common
# symbols, and the replacement mark for a broken text. A quarter of DejaVu's size.
fonts=$out/fonts
mkdir -p "$fonts"
game_fonts=""
for font in DejaVuSans DejaVuSans-Bold; do
  source_font=/usr/share/fonts/truetype/dejavu/$font.ttf
  if [ ! -f "$fonts/$font.ttf" ] || [ "$source_font" -nt "$fonts/$font.ttf" ]; then
    /usr/bin/python3 -m fontTools.subset "$source_font" --output-file="$fonts/$font.ttf" --layout-features='*' \
      --unicodes="U+0020-007E,U+00A0-017F,U+2000-206F,U+20A0-20CF,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+2700-27BF,U+FFFD" \
      2>/dev/null
  fi
  # Where the game looks for it, as on the desktop.
  game_fonts="$game_fonts${game_fonts:+;}$PWD/$fonts/$font.ttf@$source_font"
done

step "the game (emcmake)"
configured=$(date +%s)
# A compiler cache, where there is one, keyed on paths relative to the tree: a fresh clone (CI)
# compiles only what changed since any earlier build on this machine.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOMESTEAD_WEB_PREFIX="$prefix" \
  -DHOMESTEAD_WEB_FONTS="$game_fonts" "${launcher[@]}" >/dev/null
cmake --build "$out/game" -j "$jobs"
compiled=$(date +%s)

step "the music (the native build renders, opusenc encodes)"
music=$out/music
mkdir -p "$music"
if [ ! -x "$native/homestead_tunes" ]; then
  cmake --build "$native" -j "$jobs" --target homestead_tunes
fi
"$native/homestead_tunes" --list | while read -r tune; do
  if [ ! -f "$music/$tune.opus" ] || [ "$native/homestead_tunes" -nt "$music/$tune.opus" ]; then
    "$native/homestead_tunes" "$tune" "$music/$tune.wav"
    opusenc --quiet --bitrate 48 "$music/$tune.wav" "$music/$tune.opus"
    rm -f "$music/$tune.wav"
  fi
done

step "the site"
rm -rf "$site"
mkdir -p "$site/music"
if [ -d web ]; then
  cp -r web/. "$site/"
  rm -f "$site/make-icons.py"
fi
cp "$out/game/homestead.js" "$out/game/homestead.wasm" "$out/game/homestead.data" "$site/"
cp "$music"/*.opus "$site/music/"
# The service worker's cache is named after this very build: the game's version and a hash of
# what the site serves, so any change replaces the phone's copy.
version=$(sed -n 's/^project(HomesteadArcade VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
hash=$(cd "$site" && find . -type f ! -name sw.js -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-8)
if [ -f "$site/sw.js" ]; then
  sed -i "s/@HOMESTEAD_CACHE_VERSION@/$version-$hash/g" "$site/sw.js"
fi
step "done in $(( $(date +%s) - started )) s (the game $(( compiled - configured )) s): $site ($version-$hash)"
