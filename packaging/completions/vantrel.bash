# bash completion for vantrel, the command-line program; stands alone, without the bash-completion
# package's helpers. vantrel-gui's completion uses its helpers too.

# Sets the caller's cur and prev to the word being completed and the word before it. Bash splits
# "--output-dir=DIR" at the "=", so the option is one or two words back.
_vantrel_option_words()
{
    cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD >= 2)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
}

# Offers those of the options $1 that start with $2 when it starts with "-", and nothing otherwise:
# watch addresses cannot be guessed, and the window takes none.
_vantrel_offer_options()
{
    if [[ $2 == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$1" -- "$2")
    else
        COMPREPLY=()
    fi
}

_vantrel()
{
    local cur prev
    _vantrel_option_words

    # compopt fails when the function is called outside completion (as tests do); the offers stand.
    case $prev in
    -P | --output-dir | --capath)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
        ;;
    -a | --batch-file | --download-archive | --cacert)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    -o | --output | --service | --proxy | --timeout | --tries | --limit-rate | --min-rate | -N | --connections | --user-agent | --add-header)
        COMPREPLY=()
        return
        ;;
    esac
    _vantrel_offer_options '--service -o --output -P --output-dir --force-overwrites --timeout --tries
        -q --quiet -a --batch-file --download-archive --limit-rate --min-rate -N --connections -v --verbose --json --newline
        --no-progress --abort-on-error --proxy --cacert --capath --user-agent --add-header --no-continue -c
        --continue -V --version -h --help' "$cur"
}
complete -F _vantrel vantrel
