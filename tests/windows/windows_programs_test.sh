#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows_programs_test.sh WINDOWS_BUILD VERSION
# The two programs are Windows programs: the editor a GUI program with the
# program icon, both with their version information and a manifest that asks
# for no administrator rights, read from their resource sections.
set -u
build=$1
version=$2
triple=x86_64-w64-mingw32
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

subsystem() { $triple-objdump -p "$1" | sed -n 's/^Subsystem\s*[0-9a-f]*\s*//p'; }
[ "$(subsystem "$build/saveforge.exe")" = "(Windows GUI)" ] || fail "saveforge.exe is $(subsystem "$build/saveforge.exe")"
[ "$(subsystem "$build/saveforge-cli.exe")" = "(Windows CUI)" ] ||
  fail "saveforge-cli.exe is $(subsystem "$build/saveforge-cli.exe")"

for program in saveforge saveforge-cli; do
  rsrc=$work/$program.rsrc
  $triple-objcopy -O binary --only-section=.rsrc "$build/$program.exe" "$rsrc" 2>/dev/null
  [ -s "$rsrc" ] || { fail "$program.exe has no resources"; continue; }
  # The version block's texts are UTF-16.
  texts=$(strings -el "$rsrc")
  for want in CompanyName Quillon ProductName Saveforge FileVersion "$version" "$program.exe"; do
    grep -qxF "$want" <<<"$texts" || fail "$program.exe's version information lacks \"$want\""
  done
  grep -q 'requestedExecutionLevel level="asInvoker"' "$rsrc" ||
    fail "$program.exe's manifest does not ask to run with the user's rights"
  # Each of the icon's sizes is a PNG image of its own.
  icons=$(LC_ALL=C grep -obUaP '\x89PNG\r' "$rsrc" | wc -l)
  want=0
  [ $program = saveforge ] && want=6
  [ "$icons" = $want ] || fail "$program.exe holds $icons icon images, not $want"
done
[ $status = 0 ] && echo "both programs carry their resources; the editor is a GUI program"
exit $status
