#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz preset for FUZZ_SECONDS each (default 180), starting
# from its seed corpus, with FUZZ_JOBS independent workers per target (default 1), and prints the
# executions each target ran. New inputs go to build/fuzz/corpus/<target> (the seed corpus in the
# repository is not touched); an input that breaks a property is written to
# build/fuzz/findings/<target>/ and the script ends with status 1. Add it to fuzz/corpus/<target>
# once fixed, so that `make test` keeps replaying it.
# FUZZ_TARGETS picks some of the targets (all by default).
#   FUZZ_SECONDS=600 make fuzz        FUZZ_JOBS=2 make fuzz        FUZZ_TARGETS="prefs" make fuzz
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${FUZZ_SECONDS:-180}
jobs=${FUZZ_JOBS:-1}
status=0
summary=()
for target in ${FUZZ_TARGETS:-prefs remote_config input_script save_file text_parse recording source_scan}; do
  program=$root/build/fuzz/fuzz/${target}_fuzz
  work=$root/build/fuzz/corpus/$target
  findings=$root/build/fuzz/findings/$target
  logs=$root/build/fuzz/logs/$target
  rm -rf "$logs"
  mkdir -p "$work" "$findings" "$logs"
  echo "== $target: ${seconds}s, $jobs worker(s)"
  # Each worker writes fuzz-<n>.log into the folder it runs in.
  (cd "$logs" && "$program" -max_total_time="$seconds" -jobs="$jobs" -workers="$jobs" \
     -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/" \
     "$work" "$root/fuzz/corpus/$target" >runner.log 2>&1)
  runs=$(cat "$logs"/fuzz-*.log 2>/dev/null |
         grep -oE 'stat::number_of_executed_units: *[0-9]+' | grep -oE '[0-9]+$' |
         awk '{ total += $1 } END { print total + 0 }')
  if ls "$findings"/* >/dev/null 2>&1 || grep -qE 'ERROR: libFuzzer|property failed' "$logs"/*.log; then
    status=1
    summary+=("$target: $runs executions, FOUND A FAULT (see $logs and $findings)")
  else
    summary+=("$target: $runs executions, nothing found")
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit $status
