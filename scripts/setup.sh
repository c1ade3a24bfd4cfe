#!/usr/bin/env bash
# Installs what the build needs (Debian 12), then configures and builds into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh g++ cmake ninja-build pkgconf qt6-base-dev libcpp-httplib-dev fonts-wine \
    ${VANTREL_EXTRA_PACKAGES:-}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
