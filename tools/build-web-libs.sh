#!/usr/bin/env bash
# The libraries of the browser build (Bullet, FreeType, libpng, zlib, SDL2), compiled with
# Debian's emscripten from Debian's own source packages into a prefix kept outside the repo, so a
# fresh clone (CI) reuses it: SDL2's configure step alone takes minutes under emcc.
#   usage: build-web-libs.sh            prints the prefix, building it first when it is missing
# HOMESTEAD_CACHE (default ~/.cache/homestead) holds the prefix, the source packages and apt's
# own lists of Debian's sources (the machine's apt sources are not touched).
set -euo pipefail

cache=${HOMESTEAD_CACHE:-$HOME/.cache/homestead}
jobs=${JOBS:-$(nproc)}
emcc_version=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
# The upstream versions of Debian 12's packages; a different emscripten or library gets its own prefix.
bullet=3.24 freetype=2.12.1 sdl2=2.26.5 png=1.6.39 zlib=1.2.13
key="web-emcc${emcc_version}-bullet${bullet}-freetype${freetype}-sdl${sdl2}-png${png}-zlib${zlib}-r1"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# Two builds at once (CI beside a developer) share one library build.
exec 9>"$cache/$key.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
started=$(date +%s)
say() { echo "build-web-libs: $*" >&2; }

# 1. Debian's sources, through apt's own options: a private source list and private lists.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/src"
echo "deb-src http://deb.debian.org/debian bookworm main" > "$apt_dir/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
orig() { ls "$apt_dir/src/"$1 2>/dev/null | head -1; }
if [ -z "$(orig "bullet_${bullet}*.orig.tar.*")" ] || [ -z "$(orig "freetype_${freetype}*.orig.tar.*")" ] ||
   [ -z "$(orig "libsdl2_${sdl2}*.orig.tar.*")" ] || [ -z "$(orig "libpng1.6_${png}*.orig.tar.*")" ] ||
   [ -z "$(orig "zlib_${zlib}*.orig.tar.*")" ]; then
  say "fetching the source packages from Debian"
  apt-get "${apt_opts[@]}" -qq update
  (cd "$apt_dir/src" && apt-get "${apt_opts[@]}" -qq source --download-only bullet freetype libsdl2 libpng1.6 zlib >/dev/null)
fi

work="$cache/$key.work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/lib" "$prefix/include"
cd "$work"
for pattern in "bullet_${bullet}*.orig.tar.*" "freetype_${freetype}*.orig.tar.*" "libsdl2_${sdl2}*.orig.tar.*" \
               "libpng1.6_${png}*.orig.tar.*" "zlib_${zlib}*.orig.tar.*"; do
  file=$(orig "$pattern")
  [ -n "$file" ] || { say "no source package matches $pattern (Debian moved on?)"; exit 1; }
  tar xf "$file"
done

# 2. zlib by hand: its CMakeLists names sources the Debian tarball leaves out.
say "zlib"
mkdir -p b-zlib
cp zlib-${zlib}*/zconf.h.in b-zlib/zconf.h
for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
  emcc -O2 -Ib-zlib -DHAVE_UNISTD_H -c zlib-${zlib}*/$f.c -o b-zlib/$f.o
done
emar rcs "$prefix/lib/libz.a" b-zlib/*.o
cp zlib-${zlib}*/zlib.h b-zlib/zconf.h "$prefix/include/"

cm() {
  local name=$1 src=$2
  shift 2
  say "$name"
  mkdir -p "b-$name"
  (cd "b-$name" &&
   emcmake cmake "../$src" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
     >cmake.log 2>&1 &&
   cmake --build . -j "$jobs" >build.log 2>&1 && cmake --install . >install.log 2>&1) ||
    { say "$name failed; see $work/b-$name/*.log"; exit 1; }
}
zlib_args=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
# SDL2's configure is by far the longest step: it goes first, beside the others.
cm sdl2 SDL2-${sdl2} -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
sdl_job=$!
cm bullet bullet3-${bullet} -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF \
   -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
   -DINSTALL_LIBS=ON
cm freetype freetype-${freetype} -DFT_REQUIRE_ZLIB=TRUE "${zlib_args[@]}" -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
   -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
cm libpng libpng-${png} -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF "${zlib_args[@]}" -DM_LIBRARY=
wait "$sdl_job"

rm -rf "$work"
touch "$prefix/.complete"
say "built in $(( $(date +%s) - started )) s into $prefix"
echo "$prefix"
