#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 60) on a copy of
# its seed corpus, the folder its source names on its "// Seed corpus: " line. The seed corpus
# itself is replayed by `make test`, which also checks every target names a folder that exists.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOMESTEAD_FUZZ=ON -DHOMESTEAD_BENCH=OFF -DHOMESTEAD_WINDOW=OFF > /dev/null
targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
for t in $targets; do
  cmake --build build-fuzz -j "${JOBS:-4}" --target "fuzz_$t"
done
for t in $targets; do
  seeds=$(sed -n 's|^// Seed corpus: *\([^ ]*\) *$|\1|p' "fuzz/$t.cpp" | head -n 1)
  if [ -z "$seeds" ] || [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
    # An empty start hides most of what a run could find: stop rather than fuzz from nothing.
    echo "fuzz/$t.cpp: no seed corpus at '${seeds}' (its \"// Seed corpus: \" line)" >&2
    exit 1
  fi
  work="build-fuzz/corpus-${t%_fuzz}"
  mkdir -p "$work"
  cp -n "$seeds"/* "$work"/ 2>/dev/null || true
  echo "== fuzz_$t for ${seconds}s"
  "./build-fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "$work"
done
