#!/usr/bin/env bash
# Installs what is missing, builds the demonstration program (and only what it
# needs, with the data files its pages read) and starts it in the build's
# demo/ folder, where those files are. Without a display it walks every page
# offscreen and exits with the walk's status. Arguments go to the program
# (e.g. --walk <folder>).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
BUILD_DIR="$BUILD_DIR" BUILD_TARGET=KelruneDemo bash scripts/build.sh
cd "$BUILD_DIR/demo"
exec ./KelruneDemo "$@"
