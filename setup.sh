#!/usr/bin/env bash
# Installs the Debian packages the project needs (the same names on Debian 12
# and 13) and does nothing when they are all present.
#   ./setup.sh          what building and playing the game need (./run-game.sh)
#   ./setup.sh --tests  that and what the tests, the package checks, the
#                       Windows build, the benchmarks and fuzzing need
#                       (./run-tests.sh, ./run-benchmarks.sh)
#   ./setup.sh --windows  what building the game for Windows and playing it
#                       under Wine need (./run-windows.sh)
set -euo pipefail

# Building the game (a build without tests) and playing it.
SPIELEN=(
  build-essential cmake ninja-build pkg-config dpkg-dev scdoc
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
  qt6-translations-l10n qt6-wayland nlohmann-json3-dev libfontconfig-dev libxcb1-dev
  fonts-liberation fonts-liberation2
)

# Only for the tests and the tools around them.
TESTEN=(
  git python3 file
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libx11-dev
  pulseaudio pulseaudio-utils sox
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng
  weston
  tesseract-ocr tesseract-ocr-deu
  lintian desktop-file-utils appstream
  clang libclang-rt-dev
)

# The Windows build (Qt from Debian's source, MinGW-w64), its installer
# (wixl) and the game played under Wine on an X server of its own; the tests
# use them too.
WINDOWS=(
  xz-utils binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix wine wine64 wixl
  python3 openbox xvfb xauth x11-utils xdotool imagemagick
)

if [ $# -gt 1 ]; then
  echo "Aufruf: $0 [--tests | --windows]" >&2
  exit 2
fi
case "${1:-}" in
  "") PACKAGES=("${SPIELEN[@]}") ;;
  --tests) PACKAGES=("${SPIELEN[@]}" "${TESTEN[@]}" "${WINDOWS[@]}") ;;
  --windows) PACKAGES=("${SPIELEN[@]}" "${WINDOWS[@]}") ;;
  *)
    echo "Aufruf: $0 [--tests | --windows]" >&2
    exit 2
    ;;
esac

# One query for all packages: dpkg-query names each installed one; any other
# is missing (dpkg-query also fails for a name it has never heard of).
installiert=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null |
  awk '$1 == "ii" { sub(/:.*/, "", $2); print $2 }' || true)
missing=()
for p in "${PACKAGES[@]}"; do
  case $'\n'"$installiert"$'\n' in
    *$'\n'"$p"$'\n'*) ;;
    *) missing+=("$p") ;;
  esac
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
