#!/usr/bin/env bash
# The built package on a clean Debian 12, as a new user gets it:
#   tools/package-test.sh build-package/homestead_<version>_<arch>.deb
# A minimal debootstrap (made once, kept in ~/.cache/homestead/, unpacked afresh for every run)
# installs the .deb with apt-get, with no recommended package, so only its Depends are there. An
# ordinary user with a new HOME then runs the game as a player would: --version, one headless
# autoplayed level, and the window with a screenshot. The X server is the host's Xvfb, reached
# through its socket, so nothing the test brings along hides a library the package forgot to
# depend on. Last, apt-get purge must leave nothing of the package behind. Needs root (chroot).
set -euo pipefail

deb="${1:?usage: tools/package-test.sh <homestead .deb>}"
[ -f "$deb" ] || { echo "package-test: no $deb (make package writes it)" >&2; exit 2; }
deb="$(realpath "$deb")"
if [ "$(id -u)" -ne 0 ]; then
  echo "package-test: debootstrap and chroot need root; run as root: make package-test" >&2
  exit 2
fi
needed=()
command -v debootstrap > /dev/null || needed+=(debootstrap)
command -v Xvfb > /dev/null || needed+=(xvfb)
command -v python3 > /dev/null || needed+=(python3)
if [ ${#needed[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${needed[@]}"
fi

cache="${XDG_CACHE_HOME:-$HOME/.cache}/homestead"
arch="$(dpkg --print-architecture)"
base="$cache/debian12-$arch-minbase.tar"
archives="$cache/apt-archives-debian12-$arch"
mkdir -p "$cache" "$archives/partial"

# The machine's own Debian mirror when it names one; debootstrap's default otherwise.
mirror="$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2> /dev/null | head -n1 || true)"
if [ ! -f "$base" ]; then
  echo "package-test: making the Debian 12 base once, into $base"
  fresh="$(mktemp -d "$cache/debootstrap.XXXXXX")"
  if ! debootstrap --variant=minbase bookworm "$fresh" $mirror > "$cache/debootstrap.log" 2>&1; then
    tail -n 20 "$cache/debootstrap.log" >&2
    rm -rf --one-file-system "$fresh"
    exit 2
  fi
  tar -C "$fresh" -cf "$base.part" .
  mv "$base.part" "$base"
  rm -rf --one-file-system "$fresh"
fi

work="$(mktemp -d "$cache/run.XXXXXX")"
trap 'rm -rf --one-file-system "$work"' EXIT
root="$work/root"
mkdir -p "$root"
tar -C "$root" -xf "$base"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
package_file="/tmp/$(basename "$deb")"

# The mounts live in a mount namespace of their own: whatever happens, none outlives the run,
# and removing the run's folder can never reach through one into the host.
HOMESTEAD_CHROOT="$root" HOMESTEAD_ARCHIVES="$archives" HOMESTEAD_DEB="$package_file" HOMESTEAD_WORK="$work" \
  unshare --mount --propagation private bash -euo pipefail -c '
root="$HOMESTEAD_CHROOT"
mount -t proc proc "$root/proc"
mount -t tmpfs tmpfs "$root/dev/shm"
mount --bind "$HOMESTEAD_ARCHIVES" "$root/var/cache/apt/archives"
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

passed=0
failed=0
check() {  # check NAME COMMAND...: one line for the check, the output of a failed one after it
  local name="$1"
  shift
  if "$@" > "$HOMESTEAD_WORK/out" 2>&1; then
    echo "ok: $name"
    passed=$((passed + 1))
  else
    echo "FAILED: $name"
    sed "s/^/    /" "$HOMESTEAD_WORK/out" | tail -n 30
    failed=$((failed + 1))
  fi
}
in_root() { chroot "$root" "$@"; }
# A login shell of the player: the PATH, HOME and umask Debian gives a new user.
as_player() { chroot "$root" runuser -l player -c "$1"; }

Xvfb -displayfd 8 -screen 0 1080x1920x24 -nolisten tcp -noreset 8> "$HOMESTEAD_WORK/display" > /dev/null 2>&1 &
xvfb=$!
trap "kill $xvfb 2> /dev/null || true" EXIT
for _ in $(seq 100); do
  display="$(head -n1 "$HOMESTEAD_WORK/display" 2> /dev/null || true)"
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "package-test: Xvfb did not start" >&2; exit 2; }

export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
install_it() {
  in_root apt-get update -qq &&
  in_root apt-get install -y -qq --no-install-recommends "$HOMESTEAD_DEB"
}
check "apt-get install ./$(basename "$HOMESTEAD_DEB") on a minimal Debian 12" install_it
in_root dpkg -L homestead > "$HOMESTEAD_WORK/files" 2> /dev/null || true
in_root useradd --create-home --shell /bin/bash player

version="$(in_root dpkg-query -W -f "\${Version}" homestead 2> /dev/null || true)"
version_matches() {
  local said
  said="$(as_player "homestead --version")"
  echo "$said"
  [ "$said" = "homestead $version" ]
}
check "homestead --version prints the package version ($version)" version_matches

headless() {
  local said
  said="$(as_player "cd / && homestead --headless --autoplay --levels 1 --scene WoodCut")"
  echo "$said"
  grep -q "level 1: " <<< "$said" && [ -f "$root/home/player/.local/share/homestead/prefs.json" ]
}
check "a headless autoplayed level from /, saved under the XDG data folder" headless

window() {
  as_player "DISPLAY=:$display homestead --scene WoodCut --autoplay --levels 1 --mute --at 3 --screenshot /tmp/window.png" &&
  python3 - "$root/tmp/window.png" <<"PY"
# Not blank: the picture has many colours, as a drawn scene has and an empty or failed frame has not.
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, width, height, kind = 8, b"", 0, 0, 0
while pos < len(data):
    length, tag = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if tag == b"IHDR":
        width, height, depth, kind = struct.unpack(">IIBB", body[:10])
    elif tag == b"IDAT":
        idat += body
    pos += 12 + length
channels = {2: 3, 6: 4}[kind]
raw, stride, prev, colours = zlib.decompress(idat), width * channels, bytearray(width * channels), set()
for y in range(height):
    row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    f = raw[y * (stride + 1)]
    for i in range(stride):
        a = row[i - channels] if i >= channels else 0
        b, c = prev[i], (prev[i - channels] if i >= channels else 0)
        if f == 1: row[i] = (row[i] + a) & 255
        elif f == 2: row[i] = (row[i] + b) & 255
        elif f == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    if y % 8 == 0:
        colours.update(bytes(row[x:x + 3]) for x in range(0, stride, channels * 4))
    prev = row
print(f"{width} x {height}, {len(colours)} colours")
assert len(colours) >= 50, "the window picture is blank or nearly so"
PY
}
check "the window under Xvfb, with a screenshot that is not blank" window
cp "$root/tmp/window.png" "$HOMESTEAD_WORK/../package-test-window.png" 2> /dev/null || true

purge_it() {
  in_root apt-get purge -y -qq homestead &&
  ! in_root dpkg-query -W -f "\${db:Status-Abbrev}" homestead 2> /dev/null | grep -q "^[a-z]i" &&
  while read -r path; do
    # A folder the package shared with others (/usr/share/icons/...) may stay; nothing else.
    if [ -d "$root$path" ] && ! [ -L "$root$path" ]; then
      continue
    fi
    if [ -e "$root$path" ] || [ -L "$root$path" ]; then echo "left behind: $path"; exit 1; fi
  done < "$HOMESTEAD_WORK/files" &&
  left="$(in_root find / -xdev \( -path /proc -o -path /home -o -path /tmp -o -path /var/cache/apt \
            -o -path /var/lib/apt -o -path /var/log \) -prune -o -iname "*homestead*" -print)" &&
  { [ -z "$left" ] || { echo "left behind: $left"; false; }; }
}
check "apt-get purge leaves nothing of the package behind" purge_it

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
'
