# SPDX-License-Identifier: GPL-3.0-or-later
# An install staged with DESTDIR holds every file in its place, and the
# installed desktop entry starts the editor where its read-me is.
source "$(dirname "$0")/lib.sh"

stage=$SCRATCH/stage
DESTDIR=$stage cmake --install "$BUILD_DIR" --prefix /usr >"$SCRATCH/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$SCRATCH/install.log")"

for file in "${INSTALLED_FILES[@]}"; do
    [[ -f $stage/usr/$file ]] || fail "the staged install lacks usr/$file"
done
for program in saveforge saveforge-cli; do
    [[ -x $stage/usr/bin/$program ]] || fail "usr/bin/$program is not executable"
done
# Nothing lands outside the prefix.
outside=$(find "$stage" -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z $outside ]] || fail "installed outside /usr: $outside"

entry=$stage/usr/share/applications/$APP_ID.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate on the installed entry"
expect "the installed entry's folder" /usr/share/doc/saveforge "$(desktop_value "$entry" Path)"
expect "the installed entry's command" "saveforge %f" "$(desktop_value "$entry" Exec)"
cmp -s "$stage/usr/share/bash-completion/completions/saveforge-cli" "$SOURCE_DIR/data/saveforge-cli.bash" ||
    fail "the installed completion is not data/saveforge-cli.bash"
expect "the installed saveforge-cli" "saveforge-cli $(program_version)" "$("$stage/usr/bin/saveforge-cli" --version)"

finish
