#!/usr/bin/env bash
# Builds the parser's libFuzzer target with clang (the parser's sources under
# AddressSanitizer and UndefinedBehaviorSanitizer, linked against the
# QmatBasic of an existing build) and runs it for a while from the seed
# corpus. Usage: scripts/fuzz_parser.sh [build-dir] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(realpath "${1:-build}")
RUN_SECONDS=${2:-20}
out_dir="$BUILD_DIR/fuzz"
mkdir -p "$out_dir/corpus"
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. tests/parser/fuzz_Parser.cpp tools/parser/*.cpp tools/parser/detail/*.cpp \
  -L"$BUILD_DIR" -lQmatBasic -Wl,-rpath,"$BUILD_DIR" -o "$out_dir/fuzz_parser"
"$out_dir/fuzz_parser" -max_total_time="$RUN_SECONDS" -max_len=512 -rss_limit_mb=2048 \
  -artifact_prefix="$out_dir/" "$out_dir/corpus" tests/parser/fuzz_corpus
