#!/usr/bin/env bash
# The zip of scripts/build-windows.sh, unpacked into a new folder and run in a new wine prefix with
# nothing else installed: vantrel.exe tells its version and saves the stand-in service's video byte
# for byte into a folder under a name with non-ASCII letters, and vantrel-gui.exe shows its window
# on the offscreen platform and keeps it up.
# zipstarts.sh ZIP SERVICE_BINARY VIDEO_FOLDER
set -euo pipefail
zip=$(realpath "$1")
service=$(realpath "$2")
videos=$(realpath "$3")
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
unset WINEPATH
service_output=$work/service-output
"$service" --videos "$videos" --host 127.0.0.1 --port 0 >"$service_output" &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "zipstarts: $*" >&2
    exit 1
}

(cd "$work" && unzip -q "$zip")
programs=$work/vantrel-windows-x86_64
mkdir -p "$WINEPREFIX"
WINEPREFIX=$WINEPREFIX wineboot -i >/dev/null 2>&1
version=$(wine "$programs/vantrel.exe" --version | tr -d '\r')
[[ $version == "vantrel "* ]] || fail "vantrel.exe --version printed '$version'"

for _ in $(seq 100); do
    address=$(head -n 1 "$service_output")
    [ -n "$address" ] && break
    sleep 0.1
done
[ -n "$address" ] || fail "the stand-in service did not start"
folder="$work/Jürgen Åström"
wine "$programs/vantrel.exe" --service "$address" --output-dir "Z:$folder" "$address/watch?v=vantrelDemo" >/dev/null
saved=("$folder"/*.flv)
[ -f "${saved[0]}" ] || fail "vantrel.exe saved nothing in $folder"
cmp "$videos/vantrelDemo.flv" "${saved[0]}" || fail "the saved video differs from the service's"

# The window stays up until closed: still running after some seconds, it has started.
status=0
WINEQT_QPA_PLATFORM=offscreen timeout 15 wine "$programs/vantrel-gui.exe" --new-window --service "$address" >/dev/null 2>&1 ||
    status=$?
[ "$status" -eq 124 ] || fail "vantrel-gui.exe ended with status $status instead of showing its window"
echo "The zip's programs start in a clean wine prefix; vantrel.exe saved $(stat -c %s "${saved[0]}") bytes as sent."
