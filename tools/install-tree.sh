#!/usr/bin/env bash
# `make install` and `make uninstall`:
#   tools/install-tree.sh install BUILD_DIR BUILD_TYPE PREFIX JOBS   (DESTDIR stages, CMAKE_ARGS adds)
#   tools/install-tree.sh uninstall BUILD_DIR
# The install has a build folder of its own with only the game in it (no tests, no benchmarks),
# so `sudo make install` never touches the folder the developer builds and runs in; and whatever
# root writes in the source tree is handed back to the tree's owner, so nothing root-owned is left
# where a user works. Release builds install stripped; Debug and RelWithDebInfo keep their debug
# information, which is what such a build is for.
set -euo pipefail

mode="${1:?usage: tools/install-tree.sh install|uninstall BUILD_DIR ...}"
build="${2:?usage: tools/install-tree.sh install|uninstall BUILD_DIR ...}"
manifest="$build/install_manifest.txt"
# The folders the install made, so that uninstall removes those (when empty) and no other.
made="$build/install_folders.txt"
destdir="${DESTDIR:-}"

if [ "$mode" = "uninstall" ]; then
  [ -f "$manifest" ] || { echo "uninstall: nothing installed from $build"; exit 1; }
  tr '\n' '\0' < "$manifest" | xargs -0 rm -fv
  if [ -f "$made" ]; then
    # Deepest first, so a folder's subfolders have gone before it is tried.
    sort -r "$made" | while read -r folder; do
      rmdir "$folder" 2> /dev/null && echo "removed folder '$folder'" || true
    done
  fi
  rm -f "$manifest" "$made"
  exit 0
fi

[ "$mode" = "install" ] || { echo "install-tree: unknown mode $mode" >&2; exit 2; }
type="${3:?build type}"
prefix="${4:?prefix}"
jobs="${5:-$(nproc)}"

owner="$(stat -c %u:%g .)"
if [ "$(id -u)" -eq 0 ] && [ "${owner%%:*}" != 0 ]; then
  # Root building in a user's tree: the build folder goes back to the user, even after a failure.
  trap 'chown -R "$owner" "$build" 2> /dev/null || true' EXIT
fi

# shellcheck disable=SC2086  # CMAKE_ARGS is a list of words
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DHOMESTEAD_TESTS=OFF -DHOMESTEAD_BENCH=OFF ${CMAKE_ARGS:-} > /dev/null
cmake --build "$build" -j "$jobs"

strip=(--strip)
case "$type" in
  Debug | RelWithDebInfo) strip=() ;;
esac

# A staged install first shows every folder the real one will need; those missing now are its own.
stage="$(mktemp -d)"
DESTDIR="$stage" cmake --install "$build" > /dev/null
(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\.||') | while read -r folder; do
  [ -e "$destdir$folder" ] || echo "$destdir$folder"
done > "$made.new"
rm -rf "$stage"
# A second install over the first keeps the folders the first one made on the list.
[ -f "$made" ] && sort -u "$made" "$made.new" -o "$made.new"
mv "$made.new" "$made"

DESTDIR="$destdir" cmake --install "$build" "${strip[@]}"
# CMake lists the files without DESTDIR; uninstall must remove them where they really are.
if [ -n "$destdir" ]; then
  sed -i "s|^|$destdir|" "$manifest"
fi
