#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS (default 60) on a copy of
# its seed corpus in fuzz/corpus/<name>/. The seed corpus itself is replayed by `make test`.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOMESTEAD_FUZZ=ON -DHOMESTEAD_BENCH=OFF -DHOMESTEAD_WINDOW=OFF > /dev/null
targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
for t in $targets; do
  cmake --build build-fuzz -j "$(nproc)" --target "fuzz_$t"
done
for t in $targets; do
  corpus_name="${t%_fuzz}"
  work="build-fuzz/corpus-$corpus_name"
  mkdir -p "$work"
  if [ -d "fuzz/corpus/$corpus_name" ]; then cp -n fuzz/corpus/"$corpus_name"/* "$work"/ 2>/dev/null || true; fi
  echo "== fuzz_$t for ${seconds}s"
  "./build-fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "$work"
done
