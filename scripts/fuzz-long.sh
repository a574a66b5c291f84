#!/usr/bin/env bash
# The long fuzzing run, by hand (no test starts it): builds build-fuzz/ when needed and runs
# each libFuzzer target of fuzz/, or those named on the command line
#
#   bash scripts/fuzz-long.sh                     # every target
#   FUZZ_RUNS=100000 bash scripts/fuzz-long.sh solve equation
#
# for FUZZ_RUNS executions (10^7 unless set), one target after the other and under
# `nice -n 10`, since a long run should leave the machine usable. Each starts from its seed
# corpus (fuzz/corpus/<target>/) and the corpus earlier runs grew in
# build-fuzz/runs/<target>/corpus/, where its new inputs go too: the seeds are never
# written. A target's options (its longest input, its dictionary) are those ctest gives
# it, from build-fuzz/runs/<target>/options. FUZZ_MAX_SECONDS, when set, ends a target's
# run after that many seconds, for a target too slow to reach FUZZ_RUNS in the time there
# is; FUZZ_TIMEOUT (10 s unless set) is how long one input may take before it counts as a
# hang.
#
# A crash, a sanitizer report, a failed check or a hang ends that target's run and is a
# finding: its input is in build-fuzz/runs/<target>/long/artifacts/ and the log beside it.
# The table at the end (kept in build-fuzz/runs/long-summary.txt) gives each run's
# executions, rate, wall time, new corpus entries and findings; the script fails when any
# target had a finding.
source "$(dirname "$0")/setup.sh"
# The commands it calls besides cmake.
tools=(clang++-14 nice awk)
ROOTSCAN_FUZZ_BUILD="$ROOTSCAN_TOP/build-fuzz"
runs=${FUZZ_RUNS:-10000000}
timeout=${FUZZ_TIMEOUT:-10}
for number in "$runs" "$timeout" ${FUZZ_MAX_SECONDS:+"$FUZZ_MAX_SECONDS"}; do
  [[ $number =~ ^[1-9][0-9]*$ ]] || { echo "fuzz-long: '$number' is no whole number above 0" >&2; exit 2; }
done

ensure_packages "${ROOTSCAN_FUZZ_PACKAGES[@]}"
if [ ! -f "$ROOTSCAN_FUZZ_BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOTSCAN_TOP/fuzz" -B "$ROOTSCAN_FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
fi
cmake --build "$ROOTSCAN_FUZZ_BUILD" -j "$(nproc)"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for options in "$ROOTSCAN_FUZZ_BUILD"/runs/*/options; do
    targets+=("$(basename "$(dirname "$options")")")
  done
fi
for target in "${targets[@]}"; do
  [ -f "$ROOTSCAN_FUZZ_BUILD/runs/$target/options" ] ||
    { echo "fuzz-long: no fuzz target '$target'" >&2; exit 2; }
done

# The value of libFuzzer's closing statistic `name` in `log`, or "?" when the run left none.
final_stat() {
  awk -v name="stat::$1:" '$1 == name { value = $2 } END { print value == "" ? "?" : value }' "$2"
}

summary="$ROOTSCAN_FUZZ_BUILD/runs/long-summary.txt"
printf '%-22s %12s %9s %10s %8s %9s  %s\n' target executions exec/s wall_s new_units findings \
  ended >"$summary"
failed=0
for target in "${targets[@]}"; do
  work="$ROOTSCAN_FUZZ_BUILD/runs/$target"
  rm -rf "$work/long"
  mkdir -p "$work/corpus" "$work/long/artifacts"
  mapfile -t options <"$work/options"
  command=(nice -n 10 "$ROOTSCAN_FUZZ_BUILD/fuzz_$target" -runs="$runs" "${options[@]}"
           -timeout="$timeout" ${FUZZ_MAX_SECONDS:+-max_total_time="$FUZZ_MAX_SECONDS"}
           -print_final_stats=1 -artifact_prefix="$work/long/artifacts/"
           "$work/corpus" "$ROOTSCAN_TOP/fuzz/corpus/$target")
  echo "fuzz-long: ${command[*]}"
  started=$EPOCHREALTIME
  status=0
  ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 "${command[@]}" \
    >"$work/long/log" 2>&1 || status=$?
  wall=$(awk -v from="$started" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.0f", to - from }')
  findings=$(find "$work/long/artifacts" -type f | wc -l)
  executions=$(final_stat number_of_executed_units "$work/long/log")
  if [ "$findings" -gt 0 ] || [ "$status" -ne 0 ]; then
    ended="finding (status $status): see $work/long/log"
    failed=1
  elif [ "$executions" != "?" ] && [ "$executions" -lt "$runs" ]; then
    ended="time limit"
  else
    ended="all runs"
  fi
  printf '%-22s %12s %9s %10s %8s %9s  %s\n' "$target" "$executions" \
    "$(final_stat average_exec_per_sec "$work/long/log")" "$wall" \
    "$(final_stat new_units_added "$work/long/log")" "$findings" "$ended" | tee -a "$summary"
done
echo
cat "$summary"
exit "$failed"
