#!/usr/bin/env bash
# cpack -G DEB makes, of the built binaries (nothing is rebuilt), the package vantrel, whose
# dependencies name no GUI library, and vantrel-gui, which depends on vantrel and the Qt Widgets
# library; each holds exactly its expected files under /usr, and their unpacked programs run:
# package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
lists=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; exit 1; }

# check_package NAME: the package's version, files and dependencies; sets $depends and unpacks it
# into $scratch/root.
check_package() {
    local name=$1 package info packaged difference
    package=$scratch/out/${name}_${version}_$(dpkg --print-architecture).deb
    [ -f "$package" ] || { cat "$scratch/cpack.log" >&2; fail "cpack made no $(basename "$package")"; return 1; }
    info=$(dpkg -I "$package")
    grep -qx " Version: $version" <<<"$info" || fail "$name: the version is not $version:"$'\n'"$info"
    depends=$(sed -n 's/^ Depends: //p' <<<"$info")
    packaged=$(dpkg-deb --contents "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
    if ! difference=$(diff <(sort "$lists/expected-$name.txt") <(echo "$packaged")); then
        fail "$name holds other files (< missing, > unexpected):"$'\n'"$difference"
    fi
    dpkg-deb -x "$package" "$scratch/root"
}

if check_package vantrel; then
    grep -q libqt6core6 <<<"$depends" || fail "vantrel's Depends names no libqt6core6: $depends"
    ! grep -qiE 'libqt6(gui|widgets)' <<<"$depends" || fail "vantrel depends on a GUI library: $depends"
    program=$scratch/root/usr/bin/vantrel
    ! ldd "$program" | grep -E 'libQt6(Gui|Widgets)' >&2 || fail "The packaged vantrel links a GUI library (above)"
    printed=$("$program" --version) || fail "vantrel --version ended with status $?"
    [ "$printed" = "vantrel $version" ] || fail "vantrel --version printed '$printed', not 'vantrel $version'"
    "$program" --help >/dev/null || fail "vantrel --help ended with status $?"
fi

if check_package vantrel-gui; then
    grep -qE "(^|, )vantrel \(= $version\)" <<<"$depends" || fail "vantrel-gui does not depend on vantrel $version: $depends"
    grep -q libqt6widgets6 <<<"$depends" || fail "vantrel-gui's Depends names no libqt6widgets6: $depends"
    printed=$("$scratch/root/usr/bin/vantrel-gui" --version) || fail "vantrel-gui --version ended with status $?"
    [ "$printed" = "vantrel-gui $version" ] || fail "vantrel-gui --version printed '$printed'"
fi
exit "$failed"
