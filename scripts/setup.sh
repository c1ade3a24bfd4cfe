#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12), configures ./build and builds the named
# targets, or every target when none is named: scripts/setup.sh [-DOPTION=VALUE...] [TARGET...]
# (the options go to cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
options=()
while [[ ${1:-} == -D* ]]; do
    options+=("$1")
    shift
done

# The packaging tests need man (man-db, groff-base), desktop-file-validate, zsh, lintian and, for
# cpack, dpkg-shlibdeps (dpkg-dev); the tests against servers none of us wrote need nginx and python3, and
# the TLS tests openssl, which makes their certificates, and Qt's OpenSSL backend (libssl3). The
# window's screen-reader test runs it under an X server (xvfb, xauth) on a private session bus (dbus)
# with the AT-SPI bus (at-spi2-core) and reads it with pyatspi; the taskbar test needs dbus too, and
# scripts/sharpness.py python3-pil; scripts/test.sh checks the formatting with clang-format. The
# AppStream file is checked with appstreamcli (appstream), the winget manifest read with python3-yaml.
# The translations are built with lupdate and lrelease (qt6-l10n-tools, qt6-tools-dev for CMake), and
# Qt's own texts in other languages come from qt6-translations-l10n.
scripts/install-packages.sh g++ cmake ninja-build pkgconf qt6-base-dev libcpp-httplib-dev libcurl4-openssl-dev fonts-wine \
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n \
    dpkg-dev man-db groff-base desktop-file-utils zsh nginx openssl libssl3 python3 xvfb xauth dbus at-spi2-core \
    python3-pyatspi python3-pil clang-format lintian appstream python3-yaml ${VANTREL_EXTRA_PACKAGES:-}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build -j"$(nproc)" ${1+--target "$@"}
