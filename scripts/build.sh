#!/usr/bin/env bash
# Configures and builds the project in build/ (or the folder given in BUILD_DIR),
# passing any arguments on to CMake's configure step. BUILD_TARGET builds one
# target only; JOBS sets the parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
  cmake -S . -B "$BUILD_DIR" "${generator[@]}" "$@"
else
  cmake -S . -B "$BUILD_DIR" "$@"
fi
target=()
[[ -n "${BUILD_TARGET:-}" ]] && target=(--target "$BUILD_TARGET")
cmake --build "$BUILD_DIR" "${target[@]}" --parallel "${JOBS:-$(nproc)}"
