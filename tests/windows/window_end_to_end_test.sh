#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window_end_to_end_test.sh SOURCE_DIR BUILD LINUX_EDITOR LINUX_CLI [QT_BIN]
# The editor in a real window on a virtual X server: a save in a folder
# whose name no 8-bit code page holds, given on the command line, gets a new
# Strength typed into the focused box and Ctrl+S, and Game Location's Browse
# opens the system's file dialog on the way. The Linux editor's bytes must
# be the command line's for the same change. With QT_BIN, BUILD is the
# Windows build: its editor does the same under Wine, the save given as a
# Windows path, and must write the Linux editor's bytes. Run inside xvfb-run.
set -u
top=$1
build=$(realpath "$2")
linux_editor=$3
linux_cli=$4
qtbin=${5:-}
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

[ -n "${DISPLAY:-}" ] || { echo "no X display: run it inside xvfb-run"; exit 1; }
[ -x "$linux_editor" ] || { echo "no Linux editor at $linux_editor: make programs builds it"; exit 1; }

work=$build/window-end-to-end
rm -rf "$work"
mkdir -p "$work"
game="$work/Spiele Łódź"
"$linux_cli" sample "$game" >/dev/null || { echo "the sample was not written"; exit 1; }
save="$game/save/000000001-Quick Save/Wyrmhold.gam"
original="$work/original.gam"
cp "$save" "$original"

# Waits for a window whose name matches; prints its id.
window() {
  timeout "${2:-60}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1
}

# How many windows of a dialog's size are on screen (the file dialog of
# Wine's own has no title to look for).
dialogs_shown() {
  local n=0 w g
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    g=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: //p')
    [ -n "$g" ] && [ "${g%x*}" -ge 300 ] && [ "${g#*x}" -ge 200 ] && n=$((n + 1))
  done
  echo $n
}

# Keys to the form as a user would give them: the first box (Strength) has
# the focus once the file is open; then Save, the box that says so, and Exit.
drive() {
  local pid=$1 main box
  main=$(window '^Wyrmhold Game Editor : Quick Save' 90)
  [ -n "$main" ] || { kill "$pid" 2>/dev/null; return 1; }
  sleep 1
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  sleep 0.3
  xdotool key --delay 60 ctrl+a
  xdotool type --delay 60 17
  xdotool key --delay 60 ctrl+s
  box=$(window '^Saveforge$' 30)
  [ -n "$box" ] || { kill "$pid" 2>/dev/null; return 1; }
  xdotool windowfocus "$box" 2>/dev/null
  sleep 0.3
  xdotool key Return
  sleep 0.5
  # Game Location's Browse: the system's file dialog comes, and goes with Escape.
  local browsed=0 place before
  xdotool windowfocus "$main" 2>/dev/null
  sleep 0.3
  xdotool key --delay 100 alt+s l
  place=$(window '^Game Location$' 30)
  if [ -n "$place" ]; then
    xdotool windowfocus "$place" 2>/dev/null
    sleep 0.3
    before=$(dialogs_shown)
    xdotool key alt+b
    for _ in $(seq 60); do
      [ "$(dialogs_shown)" -gt "$before" ] && browsed=1 && break
      sleep 0.5
    done
    if [ $browsed = 1 ]; then
      sleep 0.5
      xdotool key Escape
      sleep 0.5
    fi
    xdotool windowfocus "$place" 2>/dev/null
    sleep 0.3
    xdotool key Escape
    sleep 0.5
  fi
  xdotool windowfocus "$main" 2>/dev/null
  sleep 0.3
  xdotool key --delay 100 alt+f x
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ $browsed = 1 ] || return 2
  return 0
}

# The Linux editor first, on a copy of the same save, with settings of its own.
linux_copy="$work/linux/save/000000001-Quick Save/Wyrmhold.gam"
mkdir -p "$(dirname "$linux_copy")"
cp "$original" "$linux_copy"
XDG_CONFIG_HOME="$work/linux-config" XDG_DATA_HOME="$work/linux-data" QT_QPA_PLATFORM=xcb \
  "$linux_editor" "$linux_copy" >"$work/linux.log" 2>&1 &
drive $!
case $? in
1) fail "the Linux editor's window did not come up or did not save ($work/linux.log)" ;;
2) fail "Game Location's Browse opened no file dialog in the Linux editor" ;;
esac

# The command line's bytes for the same change.
cli_copy="$work/cli.gam"
cp "$original" "$cli_copy"
"$linux_cli" set "$cli_copy" strength=17 >/dev/null || fail "the command line did not set Strength"
cmp -s "$original" "$linux_copy" && fail "the Linux editor left the save as it was"
cmp "$cli_copy" "$linux_copy" || fail "the Linux editor wrote other bytes than the command line"

if [ -z "$qtbin" ]; then
  [ $status = 0 ] && echo "the Linux editor wrote the command line's bytes"
  exit $status
fi

# Then the Windows one, in a Wine prefix of its own: its settings and
# backups stay out of the one the other suites share.
windows_path="Z:$(echo "$save" | tr / '\\')"
start=$(date +%s%N)
bash "$top/scripts/wine-run.sh" "$build/wine-window" --dlls "$qtbin" \
  "$build/saveforge.exe" "$windows_path" >"$work/windows.log" 2>&1 &
pid=$!
drive $pid
case $? in
1) fail "the Windows editor's window did not come up or did not save ($work/windows.log)" ;;
2) fail "Game Location's Browse opened no file dialog in the Windows editor" ;;
esac
WINEPREFIX=$build/wine-window wineserver -k 2>/dev/null
echo "the Windows editor's round trip took $((($(date +%s%N) - start) / 1000000)) ms"

cmp -s "$original" "$save" && fail "the Windows editor left the save as it was"
cmp "$linux_copy" "$save" || fail "the Windows editor wrote other bytes than the Linux editor"
# Nothing but the save changed in the game folder: no temporary left behind.
left=$(find "$game" -type f ! -name Wyrmhold.gam ! -name '*.chr')
[ -z "$left" ] || fail "files left in the game folder: $left"

[ $status = 0 ] && echo "the editor under Wine wrote the Linux editor's bytes"
exit $status
