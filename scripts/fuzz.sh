#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer and the sanitizers) in their own build folder and
# runs each for a number of inputs, starting from the seed corpus fuzz/corpus/<target>. Prints
# each target's executions, time and coverage; fails on a crash, a sanitizer report, an input
# that takes longer than 2 s or memory above 512 MB (the input is kept in <build>/findings).
#   bash scripts/fuzz.sh [inputs per target] [build folder] [targets at once] [target ...]
# defaults: 10000000 inputs, build-fuzz, 1 target at a time, every target (level, options ...).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10000000}
build=${2:-build-fuzz}
parallel=${3:-1}
# Every fuzz/fuzz_<reader>.cpp is a target.
targets=("${@:4}")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do t=${f#fuzz/fuzz_}; targets+=("${t%.cpp}"); done
fi

cmake -S . -B "$build" -DZARV_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(( $(nproc) < 4 ? $(nproc) : 4 ))" >/dev/null

# A small quarantine keeps the memory limit about the reader's own memory, and the runs fast.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
mkdir -p "$build/findings" "$build/logs"
rm -f "$build"/logs/*.failed

# Runs one target; its whole output goes to <build>/logs/<target>.log, a summary line to stdout.
run_target() {
  local t=$1 build=$2 runs=$3
  local corpus="$build/corpus/$t" log="$build/logs/$t.log" dict=() start end status=0
  mkdir -p "$corpus"
  [ -f "fuzz/dict/$t.dict" ] && dict=("-dict=fuzz/dict/$t.dict")
  start=$(date +%s)
  "$build/fuzz/fuzz_$t" -runs="$runs" -timeout=2 -rss_limit_mb=512 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$t-" "${dict[@]}" "$corpus" "fuzz/corpus/$t" >"$log" 2>&1 || status=$?
  end=$(date +%s)
  local done cov
  done=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo 0)
  cov=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || echo 'cov: ? ft: ?')
  if [ "$status" -eq 0 ]; then
    printf 'fuzz_%-11s %10s inputs in %5s s, %s, corpus %s files: no finding\n' "$t" "$done" "$((end - start))" "$cov" "$(ls "$corpus" | wc -l)"
  else
    printf 'fuzz_%-11s FINDING after %s inputs (exit %s); see %s and %s/findings\n' "$t" "$done" "$status" "$log" "$build"
    grep -E 'ERROR|SUMMARY|property broken|runtime error' "$log" | head -5
    touch "$build/logs/$t.failed"
    return 1
  fi
}
export -f run_target

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_target "$@"' _ {} "$build" "$runs" || status=$?
failed=$(find "$build/logs" -name "*.failed" | wc -l)
echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
