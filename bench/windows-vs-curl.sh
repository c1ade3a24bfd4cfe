#!/usr/bin/env bash
# Under wine: vantrel.exe (headless) against curl.exe of the same toolchain, both fetching one video
# of SIZE_MIB from nginx on loopback (the service's addresses answered by nginx, as in the tests'
# ForeignServer), RUNS times each, alternating; prints every time and the ratio of the best.
# bench/windows-vs-curl.sh [SIZE_MIB] [RUNS]; needs scripts/build-windows.sh run first.
set -euo pipefail
size_mib=${1:-1024}
runs=${2:-3}
top=$(cd "$(dirname "$0")/.." && pwd)
programs=$top/build-windows/vantrel-windows-x86_64
curl_exe=$top/build-windows/toolchain/windows-x86_64/bin/curl.exe
[ -f "$programs/vantrel.exe" ] && [ -f "$curl_exe" ] || { echo "run scripts/build-windows.sh first" >&2; exit 1; }
source "$top/bench/nginx.sh"
work=$(mktemp -d)
trap 'nginx_stop; WINEPREFIX=$work/prefix wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEPATH="Z:$programs"

mkdir -p "$work/videos" "$work/out" "$WINEPREFIX"
head -c "$((size_mib * 1024 * 1024))" /dev/urandom >"$work/videos/bench.flv"
nginx_start "$work" "$(nginx_service_locations "$work/videos")"
wineboot -i >/dev/null 2>&1
wineserver -w
wineserver -p
sleep 1
address=$nginx_base
cat "$work/videos/bench.flv" >/dev/null

seconds() { python3 -c 'import sys, time; print(f"{time.time():.3f}")'; }
vantrel_times=() curl_times=()
for run in $(seq "$runs"); do
    start=$(seconds)
    wine "$programs/vantrel.exe" --service "$address" --output-dir "Z:$work/out" "$address/watch?v=bench" >/dev/null
    vantrel_times+=("$(python3 -c "print(f'{$(seconds) - $start:.2f}')")")
    cmp -s "$work/videos/bench.flv" "$work/out"/*.flv || { echo "vantrel.exe saved other bytes" >&2; exit 1; }
    rm -f "$work/out"/*
    start=$(seconds)
    wine "$curl_exe" -s -f -L -o "Z:$work/out/curl.flv" "$address/videos/bench.flv"
    curl_times+=("$(python3 -c "print(f'{$(seconds) - $start:.2f}')")")
    rm -f "$work/out"/*
done
best() { printf '%s\n' "$@" | sort -n | head -n 1; }
echo "vantrel.exe: ${vantrel_times[*]} s; curl.exe: ${curl_times[*]} s (${size_mib} MiB, under wine)"
python3 -c "print(f'best vantrel.exe / best curl.exe = {$(best "${vantrel_times[@]}")} / {$(best "${curl_times[@]}")} = {$(best "${vantrel_times[@]}") / $(best "${curl_times[@]}"):.2f}')"
