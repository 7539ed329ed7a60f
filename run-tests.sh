#!/usr/bin/env bash
# Sets up a Debian 12 or 13 machine, builds the game and runs every test: once in a
# Release build (with the Windows build of the engine under Wine), once more
# with AddressSanitizer and UndefinedBehaviorSanitizer. Arguments go to ctest
# in each stage: ./run-tests.sh -L engine runs only the engine's tests.
# KEGELHATZ_SKIP_SANITIZERS=1 leaves out the sanitizer stage,
# KEGELHATZ_SKIP_WINDOWS=1 the whole game built for Windows and played under
# Wine (./run-windows.sh).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh --tests

JOBS="${JOBS:-$(nproc)}"

# The .gitignore hides no file that is part of the project.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  versteckt=$(git ls-files -ci --exclude-standard)
  if [ -n "$versteckt" ]; then
    echo ".gitignore ignoriert Dateien des Projekts:" >&2
    echo "$versteckt" >&2
    exit 1
  fi
fi

# Every test carries a label (see the README), so any group runs alone.
pruefe_labels() {
  local ohne
  ohne=$(ctest --preset "$1" -N -LE '.' | grep -E '^ *Test +#' || true)
  if [ -n "$ohne" ]; then
    echo "Tests ohne Label in $1:" >&2
    echo "$ohne" >&2
    exit 1
  fi
}

# One stage: configure and build with a preset, then its tests.
stufe() {
  local preset="$1"
  shift
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$JOBS"
  pruefe_labels "$preset"
  ctest --preset "$preset" -j "$JOBS" "$@"
}

stufe release "$@"

# The whole game for Windows (Qt from Debian's source, built once into
# build-windows-qt/), one game of it played under Wine. Left out when the run
# picks tests, or with KEGELHATZ_SKIP_WINDOWS=1.
if [ $# -eq 0 ] && [ "${KEGELHATZ_SKIP_WINDOWS:-0}" != "1" ]; then
  echo "== windows-spiel"
  JOBS="$JOBS" ./run-windows.sh
fi

if [ "${KEGELHATZ_SKIP_SANITIZERS:-0}" != "1" ]; then
  stufe asan "$@"
fi

# Fuzzing: each libFuzzer target for a short, bounded time (clang, its own
# build in build-fuzz/). tests/fuzz/fuzz.sh SECONDS runs them for longer.
# Left out when the run picks tests (./run-tests.sh -L engine).
if [ $# -eq 0 ] && [ "${KEGELHATZ_SKIP_SANITIZERS:-0}" != "1" ] && [ "${KEGELHATZ_SKIP_FUZZ:-0}" != "1" ]; then
  JOBS="$JOBS" tests/fuzz/fuzz.sh "${KEGELHATZ_FUZZ_SEKUNDEN:-20}"
fi
