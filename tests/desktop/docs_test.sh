# SPDX-License-Identifier: GPL-3.0-or-later
# The commands the documents give. The README's command-line examples,
# pasted in order into one shell at the root of a checkout just after make
# run: every command works but those whose exit code is their answer, and
# none leaves a file in that root. CONTRIBUTING's for one suite: each runs
# tests, and a suite's name picks that suite alone.
source "$(dirname "$0")/lib.sh"

root=$SCRATCH/checkout
mkdir -p "$root/build" "$SCRATCH/home" "$SCRATCH/tmp"
ln -s "$CLI" "$root/build/saveforge-cli"
# make run itself, the build taken as done and no editor started.
make -s -C "$SOURCE_DIR" -o programs run BUILD="$root/build" RUN_EDITOR=true >"$SCRATCH/run.log" 2>&1 ||
    fail "make run: $(cat "$SCRATCH/run.log")"

# The indented blocks from the command-line companion up to the backups,
# their /tmp files in a folder of this test's own.
examples=$(sed -n '/^## The command-line companion/,/^## Unsaved changes/{/^    /s/^    //p;/^$/p}' \
    "$SOURCE_DIR/README.md" | sed "s|/tmp/|$SCRATCH/tmp/|g")
[[ $examples == *saveforge-cli* ]] || fail "no examples found in the README"

# Each command that fails, with its exit code.
failed=$(cd "$root" && env -u WINEPREFIX HOME="$SCRATCH/home" XDG_CONFIG_HOME="$SCRATCH/home/.config" \
    XDG_DATA_HOME="$SCRATCH/home/.local/share" bash -c "
        trap 'echo \"\$? \$BASH_COMMAND\" >&3' ERR
        $examples" 3>&1 >"$SCRATCH/examples.log" 2>&1)

# No game folder of one's own yet; some saves a repair would change; a
# change between the two files.
expected='1 saveforge-cli game-path
3 saveforge-cli repair --check --null --files -
1 saveforge-cli diff '"$SCRATCH"'/tmp/before.gam "build/sample/save/000000002-Thornwick Road/Wyrmhold.gam"'
expect "the examples that fail" "$expected" "$failed"
expect "what the examples leave in the root" build "$(ls -A "$root")"

block=$(sed -n '/^## Running one suite/,/^## [^R]/p' "$SOURCE_DIR/CONTRIBUTING.md")
while read -r suite filter; do
    listed=$("$BUILD_DIR/tests/$suite" --gtest_filter="$filter" --gtest_list_tests | grep -c '^  ')
    ((listed > 0)) || fail "CONTRIBUTING's $suite --gtest_filter='$filter' runs no test"
done < <(sed -n "s|.*build/tests/\([a-z_]*\) --gtest_filter='\([^']*\)'.*|\1 \2|p" <<<"$block")
while read -r pattern; do
    matched=$(cd "$BUILD_DIR" && ctest -N -R "$pattern" | sed -n 's/^ *Test *#[0-9]*: //p')
    [[ -n $matched ]] || fail "CONTRIBUTING's ctest -R $pattern runs no test"
    [[ $pattern == *_test* ]] && expect "the suites ctest -R $pattern runs" "${pattern//[\^\$]/}" "$matched"
done < <(sed -n "s|.*ctest -R '\{0,1\}\([^' ]*\)'\{0,1\} .*|\1|p" <<<"$block")

finish
