#!/usr/bin/env bash
# One scripted offscreen run with the sound log: two autoplayed levels (with seed 4 the first is
# lost and the second won), with a pause in the first in which the sound switch is pressed off and
# on again.
# Writes out/sound_run/sounds.jsonl (every sound the game started, with its frame) and prints,
# for every sound, how often it played and the frames it started in, next to the frames where
# each level ended. Extra arguments go to crowdpull (e.g. --seed 5).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SOUND_RUN_BUILD:-build/release}
[ -f "$build/build.ninja" ] || cmake --preset release >/dev/null
cmake --build "$build" --target crowdpull >/dev/null
out=out/sound_run
rm -rf "$out"
mkdir -p "$out/data"
# Escape pauses; the autoplay player's steering drag is let go, and the switch, right of the
# resume button (x 420, y 426 from the bottom), is pressed twice.
cat >"$out/script.jsonl" <<'LINES'
{"frame": 700, "key": "Escape", "action": "down"}
{"frame": 701, "key": "Escape", "action": "up"}
{"frame": 705, "pointer": "up", "x": 270, "y": 300}
{"frame": 720, "pointer": "down", "x": 420, "y": 426}
{"frame": 722, "pointer": "up", "x": 420, "y": 426}
{"frame": 740, "pointer": "down", "x": 420, "y": 426}
{"frame": 742, "pointer": "up", "x": 420, "y": 426}
{"frame": 760, "key": "Escape", "action": "down"}
{"frame": 761, "key": "Escape", "action": "up"}
LINES
SDL_VIDEODRIVER=offscreen "$build/app/crowdpull" --headless --autoplay --levels 2 --seed 4 \
  --data-dir "$out/data" --script "$out/script.jsonl" --sound-log "$out/sounds.jsonl" \
  --screenshot "$out/last.png" "$@" 2>"$out/stderr.txt" | tee "$out/runs.jsonl"
echo
awk '
  { match($0, /"frame": [0-9]+/); f = substr($0, RSTART + 9, RLENGTH - 9)
    match($0, /"sound": "[a-z_]+"/); s = substr($0, RSTART + 10, RLENGTH - 11)
    if (!(s in count)) order[++n] = s
    count[s]++; if (count[s] <= 8) at[s] = at[s] " " f }
  END { printf "%-10s %6s  %s\n", "sound", "times", "first frames"
        for (i = 1; i <= n; i++) printf "%-10s %6d %s%s\n", order[i], count[order[i]], at[order[i]], (count[order[i]] > 8 ? " …" : "") }
' "$out/sounds.jsonl"
awk '{ match($0, /"frames": [0-9]+/); total += substr($0, RSTART + 10, RLENGTH - 10)
       match($0, /"result": "[a-z_]+"/); printf "level %d ended (%s) at frame %d\n", NR, substr($0, RSTART + 11, RLENGTH - 12), total }' "$out/runs.jsonl"
echo "Sound log in $out/sounds.jsonl"
