#!/usr/bin/env bash
# Sets everything up, starts the stand-in service on loopback with the sample video, downloads it
# with vantrel (no window needed), checks the saved file against the sample and stops the service.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what runs here: the command-line program and the service; no window, tests, fuzz targets,
# benchmarks or asset program (scripts/test.sh turns those options back on).
scripts/setup.sh -DVANTREL_SERVICE=ON -DVANTREL_ASSETS=OFF -DVANTREL_BENCH=OFF -DVANTREL_FUZZ=OFF \
    vantrel vantrel-service

sample=service/videos/vantrelDemo.flv
service_output=$(mktemp)
build/service/vantrel-service --videos service/videos --host 127.0.0.1 --port 0 >"$service_output" &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null; wait "$service_pid" 2>/dev/null; rm -f "$service_output"' EXIT

for _ in $(seq 100); do
    address=$(head -n 1 "$service_output")
    [ -n "$address" ] && break
    kill -0 "$service_pid" 2>/dev/null || { echo "The stand-in service did not start" >&2; exit 1; }
    sleep 0.1
done
[ -n "$address" ] || { echo "The stand-in service did not report its address" >&2; exit 1; }
echo "Stand-in service at $address"

saved=$(build/bin/vantrel --service "$address" "$address/watch?v=vantrelDemo")
echo "Saved: $saved"
if cmp -s "$sample" "$saved"; then
    echo "The saved video equals the sample ($(stat -c %s "$saved") bytes)."
else
    echo "The saved video differs from the sample" >&2
    exit 1
fi

echo
echo "To open the window against the same service (port 8765; needs a display and the window program,"
echo "cmake --build build --target vantrel-gui):"
echo "  build/service/vantrel-service --videos service/videos --port 8765 & build/bin/vantrel --service http://127.0.0.1:8765"
