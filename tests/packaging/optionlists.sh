#!/usr/bin/env bash
# The manual page and the bash and zsh completions of each program name exactly the options its
# --help lists, no fewer and no more, and so does vantrel's table in the usage document:
# optionlists.sh VANTREL VANTREL_GUI MANUAL_FOLDER COMPLETIONS_FOLDER USAGE_DOCUMENT
set -euo pipefail
declare -A binary=([vantrel]=$1 [vantrel-gui]=$2)
manuals=$3
completions=$(realpath "$4")
usage_document=$5
failed=0

# The options of a help text: "  -P, --output-dir DIR   ..." and "      --service URL ...".
help_options() {
    "${binary[$1]}" --help | sed -nE 's/^  (-[A-Za-z]), (--[a-z][a-z-]*).*/\1\n\2/p; s/^      (--[a-z][a-z-]*).*/\1/p'
}

# The options named in the tags of the manual page's OPTIONS section: ".BI \-P " DIR\fR, " \-\-output\-dir ...".
manual_options() {
    awk '/^\.SH /{options = ($0 ~ /^\.SH OPTIONS/); next} options && previous == ".TP" {print} {previous = $0}' \
        "$manuals/$1.1" | sed 's/\\-/-/g' | grep -oE '(^|[ "])--?[A-Za-z][A-Za-z-]*' | tr -d ' "'
}

# What bash offers for a lone "-": every option the completion knows.
bash_options() {
    bash -c 'source "$0"; COMP_WORDS=("$1" -); COMP_CWORD=1; "_${1//-/_}"; printf "%s\n" "${COMPREPLY[@]}"' \
        "$completions/$1.bash" "$1"
}

# The option specifications of zsh's _arguments, without their descriptions, exclusion lists and
# actions: '(-P --output-dir)'{-P+,--output-dir=}'[the folder]:folder:_files -/' gives -P and --output-dir.
zsh_options() {
    grep -E "^[[:space:]]+['{(*]" "$completions/_$1" | sed -E "s/\[[^]]*\]//g; s/'\([^)]*\)'//g; s/:.*//" |
        grep -oE -- '--?[A-Za-z][A-Za-z-]*'
}

# The options in the first column of the table of vantrel's options next to curl's: the first word
# of each `code` span there, as in `-o TEMPLATE`.
document_options() {
    awk '/^\| vantrel \| curl/ {table = 1; next} table && !/^\|/ {table = 0} table && !/^\|---/' "$usage_document" |
        cut -d'|' -f2 | grep -oE '`--?[A-Za-z][A-Za-z-]*' | tr -d '`'
}

compare() {
    local program=$1 what=$2 listed=$3 named=$4
    local missing extra
    missing=$(comm -23 <(sort -u <<<"$listed") <(sort -u <<<"$named") | tr '\n' ' ')
    extra=$(comm -13 <(sort -u <<<"$listed") <(sort -u <<<"$named") | tr '\n' ' ')
    if [ -n "$missing" ]; then
        echo "$program: $what misses what --help lists: ${missing% }" >&2
        failed=1
    fi
    if [ -n "$extra" ]; then
        echo "$program: $what names what --help does not list: ${extra% }" >&2
        failed=1
    fi
}

for program in vantrel vantrel-gui; do
    listed=$(help_options "$program")
    if [ "$(wc -l <<<"$listed")" -lt 4 ]; then
        echo "$program: found too few options in --help to compare:"$'\n'"$listed" >&2
        failed=1
        continue
    fi
    compare "$program" "the manual page" "$listed" "$(manual_options "$program")"
    compare "$program" "the bash completion" "$listed" "$(bash_options "$program")"
    compare "$program" "the zsh completion" "$listed" "$(zsh_options "$program")"
    if [ "$program" = vantrel ]; then
        compare "$program" "the option table of $usage_document" "$listed" "$(document_options)"
    fi
done
exit "$failed"
