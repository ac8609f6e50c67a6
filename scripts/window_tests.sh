#!/bin/sh
# Tests the Linux game in a real window on a private Xvfb display, with a window manager as a desktop
# has (openbox): full screen at its largest for every Bai, and the window as it was after. Run after the
# build (test.sh does). With ROZAL_WINDOW_SCREENS set to a folder, the displays looked at are kept there.
set -e
ROZAL_ROOT=$(cd "$(dirname "$0")/.." && pwd)
program="$ROZAL_ROOT/build/game/rozal" finder="$ROZAL_ROOT/tests/windows/find_picture.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No sound card is needed to look.
export SDL_AUDIODRIVER=dummy
mkdir "$work/ウィンドウ"

look() {
    # $1: the game folder, then the steps of tests/window/look.sh, played once the window manager runs
    folder=$1
    shift
    (cd "$folder" && timeout 150 xvfb-run -a -s "-screen 0 ${screen:-1024x768}x24" sh -c '
        openbox > /dev/null 2>&1 &
        until xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"; do sleep 0.1; done
        sh "$@"
        status=$?
        kill $!
        exit $status' look "$ROZAL_ROOT/tests/window/look.sh" "$program" "$finder" "$@")
}
keep_screen() {
    # $1: a picture of the display, $2: the name to keep it by
    if [ -n "${ROZAL_WINDOW_SCREENS:-}" ]; then mkdir -p "$ROZAL_WINDOW_SCREENS" && cp "$1" "$ROZAL_WINDOW_SCREENS/$2.png"; fi
}

echo "Full screen at its largest whatever Bai says, and the window as it was after"
. "$ROZAL_ROOT/tests/window/full_screen.sh"
check_full_screen "$work/ウィンドウ"
