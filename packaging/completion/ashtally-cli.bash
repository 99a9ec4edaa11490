# bash completion for ashtally-cli                                  -*- shell-script -*-
#
# The subcommands and their options are read from "ashtally-cli --help", so the completion
# follows the program without being told: a usage "[--name VALUE]" is an option with a value,
# "[--name]" a switch. The value of --who is a quitter's name from the data folder's
# buddies.csv; DIR and FILE values are folders and files; "a|b|c" offers a, b and c.

# The usage of every subcommand, one line each: the name, a tab and the rest of the usage.
_ashtally_cli_usages() {
    local line name="" usage=""
    while IFS= read -r line; do
        if [[ $line == "  ashtally-cli "* ]]; then
            [[ -n $name ]] && printf '%s\t%s\n' "$name" "$usage"
            line=${line#"  ashtally-cli "}
            name=${line%% *}
            usage=${line#"$name"}
        elif [[ -n $name && $line == "    "* ]]; then
            # A long usage goes on, indented, on the lines below.
            usage+=" $line"
        else
            [[ -n $name ]] && printf '%s\t%s\n' "$name" "$usage"
            name=""
        fi
    done < <(LC_ALL=C "$1" --help 2>/dev/null)
    [[ -n $name ]] && printf '%s\t%s\n' "$name" "$usage"
}

# The options of a usage, one line each: the name, and after a tab the value it takes (empty
# for a switch).
_ashtally_cli_options() {
    local -a tokens
    read -r -a tokens <<<"$1"
    local i token
    for ((i = 0; i < ${#tokens[@]}; i++)); do
        token=${tokens[i]#[}
        [[ $token == --* ]] || continue
        if [[ $token == *]* ]]; then
            printf '%s\t\n' "${token%%]*}"
        else
            local value=${tokens[i + 1]:-}
            printf '%s\t%s\n' "$token" "${value%%]*}"
            ((i++))
        fi
    done
}

# The first field of every line of buddies.csv in the folder (fully quoted CSV, "" for a quote
# inside a field), one name a line.
_ashtally_cli_quitters() {
    local file="${1%/}/buddies.csv" line field
    [[ -r $file ]] || return 0
    while IFS= read -r line || [[ -n $line ]]; do
        line=${line%$'\r'}
        [[ -n $line ]] || continue
        field=""
        if [[ $line == \"* ]]; then
            line=${line:1}
            while [[ -n $line ]]; do
                if [[ $line == \"\"* ]]; then
                    field+='"'
                    line=${line:2}
                elif [[ $line == \"* ]]; then
                    break
                else
                    field+=${line:0:1}
                    line=${line:1}
                fi
            done
        else
            field=${line%%,*}
        fi
        [[ -n $field ]] && printf '%s\n' "$field"
    done <"$file"
}

# The data folder the command line names with --data-dir, else the program's own.
_ashtally_cli_data_dir() {
    local i dir=""
    for ((i = 2; i < ${#words[@]} - 1; i++)); do
        case ${words[i]} in
        --data-dir=*) dir=${words[i]#--data-dir=} ;;
        --data-dir)
            dir=${words[i + 1]}
            [[ $dir == "=" ]] && dir=${words[i + 2]:-}
            ;;
        esac
    done
    if [[ -n $dir ]]; then
        printf '%s\n' "${dir/#\~/$HOME}"
    elif [[ ${XDG_DATA_HOME:-} == /* ]]; then
        printf '%s\n' "$XDG_DATA_HOME/Ashtally"
    else
        printf '%s\n' "$HOME/.local/share/Ashtally"
    fi
}

_ashtally_cli() {
    local cur prev words cword split=false
    if declare -F _init_completion >/dev/null; then
        _init_completion -s || return
    else
        # Without the bash-completion package: "--name=value" comes as three words.
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]:-}
        if [[ $cur == "=" ]]; then
            cur=""
        elif [[ $prev == "=" ]]; then
            prev=${COMP_WORDS[COMP_CWORD - 2]:-}
        fi
    fi

    local cli=${words[0]}
    local usages
    usages=$(_ashtally_cli_usages "$cli")

    if ((cword == 1)); then
        local names
        names=$(cut -f1 <<<"$usages")
        mapfile -t COMPREPLY < <(compgen -W "$names --help --version" -- "$cur")
        return
    fi

    local command=${words[1]} usage="" name line
    while IFS=$'\t' read -r name line; do
        [[ $name == "$command" ]] && usage=$line
    done <<<"$usages"
    [[ -n $usage ]] || return

    local options
    options=$(_ashtally_cli_options "$usage")

    # The value of an option, after "--name " or "--name=".
    local option value=""
    while IFS=$'\t' read -r option line; do
        [[ $option == "$prev" ]] && value=$line
    done <<<"$options"
    if [[ -n $value ]]; then
        if [[ $prev == --who ]]; then
            local quote=""
            # In an opened quote the names go in as they are; bare, blanks and such are escaped.
            if [[ $cur == [\"\']* ]]; then
                quote=${cur:0:1}
                cur=${cur:1}
            fi
            COMPREPLY=()
            while IFS= read -r name; do
                [[ $name == "$cur"* ]] || continue
                if [[ -n $quote ]]; then
                    COMPREPLY+=("$name")
                else
                    COMPREPLY+=("$(printf '%q' "$name")")
                fi
            done < <(_ashtally_cli_quitters "$(_ashtally_cli_data_dir)")
        elif [[ $value == *"|"* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "${value//|/ }" -- "$cur")
        elif [[ $value == DIR* ]]; then
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        elif [[ $value == *FILE* ]]; then
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        fi
        return
    fi
    $split && return

    # Options where an option may stand; the other words are the subcommand's own.
    if [[ -z $cur || $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(cut -f1 <<<"$options")" -- "$cur")
    fi
}

complete -F _ashtally_cli ashtally-cli
