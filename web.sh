#!/bin/sh
# Installs what is missing, builds the Linux game (whose glyphs and build tools the web one takes) and
# the web game into build-web/, and serves it on http://localhost:8000 for a player (only the site's files,
# gzipped where the browser takes it).
# ./web.sh --build-only stops after the build, as test.sh does before it plays the page in Chromium.
set -e
ROZAL_ROOT=$(cd "$(dirname "$0")" && pwd)
ROZAL_WITH_WEB=1
. "$ROZAL_ROOT/scripts/setup.sh"
rozal_build_web
if [ "${1:-}" = "--build-only" ]; then
    exit 0
fi
echo "ろざりえん: http://localhost:8000/ (Ctrl-C stops the server)"
exec python3 "$ROZAL_ROOT/web/serve.py" "$ROZAL_ROOT/build-web" 8000
