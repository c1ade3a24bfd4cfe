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
source "$(dirname "$0")/programchecks.sh"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
unset WINEPATH
service_pid=
trap '{ [ -z "$service_pid" ] || kill "$service_pid"; wineserver -k; } 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "zipstarts: $*" >&2
    exit 1
}

start_service "$service" "$videos" "$work/service-output"
(cd "$work" && unzip -q "$zip")
mkdir -p "$WINEPREFIX"
WINEPREFIX=$WINEPREFIX wineboot -i >/dev/null 2>&1
check_programs "$work/vantrel-windows-x86_64" "$videos" "$work"
echo "The zip's programs start in a clean wine prefix; vantrel.exe saved $saved_size bytes as sent."
