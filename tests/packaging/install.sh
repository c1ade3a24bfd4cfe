#!/usr/bin/env bash
# cmake --install puts exactly the expected files in place, each package's component exactly its
# own, the stand-in service only when asked for, and icons of the size their folder names:
# install.sh BUILD_DIR
set -euo pipefail
build=$1
lists=$(dirname "$0")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failed=0

installed_files() {
    (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | sort
}

# compare WHAT EXPECTED_LIST... INSTALL_FOLDER
compare() {
    local what=$1 difference
    shift
    if ! difference=$(diff <(sort "${@:1:$#-1}") <(installed_files "${!#}")); then
        echo "$what gave other files (< missing, > unexpected):" >&2
        echo "$difference" >&2
        failed=1
    fi
}

cmake --install "$build" --prefix "$prefix/plain" >/dev/null
compare "cmake --install" "$lists/expected-vantrel.txt" "$lists/expected-vantrel-gui.txt" "$prefix/plain"
for package in vantrel vantrel-gui; do
    cmake --install "$build" --prefix "$prefix/$package" --component "$package" >/dev/null
    compare "The component $package" "$lists/expected-$package.txt" "$prefix/$package"
done

# A PNG's width and height are the big-endian numbers at bytes 16 and 20.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for icon in "$prefix"/plain/share/icons/hicolor/*/apps/vantrel.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    size=$(png_size "$icon")
    [ "$size" = "$folder" ] || { echo "The icon in $folder is $size pixels" >&2; failed=1; }
done

cmake --install "$build" --prefix "$prefix/service" --component vantrel-service >/dev/null
service_files=$(installed_files "$prefix/service")
[ "$service_files" = bin/vantrel-service ] || {
    echo "The service component installed '$service_files', not bin/vantrel-service" >&2
    failed=1
}
exit "$failed"
