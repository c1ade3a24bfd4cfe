#!/usr/bin/env bash
# Makes the sample video that the stand-in service serves: four seconds of a test pattern with a
# tone, as FLV (Sorenson H.263 + MP3). Run once; the result is kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
ffmpeg -loglevel error -y \
    -f lavfi -i "testsrc=duration=4:size=320x240:rate=25" \
    -f lavfi -i "sine=frequency=440:duration=4:sample_rate=22050" \
    -c:v flv1 -b:v 350k -c:a libmp3lame -b:a 48k -ar 22050 -ac 1 \
    -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact \
    service/videos/vantrelDemo.flv
ls -l service/videos/vantrelDemo.flv
