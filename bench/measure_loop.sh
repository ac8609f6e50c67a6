#!/bin/bash
# Whether a tune loops without a seam: plays the town's and the world map's tunes three times round each in
# a window on a private Xvfb, with SDL's disk audio driver and the default soundfont, then looks at the loop
# points in what the driver wrote (loop_seams.py). Takes some five minutes. Run after ./test.sh has built.
set -e
xvfb_screen="-screen 0 1280x1024x24"
. "$(dirname "$0")/window_kit.sh"

# A save on the world map, one step south of the home town.
printf '%s\n' "run 2" "hold decide" "run 1" "hold" "run 5" "flag 500" "flag 501" "flag 502" "warp 0 28 29" \
    "run 20" "save 1 0" "quit" | ./rozal --headless --seed 1 > /dev/null

./rozal --seed 1 2> game.log &
game=$!
window=$(xdotool search --sync --class rozal | tail -n 1)
xdotool windowfocus --sync "$window"
sleep 3
tap Down; tap z; sleep 0.5; tap z; sleep 2  # the world map
xdotool keydown Up; sleep 0.4; xdotool keyup Up  # into the town, whose tune replaces the world map's
sleep 142
xdotool keydown Down; sleep 0.4; xdotool keyup Down  # back out to the world map
sleep 165
tap Escape
wait "$game"
python3 "$ROOT/bench/loop_seams.py" audio.raw Sound/Machi01.mid Sound/Field01.mid
