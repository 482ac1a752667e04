#!/usr/bin/env bash
# A long autoplay run from a fresh save, outside the test suite, with the figures a person wants
# to see: wall time, game time, levels per game, peak resident memory, the stored balance.
#   tools/soak.sh [BUILD_DIR] [LEVELS]      (defaults: build, 400)
# The checks themselves live in tests/soak/SoakTest.cpp (`make soak`).
set -euo pipefail
build="${1:-build}"
levels="${2:-400}"
binary="$build/homestead"
[ -x "$binary" ] || { echo "soak: no $binary (build it first)" >&2; exit 2; }

work="$(mktemp -d /tmp/homestead-soak-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg" HOME="$work/home"

/usr/bin/time -f '%e %M' -o "$work/time" \
  "$binary" --headless --autoplay --levels "$levels" --scene WoodCut \
  --prefs "$work/prefs.json" --log "$work/run.jsonl" > "$work/levels.txt"
read -r wall peak < "$work/time"

echo "machine:      $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "levels:       $(wc -l < "$work/levels.txt") ended, $(grep -c ' won at ' "$work/levels.txt") won"
for scene in WoodCut SheepShave DropIt GrowIt; do
  echo "  $scene: $(grep -c ": $scene won" "$work/levels.txt")"
done
game="$(tail -1 "$work/levels.txt" | sed 's/.* at \([0-9.]*\) s$/\1/')"
echo "game time:    $game s"
echo "wall time:    $wall s ($(awk -v g="$game" -v w="$wall" 'BEGIN { if (w > 0) printf "%.0f", g / w; else print "-" }')x)"
echo "peak RSS:     $((peak / 1024)) MiB ($peak KiB)"
echo "log:          $(wc -l < "$work/run.jsonl") lines, $(grep -c '"level":"error"' "$work/run.jsonl" || true) errors"
echo "ads shown:    $(grep -c 'Ad network: showing the ad' "$work/run.jsonl" || true)"
echo "store:"
"$binary" --prefs "$work/prefs.json" prefs show | sed 's/^/  /'
