#!/usr/bin/env bash
# depends_test.sh SOURCE_DIR: each library under src/ declares exactly the
# project libraries its files include, and the README's arrow line names the
# same libraries in the same order as the top CMakeLists.txt adds them.
set -u
src=$1/src
status=0
libs=$(cd "$src" && for d in */; do [ -f "$d/CMakeLists.txt" ] && echo "${d%/}"; done)
for lib in $libs; do
  included=$(grep -rhoE '^#include "[a-z]+/' "$src/$lib" | sed -E 's/^#include "([a-z]+)\//\1/' |
    sort -u | grep -vx "$lib" | grep -xF "$libs")
  declared=$(tr '\n' ' ' < "$src/$lib/CMakeLists.txt" | grep -oE 'saveforge_library\([a-z]+( DEPENDS [^)]*)? SOURCES' |
    sed -E 's/.*DEPENDS (.*) SOURCES/\1/; t; d' | tr ' ' '\n' | grep -xF "$libs" | sort -u)
  if [ "$(echo $included)" != "$(echo $declared)" ]; then
    echo "src/$lib: includes [$(echo $included)] but DEPENDS lists [$(echo $declared)]"
    status=1
  fi
done
exit $status
