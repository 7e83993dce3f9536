#!/usr/bin/env bash
# How the game plays, measured headless with the release build: the built-in player over seeds
# 1-5 x 20 levels, then the four naive players (idle, drag, blind, mash) over seeds 1-10, one
# level each. Extra arguments go to every demo_playtest call (e.g. --fights).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target demo_playtest >/dev/null
playtest=build/release/demos/playtest/demo_playtest
"$playtest" --seeds 1-5 --levels 20 "$@" 2>/dev/null
for player in idle drag blind mash; do
  "$playtest" --player "$player" --seeds 1-10 --levels 1 "$@" 2>/dev/null
done
