#!/usr/bin/env bash
# Writes every synthesised sound clip as a WAV file into out/sounds/ and prints each clip's
# duration, peak and RMS level. With sox installed it also draws a spectrogram of each clip
# (out/sounds/<clip>.png) and adds sox's own figures. Extra arguments go to demo_sounds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SOUNDS_BUILD:-build/release}
[ -f "$build/build.ninja" ] || cmake --preset release >/dev/null
cmake --build "$build" --target demo_sounds >/dev/null
out=out/sounds
rm -rf "$out"
"$build/demos/sounds/demo_sounds" --out "$out" "$@"
if command -v sox >/dev/null; then
  echo
  echo "As sox measures them:"
  printf '%-10s %10s %10s %10s %12s\n' clip "peak dB" "RMS dB" "DC offset" "rough Hz"
  for wav in "$out"/*.wav; do
    name=$(basename "$wav" .wav)
    stats=$(sox "$wav" -n stats 2>&1)
    peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
    rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
    dc=$(awk '/^DC offset/ {print $3}' <<<"$stats")
    hz=$(sox "$wav" -n stat 2>&1 | awk '/Rough +frequency/ {print $3}')
    printf '%-10s %10s %10s %10s %12s\n' "$name" "$peak" "$rms" "$dc" "$hz"
    sox "$wav" -n spectrogram -x 600 -y 257 -z 90 -t "$name" -o "$out/$name.png"
  done
fi
echo "Clips in $out/"
