#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes src/files/UnicodeTables.cpp again from the installed Qt Core.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -fPIC "$top/scripts/make-unicode-tables.cpp" -o "$work/make-unicode-tables" \
  $(pkg-config --cflags --libs Qt6Core)
"$work/make-unicode-tables" > "$work/UnicodeTables.cpp"
mv "$work/UnicodeTables.cpp" "$top/src/files/UnicodeTables.cpp"
