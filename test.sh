#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite: once plain, the window on a private
# display, once under AddressSanitizer and UndefinedBehaviorSanitizer, the Windows build under Wine, the web build in
# headless Chromium, and a short run of each fuzz target.
set -e
ROZAL_ROOT=$(cd "$(dirname "$0")" && pwd)
ROZAL_WITH_WINDOWS=1
ROZAL_WITH_WEB=1
ROZAL_WITH_FUZZ=1
. "$ROZAL_ROOT/scripts/setup.sh"
rozal_build build
ctest --test-dir "$ROZAL_ROOT/build" --output-on-failure -j "$(nproc)"
"$ROZAL_ROOT/scripts/window_tests.sh"
rozal_build build-sanitize -DROZAL_SANITIZE=ON -DROZAL_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$ROZAL_ROOT/build-sanitize" --output-on-failure -j "$(nproc)"
rozal_build_windows
"$ROZAL_ROOT/scripts/wine_tests.sh"
rozal_build_web
node "$ROZAL_ROOT/tests/web/browser_test.js" "$ROZAL_ROOT/build-web" "$ROZAL_ROOT/build"
node "$ROZAL_ROOT/tests/web/visitor_test.js" "$ROZAL_ROOT/build-web"
"$ROZAL_ROOT/tests/web/sound_check.sh"
node "$ROZAL_ROOT/tests/web/game_sound_check.cjs" "$ROZAL_ROOT/build-web"
"$ROZAL_ROOT/scripts/fuzz.sh"
