#!/usr/bin/env bash
# Memory of the headless program fed an endless batch (`yes ADDRESS | vantrel -a -`): its resident size
# each second, and whether it stayed flat after the first seconds. Every address fails at once on a
# loopback port where nothing listens, so that thousands go by. Run by hand; it is no test.
#
# Usage: bench/endless-batch.sh [--seconds N] [--build DIR]
set -euo pipefail

seconds=30
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--build DIR]" >&2; exit 2 ;;
    esac
done
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
service=http://127.0.0.1:$port
fifo=$(mktemp -u)
mkfifo "$fifo"
trap 'rm -f "$fifo"; kill "$writer" "$reader" 2>/dev/null || true' EXIT
yes "$service/watch?v=clip" >"$fifo" &
writer=$!
"$build/bin/vantrel" --service "$service" --tries 1 -q -a "$fifo" >/dev/null 2>&1 &
reader=$!
first=0
peak=0
for second in $(seq 1 "$seconds"); do
    sleep 1
    rss=$(awk '/VmRSS/ { print $2 }' "/proc/$reader/status")
    echo "$second s: $rss KiB"
    [ "$second" -eq 3 ] && first=$rss
    [ "$rss" -gt "$peak" ] && peak=$rss
done
# A batch held whole would grow by megabytes a second; a bounded one stays within its read-ahead.
if [ $((peak - first)) -lt 4096 ]; then verdict=PASS; else verdict=MISS; fi
echo "peak $peak KiB, $((peak - first)) KiB above the size at 3 s: $verdict (target: under 4 MiB of growth)"
