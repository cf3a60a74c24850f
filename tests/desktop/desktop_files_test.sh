# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry, the file type and the metadata: valid for their tools,
# naming each other, and the file type matching saved games by name only.
source "$(dirname "$0")/lib.sh"

entry=$SOURCE_DIR/data/$APP_ID.desktop
mime=$SOURCE_DIR/data/saveforge-mime.xml
metainfo=$BUILD_DIR/data/$APP_ID.metainfo.xml

desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
xmllint --noout --relaxng "$SOURCE_DIR/tests/desktop/shared-mime-info.rng" "$mime" || fail "xmllint $mime"

expect "the entry's command" "saveforge %f" "$(desktop_value "$entry" Exec)"
expect "the entry's file types" "$MIME_TYPE;" "$(desktop_value "$entry" MimeType)"
expect "the type the MIME file defines" "$MIME_TYPE" \
    "$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$mime")"
expect "the metadata's media type" "$MIME_TYPE" \
    "$(xmllint --xpath 'string(//provides/mediatype)' "$metainfo")"
# The entry is named after the metadata's id, so a software centre and a
# Wayland compositor both find it from the id.
expect "the metadata's launchable" "$APP_ID.desktop" \
    "$(xmllint --xpath 'string(//launchable[@type="desktop-id"])' "$metainfo")"
expect "the metadata's id" "$APP_ID" "$(xmllint --xpath 'string(/component/id)' "$metainfo")"
expect "the metadata's release" "$(program_version)" "$(xmllint --xpath 'string(//release/@version)' "$metainfo")"
expect "the program's licence" GPL-3.0-or-later "$(xmllint --xpath 'string(//project_license)' "$metainfo")"
[[ $(xmllint --xpath 'string(//metadata_license)' "$metainfo") =~ ^(FSFAP|CC0-1.0)$ ]] ||
    fail "the metadata's own licence: $(xmllint --xpath 'string(//metadata_license)' "$metainfo")"
[[ -n $(xmllint --xpath 'string(//description)' "$metainfo") ]] || fail "the metadata has no description"
# The project has no web site: no address in the metadata or the entry, so
# none points at a host that does not exist.
for file in "$metainfo" "$entry"; do
    grep -nE '[a-z]+://|@[a-z0-9-]+\.[a-z]' "$file" && fail "$(basename "$file") names an address"
done
xmllint --xpath '//content_rating[@type="oars-1.1"]' "$metainfo" >/dev/null || fail "the metadata has no content rating"
[[ -f $SOURCE_DIR/data/screenshots/main-window.png ]] || fail "the screenshot is not in data/screenshots"

# Under X11 the window's class (WM_CLASS: instance, class) is the one the
# entry names, so a taskbar ties the window to its entry.
if command -v xvfb-run >/dev/null && command -v xprop >/dev/null; then
    mkdir -p "$SCRATCH/home"
    wm_class=$(HOME=$SCRATCH/home XDG_CONFIG_HOME=$SCRATCH/home XDG_DATA_HOME=$SCRATCH/home timeout 60 \
        xvfb-run -a bash -c '
            "$1" -platform xcb >/dev/null 2>&1 &
            editor=$!
            for _ in $(seq 200); do
                for id in $(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) .*/\1/p"); do
                    class=$(xprop -id "$id" WM_CLASS 2>/dev/null | sed -n "s/^WM_CLASS(STRING) = //p")
                    if [[ -n $class ]]; then
                        echo "$class"
                        kill "$editor"
                        exit 0
                    fi
                done
                sleep 0.1
            done
            kill "$editor"' _ "$EDITOR")
    expect "the window's class" "\"saveforge\", \"$(desktop_value "$entry" StartupWMClass)\"" "$wm_class"
else
    echo "xvfb-run or xprop is not installed: the window's class is not checked"
fi

# The database as a desktop builds it from the package file, asked as a file
# manager asks it.
share=$SCRATCH/share
mkdir -p "$share/mime/packages" "$SCRATCH/files"
cp "$mime" "$share/mime/packages/saveforge.xml"
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database"
if grep -q "$MIME_TYPE:\*" "$share/mime/globs2"; then fail "the file type claims an extension"; fi

while read -r name expected; do
    printf 'GAME\0\1\2\3\377' >"$SCRATCH/files/$name"
    actual=$(XDG_DATA_HOME=$share XDG_DATA_DIRS=$share gio info -a standard::content-type "$SCRATCH/files/$name" |
        sed -n 's/^ *standard::content-type: //p')
    if [[ $expected == ours ]]; then
        expect "the type of $name" "$MIME_TYPE" "$actual"
    elif [[ $actual == "$MIME_TYPE" ]]; then
        fail "$name is taken for a saved game"
    fi
done <<'CASES'
Wyrmhold.gam ours
WYRMHOLD.GAM ours
wyrmhold.Gam ours
Other.gam other
Wyrmhold.gam.bak other
Wyrmhold.chr other
CASES

finish
