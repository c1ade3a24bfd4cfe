#!/usr/bin/env bash
# The manual pages format without a single warning from groff or man: manpage.sh PAGE...
set -euo pipefail
failed=0
for page in "$@"; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "$page:"$'\n'"$warnings" >&2
        failed=1
    fi
done
exit "$failed"
