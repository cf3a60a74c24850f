#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build-qt-windows.sh DEST JOBS: Qt for Windows (Core, Gui, Widgets, Test)
# cross-built from Debian's own source of the host's Qt, installed in
# DEST/install. Debian ships no Qt for MinGW; the host's moc, rcc and uic
# serve the build. Done once: DEST/install/saveforge-qt.stamp names the
# version and flags it was built from, and a build with the same is skipped.
set -euo pipefail

dest=$(realpath -m "$1")
jobs=${2:-4}
top=$(cd "$(dirname "$0")/.." && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Only Core, Gui, Widgets and Test, with the libraries Windows lacks built
# from Qt's own copies. Debian's tarball strips the tablet headers, and the
# windows plugin refers to the DirectWrite font database unless it is off.
flags=(
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_testlib=ON
)
stamp="$dest/install/saveforge-qt.stamp"
want="qt6-base $version ${flags[*]}"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  exit 0
fi

echo "qt-windows: building Qt $version for Windows in $dest (once; $jobs jobs)"
rm -rf "$dest/install" "$dest/build" "$dest/src" "$dest/apt" "$dest/download"
mkdir -p "$dest"
start=$(date +%s)

# The source, from a deb-src twin of the machine's own Debian entries (same
# archive, same suites), in lists of the build's own: the machine's apt
# configuration is left as it is.
apt="$dest/apt"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$dest/download"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
bash "$top/scripts/deb-src-entries.sh" "$codename" >"$apt/sources.list.d/saveforge-qt.list"
if ! [ -s "$apt/sources.list.d/saveforge-qt.list" ]; then
  echo "qt-windows: no Debian $codename entry in the machine's apt sources" >&2
  exit 1
fi
aptopts=(-o Dir::Etc::SourceParts="$apt/sources.list.d" -o Dir::Etc::SourceList=/dev/null
  -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")
apt-get -qq "${aptopts[@]}" update
(cd "$dest/download" && apt-get -qq "${aptopts[@]}" source --download-only "qt6-base=$version")
dsc=$(ls "$dest/download"/qt6-base_*.dsc)
# dpkg-source checks the files against the .dsc and applies Debian's patches.
dpkg-source -x "$dsc" "$dest/src" >"$dest/unpack.log" 2>&1 || {
  cat "$dest/unpack.log" >&2
  exit 1
}
fetched=$(date +%s)

cmake -S "$dest/src" -B "$dest/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/MinGW64Toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dest/install" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${flags[@]}" >"$dest/configure.log" 2>&1 || {
  tail -50 "$dest/configure.log" >&2
  echo "qt-windows: configure failed; the whole log is $dest/configure.log" >&2
  exit 1
}
cmake --build "$dest/build" -j "$jobs" >"$dest/build.log" 2>&1 || {
  grep -B2 -A12 -m3 -E 'error|FAILED' "$dest/build.log" >&2 || tail -50 "$dest/build.log" >&2
  echo "qt-windows: build failed; the whole log is $dest/build.log" >&2
  exit 1
}
cmake --install "$dest/build" >"$dest/install.log" 2>&1
end=$(date +%s)
# The build tree is 1.2 GB; the logs stay.
rm -rf "$dest/build" "$dest/src" "$dest/apt" "$dest/download" "$dest"/qt6-base_*.orig.tar.*

printf '%s\n' "$want" >"$stamp"
echo "qt-windows: fetched in $((fetched - start)) s, built in $((end - fetched)) s;" \
  "installed $(du -sh "$dest/install" | cut -f1)"
