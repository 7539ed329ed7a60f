#!/usr/bin/env bash
# Builds the whole game for Windows and plays it under Wine: sets up the
# machine (./setup.sh --windows), builds Qt for Windows from Debian's source
# (tools/windows/qt-bauen.sh, kept in build-windows-qt/ and reused), builds
# the game and its zip with that Qt and MinGW-w64 (preset windows-spiel,
# build-windows-spiel/), builds the Linux program beside it for the start
# window's comparison and plays one game of the .exe under Wine on an X
# server of its own (tests/windows/wine_spiel.py), then installs it from its
# installer into a fresh prefix, plays it from the Start menu by keys and
# uninstalls it. The last two lines are the zip's and the installer's paths;
# the exit status is 0 only when all of it worked.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh --windows

JOBS="${JOBS:-$(nproc)}"

echo "== Qt für Windows (build-windows-qt/qt)"
# Qt is most of this stage: it gets the machine's cores as the game does.
QT_JOBS="${QT_JOBS:-$JOBS}" tools/windows/qt-bauen.sh build-windows-qt

echo "== das Spiel für Windows"
cmake --preset windows-spiel
cmake --build --preset windows-spiel -j "$JOBS"
zip=$(cat build-windows-spiel/windows-zip.txt)
msi=$(cat build-windows-spiel/windows-installer.txt)

echo "== das Linux-Programm zum Vergleich"
linux=build-windows-spiel/linux
cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$linux" -j "$JOBS" --target kegelhatz

echo "== ein Spiel aus dem Zip und eins installiert, unter Wine"
python3 tests/e2e/umgebung.py --x --wm -- \
  python3 tests/windows/wine_spiel.py --zip "$zip" --msi "$msi" \
  --version "$(sed -n 's/^#define KEGELHATZ_VERSION "\(.*\)"$/\1/p' build-windows-spiel/version/kegelhatz_version.h)" \
  --linux "$linux/kegelhatz" \
  --tonprobe build-windows-spiel/kegelhatz-tonprobe.exe \
  --fensterprobe build-windows-spiel/kegelhatz-fensterprobe.exe \
  --ordner build-windows-spiel/wine-test --bilder build-windows-spiel/screenshots

# Qt's source package, for the source offer that the licence notices make,
# lies beside the zip and the installer.
ls -1 build-windows-spiel/qt-quelle/* | sed 's/^/Qt-Quelle: /'
echo "$zip"
echo "$msi"
