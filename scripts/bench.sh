#!/usr/bin/env bash
# Runs every benchmark of the release build, one program after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=offscreen
found=0
for bench in $(find build/release/bench -maxdepth 2 -type f -executable -name '*_bench' | sort); do
  found=1
  echo "== $bench"
  "$bench" "$@"
done
[ "$found" = 1 ] || echo "no benchmarks were built"
