#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows-package.sh SOURCE_DIR BUILD_DIR QT_DIR VERSION
# The Windows package in BUILD_DIR: saveforge-VERSION-windows-x64.zip (a
# folder to unpack anywhere) and saveforge-VERSION-windows-x64.msi (a
# per-user install). Both hold the two programs, stripped; the DLLs they
# load, found by following their imports (Qt's and the MinGW runtime's,
# nothing the system has); the platform and style plugins the editor opens
# its window with; the read-me and the licence.
set -euo pipefail
top=$1
build=$(realpath "$2")
qt=$3
version=$4
triple=x86_64-w64-mingw32
name=saveforge-$version-windows-x64
stage=$build/package/$name
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles"

# Where a DLL a program imports may come from; anything else is the system's.
runtime=$(dirname "$(realpath "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")")
pthread=$(dirname "$(realpath "$($triple-g++-posix -print-file-name=libwinpthread-1.dll)")")
libs=("$qt/bin" "$runtime" "$pthread")

find_dll() {
  local want=${1,,} d f
  for d in "${libs[@]}"; do
    for f in "$d"/*.dll "$d"/*.DLL; do
      [ -e "$f" ] && [ "$(basename "${f,,}")" = "$want" ] && { echo "$f"; return 0; }
    done
  done
  return 1
}

# Copies what file imports into the folder, and what those import.
bring() {
  local dll path
  for dll in $($triple-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
    [ -e "$stage/$dll" ] && continue
    path=$(find_dll "$dll") || continue
    cp "$path" "$stage/$dll"
    bring "$stage/$dll"
  done
}

cp "$build/saveforge.exe" "$build/saveforge-cli.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for f in "$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll; do
  bring "$f"
done
find "$stage" -name '*.exe' -o -name '*.dll' | while read -r f; do
  $triple-strip --strip-unneeded "$f"
done
# Notepad and every Windows tool read CR LF.
sed 's/$/\r/' "$top/ReadMe.txt" >"$stage/ReadMe.txt"
sed 's/$/\r/' "$top/LICENSE" >"$stage/LICENSE.txt"

(cd "$build/package" && rm -f "$build/$name.zip" && zip -q -r -X "$build/$name.zip" "$name")

# The installer: wixl's source made from the staged folder.
wxs=$build/package/$name.wxs
bash "$top/scripts/windows-installer-source.sh" "$stage" "$version" >"$wxs"
(cd "$stage" && wixl -a x64 -o "$build/$name.msi" "$wxs")
echo "windows-package: $build/$name.zip ($(stat -c %s "$build/$name.zip") bytes), $build/$name.msi ($(stat -c %s "$build/$name.msi") bytes)"
