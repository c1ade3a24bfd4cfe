#!/usr/bin/env bash
# Checks the formatting, sets everything up, builds, and runs every test three ways: the ordinary
# build; a build with the address (leak check on) and undefined-behaviour sanitizers, where any
# report fails its test (build-asan/); a bounded libFuzzer run of every fuzz target (build-fuzz/,
# VANTREL_FUZZ_SECONDS a target, 60 by default); and, where the Windows toolchain is found, the
# Windows stage (scripts/windows-tests.sh: the Windows build's tests under wine, and its zip).
# Between the first two, vantrel is built alone without the window (build-nogui/, VANTREL_GUI=OFF).
# --quick stops after the ordinary build's tests.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tests' tools, which building and running do without. The packaging tests need man (man-db,
# groff-base), desktop-file-validate, zsh, lintian and, for cpack, dpkg-shlibdeps (dpkg-dev); the
# AppStream file is checked with appstreamcli (appstream), the winget manifest read with python3-yaml.
# The tests against servers none of us wrote need nginx and python3, and the TLS tests openssl, which
# makes their certificates, and Qt's OpenSSL backend (libssl3). The window's screen-reader test runs
# it under an X server (xvfb, xauth) on a private session bus (dbus) with the AT-SPI bus
# (at-spi2-core) and reads it with pyatspi; the taskbar test needs dbus too, and scripts/sharpness.py
# python3-pil. The formatting is checked with clang-format.
scripts/install-packages.sh dpkg-dev man-db groff-base desktop-file-utils zsh lintian appstream python3-yaml \
    nginx python3 openssl libssl3 xvfb xauth dbus at-spi2-core python3-pyatspi python3-pil clang-format

# A file off .clang-format fails the run before anything is built.
find . \( -path './build*' -o -path ./.git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r clang-format --dry-run -Werror

# Everything is built here, whatever scripts/run.sh left switched off.
everything=(-DVANTREL_SERVICE=ON -DVANTREL_ASSETS=ON -DVANTREL_BENCH=ON -DVANTREL_FUZZ=ON)
scripts/setup.sh "${everything[@]}"
ctest --test-dir build --output-on-failure -j2
if [ "${1:-}" = "--quick" ]; then exit 0; fi

# The command-line program builds where Qt Gui and Widgets are not installed: a configure that looked
# for either fails here.
cmake -S . -B build-nogui -G Ninja -DVANTREL_GUI=OFF -DBUILD_TESTING=OFF -DVANTREL_SERVICE=OFF \
    -DVANTREL_FUZZ=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Gui=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Widgets=ON \
    $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
cmake --build build-nogui -j"$(nproc)" --target vantrel

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON "${everything[@]}" >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j2

scripts/fuzz.sh "${VANTREL_FUZZ_SECONDS:-60}"

# The Windows toolchain named by VANTREL_WINDOWS_TOOLCHAIN must be there; without the variable, the
# stage runs when ../shared holds the toolchain, and is skipped, saying so, when it does not.
source scripts/windows-toolchain.sh
if [ -n "${VANTREL_WINDOWS_TOOLCHAIN:-}" ] || [ -e "$(windows_toolchain_source)" ]; then
    scripts/windows-tests.sh
else
    echo "SKIPPED: the Windows stage (no toolchain at $(windows_toolchain_source); see docs/windows.md)."
fi
