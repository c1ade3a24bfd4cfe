#!/usr/bin/env bash
# The shell completions load and offer what they should: completions.sh FOLDER
set -euo pipefail
folder=$(realpath "$1")
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

bash -c 'source "$0"; complete -p vantrel' "$folder/vantrel.bash" | grep -qx 'complete -F _vantrel vantrel' ||
    fail "bash: sourcing the script does not register _vantrel for vantrel"

# Completes the words of one command line in bash and prints the offers, one a line.
offers() {
    local script='source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vantrel
        for offer in "${COMPREPLY[@]}"; do echo "$offer"; done'
    bash -c "$script" "$folder/vantrel.bash" "$@" 2>&1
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
check 'videos ' vantrel --output ''
check 'videos ' vantrel --output = ''
check 'videos ' vantrel --output =
check 'list.txt videos ' vantrel -a ''
check 'list.txt videos ' vantrel --download-archive = ''
check '' vantrel --tries ''

zsh -n "$folder/_vantrel" || fail "zsh: the completion does not parse"
registered=$(zsh -f -c 'fpath=("$1" $fpath); autoload -Uz compinit; compinit -u -D; print -r -- "$_comps[vantrel]"' \
    zsh "$folder")
[ "$registered" = _vantrel ] || fail "zsh: compinit registers '$registered' for vantrel, not _vantrel"
exit "$failed"
