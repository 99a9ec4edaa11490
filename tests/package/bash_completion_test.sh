#!/bin/bash
# The bash completion of ashtally-cli, sourced as bash sources it, asked what it completes:
#   bash bash_completion_test.sh <completion script> <ashtally-cli> <data folder>
# Every case runs twice: with the bash-completion package's helpers loaded, as an interactive
# shell on Debian has them, and with the script alone.
# The subcommands and options come from the real program's --help; the subcommands that take
# --who, --step and --out come from a stand-in program whose --help shows them, in the real
# one's layout.
set -u
script=$1
real_cli=$2
data=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stand_in="$work/ashtally-cli"
cat >"$stand_in" <<'EOF'
#!/bin/sh
cat <<'HELP'
Usage: ashtally-cli COMMAND [OPTIONS]

Commands:
  ashtally-cli today [--data-dir DIR] [--at MOMENT]
  ashtally-cli health [--data-dir DIR] [--at MOMENT] [--who NAME]
  ashtally-cli series [--data-dir DIR] [--who NAME] [--from MOMENT] [--to MOMENT]
                      [--step day|week|month]
  ashtally-cli card [--data-dir DIR] [--at MOMENT] --out FILE.png

Options:
  --help      show this help and exit
  --version   show the version and exit
HELP
EOF
chmod +x "$stand_in"
mkdir -p "$work/files/pictures"
touch "$work/files/card.png"

# Splits a command line as bash does for completion ("=" is a word of its own after an
# option), completes its last word, and prints the completions sorted, one line.
complete_line() {
    local line=$1 word
    local -a words=()
    for word in $line; do
        if [[ $word == --*=* ]]; then
            words+=("${word%%=*}" "=")
            [[ -n ${word#*=} ]] && words+=("${word#*=}")
        else
            words+=("$word")
        fi
    done
    [[ $line == *" " ]] && words+=("")
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _ashtally_cli
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ' -
}

failures=0
# check <expected completions> <command line>; "REAL" and "STAND_IN" in the line stand for
# the programs.
check() {
    local expected=$1 line=$2
    line=${line//REAL/$real_cli}
    line=${line//STAND_IN/$stand_in}
    local got
    got=$(complete_line "$line")
    if [[ $got != "$expected" ]]; then
        echo "FAILED ($mode): [$2] completes to [$got], expected [$expected]"
        failures=$((failures + 1))
    fi
}

cases() {
    # The subcommands and options of the real program.
    check "milestones" "REAL mil"
    check "--version" "REAL --vers"
    check "--data-dir" "REAL today --da"
    check "--text --var" "REAL eval --"
    check "--cig-per-day --cig-per-pack" "REAL expand --cig"
    check "" "REAL no-such-command --"

    # --who: the quitters of the data folder, escaped for the shell, or as they are in an
    # opened quote; blank lines skipped, "" read as a quote, an unquoted field read too.
    check "Ann Bob\\ \\\"the\\ Builder\\\"\\ Jones Chloé\\ Lee Dan" \
        "STAND_IN health --data-dir $data/quitters --who "
    check "Chloé\\ Lee" "STAND_IN health --data-dir $data/quitters --who Ch"
    check "Chloé\\ Lee" "STAND_IN health --data-dir=$data/quitters --who=Ch"
    check "Chloé Lee" "STAND_IN health --data-dir $data/quitters --who \"Ch"
    check "Bob \"the Builder\" Jones" "STAND_IN series --data-dir $data/quitters --who 'B"
    # Without --data-dir: the program's own data folder.
    check "Eve" "STAND_IN health --who "
    # A folder without quitters has none to offer.
    check "" "STAND_IN health --data-dir $work/files --who "

    # Values: "a|b|c" offers its words, DIR folders, FILE files.
    check "week" "STAND_IN series --step w"
    check "day month week" "STAND_IN series --step="
    check "$work/files/pictures" "STAND_IN health --data-dir $work/files/p"
    check "$work/files/card.png" "STAND_IN card --out $work/files/c"
    check "--data-dir --from --step --to --who" "STAND_IN series --data-dir x --"
}

export XDG_DATA_HOME="$data/xdg"

mode="with bash-completion"
if [[ -r /usr/share/bash-completion/bash_completion ]]; then
    # shellcheck disable=SC1091
    source /usr/share/bash-completion/bash_completion
    # shellcheck disable=SC1090
    source "$script"
    cases
else
    echo "FAILED: /usr/share/bash-completion/bash_completion is missing (Debian's bash-completion)"
    failures=$((failures + 1))
fi

mode="alone"
unset -f _init_completion
# shellcheck disable=SC1090
source "$script"
cases

if ((failures > 0)); then
    echo "$failures completion(s) went wrong"
    exit 1
fi
echo "every completion as expected"
