# Sourced by the checks of the zip and of the installer: what a folder of Windows programs must do in
# a wine prefix with nothing else installed, against the stand-in service.
# Needs WINEPREFIX set and fail() defined.

# start_service SERVICE_BINARY VIDEO_FOLDER OUTPUT_FILE: starts the stand-in service on a free
# loopback port; sets service_pid, and service_address once it has said where it listens (within
# ten seconds).
start_service() {
    "$1" --videos "$2" --host 127.0.0.1 --port 0 >"$3" &
    service_pid=$!
    service_address=
    for _ in $(seq 100); do
        service_address=$(head -n 1 "$3")
        [ -n "$service_address" ] && return 0
        sleep 0.1
    done
    fail "the stand-in service did not start"
}

# check_programs FOLDER VIDEO_FOLDER SCRATCH: vantrel.exe tells its version and saves the service's
# video byte for byte into a folder under a name with non-ASCII letters, and vantrel-gui.exe shows
# its window on the offscreen platform and keeps it up. Sets saved_size.
check_programs() {
    local programs=$1 videos=$2 folder="$3/Jürgen Åström" version saved status=0
    version=$(timeout 120 wine "$programs/vantrel.exe" --version | tr -d '\r')
    [[ $version == "vantrel "* ]] || fail "vantrel.exe --version printed '$version'"

    timeout 300 wine "$programs/vantrel.exe" --service "$service_address" --output-dir "Z:$folder" \
        "$service_address/watch?v=vantrelDemo" >/dev/null
    saved=("$folder"/*.flv)
    [ -f "${saved[0]}" ] || fail "vantrel.exe saved nothing in $folder"
    cmp "$videos/vantrelDemo.flv" "${saved[0]}" || fail "the saved video differs from the service's"
    saved_size=$(stat -c %s "${saved[0]}")
    rm -rf "$folder"

    # The window stays up until closed: still running after some seconds, it has started.
    WINEQT_QPA_PLATFORM=offscreen timeout 15 wine "$programs/vantrel-gui.exe" --new-window --service "$service_address" \
        >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "vantrel-gui.exe ended with status $status instead of showing its window"
}
