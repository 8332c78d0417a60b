#!/usr/bin/env bash
# Builds the project and runs every test: first a normal build, then the same tests in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DTERON_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

# The test builds carry no full debug information: it costs a large share of the compile and link time, and the
# sanitizers' reports need only the line tables (-g1) for their stack traces.
export QT_QPA_PLATFORM=offscreen
run build -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTERON_SANITIZE=ON -DTERON_BUILD_BENCH=OFF
