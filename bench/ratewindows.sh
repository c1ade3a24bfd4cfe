#!/usr/bin/env bash
# How smoothly --limit-rate holds over several connections: Vantrel fetches one video from nginx
# (no cap of its own) with -N N --limit-rate RATE, while what it has read from its connections is
# sampled every 20 ms (from ss: each connection's bytes received less those still queued unread);
# every 1-s window after the first 2 s must receive at most 1.25 x RATE. Prints the largest window
# and PASS or MISS. Run by hand; it is no test.
#
# Usage: bench/ratewindows.sh [--connections N] [--rate MIB] [--size MIB] [--build DIR]
set -euo pipefail

connections=4
rate=4
size=48
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
usage="usage: $0 [--connections N] [--rate MIB] [--size MIB] [--build DIR]"
while [ $# -gt 0 ]; do
    case $1 in
    --connections) connections=$2; shift 2 ;;
    --rate) rate=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
done
vantrel=$build/bin/vantrel
source "$top/bench/nginx.sh"
for tool in "$vantrel" "$nginx_binary" "$(command -v ss || echo ss)"; do
    [ -x "$tool" ] || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d /tmp/vantrel-ratewindows.XXXXXX)
cleanup() {
    nginx_stop
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/videos" "$work/out"
head -c $((size * 1024 * 1024)) /dev/urandom >"$work/videos/paced.flv"
nginx_start "$work" "$(nginx_service_locations "$work/videos")"

python3 - "$vantrel" "$nginx_base" "$work/out" "$connections" "$rate" "$size" "$nginx_port" <<'PY'
import re, subprocess, sys, time
vantrel, base, out, n, rate, size, port = (sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]),
                                           float(sys.argv[5]), int(sys.argv[6]), sys.argv[7])
limit = int(rate * 1024 * 1024)
process = subprocess.Popen([vantrel, "-q", "-N", str(n), "--limit-rate", str(limit), "--service", base, "paced"],
                           cwd=out, stdout=subprocess.DEVNULL)
start, samples, read = time.monotonic(), [], {}
while process.poll() is None:
    # Vantrel's ends of its connections to nginx: bytes received, less those it has not read yet. The
    # sample is dated halfway through ss's run, which a loaded machine may stretch.
    before = time.monotonic()
    listing = subprocess.run(["ss", "-tinH", "state", "established", "dport", "=", ":" + port],
                             capture_output=True, text=True).stdout
    for sock in re.split(r"\n(?=\S)", listing.strip()):
        head = sock.split()
        got = re.search(r"bytes_received:(\d+)", sock)
        if len(head) >= 3 and got:
            read[head[2]] = max(read.get(head[2], 0), int(got.group(1)) - int(head[0]))
    samples.append(((before + time.monotonic()) / 2 - start, sum(read.values())))
    time.sleep(0.02)
if process.returncode != 0:
    sys.exit(f"vantrel failed: {process.returncode}")
worst, at = 0.0, 0.0
for i, (t0, b0) in enumerate(samples):
    if t0 < 2.0:
        continue
    for t1, b1 in samples[i:]:
        if t1 - t0 >= 1.0:
            if (b1 - b0) / (t1 - t0) > worst:
                worst, at = (b1 - b0) / (t1 - t0), t0
            break
total = samples[-1][0]
print(f"{size} MiB on {n} connections at --limit-rate {rate} MiB/s: {total:.1f} s, "
      f"mean {size / total:.2f} MiB/s")
print(f"largest 1-s window after 2 s: {worst / limit:.2f} x RATE (from {at:.1f} s)")
print(f"{'PASS' if worst <= 1.25 * limit else 'MISS'}  every 1-s window after 2 s <= 1.25 x RATE")
PY
