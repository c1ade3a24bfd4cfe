#!/usr/bin/env bash
# Takes the README's picture of the window: the program under Xvfb, the screen grabbed and cut
# to the window. Needs xvfb, xauth and imagemagick (installed here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
VANTREL_EXTRA_PACKAGES="xvfb xauth imagemagick" scripts/setup.sh vantrel-gui
output=${1:-docs/window.png}
xvfb-run --auto-servernum --server-args="-screen 0 640x480x24" bash -c '
    build/bin/vantrel-gui --service http://127.0.0.1:8765 &
    pid=$!
    sleep 2
    import -window root "$0"
    kill $pid
' "$output.full.png"
# The window is centred on the 640 x 480 screen.
convert "$output.full.png" -crop 464x352+88+64 +repage "$output"
rm -f "$output.full.png"
echo "Saved $output"
