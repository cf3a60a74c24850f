# SPDX-License-Identifier: GPL-3.0-or-later
# saveforge --help and --version print and exit with no display to open a
# window on; a bad command line is refused before any window appears.
source "$(dirname "$0")/lib.sh"

# No display at all: a window, or even the connection for one, would abort.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20)

help=$("${nodisplay[@]}" "$EDITOR" --help 2>"$SCRATCH/err")
expect "saveforge --help exit" 0 $?
expect "saveforge --help first line" "Usage: saveforge [FILE]" "$(head -n1 <<<"$help")"
expect "saveforge --help on standard error" "" "$(cat "$SCRATCH/err")"

expect "saveforge --version" "saveforge $(program_version)" "$("${nodisplay[@]}" "$EDITOR" --version)"
expect "saveforge -v" "saveforge $(program_version)" "$("${nodisplay[@]}" "$EDITOR" -v)"

while IFS='|' read -r args complaint; do
    read -r -a argv <<<"$args"
    out=$(QT_QPA_PLATFORM=offscreen timeout 20 "$EDITOR" "${argv[@]}" 2>"$SCRATCH/err")
    expect "saveforge $args exit" 2 $?
    expect "saveforge $args output" "" "$out"
    grep -qF "saveforge: $complaint" "$SCRATCH/err" || fail "saveforge $args said: $(cat "$SCRATCH/err")"
done <<'CASES'
--print x.gam|unknown option "--print".
a.gam b.chr|only one FILE can be opened.
CASES

# Bad usage needs no display either: it is refused before Qt looks for one.
while IFS='|' read -r args complaint; do
    read -r -a argv <<<"$args"
    "${nodisplay[@]}" "$EDITOR" "${argv[@]}" >/dev/null 2>"$SCRATCH/err"
    expect "saveforge $args without a display exit" 2 $?
    grep -qF "saveforge: $complaint" "$SCRATCH/err" || fail "saveforge $args said: $(cat "$SCRATCH/err")"
done <<'CASES'
--bogus|unknown option "--bogus".
a.gam b.chr|only one FILE can be opened.
-platform offscreen --bogus|unknown option "--bogus".
--style=fusion a.gam -style fusion b.gam|only one FILE can be opened.
CASES

finish
