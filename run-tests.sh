#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the game and runs every test: once in a
# Release build, once more with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh

JOBS="${JOBS:-$(nproc)}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

if [ "${KEGELHATZ_SKIP_SANITIZERS:-0}" != "1" ]; then
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEGELHATZ_SANITIZE=ON
  cmake --build build-san -j "$JOBS"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-san --output-on-failure -j "$JOBS"
fi

# Fuzzing: each libFuzzer target for a short, bounded time (clang, its own
# build in build-fuzz/). tests/fuzz/fuzz.sh SECONDS runs them for longer.
if [ "${KEGELHATZ_SKIP_SANITIZERS:-0}" != "1" ] && [ "${KEGELHATZ_SKIP_FUZZ:-0}" != "1" ]; then
  JOBS="$JOBS" tests/fuzz/fuzz.sh "${KEGELHATZ_FUZZ_SEKUNDEN:-20}"
fi
