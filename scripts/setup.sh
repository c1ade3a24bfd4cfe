#!/usr/bin/env bash
# Installs what building and running need (Debian 12), configures ./build and builds the named
# targets, or every target when none is named: scripts/setup.sh [-DOPTION=VALUE...] [TARGET...]
# (the options go to cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
options=()
while [[ ${1:-} == -D* ]]; do
    options+=("$1")
    shift
done

# What building and running need: the compiler and build tools, Qt, libcurl, cpp-httplib for the
# stand-in service, the fonts the window's text is set in, and the translation tools (lupdate,
# lrelease, CMake's Qt6LinguistTools) with Qt's own texts in other languages. The tests' own tools
# come with scripts/test.sh; VANTREL_EXTRA_PACKAGES names more.
scripts/install-packages.sh g++ cmake ninja-build pkgconf qt6-base-dev libcpp-httplib-dev libcurl4-openssl-dev fonts-wine \
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n \
    ${VANTREL_EXTRA_PACKAGES:-}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build -j"$(nproc)" ${1+--target "$@"}
