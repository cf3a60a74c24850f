# make package's .deb: every installed file in it, dependencies read from
# the binaries, and programs that run once unpacked.
source "$(dirname "$0")/lib.sh"

version=$(program_version)
(cd "$SCRATCH" && cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$SCRATCH/out") \
    >"$SCRATCH/cpack.log" 2>&1 || fail "cpack: $(cat "$SCRATCH/cpack.log")"
debs=("$SCRATCH"/out/saveforge_"$version"_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    fail "no saveforge_${version}_ARCH.deb: $(ls "$SCRATCH/out")"
    finish
fi
deb=${debs[0]}

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in "${INSTALLED_FILES[@]}"; do
    grep -qx "./usr/$file" <<<"$listing" || fail "the package lacks /usr/$file"
done

field() { dpkg-deb -f "$deb" "$1"; }
expect "Package" saveforge "$(field Package)"
expect "Version" "$version" "$(field Version)"
depends=$(field Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
    [[ $depends =~ (^|, )$library( |,|$) ]] || fail "Depends lacks $library: $depends"
done
[[ $(field Maintainer) =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
[[ $(wc -l <<<"$description") -ge 3 ]] || fail "Description has no long text: $description"

root=$SCRATCH/root
dpkg-deb -x "$deb" "$root"
expect "the unpacked saveforge-cli" "saveforge-cli $version" "$("$root/usr/bin/saveforge-cli" --version)"
expect "the unpacked saveforge" "saveforge $version" \
    "$(env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$root/usr/bin/saveforge" --version)"
expect "the packaged entry's folder" /usr/share/doc/saveforge \
    "$(desktop_value "$root/usr/share/applications/saveforge.desktop" Path)"
# Stripped: debugging data stays out of the package.
file "$root/usr/bin/saveforge-cli" | grep -q 'not stripped' && fail "saveforge-cli is not stripped"

finish
