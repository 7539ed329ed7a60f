#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target kegelhatz
exec ./build/kegelhatz
