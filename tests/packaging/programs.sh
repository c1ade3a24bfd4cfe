#!/usr/bin/env bash
# The command-line program links no Qt GUI or Widgets library, so it runs where none is installed,
# and both programs lie in one folder, where vantrel looks for the window program first:
# programs.sh VANTREL VANTREL_GUI
set -euo pipefail
vantrel=$1
window=$2
failed=0
fail() {
    echo "$*" >&2
    failed=1
}

[ "$(dirname "$vantrel")" = "$(dirname "$window")" ] || fail "vantrel and vantrel-gui lie in different folders"
libraries=$(ldd "$vantrel")
! grep -E 'libQt6(Gui|Widgets)' <<<"$libraries" >&2 || fail "vantrel links a GUI library (above)"
grep -q libQt6Core <<<"$libraries" || fail "ldd names no libQt6Core for vantrel:"$'\n'"$libraries"
# Read whole first: grep -q would stop reading early, and ldd's broken pipe fail the pipeline.
window_libraries=$(ldd "$window")
grep -q libQt6Widgets <<<"$window_libraries" || fail "ldd names no libQt6Widgets for vantrel-gui"
# The local socket through which a later start hands its address to the open window.
grep -q libQt6Network <<<"$window_libraries" || fail "ldd names no libQt6Network for vantrel-gui"
exit "$failed"
