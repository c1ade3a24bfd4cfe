#!/usr/bin/env bash
# cpack -G DEB makes a package of the built binaries (nothing is rebuilt) that holds exactly the
# expected files under /usr, depends on the Qt libraries, and whose unpacked program runs:
# package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
expected=$(dirname "$0")/expected-files.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }
shopt -s nullglob
packages=("$scratch"/out/vantrel_*.deb)
((${#packages[@]} == 1)) || { cat "$scratch/cpack.log" >&2; echo "Expected one vantrel_*.deb" >&2; exit 1; }
package=${packages[0]}

info=$(dpkg-deb --info "$package")
grep -qE '^ Depends:.*libqt6' <<<"$info" || fail "Depends names no libqt6 package:"$'\n'"$info"
grep -qx " Version: $version" <<<"$info" || fail "The package's version is not $version:"$'\n'"$info"

packaged=$(dpkg-deb --contents "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
if ! difference=$(diff <(sort "$expected") <(echo "$packaged")); then
    fail "The package holds other files (< missing, > unexpected):"$'\n'"$difference"
fi

dpkg-deb -x "$package" "$scratch/root"
program=$scratch/root/usr/bin/vantrel
printed=$("$program" --version) || fail "vantrel --version ended with status $?"
[ "$printed" = "vantrel $version" ] || fail "vantrel --version printed '$printed', not 'vantrel $version'"
"$program" --help >/dev/null || fail "vantrel --help ended with status $?"
exit "$failed"
