#!/bin/sh
# Installs what is missing, builds the Linux game (whose build tools the Windows one runs) and
# cross-builds the Windows game into build-windows/rozal-windows.zip.
set -e
ROZAL_ROOT=$(cd "$(dirname "$0")" && pwd)
ROZAL_WITH_WINDOWS=1
. "$ROZAL_ROOT/scripts/setup.sh"
rozal_build_windows
ls -l "$ROZAL_ROOT/build-windows/rozal-windows.zip"
