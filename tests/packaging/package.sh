#!/usr/bin/env bash
# cpack -G DEB makes, of the built binaries (nothing is rebuilt), the package vantrel, whose
# dependencies name no GUI library, and vantrel-gui, which depends on vantrel and the Qt Widgets
# library; each holds exactly its expected files under /usr, among them a machine-readable copyright
# file and a changelog whose latest entry is this version, lintian finds no error in either, and their
# unpacked programs run: package.sh BUILD_DIR VERSION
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
    check_documents "$name" "$package"
}

# check_documents NAME PACKAGE: the copyright file in Debian's machine-readable format, the latest
# changelog entry's version, and lintian's errors (warnings are shown and tolerated).
check_documents() {
    local name=$1 package=$2 documents changelog_version findings
    documents=$scratch/root/usr/share/doc/$name
    head -n 1 "$documents/copyright" 2>/dev/null |
        grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$name: usr/share/doc/$name/copyright is missing or not in the machine-readable format"
    if changelog_version=$(gzip -dc "$documents/changelog.gz" | dpkg-parsechangelog -l - -S Version); then
        [ "$changelog_version" = "$version" ] ||
            fail "$name: the changelog's latest entry is $changelog_version, not $version: add an entry"
    else
        fail "$name: usr/share/doc/$name/changelog.gz cannot be read as a Debian changelog"
    fi
    # Its findings go to standard output; a status other than 0 means lintian itself failed. Run as
    # root it says on standard error that it should not be.
    findings=$(lintian --fail-on none "$package" 2>"$scratch/lintian.log") ||
        { cat "$scratch/lintian.log" >&2; fail "lintian could not check $name"; return; }
    [ -z "$findings" ] || echo "lintian on $name:"$'\n'"$findings" >&2
    ! grep -q '^E: ' <<<"$findings" || fail "lintian finds errors in $name (above)"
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
    grep -q libqt6network6 <<<"$depends" || fail "vantrel-gui's Depends names no libqt6network6: $depends"
    printed=$("$scratch/root/usr/bin/vantrel-gui" --version) || fail "vantrel-gui --version ended with status $?"
    [ "$printed" = "vantrel-gui $version" ] || fail "vantrel-gui --version printed '$printed'"
fi
exit "$failed"
