# bash completion for vantrel, the command-line program; stands alone, without the bash-completion
# package's helpers.
_vantrel()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    # Bash splits "--output=DIR" at the "=", so the option is one or two words back.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD >= 2)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    # compopt fails when the function is called outside completion (as tests do); the offers stand.
    case $prev in
    --output)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
        ;;
    -a | --batch-file | --download-archive)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --service | --proxy | --timeout | --tries | --limit-rate)
        COMPREPLY=()
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--service --output --timeout --tries -q --quiet -a --batch-file
            --download-archive --limit-rate -v --verbose --json --proxy -c --continue -V --version
            -h --help' -- "$cur")
    else
        # Watch addresses cannot be guessed.
        COMPREPLY=()
    fi
}
complete -F _vantrel vantrel
