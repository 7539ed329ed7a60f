#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test.
# Does nothing when they are all present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git python3
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  fonts-liberation fonts-liberation2
  openbox
  xvfb xauth x11-utils xdotool imagemagick
  pulseaudio pulseaudio-utils sox
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  binutils-mingw-w64-x86-64 dpkg-dev file desktop-file-utils libx11-dev libfontconfig-dev
  lintian scdoc appstream qt6-translations-l10n
  g++-mingw-w64-x86-64-posix wine wine64 googletest
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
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
