#!/bin/sh
# Installs the Debian packages the game needs (only those missing) and builds it.
# Sourced by play.sh and test.sh; $ROZAL_ROOT is the checkout.
set -e

ROZAL_PACKAGES="g++ cmake make pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev libfluidsynth-dev \
libpng-dev fonts-ipafont-gothic fluid-soundfont-gm libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev \
xvfb xauth xdotool x11-utils x11-apps netpbm openbox python3 desktop-file-utils appstream dpkg-dev lintian"
# The window tests look at the display with xwd and netpbm, under a window manager (openbox) on Linux.
# The Windows build and its tests under Wine, for scripts that set ROZAL_WITH_WINDOWS=1 before sourcing
# this one (windows.sh, test.sh): the cross compiler, Wine and GoogleTest's sources.
if [ -n "${ROZAL_WITH_WINDOWS:-}" ]; then
    ROZAL_PACKAGES="$ROZAL_PACKAGES g++-mingw-w64-x86-64-posix wine wine64 googletest"
fi
# The web build and its test in a browser, for scripts that set ROZAL_WITH_WEB=1 (web.sh, test.sh):
# emscripten, Node and npm for the test's packages, Chromium, and the soundfont the page serves. A Node
# from elsewhere (NodeSource) brings its own npm, which Debian's would conflict with.
if [ -n "${ROZAL_WITH_WEB:-}" ]; then
    ROZAL_PACKAGES="$ROZAL_PACKAGES emscripten nodejs chromium timgm6mb-soundfont"
    command -v npm > /dev/null 2>&1 || ROZAL_PACKAGES="$ROZAL_PACKAGES npm"
fi

# The fuzz targets of tests/fuzz/, for scripts that set ROZAL_WITH_FUZZ=1 (scripts/fuzz.sh, test.sh): clang
# with libFuzzer and the sanitizers' runtimes.
if [ -n "${ROZAL_WITH_FUZZ:-}" ]; then
    ROZAL_PACKAGES="$ROZAL_PACKAGES clang libclang-rt-14-dev"
fi

missing=""
for package in $ROZAL_PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
fi

rozal_build() {
    # $1: build folder, then extra CMake settings
    folder="$1"
    shift
    cmake -S "$ROZAL_ROOT" -B "$ROZAL_ROOT/$folder" "$@" > /dev/null
    cmake --build "$ROZAL_ROOT/$folder" -j "$(nproc)"
}

rozal_build_windows() {
    # The Windows build runs the build tools of the Linux build in build/.
    rozal_build build
    rozal_build build-windows -DCMAKE_TOOLCHAIN_FILE="$ROZAL_ROOT/cmake/mingw-w64.cmake" \
        -DROZAL_HOST_BUILD="$ROZAL_ROOT/build" -DROZAL_BENCHMARKS=OFF "$@"
}

rozal_build_web() {
    # The web build takes its glyphs and build tools from the Linux build in build/;
    # emscripten's JavaScript optimiser finds its modules through NODE_PATH.
    rozal_build build
    if [ ! -d "$ROZAL_ROOT/web/node_modules" ] || [ "$ROZAL_ROOT/web/package-lock.json" -nt "$ROZAL_ROOT/web/node_modules" ]; then
        (cd "$ROZAL_ROOT/web" && npm ci --no-audit --no-fund --loglevel=error && touch node_modules)
    fi
    NODE_PATH=/usr/share/nodejs emcmake cmake -S "$ROZAL_ROOT" -B "$ROZAL_ROOT/build-web" -DCMAKE_BUILD_TYPE=Release \
        -DROZAL_HOST_BUILD="$ROZAL_ROOT/build" "$@" > /dev/null
    NODE_PATH=/usr/share/nodejs cmake --build "$ROZAL_ROOT/build-web" -j "$(nproc)"
}
