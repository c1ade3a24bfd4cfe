#!/usr/bin/env bash
# The two packages installed with dpkg: the installed window program, asked as root and as an ordinary
# user for the folder it saves in (vantrel-gui --show-download-folder, which chooses and creates it as
# a save does), answers ~/Downloads/Vantrel and creates nothing under /usr (no /usr/bin/download); the
# installed vantrel saves into the folder it runs in; and removing the packages leaves nothing of
# theirs behind.
# Needs root and a free dpkg; exits with 77 (skipped) otherwise, and when a vantrel package is already
# installed, which this test would replace and remove:
# dpkginstall.sh BUILD_DIR VERSION SERVICE_PROGRAM VIDEOS_FOLDER
set -euo pipefail
source "$(dirname "$0")/../../scripts/standinservice.sh"
build=$1
version=$2
service=$3
videos=$4
skip() {
    echo "Skipped: $*"
    exit 77
}
[ "$(id -u)" = 0 ] || skip "installing packages with dpkg needs root"
for package in vantrel vantrel-gui; do
    state=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) || state=not-installed
    [ "$state" = not-installed ] || skip "the package $package is on the system ($state), and this test would remove it"
done
user=nobody
id -u "$user" >/dev/null 2>&1 || skip "there is no user $user to run the program as"
[ ! -e /usr/bin/download ] || skip "/usr/bin/download exists already, and this test checks that none is made"

scratch=$(mktemp -d)
chmod 755 "$scratch" # the ordinary user's home lies in it
service_pid=""
installed=0
failed=0
fail() {
    echo "$*" >&2
    failed=1
}
# The system is put back whatever happens: the packages removed, a download folder wrongly made
# beside the installed program too, the service stopped.
restore() {
    [ "$installed" = 0 ] || dpkg -r vantrel-gui vantrel >"$scratch/remove.log" 2>&1 ||
        { echo "dpkg -r failed:" >&2; cat "$scratch/remove.log" >&2; }
    rm -rf /usr/bin/download
    [ -z "$service_pid" ] || { kill "$service_pid" 2>/dev/null; wait "$service_pid" 2>/dev/null || true; }
    rm -rf "$scratch"
}
trap restore EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }
architecture=$(dpkg --print-architecture)

usr_entries() {
    find /usr -xdev | sort
}
usr_entries >"$scratch/usr-before"
installed=1
if ! dpkg -i "$scratch/out/vantrel_${version}_$architecture.deb" \
    "$scratch/out/vantrel-gui_${version}_$architecture.deb" >"$scratch/install.log" 2>&1; then
    if grep -q 'locked by another process' "$scratch/install.log"; then
        installed=0
        skip "dpkg is busy: $(grep -m 1 'locked by another process' "$scratch/install.log")"
    fi
    cat "$scratch/install.log" >&2
    exit 1
fi
dpkg -L vantrel vantrel-gui | sort -u >"$scratch/packaged"

start_stand_in_service "$service" "$videos" "$scratch/service.out"

# check_as WHO COMMAND...: in a bare environment with a home of its own, started by COMMAND, the
# installed window program's folder is that home's Downloads/Vantrel, made and named with a note that
# its own folder was not used; and the installed vantrel, run in that home, saves the sample there.
check_as() {
    local who=$1 home folder saved
    shift
    home=$(mktemp -d "$scratch/home-XXXXXX")
    [ "$who" = root ] || chown "$user" "$home"
    if ! folder=$(cd "$home" && "$@" env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
        /usr/bin/vantrel-gui --show-download-folder 2>"$home.err"); then
        fail "vantrel-gui --show-download-folder as $who failed:"$'\n'"$(cat "$home.err")"
        return
    fi
    [ "$folder" = "$home/Downloads/Vantrel" ] ||
        fail "vantrel-gui as $who saves into '$folder', not into $home/Downloads/Vantrel"
    [ -d "$home/Downloads/Vantrel" ] || fail "vantrel-gui as $who did not create $home/Downloads/Vantrel"
    grep -qF "saving to \"$home/Downloads/Vantrel\"" "$home.err" ||
        fail "vantrel-gui as $who did not say it saves into $home/Downloads/Vantrel:"$'\n'"$(cat "$home.err")"
    if ! saved=$(cd "$home" && "$@" env -i HOME="$home" PATH=/usr/bin:/bin /usr/bin/vantrel --quiet \
        --service "$address" "$address/watch?v=vantrelDemo" 2>"$home.err"); then
        fail "vantrel as $who failed:"$'\n'"$(cat "$home.err")"
        return
    fi
    [ "$saved" = vantrelDemo.flv ] || fail "vantrel as $who saved '$saved', not vantrelDemo.flv"
    cmp -s "$home/vantrelDemo.flv" "$videos/vantrelDemo.flv" ||
        fail "vantrel as $who did not save the sample into the folder it ran in"
}
usr_entries >"$scratch/usr-installed"
check_as root
check_as "$user" setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups
[ ! -e /usr/bin/download ] || fail "/usr/bin/download was created"
if ! difference=$(diff "$scratch/usr-installed" <(usr_entries)); then
    fail "Running the programs changed /usr (< removed, > created):"$'\n'"$difference"
fi

dpkg -r vantrel-gui vantrel >"$scratch/remove.log" 2>&1 || { cat "$scratch/remove.log" >&2; exit 1; }
installed=0
# Whatever the packages put in place is gone, but for folders that were there before.
left=$(comm -23 "$scratch/packaged" "$scratch/usr-before" | while read -r path; do
    [ ! -e "$path" ] || echo "$path"
done)
[ -z "$left" ] || fail "Removing the packages left behind:"$'\n'"$left"
if ! difference=$(diff "$scratch/usr-before" <(usr_entries)); then
    fail "/usr differs from before the packages were installed (< removed, > created):"$'\n'"$difference"
fi
exit "$failed"
