#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# layout_test.sh SOURCE_DIR: the build's own bookkeeping holds.
# - Each library under src/ declares (DEPENDS) exactly the project libraries
#   its files include, and the README's table of links says the same.
# - No include names a library's header by a path through another's folder.
# - Every test source is listed in tests/CMakeLists.txt, so none is left unbuilt.
set -u
top=$1
src=$top/src
status=0
fail() { echo "$*"; status=1; }

libs=$(cd "$src" && for d in */; do [ -f "$d/CMakeLists.txt" ] && echo "${d%/}"; done)
for lib in $libs; do
  included=$(grep -rhoE '^#include "[a-z]+/' "$src/$lib" | sed -E 's/^#include "([a-z]+)\//\1/' |
    sort -u | grep -vx "$lib" | grep -xF "$libs")
  declared=$(tr '\n' ' ' < "$src/$lib/CMakeLists.txt" |
    grep -oE 'saveforge_library\([a-z]+( DEPENDS [^)]*)? SOURCES' |
    sed -E 's/.*DEPENDS (.*) SOURCES/\1/; t; d' | tr ' ' '\n' | grep -xF "$libs" | sort -u)
  [ "$(echo $included)" = "$(echo $declared)" ] ||
    fail "src/$lib: includes [$(echo $included)] but DEPENDS lists [$(echo $declared)]"
  # The README's row: | `lib/` | links | uses | holds |
  readme=$(grep -E "^\| \`$lib/\` \|" "$top/README.md" | awk -F'|' '{print $4}' | tr -d '`,' | tr ' ' '\n' |
    grep -xF "$libs" | sort -u)
  [ "$(echo $readme)" = "$(echo $declared)" ] ||
    fail "README.md: the row of $lib/ names [$(echo $readme)], DEPENDS lists [$(echo $declared)]"
done

# The build's tree of a library's headers links the libraries it declares
# beside them; a path through such a link would get round the compiler.
names=$(echo $libs | tr ' ' '|')
through=$(grep -rnE "^#include \"[a-z]+/(.*/)?($names)/" "$src" "$top/tests" "$top/fuzz" "$top/bench")
[ -z "$through" ] || fail "includes through another library's folder: $through"

listed=$(sed -e 's/#.*//' "$top/tests/CMakeLists.txt")
for f in "$top"/tests/core/*_test.cpp "$top"/tests/gui/*_test.cpp "$top"/tests/cli/*_test.cpp \
  "$top"/tests/desktop/*_test.sh; do
  n=$(basename "$f"); n=${n%.*}
  grep -qw -- "$n" <<<"$listed" || fail "tests/CMakeLists.txt does not list $n"
done
exit $status
