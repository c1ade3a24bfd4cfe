#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without errors, warnings or hints: desktopentry.sh FILE
set -euo pipefail
# Hints (such as two main categories) do not change the exit status, so any output fails.
report=$(desktop-file-validate "$1" 2>&1) || { echo "$report" >&2; exit 1; }
if [ -n "$report" ]; then
    echo "$report" >&2
    exit 1
fi
