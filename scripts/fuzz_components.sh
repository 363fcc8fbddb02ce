#!/usr/bin/env bash
# Builds the component stream's libFuzzer target with clang (the component
# stream, the component base and the vector's DataValues under
# AddressSanitizer and UndefinedBehaviorSanitizer, linked against the
# QmatBasic of an existing build for the rest) and runs it for a while from
# the seed corpus. Usage: scripts/fuzz_components.sh [build-dir] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(realpath "${1:-build}")
RUN_SECONDS=${2:-20}
out_dir="$BUILD_DIR/fuzz"
mkdir -p "$out_dir/components-corpus"
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. tests/components/fuzz_ComponentStream.cpp \
  framework/Component.cpp framework/Filer.cpp tools/components/QmatBaseComp.cpp \
  core/vecmat/vector/VecDataValues.cpp core/vecmat/vector/VecStreams.cpp core/vecmat/base/ValueCodec.cpp \
  -L"$BUILD_DIR" -lQmatBasic -Wl,-rpath,"$BUILD_DIR" -o "$out_dir/fuzz_components"
"$out_dir/fuzz_components" -max_total_time="$RUN_SECONDS" -max_len=4096 -rss_limit_mb=2048 \
  -artifact_prefix="$out_dir/components-" "$out_dir/components-corpus" tests/components/fuzz_corpus
