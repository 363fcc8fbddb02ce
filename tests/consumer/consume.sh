#!/usr/bin/env bash
# Builds and runs the consumer project against an installed Kelrune, or
# (headers) checks that the installed headers need nothing else: every header
# they include is installed too, and nothing internal (detail/, *.inc) is.
#   consume.sh find_package|pkg-config|headers PREFIX PROJECT_DIR WORK_DIR CXX CMAKE
set -euo pipefail
method=$1 prefix=$2 project=$3 work=$4 cxx=$5 cmake=$6
rm -rf "$work"
mkdir -p "$work"
libdir=$(dirname "$(find "$prefix" -name 'libQmatBasic.so' -print -quit)")
export LD_LIBRARY_PATH="$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export QT_QPA_PLATFORM=offscreen
case $method in
  find_package)
    "$cmake" -S "$project" -B "$work" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log"
    "$cmake" --build "$work" >"$work/build.log"
    "$work/consumer"
    ;;
  pkg-config)
    export PKG_CONFIG_PATH="$libdir/pkgconfig"
    # The project's own folder goes on the include path ahead of the package's.
    # shellcheck disable=SC2046
    "$cxx" -std=c++20 -I"$project" "$project/main.cpp" -o "$work/consumer" $(pkg-config --cflags --libs kelrune)
    "$work/consumer"
    ;;
  headers)
    include=$(find "$prefix" -type d -path '*/include/kelrune' -print -quit)
    status=0
    while IFS= read -r -d '' header; do
      while IFS= read -r needed; do
        if [[ ! -f "$(dirname "$include")/$needed" && ! -f "$(dirname "$header")/$needed" ]]; then
          echo "${header#"$include"/} includes $needed, which is not installed"
          status=1
        fi
      done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$header")
    done < <(find "$include" -type f -print0)
    internal=$(find "$include" \( -path '*/detail/*' -o -name '*.inc' \) -print)
    if [[ -n "$internal" ]]; then
      echo "internal headers installed: $internal"
      status=1
    fi
    exit $status
    ;;
  *)
    echo "consume.sh: unknown method $method" >&2
    exit 2
    ;;
esac
