#!/usr/bin/env bash
# The winget manifest made for an installer holds its version, SHA-256 and address under the release
# address (wingetmanifest.py), and an address that is not https, or would break the YAML, is refused:
# winget.sh SOURCE_DIR VERSION RELEASE_URL
set -euo pipefail
source_dir=$1
version=$2
release_url=$3
tests=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
make_manifest=$source_dir/packaging/winget/make-manifest.sh

installer=$scratch/vantrel-$version-setup-x86_64.exe
head -c 4096 /dev/urandom >"$installer"
"$make_manifest" "$installer" "$version" "$release_url" "$scratch/manifest"
python3 "$tests/wingetmanifest.py" "$scratch/manifest" "$version" "$installer" "$release_url"

failed=0
for address in "http://example.org/releases" "https://example.org/it's" "https://example.org/a b" \
    $'https://example.org/a\nInstallerUrl: https://elsewhere'; do
    if "$make_manifest" "$installer" "$version" "$address" "$scratch/refused" 2>/dev/null; then
        echo "make-manifest.sh took the release address '$address'" >&2
        failed=1
    fi
done
exit "$failed"
