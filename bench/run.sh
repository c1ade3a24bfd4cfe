#!/usr/bin/env bash
# Download time and peak memory of the headless program and of the window against curl and wget,
# and the window's first paint against a bare window, all on loopback. Prints a table and the
# targets with PASS or MISS. Run by hand on a quiet machine; it is no test.
#
# Usage: bench/run.sh [--runs N] [--paint-runs N] [--build DIR] [--raw FILE]
#   --runs N        download runs per tool and size, interleaved (default 5); medians count
#   --paint-runs N  first-paint runs of each window (default 10)
#   --build DIR     build tree holding the binaries (default: build/ of this checkout); use Release
#   --raw FILE      also keep every measurement: "TOOL SIZE WALL_S PEAK_KIB USER_S SYS_S" and
#                   "paint-KIND MS_FROM_MAIN MS_FROM_EXEC" lines
#
# Needs about 2.2 GiB free under /tmp: the two videos and one download at a time.
set -euo pipefail

runs=5
paint_runs=10
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
raw=
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --paint-runs) paint_runs=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --raw) raw=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--paint-runs N] [--build DIR] [--raw FILE]" >&2; exit 2 ;;
    esac
done

vantrel=$build/app/vantrel
service=$build/service/vantrel-service
windowbench=$build/bench/vantrel-windowbench
for binary in "$vantrel" "$service" "$windowbench"; do
    [ -x "$binary" ] || { echo "missing $binary: build the targets vantrel, vantrel-service and vantrel-windowbench" >&2; exit 1; }
done
for tool in curl wget python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d /tmp/vantrel-bench.XXXXXX)
service_pid=
xvfb_pid=
cleanup() {
    if [ -n "$service_pid" ]; then kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# id, size label, MiB
sizes=("bench64m 64MiB 64" "bench1g 1GiB 1024")

mkdir -p "$work/videos" "$work/out"
for entry in "${sizes[@]}"; do
    read -r id label mib <<<"$entry"
    echo "writing a $label video ..." >&2
    head -c "$((mib * 1024 * 1024))" /dev/urandom >"$work/videos/$id.flv"
done

"$service" --videos "$work/videos" --host 127.0.0.1 --port 0 >"$work/service.out" &
service_pid=$!
for _ in $(seq 100); do
    [ -s "$work/service.out" ] && break
    sleep 0.05
done
base=$(head -n 1 "$work/service.out")
case $base in http://127.0.0.1:*) ;; *) echo "the service did not start (first line: '$base')" >&2; exit 1 ;; esac

# A fresh token for each run keeps well inside the 600 s a token lives.
token_for() {
    local location
    location=$(curl -s -o /dev/null -w '%{redirect_url}' "$base/v/$1")
    location=${location#*[?&]t=}
    echo "${location%%&*}"
}

results=$work/results.txt
: >"$results"

# measure TOOL SIZE_LABEL EXPECTED_BYTES OUTPUT_FOLDER COMMAND... : wall seconds, peak RSS (KiB) and
# user and system CPU seconds into the results, after checking the exit status and the size of the one file saved.
measure() {
    local tool=$1 label=$2 bytes=$3 folder=$4
    shift 4
    rm -rf "$folder"
    mkdir -p "$folder"
    if ! /usr/bin/time -f "%e %M %U %S" -o "$work/time.txt" "$@" >"$work/stdout.txt" 2>"$work/stderr.txt"; then
        echo "$tool failed on $label:" >&2
        cat "$work/stderr.txt" >&2
        exit 1
    fi
    local saved
    saved=$(find "$folder" -type f -name '*.flv')
    if [ "$(echo "$saved" | wc -l)" -ne 1 ] || [ "$(stat -c %s "$saved")" -ne "$bytes" ]; then
        echo "$tool on $label did not save one file of $bytes bytes: $saved" >&2
        exit 1
    fi
    echo "$tool $label $(cat "$work/time.txt")" >>"$results"
    rm -rf "$folder"
    # Leaves no write-back of this run to slow the next tool down.
    sync
}

# One download with each tool; which tool goes first turns with every run, so that none always
# follows the removal of another's gigabyte.
run_tools() {
    local first=$1 label=$2 bytes=$3 url=$4 watch=$5 i
    for i in 0 1 2 3; do
        case $(((first + i) % 4)) in
        0) measure curl "$label" "$bytes" "$work/out/curl" curl -s -f -o "$work/out/curl/video.flv" "$url" ;;
        1) measure wget "$label" "$bytes" "$work/out/wget" wget -q -O "$work/out/wget/video.flv" "$url" ;;
        2) measure headless "$label" "$bytes" "$work/out/headless" \
            "$vantrel" --quiet --output "$work/out/headless" --service "$base" "$watch" ;;
        3) measure window "$label" "$bytes" "$work/out/window" \
            env QT_QPA_PLATFORM=offscreen "$windowbench" --download "$base" "$watch" "$work/out/window" ;;
        esac
    done
}

# The videos were just written, so every tool reads them from the page cache.
for run in $(seq "$runs"); do
    for entry in "${sizes[@]}"; do
        read -r id label mib <<<"$entry"
        bytes=$((mib * 1024 * 1024))
        echo "run $run/$runs, $label ..." >&2
        token=$(token_for "$id")
        url="$base/get_video?video_id=$id&t=$token"
        run_tools "$((run - 1))" "$label" "$bytes" "$url" "$base/watch?v=$id"
    done
done

kill "$service_pid"
wait "$service_pid" || true
service_pid=
rm -rf "$work/videos"

# First paint under Xvfb, a real X server with mapping and expose; offscreen only without it.
paint_platform=offscreen
paint_env=(QT_QPA_PLATFORM=offscreen)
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

[ -z "$raw" ] || cp "$results" "$raw"

python3 - "$results" "$runs" "$paint_runs" "$paint_platform" <<'PY'
import statistics
import sys
from collections import defaultdict

path, runs, paint_runs, paint_platform = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
wall, peak, cpu, paint = defaultdict(list), defaultdict(list), defaultdict(list), defaultdict(list)
for line in open(path):
    fields = line.split()
    if fields[0].startswith("paint-"):
        paint[fields[0][6:]].append((float(fields[1]), float(fields[2])))
    else:
        wall[fields[0], fields[1]].append(float(fields[2]))
        peak[fields[0], fields[1]].append(float(fields[3]) / 1024)
        cpu[fields[0], fields[1]].append(float(fields[4]) + float(fields[5]))

med = statistics.median
tools, labels = ["curl", "wget", "headless", "window"], ["64MiB", "1GiB"]
print(f"Downloads over loopback, median of {runs} runs (from /usr/bin/time, 0.01 s steps; cpu = user + sys)")
print(f"{'tool':10} {'size':>6} {'wall s':>8} {'vs curl':>8} {'peak MiB':>9} {'MiB/s':>7} {'cpu s':>6}")
for label in labels:
    mib = 64 if label == "64MiB" else 1024
    for tool in tools:
        w, p = med(wall[tool, label]), med(peak[tool, label])
        ratio = w / med(wall["curl", label])
        c = med(cpu[tool, label])
        print(f"{tool:10} {label:>6} {w:8.2f} {ratio:7.2f}x {p:9.1f} {mib / w:7.0f} {c:6.2f}")

form_main = med(m for m, _ in paint["form"])
bare_main = med(m for m, _ in paint["bare"])
form_proc = med(p for _, p in paint["form"])
bare_proc = med(p for _, p in paint["bare"])
print()
print(f"First paint, {paint_platform}, median of {paint_runs} runs (ms)")
print(f"{'window':10} {'from main()':>12} {'from exec':>10}")
print(f"{'form':10} {form_main:12.1f} {form_proc:10.0f}")
print(f"{'bare':10} {bare_main:12.1f} {bare_proc:10.0f}")

def ratio(tool, label="1GiB"):
    return med(wall[tool, label]) / med(wall["curl", label])

def growth(tool):
    return med(peak[tool, "1GiB"]) - med(peak[tool, "64MiB"])

def top_peak(tool):
    return max(med(peak[tool, label]) for label in labels)

targets = [
    ("headless wall <= 1.05x curl (1 GiB)", f"{ratio('headless'):.2f}x", ratio("headless") <= 1.05),
    ("window wall <= 1.3x curl (1 GiB)", f"{ratio('window'):.2f}x", ratio("window") <= 1.3),
    ("headless peak <= 40 MiB", f"{top_peak('headless'):.1f} MiB", top_peak("headless") <= 40),
    ("window peak <= 90 MiB", f"{top_peak('window'):.1f} MiB", top_peak("window") <= 90),
    ("headless growth 64 MiB -> 1 GiB < 8 MiB", f"{growth('headless'):+.1f} MiB", growth("headless") < 8),
    ("window growth 64 MiB -> 1 GiB < 8 MiB", f"{growth('window'):+.1f} MiB", growth("window") < 8),
    ("first paint form <= 1.3x bare (from main)", f"{form_main / bare_main:.2f}x", form_main / bare_main <= 1.3),
]
print()
print("Targets")
for name, value, ok in targets:
    print(f"{'PASS' if ok else 'MISS'}  {name:44} {value}")
PY
