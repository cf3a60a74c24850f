# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion of saveforge-cli: commands, options and set's names come
# from the program being completed; arguments are files or folders.
source "$(dirname "$0")/lib.sh"
source "$SOURCE_DIR/data/saveforge-cli.bash"

# complete WORD... : the words as bash splits them (NAME=VALUE at "="), the
# last one being completed; prints the candidates sorted, space-separated.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _saveforge_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

# A program of another version: its own commands, options and fields.
fake=$SCRATCH/fake-cli
cat >"$fake" <<'FAKE'
#!/bin/bash
case "$1 $2" in
"--help "*) printf 'Usage: fake COMMAND\n\nCommands:\n  set       change\n  frobnicate  new\n  fields    names\n\nExit codes.\n' ;;
"set --help") printf 'Usage: fake set FILE [--member N] [--dry-run]\n\nSee show --raw and frobnicate --all.\n\nOptions:\n  --member N  who\n  -n, --dry-run FILE...|-  only say, as\n                 show --raw does\n  --null  with --files -: NUL\n\nAlso --later.\n' ;;
"frobnicate --help") printf 'Usage: fake frobnicate GAMEFOLDER\n' ;;
"fields "*) printf 'strength\t3..25\nstamina\t0..100\nsex\tMale, Female\nproficiency.0\t0..5\n' ;;
*) exit 2 ;;
esac
FAKE
chmod +x "$fake"

mkdir -p "$SCRATCH/tree/saves" "$SCRATCH/tree/sample"
touch "$SCRATCH/tree/save.gam" "$SCRATCH/tree/sample.chr"
t=$SCRATCH/tree

all_commands=$(cli_commands | sort | paste -sd ' ')
while IFS='|' read -r words expected; do
    read -r -a argv <<<"$words"
    [[ $words == *' ' ]] && argv+=("")
    expect "completion of [$words]" "$expected" "$(complete_words "${argv[@]}")"
done <<CASES
$CLI |$all_commands
$CLI rep|repair
$CLI re|repair restore
$CLI --v|--version
$CLI set --m|--member
$CLI repair --|--check --files --help --null --quiet --yes
$CLI set x.gam --member |
$CLI restore x.gam --backup |
$CLI info $t/sa|$t/sample $t/sample.chr $t/save.gam $t/saves
$CLI saves $t/sa|$t/sample $t/saves
$CLI sav|save-as saves
$CLI export x.gam --mo|--model
$CLI export x.gam --model $t/sa|$t/sample $t/sample.chr $t/save.gam $t/saves
$CLI import x.gam --member 1 $t/sa|$t/sample $t/sample.chr $t/save.gam $t/saves
$CLI save-as $t/save.gam |
$fake |fields frobnicate set
$fake set --|--dry-run --help --member --null
$fake set --d|--dry-run
$fake frobnicate $t/sa|$t/sample $t/saves
$fake set $t/sa|$t/sample $t/sample.chr $t/save.gam $t/saves
$fake set x.gam st|stamina= strength=
$fake set --member 1 x.gam pro|proficiency.0=
$fake set x.gam strength = 18 s|sex= stamina= strength=
$fake set x.gam strength = |
$fake set x.gam strength = 1|
CASES

# Every command: what "COMMAND --" offers is each option its help names that
# the command takes, and --help; none of another command's.
mkdir -p "$SCRATCH/home"
for command in $(cli_commands); do
    taken=(--help)
    for option in $("$CLI" "$command" --help | grep -o -e '--[a-z][a-z-]*' | sort -u); do
        refusal=$(HOME=$SCRATCH/home XDG_CONFIG_HOME=$SCRATCH/home XDG_DATA_HOME=$SCRATCH/home \
            "$CLI" "$command" "$option" </dev/null 2>&1 >/dev/null)
        [[ $refusal == *"unknown option"* ]] || taken+=("$option")
    done
    expect "the options of $command" "$(printf '%s\n' "${taken[@]}" | sort -u | paste -sd ' ')" \
        "$(complete_words "$CLI" "$command" --)"
done

# The real program's names, once it lists them.
if "$CLI" fields >"$SCRATCH/fields" 2>/dev/null && [[ -s $SCRATCH/fields ]]; then
    first=$(head -n1 "$SCRATCH/fields" | cut -f1)
    [[ " $(complete_words "$CLI" set x.gam "") " == *" $first= "* ]] ||
        fail "set's names lack $first="
    expect "every name of fields" "$(cut -f1 "$SCRATCH/fields" | sed 's/$/=/' | sort | paste -sd ' ')" \
        "$(complete_words "$CLI" set x.gam "")"
else
    echo "saveforge-cli has no fields command yet: its names are not checked"
fi

finish
