#!/usr/bin/env bash
# Pictures of one autoplayed run at 540x960 (start, gate, pick-up, fight, enemy falling, stair,
# finish) into out/shots/. Extra arguments go to demo_run_shots (e.g. --seed 5).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${RUN_SHOTS_BUILD:-build/run-shots-release}
# GCC 12 at -O3 reports a false -Wrestrict inside std::string concatenation; keep it a warning.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCROWDPULL_SANITIZE=OFF \
  -DCROWDPULL_BENCH=OFF -DCROWDPULL_TESTS=OFF -DCMAKE_CXX_FLAGS=-Wno-error=restrict >/dev/null
cmake --build "$build" --target demo_run_shots
out=out/shots
rm -rf "$out"
SDL_VIDEODRIVER=offscreen "$build/demos/run_shots/demo_run_shots" --out "$out" "$@" |
  grep -v '^\[Log\]' || true
test -f "$out/7_finish.png" || { echo "run_shots: the run did not reach the finish" >&2; exit 1; }
echo "Pictures in $out/"
