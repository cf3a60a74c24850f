# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for saveforge-cli.
#
# Commands, options and the names that set accepts are asked of the program
# being completed, each time, so they follow whatever version is installed.

# The commands listed under "Commands:" in the program's help.
_saveforge_cli_commands() {
    local line listing=0
    while IFS= read -r line; do
        if [[ $line == "Commands:" ]]; then
            listing=1
        elif ((listing)) && [[ -z $line ]]; then
            break
        elif ((listing)) && [[ $line =~ ^\ \ ([a-z][a-z0-9-]*)\  ]]; then
            printf '%s\n' "${BASH_REMATCH[1]}"
        fi
    done < <("$1" --help 2>/dev/null)
}

# The options a command's help lists under "Options:", each line's first
# column ("  -q, --quiet  TEXT"): the help's prose also names options of
# other commands, which this one refuses.
_saveforge_cli_options() {
    local line column word words listing=0
    {
        while IFS= read -r line; do
            if [[ $line == "Options:" ]]; then
                listing=1
            elif ((listing)) && [[ $line != " "* ]]; then
                break
            elif ((listing)) && [[ $line =~ ^\ \ - ]]; then
                column=${line#  }
                column=${column%%"  "*}
                read -r -a words <<<"$column"
                for word in "${words[@]}"; do
                    word=${word%,}
                    [[ $word == -* ]] && printf '%s\n' "$word"
                done
            fi
        done < <("$1" "$2" --help 2>/dev/null)
        printf '%s\n' --help
    } | sort -u
}

# The first column of "fields": one NAME<TAB>RANGE-OR-TEXTS a line.
_saveforge_cli_fields() {
    local name rest
    while IFS=$'\t' read -r name rest; do
        [[ -n $name ]] && printf '%s\n' "$name"
    done < <("$1" fields 2>/dev/null)
}

_saveforge_cli() {
    local prog=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(_saveforge_cli_commands "$prog")" -- "$cur"))
        fi
        return 0
    fi

    local command=${COMP_WORDS[1]}
    # bash splits NAME=VALUE at "="; a value is the user's to type.
    if [[ $cur == "=" || $prev == "=" ]]; then
        compopt +o default 2>/dev/null
        return 0
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_saveforge_cli_options "$prog" "$command")" -- "$cur"))
        return 0
    fi
    if [[ $prev == --member || $prev == --backup ]]; then
        compopt +o default 2>/dev/null
        return 0
    fi

    # Positional arguments before this one; a NAME = VALUE triple counts once.
    local i word positional=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == "=" || ${COMP_WORDS[i - 1]} == "=" || $word == -* ||
            ${COMP_WORDS[i - 1]} == --member || ${COMP_WORDS[i - 1]} == --backup ]]; then
            continue
        fi
        ((positional++))
    done

    if [[ $command == set ]] && ((positional >= 1)); then
        local name names=()
        while IFS= read -r name; do
            names+=("$name=")
        done < <(_saveforge_cli_fields "$prog")
        COMPREPLY=($(compgen -W "${names[*]}" -- "$cur"))
        compopt -o nospace 2>/dev/null
        return 0
    fi

    # save-as's NAME is the user's to type.
    if [[ $command == save-as ]] && ((positional >= 1)); then
        compopt +o default 2>/dev/null
        return 0
    fi

    # A folder where the usage line asks for one, else a file.
    local usage
    usage=$("$prog" "$command" --help 2>/dev/null | head -n 1)
    compopt -o filenames 2>/dev/null
    if [[ $usage =~ \ $command\ [A-Z]*(DIR|FOLDER) ]]; then
        COMPREPLY=($(compgen -d -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
    return 0
}

complete -o default -F _saveforge_cli saveforge-cli
