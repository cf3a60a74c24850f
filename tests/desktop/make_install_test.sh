# SPDX-License-Identifier: GPL-3.0-or-later
# make install and make uninstall: they build nothing, an install straight
# under a prefix refreshes its caches as the package's triggers do, and an
# uninstall leaves the prefix as it found it.
source "$(dirname "$0")/lib.sh"

# run_make TARGET [NAME=VALUE...]: make on this build, its record kept here.
run_make() {
    timeout 120 make -s -C "$SOURCE_DIR" BUILD="$BUILD_DIR" RECORD="$SCRATCH/record" "$@"
}

# Nothing built: a message, and nothing made (no configure, no build).
empty=$SCRATCH/unbuilt
out=$(timeout 120 make -s -C "$SOURCE_DIR" install BUILD="$empty" PREFIX="$SCRATCH/none" RECORD="$SCRATCH/r0" 2>&1)
rc=$?
[[ $rc -ne 0 ]] || fail "make install with nothing built succeeded"
[[ $out == *"run make build first"* ]] || fail "make install with nothing built said: $out"
for made in "$empty" "$SCRATCH/none" "$SCRATCH/r0"; do
    [[ -e $made ]] && fail "make install with nothing built made $made"
done

# A prefix with a folder of its own, and another program's entry in it.
prefix=$SCRATCH/p/usr
share=$prefix/share
mkdir -p "$share/applications"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other %%f\nMimeType=text/x-other;\n' \
    >"$share/applications/other.desktop"
run_make install PREFIX="$prefix" >"$SCRATCH/install.log" 2>&1 || fail "make install: $(cat "$SCRATCH/install.log")"
for file in "${INSTALLED_FILES[@]}"; do
    [[ -f $prefix/$file ]] || fail "the install lacks $file"
done
if command -v update-mime-database >/dev/null; then
    mkdir -p "$SCRATCH/files"
    printf 'GAME' >"$SCRATCH/files/Wyrmhold.gam"
    expect "the installed type of Wyrmhold.gam" "$MIME_TYPE" \
        "$(XDG_DATA_HOME=$share XDG_DATA_DIRS=$share gio info -a standard::content-type "$SCRATCH/files/Wyrmhold.gam" |
            sed -n 's/^ *standard::content-type: //p')"
fi
if command -v update-desktop-database >/dev/null; then
    grep -qx "$MIME_TYPE=$APP_ID.desktop;" "$share/applications/mimeinfo.cache" ||
        fail "the menu's cache does not open saved games with the entry"
fi
if command -v gtk-update-icon-cache >/dev/null; then
    [[ -s $share/icons/hicolor/icon-theme.cache ]] || fail "no icon cache"
fi

run_make uninstall >"$SCRATCH/uninstall.log" 2>&1 || fail "make uninstall: $(cat "$SCRATCH/uninstall.log")"
# What was there before is; every file and folder it made is gone.
expect "what the uninstall leaves" \
    "p p/usr p/usr/share p/usr/share/applications p/usr/share/applications/mimeinfo.cache p/usr/share/applications/other.desktop" \
    "$(cd "$SCRATCH" && find p | LC_ALL=C sort | paste -sd ' ')"
grep -q "$APP_ID" "$share/applications/mimeinfo.cache" && fail "the menu's cache still names the entry"
[[ -e $SCRATCH/record ]] && fail "the uninstall kept its record"

# A staged copy is for a package: its triggers make the caches, not the install.
stage=$SCRATCH/stage
run_make install PREFIX=/usr DESTDIR="$stage" >"$SCRATCH/install.log" 2>&1 ||
    fail "make install DESTDIR: $(cat "$SCRATCH/install.log")"
for cache in share/mime/mime.cache share/applications/mimeinfo.cache share/icons/hicolor/icon-theme.cache; do
    [[ -e $stage/usr/$cache ]] && fail "the staged install made $cache"
done
run_make uninstall >"$SCRATCH/uninstall.log" 2>&1 || fail "make uninstall DESTDIR: $(cat "$SCRATCH/uninstall.log")"
[[ -e $stage ]] && fail "the staged uninstall left $(cd "$stage" && find . | head -n 5)"

finish
