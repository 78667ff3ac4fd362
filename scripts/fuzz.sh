#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build (see README): each for SECONDS (default 30), all at
# once, growing a working corpus per target in build-fuzz/fuzz/corpus/<name> from the seeds
# in fuzz/corpus/<name>. An input that breaks a rule, crashes, leaks or hangs is written to
# build-fuzz/fuzz/findings/ and the run fails.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      targets: save_record library icon command_line
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_record library icon command_line)
build=${PATTYHAUS_FUZZ_BUILD:-build-fuzz}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Save records are written with fsync: a memory-backed scratch folder keeps that quick.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp"
mkdir -p "$build/fuzz/findings"
pids=()
for t in "${targets[@]}"; do
  program="$build/fuzz/fuzz_$t"
  [ -x "$program" ] || { echo "fuzz: no $program (build with -DPATTYHAUS_FUZZ=ON)" >&2; exit 2; }
  mkdir -p "$build/fuzz/corpus/$t"
  "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/findings/$t-" "$build/fuzz/corpus/$t" "fuzz/corpus/$t" \
    >"$build/fuzz/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz/$t.log" | grep -o '[0-9]*$' || true)
    echo "fuzz $t: ${runs:-?} runs, nothing found"
  else
    status=1
    echo "fuzz $t: FOUND A FAULT (log: $build/fuzz/$t.log; inputs in $build/fuzz/findings/)" >&2
    tail -n 40 "$build/fuzz/$t.log" >&2
  fi
done
exit $status
