# What the window measurements share, sourced by each after it sets xvfb_screen: the script runs again on
# a private Xvfb, in a copy of the game folder, with SDL's disk audio driver writing audio.raw there.
ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "$ROZAL_MEASURE_DISPLAY" ]; then
    exec xvfb-run -a -s "$xvfb_screen" env ROZAL_MEASURE_DISPLAY=1 "$0" "$@"
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$ROOT/build/game/." "$folder"
cd "$folder"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$folder/audio.raw"

tap() {  # held for a few frames, so that the frame's key sampling sees it
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep 0.3
}
