#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds in Release with the benchmarks and
# prints every figure: the simulator's games per second, one throw's
# evaluation, the program's start-up and peak memory beside a bare Qt window,
# and one throw handled in the game window. Not part of the test run.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh --tests

BUILD="${BUILD_DIR:-build-bench}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j "$(nproc)"

echo
echo "== Simulator: 100000 Spiele, vier Computer"
"$BUILD/kegelhatz-sim" --games 100000 --seed 1 | tail -n 1
echo "-- dieselben Regeln geradlinig geschrieben (Maßstab):"
"$BUILD/bench/bench_schlicht" --games 100000 --seed 1

echo
echo "== Auswertung eines Wurfs"
"$BUILD/bench/bench_wurf"

echo
echo "== Was ein Wurf das Fenster kostet: Aufrufe und Brettbilder je Wurf"
"$BUILD/bench/bench_anzeige"

echo
echo "== Feindliche Tondateien lesen: der frühere Leser neben dem jetzigen"
"$BUILD/bench/bench_leser"

echo
echo "== Programmstart neben einem leeren Qt-Fenster (eigenes Xvfb)"
python3 bench/start/messen.py --bau "$BUILD" --laeufe "${LAEUFE:-30}"

echo
echo "== Ein Wurf im Spielfenster, vom Klick bis zum gemalten Brett"
if [ -x "$BUILD/bench/start/bench_fensterwurf" ]; then
  "$BUILD/bench/start/bench_fensterwurf" --wuerfe 20000
else
  echo "(bench_fensterwurf nicht gebaut: kein Spielfenster)"
fi
