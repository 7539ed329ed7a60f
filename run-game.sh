#!/usr/bin/env bash
# Sets up a Debian 12 or 13 machine, builds the game and starts it. The game alone
# needs none of the test libraries: the tests are left out of this build.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release -j "$(nproc)" --target kegelhatz
exec ./build/kegelhatz
