#!/usr/bin/env bash
# One video on several connections: Vantrel at -N 1, 4, 8 and 16 against aria2c (-x N -s N -k 1M,
# given the file's final address) and curl, from nginx capping each connection with limit_rate, in
# interleaved rounds; then the same without a cap (N = 4 against N = 1) and the peak memory on a large
# video. Prints medians and the targets with PASS or MISS. Run by hand; it is no test.
#
# Usage: bench/connections.sh [--runs N] [--size MIB] [--memory-size MIB] [--cap RATE] [--build DIR]
#   --runs N            interleaved rounds (default 5); medians count
#   --size MIB          the capped video (default 256)
#   --memory-size MIB   the uncapped video whose peak memory is measured (default 1024)
#   --cap RATE          nginx's limit_rate for each connection (default 8m)
#   --build DIR         build tree holding bin/vantrel (default: build/ of this checkout)
set -euo pipefail

runs=5
size=256
memory_size=1024
cap=8m
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
usage="usage: $0 [--runs N] [--size MIB] [--memory-size MIB] [--cap RATE] [--build DIR]"
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --memory-size) memory_size=$2; shift 2 ;;
    --cap) cap=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
done
vantrel=$build/bin/vantrel
source "$top/bench/nginx.sh"
for tool in "$vantrel" "$nginx_binary" /usr/bin/time; do
    [ -x "$tool" ] || { echo "missing $tool" >&2; exit 1; }
done
for tool in aria2c curl python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d /tmp/vantrel-connections.XXXXXX)
cleanup() {
    nginx_stop
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/videos" "$work/out"
head -c $((size * 1024 * 1024)) /dev/urandom >"$work/videos/capped.flv"
head -c $((memory_size * 1024 * 1024)) /dev/urandom >"$work/videos/big.flv"
ln -s capped.flv "$work/videos/capped-open.flv" # the same video, uncapped under /videos/

# The capped video's own exact location outranks the prefix /videos/, so that it alone is capped,
# whether fetched through "/get_video" or directly.
nginx_start "$work" "$(nginx_service_locations "$work/videos")
location = /videos/capped.flv { alias $work/videos/capped.flv; limit_rate $cap; }"
base=$nginx_base

results=$work/results.txt
: >"$results"
# measure LABEL COMMAND...: wall seconds and peak KiB of one download into $work/out, then removed.
measure() {
    local label=$1
    shift
    rm -rf "$work/out" && mkdir -p "$work/out"
    if ! (cd "$work/out" && /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >/dev/null 2>"$work/stderr.txt"); then
        echo "$label failed:" >&2
        cat "$work/stderr.txt" >&2
        exit 1
    fi
    echo "$label $(cat "$work/time.txt")" >>"$results"
}

connections=(1 4 8 16)
for round in $(seq "$runs"); do
    echo "round $round of $runs" >&2
    measure "curl-capped" curl -s -o video.flv "$base/videos/capped.flv"
    for n in "${connections[@]}"; do
        measure "vantrel-capped-$n" "$vantrel" -q -N "$n" --service "$base" capped
        measure "aria2c-capped-$n" aria2c -q -x "$n" -s "$n" -k 1M --file-allocation=none \
            --allow-overwrite=true -d "$work/out" "$base/videos/capped.flv"
    done
    for n in 1 4; do
        measure "vantrel-open-$n" "$vantrel" -q -N "$n" --service "$base" capped-open
    done
done
for n in 1 4 16; do
    measure "memory-$n" "$vantrel" -q -N "$n" --service "$base" big
done

python3 - "$results" "$runs" "$size" "$memory_size" "$cap" <<'PY'
import statistics, sys
from collections import defaultdict
path, runs, size, memory_size, cap = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
wall, peak = defaultdict(list), defaultdict(list)
for line in open(path):
    label, seconds, kib = line.split()
    wall[label].append(float(seconds))
    peak[label].append(float(kib) / 1024)
med = statistics.median
capped = float(cap[:-1]) * (1024 if cap[-1] in "kK" else 1024 * 1024) if cap[-1].isalpha() else float(cap)
print(f"{size} MiB from nginx, limit_rate {cap} a connection, median of {runs} rounds")
print(f"{'tool':10} {'N':>3} {'wall s':>7} {'MiB/s':>7} {'x cap':>6} {'vs aria2c':>10} {'peak MiB':>9}")
checks = []
print(f"{'curl':10} {1:>3} {med(wall['curl-capped']):7.2f} {size / med(wall['curl-capped']):7.1f}")
for n in (1, 4, 8, 16):
    for tool in ("vantrel", "aria2c"):
        w = med(wall[f"{tool}-capped-{n}"])
        ratio = w / med(wall[f"aria2c-capped-{n}"])
        rate = size * 1024 * 1024 / w
        print(f"{tool:10} {n:>3} {w:7.2f} {size / w:7.1f} {rate / capped:6.2f} {ratio:9.2f}x"
              f" {med(peak[f'{tool}-capped-{n}']):9.1f}")
    w = med(wall[f"vantrel-capped-{n}"])
    checks.append((f"N={n}: at least 0.85 x N x cap", size * 1024 * 1024 / w >= 0.85 * n * capped,
                   f"{size * 1024 * 1024 / w / capped:.2f} x cap"))
    checks.append((f"N={n}: within 5 % of aria2c", w <= 1.05 * med(wall[f"aria2c-capped-{n}"]),
                   f"{w / med(wall[f'aria2c-capped-{n}']):.2f}x"))
open1, open4 = med(wall["vantrel-open-1"]), med(wall["vantrel-open-4"])
print(f"\nNo cap: N=1 {open1:.2f} s, N=4 {open4:.2f} s")
checks.append(("no cap: N=4 at most 10 % slower than N=1", open4 <= 1.10 * open1, f"{open4 / open1:.2f}x"))
print(f"\nPeak memory on {memory_size} MiB, no cap")
for n in (1, 4, 16):
    p = med(peak[f"memory-{n}"])
    print(f"N={n:<3} {p:6.1f} MiB  {med(wall[f'memory-{n}']):6.2f} s")
    checks.append((f"N={n}: peak <= 20 MiB + 1 MiB a further connection", p <= 20 + (n - 1), f"{p:.1f} MiB"))
print("\nTargets")
for name, ok, value in checks:
    print(f"{'PASS' if ok else 'MISS'}  {name:50} {value}")
PY
