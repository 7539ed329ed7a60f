#!/usr/bin/env bash
# Builds a small Qt for 64-bit Windows as DLLs (Core, Gui, Widgets, the
# Windows platform plugin and the Windows style) from Debian's own qtbase
# source, with MinGW-w64 and Debian's host Qt (moc, rcc, uic of the very same
# version) as the host tools. DLLs, so that a player may replace them (LGPL-3).
#   tools/windows/qt-bauen.sh [FOLDER]   (default: build-windows-qt)
# The source comes through apt only, with a private apt configuration, so the
# machine's apt sources stay as they are. FOLDER/qt is the installed Qt; when
# it was built by this script for this version, the script does nothing. The
# last line of its output is the Qt's path.
set -euo pipefail
cd "$(dirname "$0")/../.."
projekt=$PWD
ordner=$(realpath -m "${1:-build-windows-qt}")
mkdir -p "$ordner"

# Exactly the version of the host tools: moc and rcc must match the library.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
# The Qt is built again when the version, this script, the record of its
# parts or the toolchain changes.
stempel="$version $(cat tools/windows/qt-bauen.sh tools/windows/qt_bestandteile.py cmake/mingw-w64.cmake |
  sha256sum | cut -d' ' -f1)"
ziel="$ordner/qt"
if [ "$(cat "$ziel/.gebaut" 2>/dev/null || true)" = "$stempel" ]; then
  echo "qt-bauen: Qt $version für Windows liegt schon in $ziel"
  echo "$ziel"
  exit 0
fi
rm -rf "$ziel"

# The Debian mirror and the release of this machine's own apt sources.
. /etc/os-release
spiegel=$(
  {
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '$1 == "URIs:" { print $2 }'
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      sed -E 's/\[[^]]*\]//' | awk '$1 == "deb" { print $2 }'
  } | grep -E '/debian/?$' | head -n 1 || true
)
if [ -z "$spiegel" ]; then
  echo "qt-bauen: kein Debian-Spiegel in den apt-Quellen gefunden" >&2
  exit 1
fi

apt_dir="$ordner/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${spiegel%/} $VERSION_CODENAME main" \
  >"$apt_dir/sources.list"
apt_opt=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o Acquire::Languages=none
)
quelle="$ordner/quelle"
mkdir -p "$quelle"
dsc="qt6-base_${version#*:}.dsc"
if [ ! -f "$quelle/$dsc" ]; then
  echo "qt-bauen: qt6-base $version über apt von $spiegel"
  apt-get -q "${apt_opt[@]}" update
  # apt checks every file against the Sources index, whose Release file the
  # archive key signed.
  (cd "$quelle" && apt-get -q "${apt_opt[@]}" source --download-only "qt6-base=$version")
fi

# Checked once more here: the .dsc against the signed index, then dpkg-source
# checks the tarballs against the .dsc while it unpacks them.
soll=$(/usr/lib/apt/apt-helper cat-file "$apt_dir"/lists/*_source_Sources* | awk -v dsc="$dsc" '
  /^Package: / { paket = $2 }
  /^Version: / { ver = $2 }
  /^Checksums-Sha256:/ { in_sums = 1; next }
  /^[^ ]/ { in_sums = 0 }
  in_sums && paket == "qt6-base" && $3 == dsc { print $1 }' | head -n 1)
ist=$(sha256sum "$quelle/$dsc" | awk '{ print $1 }')
if [ -z "$soll" ] || [ "$soll" != "$ist" ]; then
  echo "qt-bauen: $dsc stimmt nicht mit dem signierten Index überein" >&2
  exit 1
fi
echo "qt-bauen: $dsc geprüft (sha256 $ist)"

src="$ordner/qtbase"
if [ ! -f "$src/.entpackt" ]; then
  rm -rf "$src"
  dpkg-source -x "$quelle/$dsc" "$src"
  # It leaves a copy of the upstream tarball beside the unpacked tree.
  rm -f "$ordner"/qt6-base_*.orig.tar.*
  touch "$src/.entpackt"
fi

# Nothing the game does not use: no network, SQL, D-Bus, Vulkan, printing,
# XML or concurrency modules, no image plugins (the game's pictures are
# bitmaps it reads itself, its icons PNGs, which Qt GUI reads); Qt's own copies of zlib, libpng, libjpeg,
# freetype, harfbuzz, pcre2 and double-conversion, as there are no Windows
# builds of the system ones. No tablet input: Debian's source leaves out the
# Wintab header it needs. OpenGL stays: Qt 6.4's Windows plugin does not
# build without it (it needs only Windows' own opengl32.dll, loaded on use).
# The Windows style plugin stays: without it the controls would be drawn in
# the old Windows 95 look. The libraries link MinGW's C++ runtime as DLLs
# (libstdc++-6, libgcc_s_seh-1, libwinpthread-1), one copy shared by Qt and
# the program.
bau="$ordner/bau"
beginn=$(date +%s)
nice -n 10 cmake -S "$src" -B "$bau" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$projekt/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$ziel" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DBUILD_SHARED_LIBS=ON -DKEGELHATZ_WINDOWS_STATISCH=OFF \
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
nice -n 10 cmake --build "$bau" -j "${QT_JOBS:-8}"
cmake --install "$bau" >/dev/null
ende=$(date +%s)
# Which source files went into which DLL, and Qt's attribution files with
# their licence texts: the release's licence notices are made from them.
python3 tools/windows/qt_bestandteile.py --quelle "$src" --bau "$bau" --qt "$ziel" \
  --ziel "$ziel/lizenzquellen"
# The source package, for the release's source offer.
mkdir -p "$ziel/quellpaket"
cp "$quelle"/qt6-base_* "$ziel/quellpaket/"
echo "$stempel" >"$ziel/.gebaut"
echo "qt-bauen: gebaut in $((ende - beginn)) s, $(du -sh "$ziel" | cut -f1) installiert"
# The build tree and the unpacked source take 4 GB; the downloaded source
# stays for the next build.
rm -rf "$bau" "$src"
echo "$ziel"
