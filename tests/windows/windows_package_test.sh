#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows_package_test.sh SOURCE_DIR WINDOWS_BUILD VERSION
# The package as a player gets it, under Wine in a prefix of its own: the
# zip unpacked anywhere runs with nothing beside it; the MSI installs for
# the user alone, with a Start-menu entry, Saveforge offered in "Open with"
# for .gam and .chr (not made their default program) and an entry in Apps &
# Features, and its removal takes all of that away again. Run inside xvfb-run.
set -u
top=$1
build=$(realpath "$2")
version=$3
name=saveforge-$version-windows-x64
zip=$build/$name.zip
msi=$build/$name.msi
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
[ -n "${DISPLAY:-}" ] || { echo "no X display: run it inside xvfb-run"; exit 1; }
for f in "$zip" "$msi"; do
  [ -f "$f" ] || { echo "no $f: make windows makes it"; exit 1; }
done

work=$build/package-test
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/wine WINEDEBUG=-all
# The prefix, made as the suites' runner makes it; then plain wine, with no
# path to the build's DLLs, so the package must bring its own.
bash "$top/scripts/wine-run.sh" "$WINEPREFIX" cmd /c exit >/dev/null 2>&1
unset WINEPATH
export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d"
user=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
c=$WINEPREFIX/drive_c
win() { echo "Z:$(echo "$1" | tr / '\\')"; }

# The editor's window comes up from folder: its DLLs and plugins are there.
window_comes_up() {
  local exe=$1 pid w
  wine "$exe" >"$work/window.log" 2>&1 &
  pid=$!
  w=$(timeout 90 xdotool search --sync --onlyvisible --name '^Wyrmhold Game Editor' 2>/dev/null | head -1)
  kill "$pid" 2>/dev/null
  wineserver -k 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -n "$w" ]
}

# --- The zip: the two programs, what they load, the read-me and the licence.
listed=$(unzip -Z1 "$zip" | grep -v '/$' | sed "s|^$name/||" | sort)
want=$(printf '%s\n' LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll ReadMe.txt libgcc_s_seh-1.dll \
  libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll saveforge-cli.exe saveforge.exe \
  styles/qwindowsvistastyle.dll | sort)
[ "$listed" = "$want" ] || fail "the zip holds [$(echo $listed)], not [$(echo $want)]"
unpacked="$c/Spiele Łódź"
mkdir -p "$unpacked"
(cd "$unpacked" && unzip -q "$zip")
out=$(wine "$(win "$unpacked/$name/saveforge-cli.exe")" --version 2>&1 | tr -d '\r')
[ "$out" = "saveforge-cli $version" ] || fail "the unpacked command line said: $out"
window_comes_up "$(win "$unpacked/$name/saveforge.exe")" || fail "the unpacked editor's window did not come up"

# --- The MSI, installed as the user, quietly.
wine msiexec /i "$(win "$msi")" /qn >"$work/install.log" 2>&1 || fail "msiexec /i failed: $(cat "$work/install.log")"
wineserver -w
home=$c/users/$user
installed=$home/AppData/Local/Programs/Saveforge
got=$(cd "$installed" 2>/dev/null && find . -type f | sed 's|^\./||' | sort)
[ "$got" = "$want" ] || fail "the install holds [$(echo $got)], not [$(echo $want)]"
[ ! -e "$c/Program Files/Saveforge" ] || fail "the install wrote to Program Files"
menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Saveforge.lnk"
[ -f "$menu" ] || fail "no Start-menu entry at $menu"
out=$(wine "C:\\users\\$user\\AppData\\Local\\Programs\\Saveforge\\saveforge-cli.exe" --version 2>&1 | tr -d '\r')
[ "$out" = "saveforge-cli $version" ] || fail "the installed command line said: $out"
window_comes_up "C:\\users\\$user\\AppData\\Local\\Programs\\Saveforge\\saveforge.exe" ||
  fail "the installed editor's window did not come up"

# A key's values, or nothing (and false) when it is not there.
query() {
  local out
  out=$(wine reg query "$@" 2>/dev/null) || return 1
  tr -d '\r' <<<"$out"
}
classes='HKCU\Software\Classes'
for ext in gam chr; do
  query "$classes\\.$ext\\OpenWithProgids" | grep -q "Saveforge\\.$ext" ||
    fail ".$ext does not offer Saveforge in Open with"
  # Offered, not taken: the extension's own default is left alone.
  query "$classes\\.$ext" /ve | grep -qi 'Saveforge' && fail ".$ext was made Saveforge's"
  query "$classes\\Saveforge.$ext\\shell\\open\\command" /ve |
    grep -qF "\"C:\\users\\$user\\AppData\\Local\\Programs\\Saveforge\\saveforge.exe\" \"%1\"" ||
    fail "Saveforge.$ext does not open the installed editor"
done
# Apps & Features lists what the Uninstall keys hold (Wine keeps a per-user
# install's in the machine's, as the installer's own records are).
apps() {
  query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s
  query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s
}
apps | grep -q 'DisplayName.*REG_SZ.*Saveforge$' || fail "no entry in Apps & Features"

# --- And removed again.
wine msiexec /x "$(win "$msi")" /qn >"$work/uninstall.log" 2>&1 || fail "msiexec /x failed: $(cat "$work/uninstall.log")"
wineserver -w
[ ! -e "$installed" ] || fail "the removal left $(cd "$installed" && find . | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the removal left the Start-menu entry"
for ext in gam chr; do
  query "$classes\\.$ext\\OpenWithProgids" | grep -q "Saveforge" && fail "the removal left .$ext's Open with"
  query "$classes\\Saveforge.$ext" >/dev/null && fail "the removal left Saveforge.$ext"
done
apps | grep -q 'DisplayName.*REG_SZ.*Saveforge$' && fail "the removal left the entry in Apps & Features"

wineserver -k 2>/dev/null
[ $status = 0 ] && echo "the zip and the installer work under Wine, and the removal is whole"
exit $status
