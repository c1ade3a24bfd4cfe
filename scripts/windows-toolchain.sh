# Sourced by scripts/build-windows.sh and the Windows stage of scripts/test.sh: finds the Windows
# toolchain (Qt and libcurl cross-built with mingw-w64), unpacks it into the Windows build folder,
# installs the packages the cross build and wine need, and knows what a program needs beside it.
# Needs the caller in the project's root.

windows_build=${VANTREL_WINDOWS_BUILD:-build-windows}
windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine libz-mingw-w64-dev zip unzip)

# The toolchain's tarball or folder: VANTREL_WINDOWS_TOOLCHAIN, else ../shared beside the repository.
windows_toolchain_source() {
    if [ -n "${VANTREL_WINDOWS_TOOLCHAIN:-}" ]; then
        echo "$VANTREL_WINDOWS_TOOLCHAIN"
    else
        echo "$(cd .. && pwd)/shared/toolchains/windows-x86_64.tar.xz"
    fi
}

windows_toolchain_missing_text() {
    cat <<TEXT
No Windows toolchain at $(windows_toolchain_source).
Set VANTREL_WINDOWS_TOOLCHAIN to windows-x86_64.tar.xz or to its unpacked folder, or make it with
scripts/make-windows-toolchain.sh (Qt 6.4.2 and libcurl 7.88.1 from Debian's source packages, about
40 minutes on two cores).
TEXT
}

# Sets windows_toolchain to the unpacked folder (with mingw-w64-x86_64-posix.cmake in it); 1 when
# there is no toolchain.
find_windows_toolchain() {
    local source
    source=$(windows_toolchain_source)
    if [ -d "$source" ] && [ -f "$source/mingw-w64-x86_64-posix.cmake" ]; then
        windows_toolchain=$(cd "$source" && pwd)
        return 0
    fi
    [ -f "$source" ] || return 1
    windows_toolchain=$PWD/$windows_build/toolchain/windows-x86_64
    local stamp=$PWD/$windows_build/toolchain/unpacked-from
    # Unpacked once; again only when another tarball, or a newer one, is given.
    if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$source" ] || [ "$source" -nt "$stamp" ]; then
        rm -rf "$PWD/$windows_build/toolchain"
        mkdir -p "$PWD/$windows_build/toolchain"
        tar -xf "$source" -C "$PWD/$windows_build/toolchain"
        echo "$source" >"$stamp"
    fi
    [ -f "$windows_toolchain/mingw-w64-x86_64-posix.cmake" ]
}

# configure_windows BUILD_FOLDER [-DOPTION=VALUE...]: a Ninja build of the project for Windows.
configure_windows() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain/mingw-w64-x86_64-posix.cmake" \
        -DCMAKE_PREFIX_PATH="$windows_toolchain" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DVANTREL_SERVICE=OFF -DVANTREL_ASSETS=OFF -DVANTREL_BENCH=OFF -DVANTREL_FUZZ=OFF "$@" >/dev/null
}

# What a program of ours needs beside its .exe on a Windows without Qt or mingw, as windeployqt would
# gather it: the one list of it, for the zip and for the test programs run under wine.
windows_runtime_libraries() {
    local mingw_gcc=/usr/lib/gcc/x86_64-w64-mingw32/12-posix mingw_lib=/usr/x86_64-w64-mingw32/lib
    printf '%s\n' \
        "$windows_toolchain"/bin/{Qt6Core,Qt6Gui,Qt6Widgets,Qt6Network}.dll \
        "$windows_toolchain"/bin/{libcurl,zlib1}.dll \
        "$mingw_gcc"/{libstdc++-6,libgcc_s_seh-1}.dll "$mingw_lib"/libwinpthread-1.dll
}
# Plugin folders, each beside the program under its own name: the window's platforms (offscreen for
# tests without a display), its JPEG pictures, its icon and hand cursor (ICO), and the style of its
# message boxes.
windows_runtime_plugins=(platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qjpeg.dll imageformats/qico.dll
    styles/qwindowsvistastyle.dll)

# copy_windows_runtime FOLDER: puts what the programs need into FOLDER.
copy_windows_runtime() {
    local folder=$1 plugin
    mkdir -p "$folder"
    windows_runtime_libraries | xargs cp -t "$folder"
    for plugin in "${windows_runtime_plugins[@]}"; do
        mkdir -p "$folder/$(dirname "$plugin")"
        cp "$windows_toolchain/plugins/$plugin" "$folder/$plugin"
    done
}

# A wine prefix of its own for each run: nothing of an earlier run or of the user's wine counts.
# new_wine_prefix FOLDER
new_wine_prefix() {
    # A server still running for an earlier prefix of that name would serve the new one.
    WINEPREFIX=$1 wineserver -k 2>/dev/null || true
    rm -rf "$1"
    mkdir -p "$1"
    WINEPREFIX=$1 WINEDEBUG=-all wineboot -i >/dev/null 2>&1
    WINEPREFIX=$1 wineserver -w
}

# Sets windows_httplib to a folder with cpp-httplib's single header, of the version installed for the
# host, unpacked from Debian's source package: Debian ships the library for Linux only, and the
# tests' loopback servers need it on Windows too. Fetched once through a private apt folder, which
# leaves the system's own sources alone.
fetch_windows_httplib() {
    local root=$PWD/$windows_build/httplib version
    version=$(dpkg-query -W -f='${source:Version}' libcpp-httplib-dev)
    windows_httplib=$root/cpp-httplib-$version
    [ -f "$windows_httplib/httplib.h" ] && return 0
    rm -rf "$root"
    mkdir -p "$root/apt/lists/partial" "$root/apt/cache/archives/partial" "$root/apt/sources.list.d"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >"$root/apt/sources.list.d/debian-src.sources"
    local apt=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$root/apt/sources.list.d"
        -o Dir::State::Lists="$root/apt/lists" -o Dir::Cache="$root/apt/cache" -o APT::Sandbox::User=root)
    apt-get "${apt[@]}" update -qq
    (cd "$root" && apt-get "${apt[@]}" source --download-only -qq "cpp-httplib=$version" >/dev/null)
    # dpkg-source applies Debian's patches (security fixes) to the header as for the host's library;
    # apt has checked the files against the signed archive already.
    dpkg-source --no-check -x "$root"/cpp-httplib_*.dsc "$windows_httplib" >/dev/null
}
