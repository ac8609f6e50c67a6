#!/bin/bash
# How loud the effects are beside the music, as a player hears them: in a window on a private Xvfb with
# SDL's disk audio driver and the default soundfont, the title's decide sound plays alone, then the home
# town's tune; loudness.py compares their levels in what the driver wrote. Once as rozal.ini leaves it and
# once with MusicVolume=50 and SoundVolume=50. Takes under a minute. Run after ./test.sh has built.
set -e
xvfb_screen="-screen 0 1280x1024x24"
. "$(dirname "$0")/window_kit.sh"

for settings in "" "MusicVolume=50 SoundVolume=50"; do
    printf '[Game]\nBai=1\n' > rozal.ini
    for setting in $settings; do echo "$setting" >> rozal.ini; done
    rm -f audio.raw
    ./rozal --seed 1 2> game.log &
    game=$!
    window=$(xdotool search --sync --class rozal | tail -n 1)
    xdotool windowfocus --sync "$window"
    sleep 3  # the soundfont loads while the title waits
    tap z  # a new game: the decide sound alone, then the home town's tune under the opening's first words
    sleep 12
    tap Escape
    wait "$game"
    echo "${settings:-as rozal.ini leaves it}:"
    python3 "$ROOT/bench/loudness.py" audio.raw Kettei.wav Machi01.mid | sed 's/^/  /'
done
