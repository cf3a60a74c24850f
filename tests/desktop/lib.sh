# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop checks share. Each test is run as
#   bash TEST.sh SOURCE_DIR BUILD_DIR
# and reports every failure before it exits non-zero.

set -uo pipefail

SOURCE_DIR=$(cd "$1" && pwd)
BUILD_DIR=$(cd "$2" && pwd)
CLI=$BUILD_DIR/saveforge-cli
EDITOR=$BUILD_DIR/saveforge
APP_ID=org.quillon.saveforge
MIME_TYPE=application/x-wyrmhold-saved-game

# Everything an install puts in place, below the prefix: the command line's
# files, which its package holds alone, and the editor's.
CLI_FILES=(
    bin/saveforge-cli
    share/man/man1/saveforge-cli.1.gz
    share/bash-completion/completions/saveforge-cli
    share/doc/saveforge-cli/copyright
    share/doc/saveforge-cli/changelog.Debian.gz
)
EDITOR_FILES=(
    bin/saveforge
    share/applications/$APP_ID.desktop
    share/mime/packages/saveforge.xml
    share/metainfo/$APP_ID.metainfo.xml
    share/man/man1/saveforge.1.gz
    share/doc/saveforge/ReadMe.txt
    share/doc/saveforge/copyright
    share/doc/saveforge/changelog.Debian.gz
)
for size in 16 32 48 64 128 256; do
    EDITOR_FILES+=("share/icons/hicolor/${size}x${size}/apps/saveforge.png")
done
INSTALLED_FILES=("${CLI_FILES[@]}" "${EDITOR_FILES[@]}")

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect DESCRIPTION EXPECTED ACTUAL
expect() {
    [[ $2 == "$3" ]] || fail "$1: expected [$2], got [$3]"
}

finish() {
    if ((failures)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

# The version the programs report, e.g. 0.1.0.
program_version() {
    "$CLI" --version | sed -n 's/^saveforge-cli //p'
}

# The commands listed under "Commands:" in saveforge-cli --help.
cli_commands() {
    "$CLI" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p'
}

# Value of KEY in a desktop entry.
desktop_value() {
    sed -n "s/^$2=//p" "$1"
}
