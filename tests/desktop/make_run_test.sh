# SPDX-License-Identifier: GPL-3.0-or-later
# make run: a newcomer's first start. It builds the two programs and none of
# the test programs, installs only what building them needs, and opens a
# save of the sample folder it made, so the window shows a character.
source "$(dirname "$0")/lib.sh"

dry=$(make -n -s -C "$SOURCE_DIR" run BUILD="$BUILD_DIR")
grep -q 'install-deps.sh --run' <<<"$dry" || fail "make run installs more than the programs need: $dry"
build_line=$(grep -F -- "cmake --build" <<<"$dry")
targets=$(sed -n 's/.*--target //p' <<<"$build_line")
expect "what make run builds" "saveforge saveforge-cli" "$(tr ' ' '\n' <<<"$targets" | sort | paste -sd ' ')"
if grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$BUILD_DIR/CMakeCache.txt"; then
    # Every step those targets take, built from nothing.
    steps=$(cd "$BUILD_DIR" && ninja -t commands $targets)
    grep -q 'tests/' <<<"$steps" && fail "make run compiles tests: $(grep -m3 'tests/' <<<"$steps")"
fi

# What building the programs needs and what only the tests and their
# checks do.
run_packages=$(LIST_ONLY=1 bash "$SOURCE_DIR/scripts/install-deps.sh" --run)
all_packages=$(LIST_ONLY=1 bash "$SOURCE_DIR/scripts/install-deps.sh")
for package in cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins; do
    grep -qx "$package" <<<"$run_packages" || fail "install-deps.sh --run lacks $package"
done
for package in libgtest-dev help2man lintian clang-14; do
    grep -qx "$package" <<<"$run_packages" && fail "install-deps.sh --run installs $package"
    grep -qx "$package" <<<"$all_packages" || fail "install-deps.sh lacks $package"
done

# The start itself, the build taken as done and the editor standing in.
editor=$SCRATCH/editor
cat >"$editor" <<'FAKE'
#!/bin/bash
printf '%s\n' "$XDG_CONFIG_HOME" "$#" "$@" >"$(dirname "$0")/started"
FAKE
chmod +x "$editor"
sample=$SCRATCH/sample
timeout 60 make -s -C "$SOURCE_DIR" -o programs run BUILD="$BUILD_DIR" SAMPLE="$sample" \
    RUN_CONFIG="$SCRATCH/config" RUN_EDITOR="$editor" >"$SCRATCH/run.log" 2>&1 ||
    fail "make run: $(cat "$SCRATCH/run.log")"
if [[ -f $SCRATCH/started ]]; then
    mapfile -t started <"$SCRATCH/started"
    expect "the editor's settings" "$SCRATCH/config" "${started[0]}"
    expect "the editor's arguments" 1 "${started[1]}"
    file=${started[2]:-}
    [[ $file == "$sample"/save/*/Wyrmhold.gam && -f $file ]] || fail "the editor was not given a sample save: $file"
    shown=$("$CLI" show "$file" 2>/dev/null)
    grep -qE '^    "name": "[^"]+"' <<<"$shown" || fail "the save it opens shows no character: $file"
    expect "the game folder it is pointed at" "$sample" \
        "$(XDG_CONFIG_HOME=$SCRATCH/config "$CLI" game-path --json | sed -n 's/.*"gamePath": *"\([^"]*\)".*/\1/p')"
else
    fail "make run started no editor: $(cat "$SCRATCH/run.log")"
fi

finish
