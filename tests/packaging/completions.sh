#!/usr/bin/env bash
# The shell completions of both programs load and offer what they should: completions.sh FOLDER
set -euo pipefail
folder=$(realpath "$1")
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

for program in vantrel vantrel-gui; do
    function=_${program//-/_}
    bash -c 'source "$0"; complete -p "$1"' "$folder/$program.bash" "$program" |
        grep -qx "complete -F $function $program" ||
        fail "bash: sourcing the script does not register $function for $program"
done

# Completes the words of one command line in bash, with the script of the program named first, and
# prints the offers, one a line.
offers() {
    local script='source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); "_${1//-/_}"
        for offer in "${COMPREPLY[@]}"; do echo "$offer"; done'
    bash -c "$script" "$folder/$1.bash" "$@" 2>&1
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/videos"
touch "$scratch/list.txt"

check() {
    local expected=$1
    shift
    local got
    got=$(cd "$scratch" && offers "$@" | sort | tr '\n' ' ')
    [ "$got" = "$expected" ] || fail "bash: completing '$*' offered '$got', expected '$expected'"
}
check '--batch-file ' vantrel --bat
check '--verbose --version ' vantrel --ver
check '--abort-on-error ' vantrel --abo
check '--newline ' vantrel --ne
check 'videos ' vantrel --output-dir ''
check 'videos ' vantrel --output-dir = ''
check 'videos ' vantrel --output-dir =
check 'videos ' vantrel -P ''
check '' vantrel -o ''
check '--no-continue --no-progress ' vantrel --no-
check 'list.txt videos ' vantrel -a ''
check 'list.txt videos ' vantrel --download-archive = ''
check '' vantrel --tries ''
check '--cacert --capath --connections --help --new-window --proxy --service --show-download-folder --version ' vantrel-gui --
check '' vantrel -N ''
check '--connections ' vantrel --conn
check '--version ' vantrel-gui --ver
check '' vantrel-gui --proxy ''
check '--cacert --capath ' vantrel --ca
check 'list.txt videos ' vantrel --cacert ''
check 'videos ' vantrel --capath ''
check 'videos ' vantrel-gui --capath = ''

for program in vantrel vantrel-gui; do
    zsh -n "$folder/_$program" || fail "zsh: the completion of $program does not parse"
    registered=$(zsh -f -c 'fpath=("$1" $fpath); autoload -Uz compinit; compinit -u -D; print -r -- "$_comps[$2]"' \
        zsh "$folder" "$program")
    [ "$registered" = "_$program" ] || fail "zsh: compinit registers '$registered' for $program, not _$program"
done
exit "$failed"
