#!/usr/bin/env bash
# run.sh BUILD : every figure with its ratio to the baseline measured here.
set -eu
build=$1
runs=${STARTUP_RUNS:-15}
export QT_QPA_PLATFORM=offscreen

echo "== files"
out=$("$build/bench/bench_files" --benchmark_min_time=1 2>&1) || { echo "$out"; exit 1; }
echo "$out"
probe=$(echo "$out" | awk '/^memory-probe/ {print $2}')
size=$(stat -c %s "$probe")

# Median of the first-paint times of a program, each run in a fresh process.
startup() {
  local times=() line pid log
  log=$(mktemp)
  for _ in $(seq "$runs"); do
    : > "$log"
    XDG_CONFIG_HOME=$(mktemp -d) SAVEFORGE_STARTUP_TIMING=1 "$@" 2> "$log" &
    pid=$!
    for _ in $(seq 200); do
      line=$(grep -m1 '^startup-ms' "$log" || true)
      [ -n "$line" ] && break
      sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$line" ] || { echo "no first paint from $*" >&2; cat "$log" >&2; exit 1; }
    times+=("${line#startup-ms }")
  done
  rm -f "$log"
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

echo "== start-up (median of $runs runs to the first paint)"
bare=$(startup "$build/bench/bench_bare_window")
label=$(startup "$build/bench/bench_bare_window" --label)
editor=$(startup "$build/saveforge")
echo "bare window                 ${bare} ms"
echo "bare window with one label  ${label} ms (the fonts loaded)"
echo "saveforge                   ${editor} ms"
awk -v e="$editor" -v b="$bare" -v l="$label" \
  'BEGIN {printf "ratio startup                 %.2fx the bare window, %.2fx the window with one label\n", e / b, e / l}'

echo "== memory (peak while editing the maximal file)"
bareKiB=$(
  "$build/bench/bench_bare_window" 2>/dev/null & pid=$!
  sleep 1; awk '/VmHWM/ {print $2}' /proc/$pid/status; kill $pid; wait $pid 2>/dev/null || true)
read -r _ shown after < <("$build/bench/bench_editor_memory" "$probe")
echo "file ${size} bytes; bare window ${bareKiB} KiB; editor shown ${shown} KiB; editor after the edit ${after} KiB"
awk -v a="$after" -v b="$bareKiB" -v s="$size" \
  'BEGIN {printf "ratio memory                  %.2fx the file size above the bare window\n", (a - b) * 1024 / s}'
rm -f "$probe"
