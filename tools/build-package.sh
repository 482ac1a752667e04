#!/usr/bin/env bash
# `make package`: the Debian package, built the Debian way (debian/, dpkg-buildpackage), from a
# copy of the tree in OUT_DIR/src so that the results land in OUT_DIR instead of beside the
# repository:
#   tools/build-package.sh OUT_DIR JOBS
# DEB_BUILD_OPTIONS passes through (nocheck skips the test suite). lintian checks the result.
set -euo pipefail

out="${1:?usage: tools/build-package.sh OUT_DIR JOBS}"
jobs="${2:-$(nproc)}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

profiles=""
case " ${DEB_BUILD_OPTIONS:-} " in
  *" nocheck "*) profiles="nocheck" ;;
esac

# What a fresh clone would hold: the tracked files and the new ones, none that git ignores
# (so no build folder rides along); a plain copy less the build folders where git is missing.
rm -rf "$out"
mkdir -p "$out/src"
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  git ls-files -z -co --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$out/src"
else
  tar --exclude='./build*' --exclude='./out' -cf - . | tar -xf - -C "$out/src"
fi

missing=()
command -v dpkg-buildpackage > /dev/null || missing+=(dpkg-dev)
command -v lintian > /dev/null || missing+=(lintian)
if [ ${#missing[@]} -gt 0 ] || ! (cd "$out/src" && dpkg-checkbuilddeps ${profiles:+-P"$profiles"} 2> /dev/null); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "package: build dependencies are missing; run as root: apt-get install ${missing[*]:-} && apt-get build-dep ${profiles:+-P $profiles} $root" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  [ ${#missing[@]} -eq 0 ] || apt-get install -y -qq --no-install-recommends "${missing[@]}"
  apt-get build-dep -y -qq ${profiles:+-P "$profiles"} "$(realpath "$out/src")"
fi

(cd "$out/src" && dpkg-buildpackage -us -uc -b -j"$jobs" ${profiles:+-P"$profiles"}) > "$out/build.log" 2>&1 || {
  tail -n 60 "$out/build.log"
  echo "package: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
rm -rf "$out/src"
tail -n 3 "$out/build.log"
status=0
lintian --fail-on error,warning "$out"/homestead_*.changes > "$out/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$out/lintian.log" || true
[ "$status" -eq 0 ] || { echo "package: lintian found errors or warnings (above)" >&2; exit 1; }
ls "$out"/*.deb
