#!/usr/bin/env bash
# Writes the winget manifest of an installer (its version, installer and default-locale files, from
# the templates beside this script) into a folder of its own:
# make-manifest.sh INSTALLER VERSION RELEASE_URL OUTPUT_FOLDER
# The installer's address is RELEASE_URL/vVERSION/INSTALLER'S NAME.
set -euo pipefail
installer=$1
version=$2
release_url=${3%/}
output=$4
templates=$(dirname "$0")

fail() {
    echo "make-manifest: $*" >&2
    exit 1
}
[[ $version =~ ^[0-9]+(\.[0-9]+){1,3}$ ]] || fail "'$version' is not a version of numbers and dots"
# The address goes into a quoted YAML string, and winget takes only https.
address_pattern='^https://[A-Za-z0-9._~:/?#@!$&()*+,;=%-]+$'
[[ $release_url =~ $address_pattern ]] ||
    fail "'$release_url' is not an https address without quotes or spaces"
[ -f "$installer" ] || fail "no installer $installer"
name=$(basename "$installer")
name_pattern='^[A-Za-z0-9._-]+$'
[[ $name =~ $name_pattern ]] || fail "the installer's name '$name' does not fit in an address as it is"
sha256=$(sha256sum "$installer" | cut -d ' ' -f 1 | tr a-f A-F)
url="$release_url/v$version/$name"

mkdir -p "$output"
for template in "$templates"/*.yaml.in; do
    content=$(<"$template")
    # Quoted replacements are taken as they stand ("&" included).
    content=${content//@VERSION@/"$version"}
    content=${content//@INSTALLER_URL@/"$url"}
    content=${content//@INSTALLER_SHA256@/"$sha256"}
    printf '%s\n' "$content" >"$output/$(basename "$template" .in)"
done
