#!/usr/bin/env bash
# Writes docs/screenshots/<scene>.png for every scene, from the window of the built game:
#   tools/screenshots.sh <build dir>
# The menu is pictured at 1 s; each game at 8 s of autoplay, or as its first level ends if that
# comes sooner (SHOT_AT=S overrides both times), and again in play as <scene>-play.png. Runs on the current display, or on an Xvfb of its
# own (software OpenGL) when there is none.
set -euo pipefail

build="${1:?usage: tools/screenshots.sh <build dir>}"
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$build/homestead"
[ -x "$binary" ] || { echo "screenshots: no $binary; build first" >&2; exit 2; }
out="$root/docs/screenshots"
mkdir -p "$out"
scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "screenshots: no display and no Xvfb (apt-get install xvfb)" >&2; exit 2; }
  # Xvfb picks a free display number itself and writes it once it takes connections.
  exec 9<> "$scratch/display"
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    number="$(head -n1 "$scratch/display" 2>/dev/null || true)"
    [ -n "$number" ] && break
    sleep 0.1
  done
  [ -n "${number:-}" ] || { echo "screenshots: Xvfb did not start" >&2; exit 2; }
  export DISPLAY=":$number"
fi

# The build's scenes, as the binary names them when asked for one it does not have.
scenes="$("$binary" --headless --scene '?' 2>&1 | sed -n 's/.*the scenes are //p' | tr ',' '\n' |
          sed 's/ *(.*//; s/^ *//' | grep -v '^$' || true)"
[ -n "$scenes" ] || scenes="Menu WoodCut SheepShave DropIt GrowIt"

# Pictures of the game as a returning player sees it: the ad consent question was answered at an
# earlier start (a first start shows it on top of the menu).
answered() {
  rm -f "$1"
  "$binary" --prefs "$1" prefs set-int AdConsent 2 > /dev/null
}

status=0
for scene in $scenes; do
  answered "$scratch/$scene.prefs.json"
  if [ "$scene" = "Menu" ]; then
    extra=(--at "${SHOT_AT:-1}")
  else
    extra=(--autoplay --levels 1 --at "${SHOT_AT:-8}")
  fi
  if "$binary" --scene "$scene" --seed 1 --prefs "$scratch/$scene.prefs.json" \
       --screenshot "$out/$scene.png" "${extra[@]}" > "$scratch/$scene.log" 2>&1; then
    echo "docs/screenshots/$scene.png"
  else
    echo "screenshots: $scene failed:" >&2
    cat "$scratch/$scene.log" >&2
    status=1
  fi
  # Each game once more in the middle of play (PLAY_AT=S overrides the 4 s): pieces flying, a
  # sheep half shorn, vegetables growing.
  [ "$scene" = "Menu" ] && continue
  answered "$scratch/$scene.prefs.json"
  if "$binary" --scene "$scene" --seed 1 --prefs "$scratch/$scene.prefs.json" --autoplay --levels 1 \
       --at "${PLAY_AT:-4}" --screenshot "$out/$scene-play.png" > "$scratch/$scene-play.log" 2>&1; then
    echo "docs/screenshots/$scene-play.png"
  else
    echo "screenshots: $scene in play failed:" >&2
    cat "$scratch/$scene-play.log" >&2
    status=1
  fi
done
exit $status
