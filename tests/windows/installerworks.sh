#!/usr/bin/env bash
# The installer of scripts/build-windows.sh in a new wine prefix with nothing else installed:
# - installed silently with /ADDTOPATH, it puts exactly the zip's files into
#   %LOCALAPPDATA%\Programs\Vantrel beside its uninstaller, a Start-menu entry, an entry among the
#   user's installed programs, and its folder at the end of the user's Path, whose registry type it
#   keeps; the installed programs tell their version, save the stand-in service's video and show the
#   window, which saves into the user's Downloads\Vantrel;
# - the silent uninstaller (which copies itself and returns at once: waited for) gives back the Path
#   exactly as it was, keeps the user's videos, and leaves nothing of Vantrel in the prefix's files
#   or registry;
# - silently without /ADDTOPATH it leaves the Path alone, and with it refuses a Path too long to edit.
# installerworks.sh INSTALLER ZIP SERVICE_BINARY VIDEO_FOLDER
set -euo pipefail
installer=$(realpath "$1")
zip=$(realpath "$2")
service=$(realpath "$3")
videos=$(realpath "$4")
source "$(dirname "$0")/programchecks.sh"
work=$(mktemp -d)
# HOME too: wine links the prefix's Downloads to the Unix user's, which this test must not touch.
export WINEPREFIX=$work/prefix WINEDEBUG=-all HOME=$work/home WINEDLLOVERRIDES=winemenubuilder.exe=d
unset WINEPATH
service_pid=
trap '{ [ -z "$service_pid" ] || kill "$service_pid"; wineserver -k; } 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "installerworks: $*" >&2
    exit 1
}

mkdir -p "$HOME" "$WINEPREFIX"
timeout 300 wineboot -i >/dev/null 2>&1
timeout 120 wineserver -w
user_folder=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
user=$(basename "$user_folder")
install_folder=$user_folder/AppData/Local/Programs/Vantrel
windows_install_folder="C:\\users\\$user\\AppData\\Local\\Programs\\Vantrel"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantrel'

# The files of the prefix, and the registry as wine keeps it on disk (written when its server ends).
prefix_files() {
    (cd "$WINEPREFIX/drive_c" && find . -printf '%P\n') | sort
}
prefix_files >"$work/files-before"

# user_path: the user's Path as "TYPE VALUE", or nothing when there is none.
user_path() {
    timeout 60 wine reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *Path *\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p'
}
set_user_path() {
    timeout 60 wine reg add 'HKCU\Environment' /v Path /t "$1" /d "$2" /f >/dev/null 2>&1 || fail "cannot set the Path"
}
# run_installer [OPTION...]: installs silently; sets uninstall_command to the silent uninstaller's
# command as the user's installed programs list it.
run_installer() {
    timeout 300 wine "$installer" /S "$@" || fail "the installer ($*) ended with status $?"
    uninstall_command=$(timeout 60 wine reg query "$uninstall_key" /v QuietUninstallString | tr -d '\r' |
        sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
    [[ $uninstall_command == "\"$windows_install_folder\\"*.exe\"" /S" ]] ||
        fail "the installed programs list '$uninstall_command' as the silent uninstaller"
}
# The uninstaller runs a copy of itself and returns: done once wine's processes have all ended.
uninstall() {
    local program=${uninstall_command#\"}
    program=${program%\" /S}
    timeout 120 wine "$program" /S || fail "the uninstaller ended with status $?"
    timeout 300 wineserver -w || fail "the uninstaller did not finish within 5 minutes"
    [ ! -e "$install_folder" ] || fail "the uninstaller left $(cd "$install_folder" && find . | head -n 5)"
    ! timeout 60 wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstaller left $uninstall_key"
}

# Installed with /ADDTOPATH: the zip's files exactly, and the user's Path of the odd shape that
# shows a careless edit (an expandable entry, an empty one at the end).
kept_path='C:\keep;%SystemRoot%\system32;'
set_user_path REG_EXPAND_SZ "$kept_path"
run_installer /ADDTOPATH
(cd "$work" && unzip -q "$zip")
zip_folder=$work/vantrel-windows-x86_64
uninstaller=${uninstall_command##*\\}
uninstaller=${uninstaller%\" /S}
diff <(cd "$zip_folder" && find . -type f | sort) <(cd "$install_folder" && find . -type f ! -name "$uninstaller" | sort) ||
    fail "the installed files differ from the zip's (< zip, > installed)"
while IFS= read -r file; do
    cmp -s "$zip_folder/$file" "$install_folder/$file" || fail "the installed $file differs from the zip's"
done < <(cd "$zip_folder" && find . -type f)
[ -f "$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vantrel.lnk" ] ||
    fail "no Start-menu entry"
[ "$(user_path)" = "REG_EXPAND_SZ $kept_path;$windows_install_folder" ] ||
    fail "the Path after installing is '$(user_path)'"

start_service "$service" "$videos" "$work/service-output"
check_programs "$install_folder" "$videos" "$work"
# Installed, the window saves into the user's downloads, which the uninstaller leaves alone.
shown=$(timeout 120 wine "$install_folder/vantrel-gui.exe" --show-download-folder 2>/dev/null | tr -d '\r')
downloads=$user_folder/Downloads/Vantrel
[ "$shown" = "C:/users/$user/Downloads/Vantrel" ] || fail "the installed window saves into '$shown'"
cp "$videos/vantrelDemo.flv" "$downloads/"

uninstall
[ "$(user_path)" = "REG_EXPAND_SZ $kept_path" ] || fail "the Path after uninstalling is '$(user_path)'"
cmp -s "$videos/vantrelDemo.flv" "$downloads/vantrelDemo.flv" || fail "the uninstaller took the user's video"
rm -r "$downloads"

# Without /ADDTOPATH the Path stays as it was, here none at all.
timeout 60 wine reg delete 'HKCU\Environment' /v Path /f >/dev/null 2>&1
run_installer
[ -z "$(user_path)" ] || fail "the installer without /ADDTOPATH set the Path to '$(user_path)'"
uninstall

# A Path too long for the installer's strings is refused, not cut short.
long_path=$(printf 'C:\\folder%04d;' $(seq 90))
set_user_path REG_SZ "$long_path"
run_installer /ADDTOPATH
[ "$(user_path)" = "REG_SZ $long_path" ] || fail "the installer changed a Path too long to edit"
! timeout 60 wine reg query "$uninstall_key" /v PathEntry >/dev/null 2>&1 || fail "a refused Path entry is recorded"
uninstall
timeout 60 wine reg delete 'HKCU\Environment' /v Path /f >/dev/null 2>&1

# Nothing of Vantrel is left. Windows' own folder of per-user programs may stay, and the empty
# folder of the uninstaller's copy, which Windows removes at the next start.
timeout 120 wineserver -w
unexpected=$(comm -13 "$work/files-before" <(prefix_files) |
    grep -Ev "^users/$user/AppData/Local/Programs\$|^users/$user/Temp/~nsu[0-9]*\.tmp\$" || true)
[ -z "$unexpected" ] || fail "left in the prefix:"$'\n'"$unexpected"
! find "$user_folder/Temp" -path '*/~nsu*.tmp/*' | grep -q . || fail "the uninstaller's copy is left in Temp"
! grep -il vantrel "$WINEPREFIX"/*.reg || fail "the registry above still names Vantrel"
echo "The installer installs, runs, adds to the Path and uninstalls cleanly in a clean wine prefix."
