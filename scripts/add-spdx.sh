#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file the licence's SPDX line:
#   add-spdx.sh [ROOT]          adds it where it is missing (again: no change)
#   add-spdx.sh --check [ROOT]  lists the files without it; exit 1 if any
# C and C++ files under src, tests, fuzz and bench take "// ..." as their first
# line; shell and CMake files "# ..." as theirs, after a "#!" line.
set -euo pipefail

check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

id="SPDX-License-Identifier: GPL-3.0-or-later"

# sources: every file that takes the line, with the comment mark it takes.
sources() {
  local dirs=() d
  for d in src tests fuzz bench; do [ -d "$d" ] && dirs+=("$d"); done
  if [ ${#dirs[@]} -gt 0 ]; then
    find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -printf '//\t%p\n'
  fi
  find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
    \( -name '*.sh' -o -name '*.bash' -o -name '*.cmake' -o -name CMakeLists.txt \) -printf '#\t%P\n'
}

missing=0
while IFS=$'\t' read -r mark file; do
  line="$mark $id"
  first=$(head -n 1 "$file")
  if [[ $first == '#!'* ]]; then
    [ "$(sed -n 2p "$file")" = "$line" ] && continue
  else
    [ "$first" = "$line" ] && continue
  fi
  missing=$((missing + 1))
  if [ $check = 1 ]; then
    echo "$file"
    continue
  fi
  tmp=$(mktemp)
  if [[ $first == '#!'* ]]; then
    { printf '%s\n%s\n' "$first" "$line"; tail -n +2 "$file"; } >"$tmp"
  else
    { printf '%s\n' "$line"; cat "$file"; } >"$tmp"
  fi
  # Over the file, so its mode (a script's x bit) stays.
  cat "$tmp" >"$file"
  rm -f "$tmp"
done < <(sources | LC_ALL=C sort -t $'\t' -k2)

if [ $check = 1 ] && [ $missing -gt 0 ]; then
  echo "$missing file(s) lack the line: $id (scripts/add-spdx.sh adds it)" >&2
  exit 1
fi
exit 0
