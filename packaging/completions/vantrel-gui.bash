# bash completion for vantrel-gui, the window program; stands alone, without the bash-completion
# package's helpers. It offers the options the window uses, of those vantrel hands on.
_vantrel_gui()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    # Bash splits "--service=URL" at the "=", so the option is one or two words back.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD >= 2)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    case $prev in
    --service | --proxy)
        COMPREPLY=()
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--service --proxy -V --version -h --help' -- "$cur")
    else
        # The window takes no watch address on its command line.
        COMPREPLY=()
    fi
}
complete -F _vantrel_gui vantrel-gui
