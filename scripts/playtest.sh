#!/usr/bin/env bash
# How the game plays, measured headless with the release build.
#
#   scripts/playtest.sh [ARGS...]         the built-in player over seeds 1-5 x 20 levels, then the
#                                         four naive players (idle, drag, blind, mash) over seeds
#                                         1-10, one level each
#   scripts/playtest.sh --full [ARGS...]  the tuning figures: the built-in player over SEEDS (1-1000)
#                                         x 20 levels at 540x960, 1080x1920 and 1280x720, and the
#                                         naive players over SEEDS on level 1, in JOBS worker
#                                         processes (half the cores)
#
# Extra arguments go to every demo_playtest call (e.g. --fights).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target demo_playtest >/dev/null
playtest=build/release/demos/playtest/demo_playtest
if [[ "${1:-}" == "--full" ]]; then
  shift
  seeds=${SEEDS:-1-1000}
  jobs=${JOBS:-$(( ($(nproc) + 1) / 2 ))}
  for screen in 540x960 1080x1920 1280x720; do
    "$playtest" --seeds "$seeds" --levels 20 --jobs "$jobs" --width "${screen%x*}" \
      --height "${screen#*x}" "$@" 2>/dev/null
    echo
  done
  for player in idle drag blind mash; do
    "$playtest" --player "$player" --seeds "$seeds" --levels 1 --jobs "$jobs" "$@" 2>/dev/null
    echo
  done
  exit 0
fi
"$playtest" --seeds 1-5 --levels 20 "$@" 2>/dev/null
for player in idle drag blind mash; do
  "$playtest" --player "$player" --seeds 1-10 --levels 1 "$@" 2>/dev/null
done
