#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. JOBS limits
# both the build and the number of tests run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh "$@"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "${JOBS:-$(nproc)}"
