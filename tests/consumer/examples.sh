#!/usr/bin/env bash
# Builds the examples as installed (share/kelrune/examples) against the
# installed package and runs their own tests; with --with-tools the tools'
# examples must be among them.
#   examples.sh PREFIX WORK_DIR CXX CMAKE CTEST [--with-tools]
set -euo pipefail
prefix=$1 work=$2 cxx=$3 cmake=$4 ctest=$5 tools=${6:-}
rm -rf "$work"
mkdir -p "$work"
libdir=$(dirname "$(find "$prefix" -name 'libQmatBasic.so' -print -quit)")
export LD_LIBRARY_PATH="$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
# Prints the log of a step that failed.
run() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { cat "$log"; exit 1; }
}
run "$work/configure.log" "$cmake" -S "$prefix/share/kelrune/examples" -B "$work" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix"
run "$work/build.log" "$cmake" --build "$work" --parallel 2
# The list is read whole first: grep -q stopping early would break ctest's pipe.
tests=$("$ctest" --test-dir "$work" -N)
if [[ $tools == --with-tools && $tests != *Example.KelruneEditorChart* ]]; then
  echo "the tools' examples were not built against the installed package"
  exit 1
fi
"$ctest" --test-dir "$work" --output-on-failure
