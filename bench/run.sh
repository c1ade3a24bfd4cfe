#!/usr/bin/env bash
# Download time and peak memory of the headless program and of the window against curl and wget,
# each fetching from vantrel-service, nginx and a Python http.server stand-in; many small videos in
# one headless process against curl making the same requests per video (nginx only); and the window's
# first paint against a bare window, all on loopback. Prints tables and the targets with PASS or MISS.
# Run by hand on a quiet machine; it is no test.
#
# Usage: bench/run.sh [--runs N] [--paint-runs N] [--servers LIST] [--sizes LIST] [--small N] [--build DIR]
#                     [--raw FILE]
#   --runs N        download runs per server, tool and size, interleaved (default 5); medians count
#   --paint-runs N  first-paint runs of each window (default 10; 0 leaves the first paint out)
#   --servers LIST  comma-separated, of service, nginx and python (default all three)
#   --sizes LIST    comma-separated video sizes in MiB (default 64,1024)
#   --small N       videos of 64 KiB fetched in one go from nginx (default 200; 0 leaves them out)
#   --build DIR     build tree holding the binaries (default: build/ of this checkout); use Release
#   --raw FILE      also keep every measurement: "SERVER TOOL SIZE WALL_S PEAK_KIB USER_S SYS_S",
#                   "many-TOOL COUNT WALL_S PEAK_KIB USER_S SYS_S" and "paint-KIND MS_FROM_MAIN
#                   MS_FROM_EXEC" lines
#
# Needs the videos and one download at a time free under /tmp (about 2.2 GiB with the default sizes).
set -euo pipefail

runs=5
paint_runs=10
servers=service,nginx,python
size_list=64,1024
small_count=200
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
raw=
usage="usage: $0 [--runs N] [--paint-runs N] [--servers service,nginx,python] [--sizes MIB,...] [--small N] [--build DIR] [--raw FILE]"
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --paint-runs) paint_runs=$2; shift 2 ;;
    --servers) servers=$2; shift 2 ;;
    --sizes) size_list=$2; shift 2 ;;
    --small) small_count=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --raw) raw=$2; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
done
IFS=, read -r -a server_names <<<"$servers"
IFS=, read -r -a sizes_mib <<<"$size_list"
for server in "${server_names[@]}"; do
    case $server in service | nginx | python) ;; *) echo "unknown server '$server'; $usage" >&2; exit 2 ;; esac
done
for mib in "${sizes_mib[@]}"; do
    [[ $mib =~ ^[1-9][0-9]*$ ]] || { echo "size '$mib' is no number of MiB; $usage" >&2; exit 2; }
done

vantrel=$build/bin/vantrel
service=$build/service/vantrel-service
windowbench=$build/bench/vantrel-windowbench
python_service=$top/tests/support/python_service.py
source "$top/bench/nginx.sh"
for binary in "$vantrel" "$service" "$windowbench"; do
    [ -x "$binary" ] || { echo "missing $binary: build the targets vantrel, vantrel-service and vantrel-windowbench" >&2; exit 1; }
done
for tool in curl wget python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
if [[ ,$servers, == *,nginx,* ]]; then
    [ -x "$nginx_binary" ] || { echo "$nginx_binary is not installed (Debian package nginx)" >&2; exit 1; }
fi

work=$(mktemp -d /tmp/vantrel-bench.XXXXXX)
server_pids=()
xvfb_pid=
cleanup() {
    local pid
    for pid in "${server_pids[@]}" $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    nginx_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

size_label() {
    if (($1 % 1024 == 0)); then echo "$(($1 / 1024))GiB"; else echo "${1}MiB"; fi
}

mkdir -p "$work/videos" "$work/out"
for mib in "${sizes_mib[@]}"; do
    echo "writing a $(size_label "$mib") video ..." >&2
    head -c "$((mib * 1024 * 1024))" /dev/urandom >"$work/videos/bench$mib.flv"
done
[[ ,$servers, == *,nginx,* ]] || small_count=0
for i in $(seq 1 "$small_count"); do
    head -c $((64 * 1024)) /dev/urandom >"$work/videos/small$i.flv"
done

# wait_for_first_line FILE: the base address a server prints when it is ready.
wait_for_first_line() {
    for _ in $(seq 200); do
        [ -s "$1" ] && break
        sleep 0.05
    done
    head -n 1 "$1"
}

declare -A base
start_service() {
    "$service" --videos "$work/videos" --host 127.0.0.1 --port 0 >"$work/service.out" &
    server_pids+=($!)
    base[service]=$(wait_for_first_line "$work/service.out")
}

start_nginx() {
    nginx_start "$work" "$(nginx_service_locations "$work/videos")"
    base[nginx]=$nginx_base
}

start_python() {
    python3 "$python_service" --videos "$work/videos" >"$work/python.out" &
    server_pids+=($!)
    base[python]=$(wait_for_first_line "$work/python.out")
}

for server in "${server_names[@]}"; do
    "start_$server"
    case ${base[$server]} in http://127.0.0.1:*) ;; *) echo "$server did not start" >&2; exit 1 ;; esac
done

# The video address curl and wget fetch, with a token taken from "/v/ID" just before: the Python
# stand-in accepts only the newest token of a video.
video_address() {
    local server_base=$1 id=$2 location
    location=$(curl -s -o /dev/null -w '%{redirect_url}' "$server_base/v/$id")
    location=${location#*[?&]t=}
    echo "$server_base/get_video?video_id=$id&t=${location%%&*}"
}

results=$work/results.txt
: >"$results"

# measure SERVER TOOL SIZE_LABEL EXPECTED_BYTES OUTPUT_FOLDER COMMAND... : wall seconds, peak RSS (KiB)
# and user and system CPU seconds into the results, after checking the exit status and the size of
# the one file saved.
measure() {
    local server=$1 tool=$2 label=$3 bytes=$4 folder=$5
    shift 5
    rm -rf "$folder"
    mkdir -p "$folder"
    if ! /usr/bin/time -f "%e %M %U %S" -o "$work/time.txt" "$@" >"$work/stdout.txt" 2>"$work/stderr.txt"; then
        echo "$tool failed on $label from $server:" >&2
        cat "$work/stderr.txt" >&2
        exit 1
    fi
    local saved
    saved=$(find "$folder" -type f -name '*.flv')
    if [ "$(echo "$saved" | wc -l)" -ne 1 ] || [ "$(stat -c %s "$saved")" -ne "$bytes" ]; then
        echo "$tool on $label from $server did not save one file of $bytes bytes: $saved" >&2
        exit 1
    fi
    echo "$server $tool $label $(cat "$work/time.txt")" >>"$results"
    rm -rf "$folder"
    # Leaves no write-back of this run to slow the next tool down.
    sync
}

# One download with each tool; which tool goes first turns with every run, so that none always
# follows the removal of another's gigabyte. curl and wget follow redirections as the program does.
run_tools() {
    local first=$1 server=$2 id=$3 label=$4 bytes=$5 i
    local server_base=${base[$server]} out=$work/out
    for i in 0 1 2 3; do
        case $(((first + i) % 4)) in
        0) measure "$server" curl "$label" "$bytes" "$out/curl" \
            curl -s -f -L -o "$out/curl/video.flv" "$(video_address "$server_base" "$id")" ;;
        1) measure "$server" wget "$label" "$bytes" "$out/wget" \
            wget -q -O "$out/wget/video.flv" "$(video_address "$server_base" "$id")" ;;
        2) measure "$server" headless "$label" "$bytes" "$out/headless" \
            "$vantrel" --quiet --output-dir "$out/headless" --service "$server_base" "$server_base/watch?v=$id" ;;
        3) measure "$server" window "$label" "$bytes" "$out/window" \
            env QT_QPA_PLATFORM=offscreen "$windowbench" --download "$server_base" "$server_base/watch?v=$id" "$out/window" ;;
        esac
    done
}

# The videos were just written, so every server reads them from the page cache.
for run in $(seq "$runs"); do
    for server in "${server_names[@]}"; do
        for mib in "${sizes_mib[@]}"; do
            label=$(size_label "$mib")
            echo "run $run/$runs, $server, $label ..." >&2
            run_tools "$((run - 1))" "$server" "bench$mib" "$label" "$((mib * 1024 * 1024))"
        done
    done
done

# Many small videos: one headless process for all of them, and curl making the requests the
# measurements above make per video: "/v/ID" without following, then "/get_video" followed to the file.
many_curl() {
    local i
    for i in $(seq 1 "$small_count"); do
        curl -s -f -L -o "$work/out/many/small$i.flv" "$(video_address "${base[nginx]}" "small$i")"
    done
}
measure_many() {
    local tool=$1 saved
    shift
    rm -rf "$work/out/many"
    mkdir -p "$work/out/many"
    if ! /usr/bin/time -f "%e %M %U %S" -o "$work/time.txt" "$@" >"$work/stdout.txt" 2>"$work/stderr.txt"; then
        echo "$tool failed on the small videos:" >&2
        cat "$work/stderr.txt" >&2
        exit 1
    fi
    saved=$(find "$work/out/many" -type f -name '*.flv' -size 64k | wc -l)
    [ "$saved" -eq "$small_count" ] || { echo "$tool saved $saved of $small_count small videos" >&2; exit 1; }
    echo "many-$tool $small_count $(cat "$work/time.txt")" >>"$results"
    rm -rf "$work/out/many"
}
if [ "$small_count" -gt 0 ]; then
    export -f many_curl video_address
    export work small_count
    export nginx_base=${base[nginx]}
    addresses=()
    for i in $(seq 1 "$small_count"); do addresses+=("${base[nginx]}/watch?v=small$i"); done
    for run in $(seq "$runs"); do
        echo "run $run/$runs, $small_count small videos from nginx ..." >&2
        if ((run % 2)); then order="headless curl"; else order="curl headless"; fi
        for tool in $order; do
            case $tool in
            headless) measure_many headless "$vantrel" --quiet --output-dir "$work/out/many" --service "${base[nginx]}" \
                "${addresses[@]}" ;;
            curl) measure_many curl bash -c 'declare -A base=([nginx]=$nginx_base); many_curl' ;;
            esac
        done
    done
fi

for pid in "${server_pids[@]}"; do
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
server_pids=()
nginx_stop
rm -rf "$work/videos"

# First paint under Xvfb, a real X server with mapping and expose; offscreen only without it.
paint_platform=offscreen
paint_env=(QT_QPA_PLATFORM=offscreen)
if [ "$paint_runs" -gt 0 ]; then
    if command -v Xvfb >/dev/null; then
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -s "$work/display" ] && break
            sleep 0.05
        done
        [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
        paint_platform="xcb (Xvfb)"
        paint_env=(QT_QPA_PLATFORM=xcb "DISPLAY=:$(head -n 1 "$work/display")")
    fi
    echo "first paint, $paint_platform ..." >&2
    # One unmeasured start of each loads the binary and the fonts into the cache.
    for kind in form bare; do env "${paint_env[@]}" "$windowbench" --first-paint "$kind" >/dev/null; done
    for _ in $(seq "$paint_runs"); do
        for kind in form bare; do
            echo "paint-$kind $(env "${paint_env[@]}" "$windowbench" --first-paint "$kind")" >>"$results"
        done
    done
fi

# The memory of printing the version: what a start costs before any download.
for _ in $(seq "$runs"); do
    for tool in curl vantrel; do
        binary=curl
        [ "$tool" = curl ] || binary=$vantrel
        /usr/bin/time -f "%M" -o "$work/time.txt" "$binary" -V >/dev/null 2>&1
        echo "version-$tool $(cat "$work/time.txt")" >>"$results"
    done
done

[ -z "$raw" ] || cp "$results" "$raw"

python3 "$top/bench/summary.py" "$results" "$runs" "$paint_runs" "$paint_platform"
