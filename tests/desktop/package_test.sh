# SPDX-License-Identifier: GPL-3.0-or-later
# make package's two .debs: every installed file in one of them, the command
# line's alone in saveforge-cli, which needs no Qt, and the editor in
# saveforge, which depends on it; dependencies read from the binaries,
# programs that run once unpacked, and what Debian's own checks ask of a
# package.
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
# deb_of DIR NAME: the one package NAME cpack made in DIR.
deb_of() {
    local found=("$1"/"$2"_"$release"_*.deb)
    [[ ${#found[@]} -eq 1 && -f ${found[0]} ]] && echo "${found[0]}"
}
cli_deb=$(deb_of "$SCRATCH/out" saveforge-cli) || fail "no saveforge-cli_${release}_ARCH.deb: $(ls "$SCRATCH/out")"
deb=$(deb_of "$SCRATCH/out" saveforge) || fail "no saveforge_${release}_ARCH.deb: $(ls "$SCRATCH/out")"
[[ -n $cli_deb && -n $deb ]] || finish
expect "the packages made" 2 "$(ls "$SCRATCH"/out/*.deb | wc -l)"

# A package of section games keeps the programs in /usr/games; each file is
# in its own package and in no other.
listing_of() { dpkg-deb -c "$1" | awk '{print $NF}'; }
check_files() {
    local package=$1 other=$2
    shift 2
    local listing others
    listing=$(listing_of "$package")
    others=$(listing_of "$other")
    for file in "$@"; do
        file=${file/#bin\//games/}
        grep -qx "./usr/$file" <<<"$listing" || fail "$(basename "$package") lacks /usr/$file"
        grep -qx "./usr/$file" <<<"$others" && fail "$(basename "$other") has /usr/$file too"
    done
    grep -q '^\./usr/bin/' <<<"$listing" && fail "$(basename "$package") has /usr/bin: $(grep '^\./usr/bin/' <<<"$listing")"
}
check_files "$cli_deb" "$deb" "${CLI_FILES[@]}"
check_files "$deb" "$cli_deb" "${EDITOR_FILES[@]}"

field() { dpkg-deb -f "$deb" "$1"; }
cli_field() { dpkg-deb -f "$cli_deb" "$1"; }
expect "Package" saveforge "$(field Package)"
expect "Package of the command line" saveforge-cli "$(cli_field Package)"
for f in field cli_field; do
    expect "Version ($f)" "$release" "$($f Version)"
    # A tool of a game, as the menu entry is under Games.
    expect "Section ($f)" games "$($f Section)"
    # No address the project does not have: the name alone, unless the one who
    # packages it gives theirs.
    expect "Maintainer with no packager ($f)" "Saveforge developers" "$($f Maintainer)"
    expect "Homepage ($f)" "" "$($f Homepage)"
    description=$($f Description)
    [[ $(wc -l <<<"$description") -ge 3 ]] || fail "Description has no long text ($f): $description"
done
[[ $(field Description | head -n1) != "$(cli_field Description | head -n1)" ]] ||
    fail "the two packages have the same summary: $(field Description | head -n1)"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6 "saveforge-cli (= $release)"; do
    [[ $depends =~ (^|, )"$library"( |,|$) ]] || fail "Depends lacks $library: $depends"
done
# The command line installs without a GUI toolkit.
cli_depends=$(cli_field Depends)
for library in libc6; do
    [[ $cli_depends =~ (^|, )"$library"( |,|$) ]] || fail "saveforge-cli's Depends lacks $library: $cli_depends"
done
[[ $cli_depends == *qt* ]] && fail "saveforge-cli depends on Qt: $cli_depends"
# The X11 plugin comes with libqt6gui6; a Wayland desktop runs the editor
# natively with this one.
[[ $(field Recommends) =~ (^|, )qt6-wayland( |,|$) ]] || fail "Recommends lacks qt6-wayland: $(field Recommends)"
expect "saveforge-cli's Recommends" "" "$(cli_field Recommends)"

root=$SCRATCH/root
dpkg-deb -x "$cli_deb" "$root"
expect "the unpacked saveforge-cli" "saveforge-cli $version" "$("$root/usr/games/saveforge-cli" --version)"
dpkg-deb -x "$deb" "$root"
expect "the unpacked saveforge" "saveforge $version" \
    "$(env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$root/usr/games/saveforge" --version)"
packaged_entry=$root/usr/share/applications/$APP_ID.desktop
expect "the packaged entry's folder" /usr/share/doc/saveforge "$(desktop_value "$packaged_entry" Path)"
# Not every session's PATH has /usr/games.
expect "the packaged entry's command" "/usr/games/saveforge %f" "$(desktop_value "$packaged_entry" Exec)"
desktop-file-validate "$packaged_entry" || fail "desktop-file-validate of the packaged entry"
# Stripped: debugging data stays out of the package.
file "$root/usr/games/saveforge-cli" | grep -q 'not stripped' && fail "saveforge-cli is not stripped"

# The licence in the machine-readable form, pointing at the system's copy,
# and the history, in each package's own documentation folder.
for docs in saveforge saveforge-cli; do
    copyright=$root/usr/share/doc/$docs/copyright
    expect "the copyright format ($docs)" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
        "$(head -n1 "$copyright")"
    expect "the licence of every file ($docs)" "Files: *|License: GPL-3+" \
        "$(sed -n '/^Files: \*$/,/^$/p' "$copyright" | grep -E '^(Files|License):' | paste -sd '|')"
    grep -qF /usr/share/common-licenses/GPL-3 "$copyright" || fail "the copyright does not point at GPL-3 ($docs)"
    changelog=$root/usr/share/doc/$docs/changelog.Debian.gz
    gzip -dc "$changelog" >"$SCRATCH/changelog"
    expect "the changelog's newest version ($docs)" "$release" \
        "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Version 2>/dev/null)"
    expect "the changelog's package ($docs)" saveforge "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Source 2>/dev/null)"
    # A signature needs an address: one that reaches nobody, under .invalid.
    expect "who signs the changelog with no packager ($docs)" "Saveforge developers <no-address@saveforge.invalid>" \
        "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Maintainer 2>/dev/null)"
    expect "dpkg-parsechangelog's complaints ($docs)" "" "$(dpkg-parsechangelog -l "$SCRATCH/changelog" 2>&1 >/dev/null)"
done

# A packager's own address, as Debian's tools take it.
while IFS='|' read -r settings expected; do
    read -r -a assignments <<<"$settings"
    make_deb "$SCRATCH/by" "${assignments[@]}"
    for package in saveforge saveforge-cli; do
        expect "Maintainer of $package with $settings" "$expected" \
            "$(dpkg-deb -f "$(deb_of "$SCRATCH/by" $package)" Maintainer)"
    done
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
    make_deb "$SCRATCH/by" "DEBEMAIL=Jo Packager <jo@packaging.test>"
    for package in saveforge saveforge-cli; do
        expect "lintian's errors of $package without a packager" "E: $package: malformed-contact Maintainer Saveforge" \
            "$(errors "$(deb_of "$SCRATCH/out" $package)")"
        lintian "$(deb_of "$SCRATCH/out" $package)" 2>/dev/null | grep -E -- '-changelog|section-games' &&
            fail "lintian finds fault with the changelog or the section of $package without a packager"
        expect "lintian's errors of $package" "" "$(errors "$(deb_of "$SCRATCH/by" $package)")"
        lintian "$(deb_of "$SCRATCH/by" $package)" 2>/dev/null | grep -E -- '-changelog|section-games' &&
            fail "lintian finds fault with the changelog or the section of $package"
        docs=./usr/share/doc/$package/changelog.Debian.gz
        dpkg-deb --fsys-tarfile "$(deb_of "$SCRATCH/by" $package)" | tar -xO "$docs" | gzip -dc >"$SCRATCH/changelog"
        expect "who signs the packager's changelog of $package" "Jo Packager <jo@packaging.test>" \
            "$(dpkg-parsechangelog -l "$SCRATCH/changelog" -S Maintainer 2>/dev/null)"
    done
else
    echo "lintian is not installed: the package is not checked by it"
fi

finish
