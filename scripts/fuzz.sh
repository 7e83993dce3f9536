#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz preset for FUZZ_SECONDS each (default 180), starting
# from its seed corpus, and prints the executions each one ran. New inputs go to
# build/fuzz/corpus/<target> (the seed corpus in the repository is not touched); an input that
# crashes is written to build/fuzz/findings/ and the script ends with status 1.
#   FUZZ_SECONDS=600 make fuzz        FUZZ_JOBS=4 make fuzz   (parallel workers per target)
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-180}
jobs=${FUZZ_JOBS:-1}
status=0
summary=()
for target in prefs remote_config input_script save_file text_parse; do
  program=build/fuzz/fuzz/${target}_fuzz
  work=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  mkdir -p "$work" "$findings"
  log=build/fuzz/$target.log
  echo "== $target: ${seconds}s, $jobs worker(s)"
  if [ "$jobs" -gt 1 ]; then
    "$program" -max_total_time="$seconds" -fork="$jobs" -ignore_crashes=0 -max_len=65536 \
      -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target" >"$log" 2>&1
  else
    "$program" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target" >"$log" 2>&1
  fi
  rc=$?
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -1)
  [ -n "$runs" ] || runs=$(grep -oE '#[0-9]+' "$log" | tail -1 | tr -d '#')
  if [ "$rc" -ne 0 ]; then
    status=1
    summary+=("$target: ${runs:-?} executions, FOUND A FAULT (see $log and $findings)")
  else
    summary+=("$target: ${runs:-?} executions, nothing found")
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit $status
