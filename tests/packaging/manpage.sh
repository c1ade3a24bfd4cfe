#!/usr/bin/env bash
# The manual page formats without a single warning from groff or man: manpage.sh PAGE
set -euo pipefail
warnings=$(MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$warnings" >&2
    exit 1
fi
