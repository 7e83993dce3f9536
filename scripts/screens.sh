#!/usr/bin/env bash
# Screenshots of every screen (menu, HUD, fight, pause, both game-over panels, new best, level
# completed) at a phone-shaped 540x960 and a landscape 1280x720, into out/screens/<w>x<h>/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/screens-release
# GCC 12 at -O3 reports a false -Wrestrict inside std::string concatenation; keep it a warning.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCROWDPULL_SANITIZE=OFF \
  -DCROWDPULL_BENCH=OFF -DCROWDPULL_TESTS=OFF -DCMAKE_CXX_FLAGS=-Wno-error=restrict >/dev/null
cmake --build "$build" --target demo_screens
for size in 540x960 1280x720; do
  out="out/screens/$size"
  rm -rf "$out"
  SDL_VIDEODRIVER=offscreen "$build/demos/screens/demo_screens" --out "$out" \
    --width "${size%x*}" --height "${size#*x}" | grep -v '^\[Log\]' || true
  test -f "$out/level_completed.png" || { echo "screens: the $size tour did not finish" >&2; exit 1; }
done
echo "Screenshots in out/screens/"
