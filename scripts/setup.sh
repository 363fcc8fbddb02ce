#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need,
# plus any package names given as arguments (CI adds its compilers this way).
# Only missing packages are installed; nothing is asked. Runs as root directly,
# or as a normal user through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libopenblas0 liblapack3 libfftw3-dev libsuitesparse-dev libsleef-dev locales
  libflint-arb-dev libflint-dev
  libmuparser-dev
  qt6-base-dev libqcustomplot-dev qt6-tools-dev libqt6opengl6-dev
  libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
