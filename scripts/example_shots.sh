#!/usr/bin/env bash
# The examples index's pictures: each example scene drawn offscreen after a second of play at a
# phone-shaped 270x480, written small into docs/examples/<Scene>.png (committed; the README shows
# them). Usage: scripts/example_shots.sh [build folder, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -x "$build/app/crowdpull" ] || cmake --build --preset release --target crowdpull
scenes=()
for dir in examples/*/; do
  name=$(basename "$dir")
  scenes+=("${name^}")
done
scenes+=(Navigation Roads Arena)
mkdir -p docs/examples
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for scene in "${scenes[@]}"; do
  SDL_VIDEODRIVER=offscreen "$build/app/crowdpull" --scene "$scene" --seed 1 --frames 60 \
    --width 270 --height 480 --data-dir "$data" --screenshot "docs/examples/$scene.png" \
    | grep -v '^\[Log\]' || true
  test -s "docs/examples/$scene.png" || { echo "example_shots: $scene drew nothing" >&2; exit 1; }
  echo "docs/examples/$scene.png"
done
