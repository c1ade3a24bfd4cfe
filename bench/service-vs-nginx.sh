#!/usr/bin/env bash
# Download speed of vantrel-service against nginx serving the same file, both on loopback.
# Usage: bench/service-vs-nginx.sh [SIZE_MIB] [RUNS]    (defaults: 1024 MiB, 3 runs; best run counts)
# The service binary is $VANTREL_SERVICE_BINARY, or build/service/vantrel-service of this checkout.
set -euo pipefail

size_mib=${1:-1024}
runs=${2:-3}
top=$(cd "$(dirname "$0")/.." && pwd)
service_binary=${VANTREL_SERVICE_BINARY:-$top/build/service/vantrel-service}
[ -x "$service_binary" ] || { echo "no service binary at $service_binary (set VANTREL_SERVICE_BINARY)" >&2; exit 1; }
source "$top/bench/nginx.sh"
[ -x "$nginx_binary" ] || { echo "nginx is not installed" >&2; exit 1; }

work=$(mktemp -d)
service_pid=
cleanup() {
    [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null && wait "$service_pid" 2>/dev/null
    nginx_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$work/videos"
echo "writing a ${size_mib} MiB video ..."
head -c "$((size_mib * 1024 * 1024))" /dev/urandom > "$work/videos/bench.flv"
cat "$work/videos/bench.flv" > /dev/null # both servers then read from the page cache

# tcp_nopush: the response header goes out in one packet with the file's start.
nginx_start "$work" "root $work/videos;
tcp_nopush on;"

"$service_binary" --videos "$work/videos" > "$work/service.out" &
service_pid=$!

for _ in $(seq 100); do
    [ -s "$work/service.out" ] && break
    sleep 0.05
done
service_address=$(head -n 1 "$work/service.out")
player=$(curl -s -o /dev/null -w '%{redirect_url}' "$service_address/v/bench")
token=${player#*&t=}
token=${token%%&*}

nginx_url="$nginx_base/bench.flv"
service_url="$service_address/get_video?video_id=bench&t=$token"

# Best of the runs, in seconds; the output file is removed after each run.
best_time() {
    local url=$1 target=$2 best= t
    for _ in $(seq "$runs"); do
        t=$(curl -s -f -o "$target" -w '%{time_total}' "$url")
        [ "$target" = /dev/null ] || rm -f "$target"
        best=$(python3 -c "print(min(float('$t'), float('${best:-inf}')))")
    done
    echo "$best"
}

report() {
    local label=$1 target=$2 nginx_time service_time
    nginx_time=$(best_time "$nginx_url" "$target")
    service_time=$(best_time "$service_url" "$target")
    python3 - "$label" "$size_mib" "$nginx_time" "$service_time" <<'PY'
import sys
label, mib, n, s = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
print(f"{label:14} nginx {n:6.3f} s ({mib / n:7.0f} MiB/s)   service {s:6.3f} s ({mib / s:7.0f} MiB/s)"
      f"   service/nginx time {s / n:.2f}x")
PY
}

report "to /dev/null" /dev/null
report "to a file" "$work/download.flv"
