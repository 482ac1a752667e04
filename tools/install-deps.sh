#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those missing. Safe to run every time.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config
          libbullet-dev nlohmann-json3-dev libcli11-dev libgtest-dev libbenchmark-dev
          libsdl2-dev libepoxy-dev libfreetype-dev libpng-dev fonts-dejavu-core
          libgl1-mesa-dri xvfb xauth
          libfluidsynth-dev timgm6mb-soundfont
          desktop-file-utils appstream dpkg-dev file)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# The browser build: Debian's emscripten, an Opus encoder for the pre-rendered music, a font
# subsetter, python for serving, and chromium with node for the browser tests. The libraries' own
# sources come from Debian's source packages, fetched by tools/build-web.sh.
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten opus-tools python3-fonttools python3 chromium nodejs dpkg-dev xz-utils bzip2 ccache)
  # Debian's node comes without npm; a node from elsewhere (NodeSource) brings its own.
  if ! command -v npm >/dev/null; then
    packages+=(npm)
  fi
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "install-deps: packages are missing and there is no sudo; run as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
