#!/usr/bin/env bash
# Cross-builds the two programs for 64-bit Windows, vantrel.exe (a console program) and vantrel-gui.exe
# (a windowed one), and packs them with every library and plugin they need into
# build-windows/vantrel-windows-x86_64.zip. The toolchain comes from VANTREL_WINDOWS_TOOLCHAIN (its
# tarball or unpacked folder), else ../shared/toolchains/windows-x86_64.tar.xz beside the repository.
# Given a Windows build folder made already (the test stage's), it packs that folder's programs rather
# than building them a second time.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-toolchain.sh

if ! find_windows_toolchain; then
    windows_toolchain_missing_text >&2
    exit 1
fi
scripts/install-packages.sh "${windows_packages[@]}" qt6-base-dev qt6-base-dev-tools qt6-base-private-dev

programs=${1:-}
if [ -z "$programs" ]; then
    programs=$windows_build/programs
    configure_windows "$programs" -DBUILD_TESTING=OFF
fi
cmake --build "$programs" -j"$(nproc)" --target vantrel vantrel-gui

package=vantrel-windows-x86_64
staging=$windows_build/$package
rm -rf "$staging" "$windows_build/$package.zip"
mkdir -p "$staging"
cp "$programs/bin/vantrel.exe" "$programs/bin/vantrel-gui.exe" "$staging/"
copy_windows_runtime "$staging"
# Debugging symbols only make the download bigger: the toolchain's libraries carry theirs too.
find "$staging" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
(cd "$windows_build" && zip -q -r -9 "$package.zip" "$package")
echo "$windows_build/$package.zip ($(stat -c %s "$windows_build/$package.zip") bytes)"
