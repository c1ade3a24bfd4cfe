#!/usr/bin/env bash
# Takes the pictures of the window at 100 % (the README's) and at 200 % (docs/usage.md's): the
# program under Xvfb, the screen grabbed and cut to the window, then how much sharper the prompt is at
# 200 % than the 100 % picture enlarged (scripts/sharpness.py). Installs xvfb, xauth, python3-pil and
# imagemagick. scripts/screenshot.sh [FOLDER], by default docs/: window.png and window@2x.png.
set -euo pipefail
cd "$(dirname "$0")/.."
VANTREL_EXTRA_PACKAGES="xvfb xauth python3-pil imagemagick" scripts/setup.sh vantrel-gui
folder=${1:-docs}
mkdir -p "$folder"

# shot SCALE OUTPUT: the window is centred on a 640 x 480 screen of device-independent pixels.
shot() {
    local scale=$1 output=$2
    xvfb-run --auto-servernum --server-args="-screen 0 $((640 * scale))x$((480 * scale))x24" bash -c '
        QT_SCALE_FACTOR=$1 build/bin/vantrel-gui --new-window --service http://127.0.0.1:8765 &
        pid=$!
        sleep 2
        import -window root "$0"
        kill $pid
    ' "$output.full.png" "$scale"
    convert "$output.full.png" -crop "$((464 * scale))x$((352 * scale))+$((88 * scale))+$((64 * scale))" +repage "$output"
    rm -f "$output.full.png"
    echo "Saved $output"
}

shot 1 "$folder/window.png"
shot 2 "$folder/window@2x.png"
/usr/bin/python3 scripts/sharpness.py "$folder/window.png" "$folder/window@2x.png"
