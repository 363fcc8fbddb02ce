#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers with clang (address and
# undefined-behaviour sanitizers) in build-fuzz/ (or FUZZ_BUILD_DIR) and runs
# each for FUZZ_SECONDS seconds (default 10) from its seed corpus. Any finding
# (a crash, a sanitizer report, a broken invariant) stops the script with a
# non-zero status; the reproducer is left in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-10}
BUILD_DIR="$BUILD_DIR" bash scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DKELRUNE_FUZZ=ON \
  -DKELRUNE_BUILD_TESTS=OFF -DKELRUNE_BUILD_BENCH=OFF -DKELRUNE_BUILD_EXAMPLES=OFF -DKELRUNE_INSTALL=OFF \
  -DKELRUNE_BUILD_CHART=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g"

# Leaks count as findings: libFuzzer checks every input that allocated more
# than it freed.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
root=$PWD
for target in matrix_stream matrix_list sparse_stream matrix_market matrix_text matrix_grid parser component_stream; do
  echo "== fuzz_$target (${SECONDS_EACH} s)"
  work="$root/$BUILD_DIR/fuzz-corpus/$target"
  log="$root/$BUILD_DIR/fuzz-$target.log"
  mkdir -p "$work"
  seeds=("$root/fuzz/corpus/$target")
  [[ $target == matrix_market ]] && seeds+=("$root/tests/data/matrixmarket")
  # -rss_limit_mb and -malloc_limit_mb: a reader that sized anything from an
  # unchecked count would ask for gigabytes and be reported.
  if ! (cd "$BUILD_DIR" && "./fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -rss_limit_mb=1024 \
        -malloc_limit_mb=512 "$work" "${seeds[@]}") >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz_$target found a problem (log: $log)" >&2
    exit 1
  fi
  grep -E "^#[0-9]+ *DONE" "$log" || tail -n 1 "$log"
done
echo "fuzzing: no findings"
