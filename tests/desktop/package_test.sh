# SPDX-License-Identifier: GPL-3.0-or-later
# make package's .deb: every installed file in it, dependencies read from
# the binaries, programs that run once unpacked, and what Debian's own
# checks ask of a package.
source "$(dirname "$0")/lib.sh"

version=$(program_version)
release=$version-1

# make_deb OUT [NAME=VALUE...]: the package cpack makes in OUT, with only the
# given packager's settings in its environment.
make_deb() {
    local out=$1
    shift
    (cd "$SCRATCH" && env -u DEBEMAIL -u EMAIL -u DEBFULLNAME -u NAME "$@" \
        cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$out") >"$SCRATCH/cpack.log" 2>&1 ||
        fail "cpack: $(cat "$SCRATCH/cpack.log")"
}

make_deb "$SCRATCH/out"
debs=("$SCRATCH"/out/saveforge_"$release"_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    fail "no saveforge_${release}_ARCH.deb: $(ls "$SCRATCH/out")"
    finish
fi
deb=${debs[0]}

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in "${INSTALLED_FILES[@]}"; do
    grep -qx "./usr/$file" <<<"$listing" || fail "the package lacks /usr/$file"
done

field() { dpkg-deb -f "$deb" "$1"; }
expect "Package" saveforge "$(field Package)"
expect "Version" "$release" "$(field Version)"
# Its programs are in /usr/bin, which only a section other than games allows.
expect "Section" utils "$(field Section)"
depends=$(field Depends)
# The Qt libraries alone bring no display plugin.
for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6 qt6-qpa-plugins; do
    [[ $depends =~ (^|, )$library( |,|$) ]] || fail "Depends lacks $library: $depends"
done
# No address the project does not have: the name alone, unless the one who
# packages it gives theirs.
expect "Maintainer with no packager" "Saveforge developers" "$(field Maintainer)"
expect "Homepage" "" "$(field Homepage)"
description=$(field Description)
[[ $(wc -l <<<"$description") -ge 3 ]] || fail "Description has no long text: $description"

root=$SCRATCH/root
dpkg-deb -x "$deb" "$root"
expect "the unpacked saveforge-cli" "saveforge-cli $version" "$("$root/usr/bin/saveforge-cli" --version)"
expect "the unpacked saveforge" "saveforge $version" \
    "$(env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$root/usr/bin/saveforge" --version)"
expect "the packaged entry's folder" /usr/share/doc/saveforge \
    "$(desktop_value "$root/usr/share/applications/$APP_ID.desktop" Path)"
# Stripped: debugging data stays out of the package.
file "$root/usr/bin/saveforge-cli" | grep -q 'not stripped' && fail "saveforge-cli is not stripped"

# The licence in the machine-readable form, pointing at the system's copy.
copyright=$root/usr/share/doc/saveforge/copyright
expect "the copyright format" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$(head -n1 "$copyright")"
expect "the licence of every file" "Files: *|License: GPL-3+" \
    "$(sed -n '/^Files: \*$/,/^$/p' "$copyright" | grep -E '^(Files|License):' | paste -sd '|')"
grep -qF /usr/share/common-licenses/GPL-3 "$copyright" || fail "the copyright does not point at GPL-3"
changelog=$root/usr/share/doc/saveforge/changelog.Debian.gz
gzip -dc "$changelog" >"$SCRATCH/changelog"
expect "the changelog's newest version" "$release" "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Version 2>/dev/null)"
expect "the changelog's package" saveforge "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Source 2>/dev/null)"
expect "who signs the changelog with no packager" "Saveforge developers" \
    "$(sed -n 's/^ -- \(.*\)  .*/\1/p' "$SCRATCH/changelog")"

# A packager's own address, as Debian's tools take it.
while IFS='|' read -r settings expected; do
    read -r -a assignments <<<"$settings"
    make_deb "$SCRATCH/by" "${assignments[@]}"
    expect "Maintainer with $settings" "$expected" "$(dpkg-deb -f "$SCRATCH"/by/saveforge_*.deb Maintainer)"
    rm -rf "$SCRATCH/by"
done <<'CASES'
DEBEMAIL=jo@packaging.test DEBFULLNAME=Jo|Jo <jo@packaging.test>
DEBEMAIL=Jo<jo@packaging.test>|Jo<jo@packaging.test>
EMAIL=jo@packaging.test|Saveforge developers <jo@packaging.test>
CASES

# Lintian, where it is installed: no errors once a packager gives an address;
# without one, the missing address is the only one.
if command -v lintian >/dev/null; then
    errors() { lintian "$1" 2>/dev/null | grep '^E: ' | sed 's/ \[.*//'; }
    expect "lintian's errors without a packager" "E: saveforge: malformed-contact Maintainer Saveforge" \
        "$(errors "$deb")"
    make_deb "$SCRATCH/by" "DEBEMAIL=Jo Packager <jo@packaging.test>"
    expect "lintian's errors" "" "$(errors "$SCRATCH"/by/saveforge_*.deb)"
    lintian "$SCRATCH"/by/saveforge_*.deb 2>/dev/null | grep -- -changelog && fail "lintian finds fault with the changelog"
    dpkg-deb --fsys-tarfile "$SCRATCH"/by/saveforge_*.deb | tar -xO ./usr/share/doc/saveforge/changelog.Debian.gz |
        gzip -dc >"$SCRATCH/changelog"
    expect "who signs the packager's changelog" "Jo Packager <jo@packaging.test>" \
        "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Maintainer 2>/dev/null)"
else
    echo "lintian is not installed: the package is not checked by it"
fi

finish
