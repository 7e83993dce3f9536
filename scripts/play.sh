#!/usr/bin/env bash
# Plays crowdpull: in a window where a display exists, otherwise an offscreen autoplayed demo
# that prints each finished run and writes a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/app/crowdpull
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "No display found: playing an autoplayed demo offscreen (3 levels)."
mkdir -p out
SDL_VIDEODRIVER=offscreen "$bin" --headless --autoplay --levels 3 --screenshot out/crowdpull.png "$@"
echo "Last frame written to out/crowdpull.png"
