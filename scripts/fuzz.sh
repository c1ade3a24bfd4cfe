#!/usr/bin/env bash
# Fuzzes the address, Content-Length and answer-header readers for SECONDS each (default 60), two at a time, in a
# clang build with libFuzzer and the address and undefined-behaviour sanitizers (build-fuzz/).
# The seed corpus is copied, so the work tree stays as it is. Exits 1 when any target fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "Usage: $0 [SECONDS]" >&2; exit 2; }

scripts/install-packages.sh clang-14 libclang-rt-14-dev cmake ninja-build pkgconf qt6-base-dev libcpp-httplib-dev libcurl4-openssl-dev

build=build-fuzz
# Only the fuzz targets and the libraries they test are built: no window, service or tests.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVANTREL_LIBFUZZER=ON -DVANTREL_SERVICE=OFF -DVANTREL_ASSETS=OFF -DVANTREL_BENCH=OFF \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target vantrel_fuzzers -j"$(nproc)"

targets=(watchaddress token contentlength requestaddress answerheaders)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
findings="$PWD/$build/fuzz-findings"
mkdir -p "$findings"

fuzz_target() {
    local name=$1
    cp -r "fuzz/corpus/$name" "$scratch/$name"
    mkdir -p "$findings/$name"
    local seeds=("$scratch/$name")
    [ -d "fuzz/regressions/$name" ] && seeds+=("fuzz/regressions/$name")
    local status=0
    ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=5 \
        -detect_leaks=1 -max_len=8192 -dict=fuzz/addresses.dict -print_final_stats=1 \
        -artifact_prefix="$findings/$name/" "${seeds[@]}" >"$findings/$name.log" 2>&1 || status=$?
    echo "$status" >"$scratch/$name.status"
}

for name in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= 2)); do
        wait -n || true
    done
    echo "Fuzzing $name for ${seconds}s"
    fuzz_target "$name" &
done
wait

failed=0
for name in "${targets[@]}"; do
    status=$(cat "$scratch/$name.status" 2>/dev/null || echo 'unknown, it did not finish')
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$name.log" | grep -o '[0-9]*$' || echo '?')
    if [ "$status" = 0 ]; then
        echo "$name: passed, $runs runs"
    else
        failed=1
        echo "$name: FAILED (exit $status); log: $findings/$name.log"
        grep -E 'Property failed|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error|^  [a-z]+: "' \
            "$findings/$name.log" | head -n 12 || true
        grep -E 'Test unit written to' "$findings/$name.log" | sed 's/.*written to /  input saved at /' || true
    fi
done
exit "$failed"
