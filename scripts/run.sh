#!/usr/bin/env bash
# Sets everything up, starts the stand-in service on loopback with the sample video, downloads it
# with vantrel (no window needed) into a folder of its own, checks the saved file against the sample,
# stops the service and prints how to do the same by hand, with and without the window.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only what runs here: the command-line program and the service; no window, tests, fuzz targets,
# benchmarks or asset program (scripts/test.sh turns those options back on).
scripts/setup.sh -DVANTREL_SERVICE=ON -DVANTREL_ASSETS=OFF -DVANTREL_BENCH=OFF -DVANTREL_FUZZ=OFF \
    vantrel vantrel-service

sample=service/videos/vantrelDemo.flv
source scripts/standinservice.sh
service_output=$(mktemp)
# A folder of this run's own: in a folder used before, the time-stamped name may be taken.
videos=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-run.XXXXXX")
service_pid=
trap '[ -z "$service_pid" ] || { kill "$service_pid" 2>/dev/null; wait "$service_pid" 2>/dev/null; }; rm -f "$service_output"' EXIT
start_stand_in_service build/service/vantrel-service service/videos "$service_output"
echo "Stand-in service at $address"

saved=$(build/bin/vantrel --service "$address" -P "$videos" "$address/watch?v=vantrelDemo")
echo "Saved: $saved"
if cmp -s "$sample" "$saved"; then
    echo "The saved video equals the sample ($(stat -c %s "$saved") bytes)."
else
    echo "The saved video differs from the sample" >&2
    exit 1
fi

# Each example starts the service on port 8765 in a subshell whose trap stops it when the program ends,
# Ctrl-C included: Ctrl-C never reaches a service started with &, which would otherwise keep the port.
cat <<'EOF'

The service is stopped again. To download without a window by hand (the saved file's path is printed):
  (build/service/vantrel-service --videos service/videos --port 8765 & trap "kill $!" EXIT; trap "exit 130" INT TERM; build/bin/vantrel --service http://127.0.0.1:8765 -P "$(mktemp -d)" vantrelDemo)

To open the window against the same service (needs a display; builds the window program first);
closing the window, or Ctrl-C, stops the service:
  cmake --build build --target vantrel-gui && (build/service/vantrel-service --videos service/videos --port 8765 & trap "kill $!" EXIT; trap "exit 130" INT TERM; build/bin/vantrel-gui --service http://127.0.0.1:8765)
EOF
