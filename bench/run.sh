#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh BUILD : every figure as a user meets it, each against its own floor
# measured in the same run and, where it has one, its goal. Whole processes
# started fresh; the window figures on a private Xvfb. Everything made here
# lives in one folder that is removed.
set -euo pipefail${BENCH_TRACE:+ -x}
shopt -s lastpipe # row, at the end of a pipeline, counts the goals met
build=$(cd "$1" && pwd)
bench=$build/bench
runs=${BENCH_RUNS:-21}
cli=$build/saveforge-cli

work=$(mktemp -d "${TMPDIR:-/tmp}/saveforge-bench.XXXXXX")
xvfb=""
editor=""
cleanup() {
  set +e
  if [ -n "$editor" ]; then kill "$editor"; wait "$editor"; fi 2>/dev/null
  if [ -n "$xvfb" ]; then kill "$xvfb"; wait "$xvfb"; fi 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Never the user's settings, and nothing Qt makes outside the folder.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/data # the backups set and repair keep
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The load the figures were measured under: the load averages, and how busy
# all CPUs were between two readings of /proc/stat (this benchmark keeps
# about one of them busy itself).
loadavg() { cut -d' ' -f1-3 /proc/loadavg; }
cpuTimes() { awk '/^cpu / {t = 0; for (i = 2; i <= NF; ++i) t += $i; print t, $5 + $6}' /proc/stat; }
read -r cpuStart idleStart < <(cpuTimes)
loadStart=$(loadavg)
finish() {
  local cpuEnd idleEnd
  read -r cpuEnd idleEnd < <(cpuTimes)
  echo "== load"
  echo "load average (1, 5, 15 min): $loadStart at the start, $(loadavg) at the end"
  awk -v t="$((cpuEnd - cpuStart))" -v i="$((idleEnd - idleStart))" -v n="$(getconf _NPROCESSORS_ONLN)" \
    'BEGIN {
      busy = t ? 100 * (t - i) / t : 0
      printf "CPUs busy over the run: %.0f%% of %d\n", busy, n
      if (busy > 50) print "(a busy machine: the ratios are rough; quote a sitting on a quiet one)"
    }'
  echo "goals met: $met of $goals"
}
met=0
goals=0

# row NAME GOAL FLOOR: reads "program floor ratio least most" and prints the
# figure against its goal ("-": a figure with no goal).
row() {
  local p f r lo hi verdict="no goal"
  read -r p f r lo hi || return 1 # the timer failed and said why
  if [ "$2" != - ]; then
    goals=$((goals + 1))
    if awk -v r="$r" -v g="$2" 'BEGIN {exit !(r <= g)}'; then
      verdict="goal <=${2}x met" met=$((met + 1))
    else
      verdict="goal <=${2}x NOT met"
    fi
  fi
  printf '%-30s %8s ms  floor %8s ms  %5sx (%s-%s)  %-20s %s\n' "$1" "$p" "$f" "$r" "$lo" "$hi" "$verdict" "$3"
}
header() { echo "== $1; load $(loadavg)"; }

pristine=$work/maximal.gam
"$bench/make_maximal" "$pristine"
size=$(stat -c %s "$pristine")
game=$work/game/save/000000001-Max/Wyrmhold.gam
mkdir -p "$(dirname "$game")"
cp "$pristine" "$game"
echo "machine: $(nproc) CPUs for this run, $(getconf _NPROCESSORS_ONLN) online; load average $loadStart"
echo "maximal saved game: $size bytes"
echo "each figure: $runs interleaved pairs of fresh processes against a floor measured alongside;"
echo "medians of the times, then the median of the paired ratios (least-most)"

header "reading the maximal save (exec to exit)"
"$bench/proc_timer" "$runs" - - -- "$cli" show "$game" --member 0 -- "$bench/floor_rewrite" --read "$game" |
  row "show --member 0" 1.5 "C: read the file"
"$bench/proc_timer" "$runs" - - -- "$cli" info "$game" -- "$bench/floor_rewrite" --read "$game" |
  row "info" 1.5 "C: read the file"

header "listing 5000 save folders (exec to exit)"
"$bench/make_maximal" --save-folders 5000 "$work/typical"
mkdir -p "$work/odd/save"
(cd "$work/odd/save" && seq 5000 | awk '{printf "%d-Save %05d\n", $1, $1}' | xargs -d '\n' mkdir)
for folder in typical odd; do
  "$cli" saves "$work/$folder" >"$work/saves.json"
  "$bench/floor_listing" "$work/$folder" | cmp -s - "$work/saves.json" ||
    echo "  (the C listing's output differs from saves' on $folder folders)"
done
"$bench/proc_timer" "$runs" - - -- "$cli" saves "$work/typical" -- "$bench/floor_listing" "$work/typical" |
  row "saves, typical save folders" 1.5 "C: list, stat + lstat per folder, sort, print"
"$bench/proc_timer" "$runs" - - -- "$cli" saves "$work/odd" -- "$bench/floor_listing" "$work/odd" |
  row "saves, names not %09u-name" - "the same C listing of those folders"

header "writing the maximal save (exec to exit)"
"$bench/proc_timer" "$runs" "$pristine" "$game" \
  -- "$cli" set "$game" --member 0 strength=18 -- "$bench/floor_rewrite" "$game" |
  row "set --member 0 strength=18" 1.4 "C: read + one durable rewrite"
"$bench/proc_timer" "$runs" "$pristine" "$game" \
  -- "$cli" repair "$game" --yes -- "$bench/floor_rewrite" "$game" "${game%.gam}.bak" |
  row "repair --yes" 1.3 "C: read + two durable writes"
cp "$pristine" "$game"

[ -x "$build/saveforge" ] || { finish; exit 0; }

# A display of our own: the first free number from 90 up.
disp=90
while [ -e "/tmp/.X11-unix/X$disp" ] || [ -e "/tmp/.X$disp-lock" ]; do disp=$((disp + 1)); done
Xvfb ":$disp" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=:$disp
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
unset QT_QPA_PLATFORM

header "start-up (exec to the first frame on the X server)"
"$bench/first_frame" "$runs" -- "$build/saveforge" -- "$bench/label_window" |
  row "saveforge" 1.2 "Qt: a window showing one label"

header "memory (the editor: open a save, edit one member, save; peak resident set)"
mkdir -p "$XDG_CONFIG_HOME/Quillon"
printf '[Settings]\nGame%%20Path=%s\n' "$work/game" >"$XDG_CONFIG_HOME/Quillon/Saveforge.conf"
hwm() { awk '/^VmHWM/ {print $2}' "/proc/$editor/status"; }
# There is no window manager: each key goes to the window given the focus.
keys() {
  local w
  w=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1)
  shift
  xdotool windowfocus --sync "$w" "$@"
}
# editMemory FILE: "idle-KiB after-KiB" of one session on a copy of FILE.
editMemory() {
  local idle after
  cp "$1" "$game"
  "$build/saveforge" >"$work/editor.log" 2>&1 &
  editor=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^Wyrmhold Game Editor$' >/dev/null
  sleep 0.5
  idle=$(hwm)
  keys '^Wyrmhold Game Editor$' key ctrl+o
  keys '^Open Saved Game$' key Return
  keys '^Wyrmhold Game Editor : Max' key ctrl+a type 18
  keys '^Wyrmhold Game Editor : Max' key ctrl+s
  timeout 20 xdotool search --sync --onlyvisible --name '^Saveforge$' >/dev/null
  after=$(hwm)
  cmp -s "$1" "$game" && { echo "the edit was not saved" >&2; exit 1; }
  kill "$editor"
  wait "$editor" 2>/dev/null || true
  editor=""
  echo "$idle $after"
}
small=$work/typical.gam
"$bench/make_maximal" --typical "$small"
smallSize=$(stat -c %s "$small")
read -r idle after < <(editMemory "$pristine")
read -r smallIdle smallAfter < <(editMemory "$small")
printf '%-38s %9s KiB  idle %8s KiB  %5sx the file above the idle editor\n' "maximal save ($size bytes)" \
  "$after" "$idle" "$(awk -v a="$after" -v i="$idle" -v s="$size" 'BEGIN {printf "%.2f", (a - i) * 1024 / s}')"
printf '%-38s %9s KiB  idle %8s KiB  (the dialogs and the message box, whatever the file)\n' \
  "typical save ($smallSize bytes)" "$smallAfter" "$smallIdle"
awk -v a="$after" -v i="$idle" -v sa="$smallAfter" -v si="$smallIdle" -v s="$size" -v ss="$smallSize" \
  'BEGIN {printf "%-38s %.2fx the extra file size\n", "growth from typical to maximal", ((a - i) - (sa - si)) * 1024 / (s - ss)}'
finish
