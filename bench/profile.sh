#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# profile.sh BUILD : where the commands spend their instructions, by
# callgrind, on the benchmark's maximal save and 5000 save folders. Prints
# each command's total, what runs outside main (loading and relocating the
# libraries, exit) and the inclusive cost of what the command calls. set and
# repair write a copy of the save in a folder of its own, as the benchmark's.
# Function names need symbols: a bench build with -g, e.g.
#   cmake -S . -B build-profile -G Ninja -DCMAKE_BUILD_TYPE=Release \
#     -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG -g" -DSAVEFORGE_BENCH=ON -DSAVEFORGE_TESTS=OFF
# PROFILE_KEEP=DIR keeps the callgrind files there for callgrind_annotate.
set -euo pipefail
build=$(cd "$1" && pwd)
cli=$build/saveforge-cli
work=$(mktemp -d "${TMPDIR:-/tmp}/saveforge-profile.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
command -v valgrind >/dev/null || { echo "profile.sh: valgrind is not installed" >&2; exit 1; }

"$build/bench/make_maximal" "$work/maximal.gam"
"$build/bench/make_maximal" --save-folders 5000 "$work/typical"

# profile NAME RUNFUNCTION ARGS...
profile() {
  local name=$1 run=$2 out=$work/$1.callgrind total main
  shift 2
  valgrind --tool=callgrind --callgrind-out-file="$out" "$cli" "$@" >/dev/null 2>"$work/$name.log"
  # From a folder without sources, so each function is one entry, not one per file.
  (cd "$work" && callgrind_annotate --inclusive=yes --tree=calling "$out") >"$work/$name.tree"
  total=$(awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}' "$work/$name.tree")
  main=$(awk '/\* .*:main \[/ {gsub(",", "", $1); print $1; exit}' "$work/$name.tree")
  echo "== $* : $total instructions"
  awk -v t="$total" -v m="$main" 'BEGIN {printf "%13.1fM %5.1f%%  outside main: loading, relocation, exit\n", (t - m) / 1e6, 100 * (t - m) / t}'
  # What the command calls, each with its inclusive cost; one level deeper
  # under the program's own functions, where the groups show.
  awk -v t="$total" -v run="$run" '
    function name(line) {
      sub(/^.*  (>|\*)   ?/, "", line); sub(/ \[[^]]*\]$/, "", line); sub(/ \([0-9,]+x\)$/, "", line)
      sub(/^[^:]*:/, "", line)
      return line
    }
    function cost(line, n) { n = line; sub(/^ */, "", n); sub(/ .*/, "", n); gsub(",", "", n); return n + 0 }
    function show(f, depth, i, c, callee) {
      if (!(f in at)) return
      for (i = at[f] + 1; i <= lines && line[i] != ""; ++i) {
        if (line[i] !~ /  >   /) continue
        c = cost(line[i])
        if (c < t / 200) continue
        callee = name(line[i])
        printf "%13.1fM %5.1f%%  %*s%s\n", c / 1e6, 100 * c / t, 2 * depth, "", substr(callee, 1, 100 - 2 * depth)
        if (depth < 2 && callee ~ /^wh::/ && c >= t / 50) show(callee, depth + 1)
      }
    }
    {
      line[++lines] = $0
      # A function inlined into several files has an entry for each: the costliest.
      if (/  \*  / && cost($0) > best[name($0)]) {
        at[name($0)] = lines
        best[name($0)] = cost($0)
      }
    }
    END {
      for (f in at)
        if (index(f, run) > 0) show(f, 0)
    }' "$work/$name.tree"
  if [ -n "${PROFILE_KEEP:-}" ]; then mkdir -p "$PROFILE_KEEP" && cp "$out" "$PROFILE_KEEP/"; fi
}

# floor NAME ARGS...: the instructions of a floor program, for scale.
floor() {
  local name=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$work/$name.callgrind" "$@" >/dev/null 2>"$work/$name.log"
  (cd "$work" && callgrind_annotate "$work/$name.callgrind") |
    awk -v what="$name" '/PROGRAM TOTALS/ {gsub(",", "", $1); print "== floor, " what ": " $1 " instructions"}'
}

floor "C: read the file" "$build/bench/floor_rewrite" --read "$work/maximal.gam"
floor "C: the listing" "$build/bench/floor_listing" "$work/typical"
# The commands' own functions, in an unnamed namespace of wh::cli.
profile show '::runShow(' show "$work/maximal.gam" --member 0
profile info '::runInfo(' info "$work/maximal.gam"
profile saves '::runSaves(' saves "$work/typical"
mkdir -p "$work/game/save/000000001-Max"
game=$work/game/save/000000001-Max/Wyrmhold.gam
cp "$work/maximal.gam" "$game"
profile set '::setOne(' set "$game" --member 0 strength=18
cp "$work/maximal.gam" "$game"
profile repair '::runRepair(' repair "$game" --yes
