#!/usr/bin/env bash
# The Windows stage of scripts/test.sh: cross-builds the programs and the tests of the window, of the
# headless mode with its resumption and of the fault matrix, and runs them under wine in a fresh
# prefix, against the stand-in service built for this host (build/service/vantrel-service), which a
# launcher on the host starts for them. Then checks the zip of scripts/build-windows.sh on a clean
# prefix: vantrel.exe saves the stand-in's video byte for byte and vantrel-gui.exe starts; its
# installer the same way, installed and uninstalled silently on another (tests/windows/installerworks.sh);
# and its winget manifest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-toolchain.sh
started=$SECONDS

if ! find_windows_toolchain; then
    windows_toolchain_missing_text >&2
    exit 1
fi
scripts/install-packages.sh "${windows_packages[@]}" qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-l10n-tools qt6-tools-dev \
    dpkg-dev python3 python3-yaml fonts-dejavu-core
fetch_windows_httplib

# The host's service for the tests; scripts/test.sh has built it already.
service=$PWD/build/service/vantrel-service
[ -x "$service" ] || scripts/setup.sh -DVANTREL_SERVICE=ON vantrel-service

tests=$windows_build/tests
configure_windows "$tests" -DBUILD_TESTING=ON -DVANTREL_WINDOWS_HTTPLIB_DIR="$windows_httplib"
cmake --build "$tests" -j"$(nproc)"

# The tests and the programs find their libraries on wine's PATH, and Qt its plugins in that folder.
runtime=$PWD/$windows_build/test-runtime
rm -rf "$runtime"
copy_windows_runtime "$runtime"
cp "$windows_toolchain"/bin/{Qt6Network,Qt6Test}.dll "$runtime/"

export WINEPREFIX=$PWD/$windows_build/wine-tests WINEDEBUG=-all WINEPATH="Z:$runtime" WINEQT_PLUGIN_PATH="Z:$runtime"
new_wine_prefix "$WINEPREFIX"
# One wine server for the whole run rather than one per test program, with wine's own services
# started here: started by the first test, they would hold its output open and ctest would wait on it.
wineserver -p
wine cmd /c exit >/dev/null 2>&1 </dev/null
launcher_output=$(mktemp)
python3 tests/support/native_launcher.py "$service" "$WINEPREFIX" >"$launcher_output" &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wineserver -k 2>/dev/null; rm -f "$launcher_output"' EXIT
for _ in $(seq 50); do
    [ -s "$launcher_output" ] && break
    sleep 0.1
done
VANTREL_SERVICE_LAUNCHER=$(head -n 1 "$launcher_output")
export VANTREL_SERVICE_LAUNCHER

# Under load, wine's server now and then fails to start for a test program ("the wine server failed to
# run"), which says nothing of the test: a program that fails is run once more, and the log keeps both.
ctest --test-dir "$tests" --output-on-failure -j"$(nproc)" --repeat until-pass:2
echo "Windows tests under wine passed ($((SECONDS - started)) s so far)."

# The programs the tests ran against are the ones packed: built once.
bash scripts/build-windows.sh "$tests"
bash tests/windows/zipstarts.sh "$windows_build/vantrel-windows-x86_64.zip" "$service" service/videos
source "$tests/packaging/windows/release.sh"
bash tests/windows/installerworks.sh "$windows_build/$installer_name" "$windows_build/vantrel-windows-x86_64.zip" \
    "$service" service/videos
python3 tests/packaging/wingetmanifest.py "$windows_build/winget" "$version" "$windows_build/$installer_name" \
    "$release_url"
echo "Windows stage passed in $((SECONDS - started)) s."
