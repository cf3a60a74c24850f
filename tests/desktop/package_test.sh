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

# A package of section games keeps the programs in /usr/games.
listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in "${INSTALLED_FILES[@]}"; do
    file=${file/#bin\//games/}
    grep -qx "./usr/$file" <<<"$listing" || fail "the package lacks /usr/$file"
done
grep -q '^\./usr/bin/' <<<"$listing" && fail "the package has /usr/bin: $(grep '^\./usr/bin/' <<<"$listing")"

field() { dpkg-deb -f "$deb" "$1"; }
expect "Package" saveforge "$(field Package)"
expect "Version" "$release" "$(field Version)"
# A tool of a game, as the menu entry is under Games.
expect "Section" games "$(field Section)"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
    [[ $depends =~ (^|, )$library( |,|$) ]] || fail "Depends lacks $library: $depends"
done
# The X11 plugin comes with libqt6gui6; a Wayland desktop runs the editor
# natively with this one.
[[ $(field Recommends) =~ (^|, )qt6-wayland( |,|$) ]] || fail "Recommends lacks qt6-wayland: $(field Recommends)"
# No address the project does not have: the name alone, unless the one who
# packages it gives theirs.
expect "Maintainer with no packager" "Saveforge developers" "$(field Maintainer)"
expect "Homepage" "" "$(field Homepage)"
description=$(field Description)
[[ $(wc -l <<<"$description") -ge 3 ]] || fail "Description has no long text: $description"

root=$SCRATCH/root
dpkg-deb -x "$deb" "$root"
expect "the unpacked saveforge-cli" "saveforge-cli $version" "$("$root/usr/games/saveforge-cli" --version)"
expect "the unpacked saveforge" "saveforge $version" \
    "$(env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$root/usr/games/saveforge" --version)"
packaged_entry=$root/usr/share/applications/$APP_ID.desktop
expect "the packaged entry's folder" /usr/share/doc/saveforge "$(desktop_value "$packaged_entry" Path)"
# Not every session's PATH has /usr/games.
expect "the packaged entry's command" "/usr/games/saveforge %f" "$(desktop_value "$packaged_entry" Exec)"
desktop-file-validate "$packaged_entry" || fail "desktop-file-validate of the packaged entry"
# Stripped: debugging data stays out of the package.
file "$root/usr/games/saveforge-cli" | grep -q 'not stripped' && fail "saveforge-cli is not stripped"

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
# A signature needs an address: one that reaches nobody, under .invalid.
expect "who signs the changelog with no packager" "Saveforge developers <no-address@saveforge.invalid>" \
    "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Maintainer 2>/dev/null)"
expect "dpkg-parsechangelog's complaints" "" "$(dpkg-parsechangelog -l "$SCRATCH/changelog" 2>&1 >/dev/null)"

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
# without one, the missing address is the only one, and the changelog and the
# section draw nothing either way.
if command -v lintian >/dev/null; then
    errors() { lintian "$1" 2>/dev/null | grep '^E: ' | sed 's/ \[.*//'; }
    expect "lintian's errors without a packager" "E: saveforge: malformed-contact Maintainer Saveforge" \
        "$(errors "$deb")"
    lintian "$deb" 2>/dev/null | grep -E -- '-changelog|section-games' &&
        fail "lintian finds fault with the changelog or the section without a packager"
    make_deb "$SCRATCH/by" "DEBEMAIL=Jo Packager <jo@packaging.test>"
    expect "lintian's errors" "" "$(errors "$SCRATCH"/by/saveforge_*.deb)"
    lintian "$SCRATCH"/by/saveforge_*.deb 2>/dev/null | grep -E -- '-changelog|section-games' &&
        fail "lintian finds fault with the changelog or the section"
    dpkg-deb --fsys-tarfile "$SCRATCH"/by/saveforge_*.deb | tar -xO ./usr/share/doc/saveforge/changelog.Debian.gz |
        gzip -dc >"$SCRATCH/changelog"
    expect "who signs the packager's changelog" "Jo Packager <jo@packaging.test>" \
        "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Maintainer 2>/dev/null)"
else
    echo "lintian is not installed: the package is not checked by it"
fi

finish
