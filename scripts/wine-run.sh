#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine-run.sh PREFIX [--dlls DIR]... PROGRAM.exe [ARGS...]
# Runs a cross-built program under Wine in the Wine prefix PREFIX, made on
# first use, with the MinGW runtime's DLLs and those of each DIR found.
# The build's own prefix leaves the user's ~/.wine alone; no dialog asks
# anything and no display is needed.
set -euo pipefail

prefix=$(realpath -m "$1")
shift
dlls=()
while [ "${1:-}" = --dlls ]; do
  dlls+=("$2")
  shift 2
done

export WINEPREFIX=$prefix WINEDEBUG=-all
# No offer to download Mono or Gecko, nothing here uses them; and a crash
# ends the program at once rather than in Wine's debugger.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
for dll in libstdc++-6.dll libwinpthread-1.dll; do
  dlls+=("$(dirname "$(realpath -m "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")")
done
winepath=
for d in "${dlls[@]}"; do
  winepath+="${winepath:+;}Z:$(realpath -m "$d" | tr / '\\')"
done
export WINEPATH="$winepath${WINEPATH:+;$WINEPATH}"
# Qt's messages and test results to the console: with no console window a
# Windows program sends them to the debugger, where nobody sees them.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
# The offscreen platform on Windows reads its fonts from a folder, not the
# system: the host's DejaVu, the fonts the Linux build's tests see.
if [ -z "${QT_QPA_FONTDIR:-}" ] && [ -d /usr/share/fonts/truetype/dejavu ]; then
  export QT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\dejavu'
fi
# Wine keeps the host's QT_ variables from Windows programs (they are meant
# for the host's Qt) and passes WINEQT_ ones on as QT_.
for v in $(compgen -e); do
  case "$v" in QT_*) export "WINE$v=${!v}" ;; esac
done

# Suites run side by side: one makes the prefix, the others wait for it.
if [ ! -f "$prefix/.made" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.made" ]; then
      rm -rf "$prefix"
      env -u DISPLAY -u WAYLAND_DISPLAY wineboot -i >"$prefix.log" 2>&1 || {
        echo "wine-run: wineboot -i failed for $prefix; its output is in $prefix.log" >&2
        exit 1
      }
      wineserver -w
      touch "$prefix/.made"
    fi
  ) 9>"$prefix.lock"
fi
# Wine gives a console program a console of its own (conhost), which now and
# then outlives the program holding its output open: whoever reads that
# output (ctest) would wait for its end for ever. So the output goes to
# files, handed on once the program has ended.
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
err=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX")
trap 'rm -f "$out" "$err"' EXIT
status=0
wine "$@" >"$out" 2>"$err" || status=$?
cat "$out"
cat "$err" >&2
exit "$status"
