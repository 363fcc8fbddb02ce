#!/usr/bin/env bash
# Renders windows and pages offscreen to PNG files in build/screenshots/ (or
# $BUILD_DIR/screenshots) for review. Each part builds its own program and
# writes its own files; a part whose program cannot be built is reported and
# skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OUT_DIR="$BUILD_DIR/screenshots"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$OUT_DIR"

build_target() {
  BUILD_DIR="$BUILD_DIR" BUILD_TARGET="$1" bash scripts/build.sh >/dev/null
}

# ---- Charts: a noisy sine line, a matrix picture with its palette legend,
# and the shared DrawIt window for a matrix, for vectors and for one vector.
chart_screenshots() {
  build_target kelrune_chart_screenshots
  "$BUILD_DIR/chart/kelrune_chart_screenshots" "$OUT_DIR"
}

# ---- Grid editor: a real and a complex matrix, a vector being edited and the
# Edit menu.
editor_screenshots() {
  build_target kelrune_editor_screenshots
  "$BUILD_DIR/tests/components/kelrune_editor_screenshots" "$OUT_DIR"
}

# ---- Demonstration program: every page, through the program's own walk (its
# main work run once), and the source tab of one page. It runs in the build's
# demo/ folder, where the program's data files are written.
demo_screenshots() {
  build_target KelruneDemo
  build_target kelrune_demo_screenshots
  local out source
  out=$(cd "$OUT_DIR" && pwd)
  source="$PWD/demo/pages"
  (cd "$BUILD_DIR/demo" && ./kelrune_demo_screenshots "$out" "$source")
}

# ---- Designer plugins: a form from a .ui file holding every registered
# component, loaded through QUiLoader and the plugins.
design_screenshots() {
  build_target kelrune_design_screenshots
  "$BUILD_DIR/design/kelrune_design_screenshots" "$OUT_DIR"
}

# ---- Controls: the number edit boxes, their settings dialog, the parameters
# tool window and the progress window.
controls_screenshots() {
  build_target kelrune_controls_screenshots
  "$BUILD_DIR/tests/components/controls/kelrune_controls_screenshots" "$OUT_DIR"
}

status=0
editor_screenshots || { echo "screenshots: the grid editor pictures failed" >&2; status=1; }
chart_screenshots || { echo "screenshots: the chart pictures failed" >&2; status=1; }
demo_screenshots || { echo "screenshots: the demonstration pages failed" >&2; status=1; }
design_screenshots || { echo "screenshots: the Designer form failed" >&2; status=1; }
controls_screenshots || { echo "screenshots: the controls pictures failed" >&2; status=1; }
exit $status
