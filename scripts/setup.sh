#!/bin/sh
# Installs the Debian packages the game needs (only those missing) and builds it.
# Sourced by play.sh and test.sh; $ROZAL_ROOT is the checkout.
set -e

ROZAL_PACKAGES="g++ cmake make pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev libfluidsynth-dev \
libpng-dev fonts-ipafont-gothic fluid-soundfont-gm libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev \
xvfb xauth xdotool x11-utils python3 desktop-file-utils appstream dpkg-dev lintian"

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
