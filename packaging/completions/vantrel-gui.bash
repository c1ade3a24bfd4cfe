# bash completion for vantrel-gui, the window program; stands alone, without the bash-completion
# package's helpers. It offers the options the window uses, of those vantrel hands on.

# The helpers are vantrel's: its package, which this one depends on, installs its completion beside
# this one as "vantrel"; in the source tree it is "vantrel.bash".
if ! declare -F _vantrel_option_words >/dev/null; then
    if [[ -r ${BASH_SOURCE[0]%/*}/vantrel ]]; then
        source "${BASH_SOURCE[0]%/*}/vantrel"
    else
        source "${BASH_SOURCE[0]%/*}/vantrel.bash"
    fi
fi

_vantrel_gui()
{
    local cur prev
    _vantrel_option_words
    case $prev in
    --service | --proxy | -N | --connections)
        COMPREPLY=()
        return
        ;;
    --cacert)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --capath)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
        ;;
    esac
    _vantrel_offer_options '--service --proxy --cacert --capath -N --connections --new-window --show-download-folder -V --version
        -h --help' "$cur"
}
complete -F _vantrel_gui vantrel-gui
