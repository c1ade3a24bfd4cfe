#!/usr/bin/env bash
# Cross-builds the two programs for 64-bit Windows, vantrel.exe (a console program) and vantrel-gui.exe
# (a windowed one), and packs them with every library and plugin they need into
# build-windows/vantrel-windows-x86_64.zip, and into the installer build-windows/vantrel-VERSION-setup-x86_64.exe
# (NSIS, packaging/windows) with its winget manifest in build-windows/winget/ (packaging/winget; the
# InstallerUrl lies under the CMake setting VANTREL_RELEASE_URL). The toolchain comes from VANTREL_WINDOWS_TOOLCHAIN (its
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
scripts/install-packages.sh "${windows_packages[@]}" qt6-base-dev qt6-base-dev-tools qt6-base-private-dev nsis \
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n

# write_installer_lists FOLDER LIST_FOLDER: NSIS commands that install every file of FOLDER into the
# same place under $INSTDIR (files.nsh), and that remove exactly those files and their folders again
# (removals.nsh).
write_installer_lists() {
    local folder=$1 lists=$2 path
    rm -rf "$lists"
    mkdir -p "$lists"
    # Paths go into quoted NSIS strings, one a line: only characters that mean nothing there.
    if find "$(realpath "$folder")" -print0 | LC_ALL=C grep -zqv '^[A-Za-z0-9._/+@,=~ ()-]*$'; then
        echo "A path in $folder cannot be written into the installer's script" >&2
        return 1
    fi
    {
        while IFS= read -r path; do
            printf 'SetOutPath "$INSTDIR%s"\n' "$(windows_path "$path")"
            find "$folder/$path" -mindepth 1 -maxdepth 1 -type f -printf '%f\n' | sort |
                while IFS= read -r name; do printf 'File "%s"\n' "$(realpath "$folder/$path/$name")"; done
        done < <(cd "$folder" && find . -type d -printf '%P\n' | sort)
        echo 'SetOutPath "$INSTDIR"'
    } >"$lists/files.nsh"
    {
        (cd "$folder" && find . -type f -printf '%P\n' | sort) |
            while IFS= read -r path; do printf 'Delete "$INSTDIR%s"\n' "$(windows_path "$path")"; done
        # The deepest first; a folder in which the user keeps something of his own stays.
        (cd "$folder" && find . -mindepth 1 -type d -printf '%P\n' | sort -r) |
            while IFS= read -r path; do printf 'RMDir "$INSTDIR%s"\n' "$(windows_path "$path")"; done
    } >"$lists/removals.nsh"
}

# windows_path RELATIVE_PATH: "\a\b" for "a/b", nothing for the folder itself.
windows_path() {
    [ -z "$1" ] || printf '\\%s' "${1//\//\\}"
}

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
# Qt's own texts (a message box's OK and Cancel) in each language of the catalogue, in the folder
# "translations" where the window looks beside itself. The toolchain has none: Debian's are of the
# same Qt version.
mkdir -p "$staging/translations"
for catalogue in translations/texts_*.ts; do
    language=${catalogue#translations/texts_}
    cp "/usr/share/qt6/translations/qtbase_${language%.ts}.qm" "$staging/translations/"
done
# Debugging symbols only make the download bigger: the toolchain's libraries carry theirs too.
find "$staging" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
(cd "$windows_build" && zip -q -r -9 "$package.zip" "$package")
echo "$windows_build/$package.zip ($(stat -c %s "$windows_build/$package.zip") bytes)"

# The installer installs the zip's folder as it is: its lists of files to install and to remove are
# made from that folder, so they can never differ from the zip's.
source "$programs/packaging/windows/release.sh"
installer_lists=$windows_build/installer
write_installer_lists "$staging" "$installer_lists"
rm -f "$windows_build/$installer_name"
makensis -V2 -DFILES="$PWD/$installer_lists/files.nsh" -DREMOVALS="$PWD/$installer_lists/removals.nsh" \
    -DOUTFILE="$PWD/$windows_build/$installer_name" "$programs/packaging/windows/vantrel.nsi"
echo "$windows_build/$installer_name ($(stat -c %s "$windows_build/$installer_name") bytes)"
rm -rf "$windows_build/winget"
packaging/winget/make-manifest.sh "$windows_build/$installer_name" "$version" "$release_url" "$windows_build/winget"
echo "$windows_build/winget: the winget manifest of $installer_name"
