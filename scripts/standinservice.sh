# Sourced by the scripts and tests that run the stand-in service on loopback.

# start_stand_in_service PROGRAM VIDEOS_FOLDER OUTPUT_FILE: starts the service in the background on
# 127.0.0.1 and a free port, its standard output going to OUTPUT_FILE, and waits until it says where it
# listens. Sets service_pid at once, so that the caller's trap can stop it, and address
# ("http://127.0.0.1:PORT") once it listens; exits with 1 when the service does not get that far.
start_stand_in_service() {
    "$1" --videos "$2" --host 127.0.0.1 --port 0 >"$3" &
    service_pid=$!
    address=
    for _ in $(seq 100); do
        address=$(head -n 1 "$3")
        [ -n "$address" ] && return
        kill -0 "$service_pid" 2>/dev/null || { echo "The stand-in service did not start" >&2; exit 1; }
        sleep 0.1
    done
    echo "The stand-in service did not report its address" >&2
    exit 1
}
