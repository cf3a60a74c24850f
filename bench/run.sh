#!/usr/bin/env bash
# run.sh BUILD : every figure as a user meets it, each with its floor measured
# in the same run. Whole processes started fresh; the window figures on a
# private Xvfb. Everything made here lives in one folder that is removed.
set -eu${BENCH_TRACE:+x}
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

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
row() { printf '%-38s %9s ms  floor %9s ms  %5sx  (%s)\n' "$@"; }

pristine=$work/maximal.gam
"$bench/make_maximal" "$pristine"
size=$(stat -c %s "$pristine")
game=$work/game/save/000000001-Max/Wyrmhold.gam
mkdir -p "$(dirname "$game")"
cp "$pristine" "$game"
echo "maximal saved game: $size bytes; medians of $runs paired runs of fresh processes"

echo "== files (exec to exit)"
read -r p f r < <("$bench/proc_timer" "$runs" "$pristine" "$game" \
  -- "$cli" set "$game" --member 0 strength=18 -- "$bench/floor_rewrite" "$game")
row "set --member 0 strength=18" "$p" "$f" "$r" "read + one durable rewrite"
read -r p f r < <("$bench/proc_timer" "$runs" "$pristine" "$game" \
  -- "$cli" repair "$game" --yes -- "$bench/floor_rewrite" "$game" "${game%.gam}.bak")
row "repair --yes" "$p" "$f" "$r" "read + two durable writes"
cp "$pristine" "$game"
read -r p f r < <("$bench/proc_timer" "$runs" - - \
  -- "$cli" info "$game" -- "$bench/floor_rewrite" --read "$game")
row "info" "$p" "$f" "$r" "read"
read -r p f r < <("$bench/proc_timer" "$runs" - - \
  -- "$cli" show "$game" --member 0 -- "$bench/floor_rewrite" --read "$game")
row "show --member 0" "$p" "$f" "$r" "read"

echo "== listing 5000 save folders (exec to exit)"
mkdir -p "$work/canonical/save" "$work/odd/save"
(cd "$work/canonical/save" && printf '%09d-Save\n' $(seq 5000) | xargs -d '\n' mkdir)
(cd "$work/odd/save" && seq 5000 | awk '{printf "%d-Save %05d\n", $1, $1}' | xargs -d '\n' mkdir)
lruns=$(( runs < 5 ? runs : 5 ))
read -r p f r < <("$bench/proc_timer" "$lruns" - - \
  -- "$cli" saves "$work/odd" -- "$cli" saves "$work/canonical")
row "saves, non-canonical names" "$p" "$f" "$r" "saves, canonical names"

[ -x "$build/saveforge" ] || exit 0

# A display of our own: the first free number from 90 up.
disp=90
while [ -e "/tmp/.X11-unix/X$disp" ] || [ -e "/tmp/.X$disp-lock" ]; do disp=$((disp + 1)); done
Xvfb ":$disp" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=:$disp
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
unset QT_QPA_PLATFORM

echo "== start-up (exec to the first frame on the X server)"
read -r p f r < <("$bench/first_frame" "$runs" -- "$build/saveforge" -- "$bench/label_window")
row "saveforge" "$p" "$f" "$r" "a Qt window with one label"

echo "== memory (the editor: open a save, edit one member, save; peak resident set)"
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
