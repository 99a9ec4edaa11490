#!/bin/zsh -f
# The zsh completion of ashtally-cli in a real interactive zsh with compinit, driven through a
# pseudo-terminal: a command line is typed, Tab pressed, and the line read back.
#   zsh zsh_completion_test.zsh <_ashtally-cli> <ashtally-cli> <data folder>
# The subcommands come from the real program's --help; --who and --step from a stand-in
# program whose --help shows them in the real one's layout.
emulate -L zsh
setopt no_unset extended_glob
local script=$1 real_cli=$2 data=$3

zmodload zsh/zpty

local work=$(mktemp -d)
trap 'rm -rf $work; zpty -d shell 2>/dev/null' EXIT
mkdir -p $work/functions $work/bin $work/home $work/stand-in
cp $script $work/functions/_ashtally-cli
ln -s $real_cli $work/bin/ashtally-cli
local stand_in=$work/stand-in/ashtally-cli
cat >$stand_in <<'EOF'
#!/bin/sh
cat <<'HELP'
Commands:
  ashtally-cli health [--data-dir DIR] [--at MOMENT] [--who NAME]
  ashtally-cli series [--data-dir DIR] [--who NAME] [--from MOMENT] [--to MOMENT]
                      [--step day|week|month]

Options:
  --help      show this help and exit
  --version   show the version and exit
HELP
EOF
chmod +x $stand_in

# A shell that completes the one match in place and prints each finished line back.
zpty shell "env -i HOME=$work/home TERM=xterm PATH=$work/bin:/usr/bin:/bin XDG_DATA_HOME=$data/xdg zsh -f -i"
zpty -w shell "PS1='' PS2='' RPS1=''; unsetopt zle_bracketed_paste 2>/dev/null"
zpty -w shell "fpath=($work/functions \$fpath); autoload -U compinit; compinit -u -D"
zpty -w shell "zstyle ':completion:*' list-prompt ''; zstyle ':completion:*' menu no; setopt no_beep"
zpty -w shell "echo READY"
local out
zpty -r -m shell out $'*\nREADY*'


integer failures=0
# check <line typed> <what the line must become after one Tab>
# The shell reads the keys in order, so what follows the Tab waits for the completion: the
# cursor to the start of the line, a command that prints the line as it stands, and Enter. The
# marker is typed as ${:-LI}NE so that only the printed line, not the echo, holds LINE.
check() {
  local typed=$1 expected=$2 reply line
  zpty -w -n shell "$typed"$'\t\C-a''print -r -- ${:-LI}NE:'$'\C-e'':END'$'\n'
  zpty -r -m shell reply '*LINE:*:END*'
  # The blank after a completed word is left out: print joins its words with one.
  line=${${${reply##*LINE:}%%:END*}%%[[:space:]]##}
  expected=${expected%%[[:space:]]##}
  if [[ $line != $expected ]]; then
    print -r -- "FAILED: [$typed] became [$line], expected [$expected]"
    (( failures++ ))
  fi
}

check "ashtally-cli mil" "ashtally-cli milestones "
# The "=" that zsh puts after an option that takes a value goes when the next key is not text.
check "ashtally-cli today --da" "ashtally-cli today --data-dir"
check "ashtally-cli eval --t" "ashtally-cli eval --text "
# The line is printed as the shell reads it, so an escaped blank shows as a blank.
check "$stand_in health --data-dir $data/quitters --who Ch" \
      "$stand_in health --data-dir $data/quitters --who Chloé Lee "
check "$stand_in series --who E" "$stand_in series --who Eve "
check "$stand_in series --step w" "$stand_in series --step week "

if (( failures )); then
  print -r -- "$failures completion(s) went wrong"
  exit 1
fi
print "every completion as expected"
