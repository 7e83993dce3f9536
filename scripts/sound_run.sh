#!/usr/bin/env bash
# One scripted offscreen run with the sound log: two autoplayed levels (with seed 4 the first is
# lost and the second won), with a pause in the first in which the sound switch is pressed off and
# on again.
# It renders offscreen at the fixed frame time (the last frame goes to out/sound_run/last.png),
# writes out/sound_run/sounds.jsonl (every sound the game started, with its frame) and prints, level
# by level, every sound heard, how often and the frames it started in. Extra arguments go to
# crowdpull (e.g. --seed 5).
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
# Per level: each sound in the order first heard, how often, and the frames it started in (frames
# of the whole run, as in the log), then the frame the level ended in.
awk '
  FNR == 1 { file++ }
  file == 1 { match($0, /"frames": [0-9]+/); total += substr($0, RSTART + 10, RLENGTH - 10)
              match($0, /"result": "[a-z_]+"/); result[NR] = substr($0, RSTART + 11, RLENGTH - 12)
              endAt[NR] = total; levels = NR; next }
  { match($0, /"frame": [0-9]+/); f = substr($0, RSTART + 9, RLENGTH - 9) + 0
    match($0, /"sound": "[a-z_]+"/); s = substr($0, RSTART + 10, RLENGTH - 11)
    l = 1; while (l < levels && f > endAt[l]) l++
    k = l SUBSEP s
    if (!(k in count)) order[l, ++n[l]] = s
    count[k]++; if (count[k] <= 8) at[k] = at[k] " " f }
  END { for (l = 1; l <= levels; l++) {
          printf "level %d: frames %d-%d, %s\n", l, (l > 1 ? endAt[l - 1] + 1 : 0), endAt[l], result[l]
          printf "  %-10s %5s  %s\n", "sound", "times", "frames"
          for (i = 1; i <= n[l]; i++) { k = l SUBSEP order[l, i]
            printf "  %-10s %5d %s%s\n", order[l, i], count[k], at[k], (count[k] > 8 ? " ..." : "") }
        } }
' "$out/runs.jsonl" "$out/sounds.jsonl"
echo "Scripted: pause at frame 700, the sound switch pressed off at 720 and on at 740 (its click),"
echo "resumed at 760."
echo "Sound log in $out/sounds.jsonl"
