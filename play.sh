#!/bin/sh
# Installs what is missing, builds, and starts the game in a window.
set -e
ROZAL_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$ROZAL_ROOT/scripts/setup.sh"
rozal_build build
cd "$ROZAL_ROOT/build/game"
exec ./rozal "$@"
