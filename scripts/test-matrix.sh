#!/usr/bin/env bash
# Runs the whole test suite in the ways that show a test depending on which
# LAPACK and BLAS kernels run, or on timing:
#   1. as run-tests.sh does, against the default LAPACK (OpenBLAS);
#   2. against the reference LAPACK (Debian's liblapack3), through
#      KELRUNE_LAPACK;
#   3. LOADED_RUNS times (default 3) with twice as many tests at once as
#      there are processors.
# Installs what is missing and builds first, as run-tests.sh does (arguments
# go to CMake's configure step; BUILD_DIR and JOBS as there). Every run is
# made; the exit status is 1 if any failed, and the failed runs are named at
# the end. OPENBLAS_CORETYPE is left as the machine sets it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh "$@"

BUILD=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
REFERENCE_LAPACK=/usr/lib/x86_64-linux-gnu/lapack/liblapack.so.3
failed=()

run() {
  local name=$1
  shift
  echo "== $name =="
  if ! "$@"; then
    failed+=("$name")
  fi
}

run "OpenBLAS" ctest --test-dir "$BUILD" --output-on-failure --parallel "$JOBS"
run "reference LAPACK" env KELRUNE_LAPACK="$REFERENCE_LAPACK" \
  ctest --test-dir "$BUILD" --output-on-failure --parallel "$JOBS"
for ((i = 1; i <= ${LOADED_RUNS:-3}; ++i)); do
  run "under load ($i)" ctest --test-dir "$BUILD" --output-on-failure --parallel $((2 * $(nproc)))
done

if ((${#failed[@]})); then
  printf 'test-matrix: failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "test-matrix: every run passed"
