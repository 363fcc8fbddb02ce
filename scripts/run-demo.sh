#!/usr/bin/env bash
# Installs what is missing, builds the main program (and only what it needs),
# and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_TARGET=KelruneHello bash scripts/build.sh
"${BUILD_DIR:-build}/examples/KelruneHello"
