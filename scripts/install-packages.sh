#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing, through sudo when not root. When another
# install holds the package manager's lock (as on a machine that has just booted), it waits for it, up
# to 10 minutes, and says so.
set -euo pipefail
missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
((${#missing[@]})) || exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

lock_wait_seconds=600
waited_since=$SECONDS
# Runs apt-get with its arguments, again while the only failure is a lock held by someone else.
apt_get() {
    local output status
    while true; do
        status=0
        output=$("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>&1) || status=$?
        if [ "$status" -eq 0 ]; then
            [ -z "$output" ] || printf '%s\n' "$output"
            return 0
        fi
        if ! grep -q 'Could not get lock' <<<"$output" || ((SECONDS - waited_since >= lock_wait_seconds)); then
            printf '%s\n' "$output" >&2
            return "$status"
        fi
        if [ -z "${said_waiting:-}" ]; then
            echo "Another package install holds the package manager's lock; waiting for it (up to 10 minutes)..."
            said_waiting=1
        fi
        sleep 5
    done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
