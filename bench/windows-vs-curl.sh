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
work=$(mktemp -d)
nginx_pid=
trap '[ -n "$nginx_pid" ] && kill "$nginx_pid"; WINEPREFIX=$work/prefix wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEPATH="Z:$programs"

mkdir -p "$work/videos" "$work/nginx" "$work/out" "$WINEPREFIX"
head -c "$((size_mib * 1024 * 1024))" /dev/urandom >"$work/videos/bench.flv"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$work/nginx/nginx.conf" <<CONF
daemon off;
master_process off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events {}
http {
    types { video/x-flv flv; }
    access_log off;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    sendfile on;
    server {
        listen 127.0.0.1:$port;
        location ~ ^/v/(.+)$ { return 303 /player?video_id=\$1&t=\$request_id&fmt=flv; }
        location = /player { default_type text/html; return 200 "<html>player</html>"; }
        location = /get_video { return 302 /videos/\$arg_video_id.flv; }
        location /videos/ { alias $work/videos/; }
    }
}
CONF
nginx -p "$work/nginx" -e "$work/nginx/error.log" -c "$work/nginx/nginx.conf" &
nginx_pid=$!
wineboot -i >/dev/null 2>&1
wineserver -w
wineserver -p
sleep 1
address=http://127.0.0.1:$port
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
