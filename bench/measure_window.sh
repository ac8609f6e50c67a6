#!/bin/bash
# What a player pays in a real window, at scale 2 and 4: time from launch to the first picture, the windows
# the start maps, CPU share at F3 on the title, in a town and in battle (also with the window enlarged to the
# whole screen, and in full screen), and peak resident memory over title, town, field menu and battle. Runs
# on a private Xvfb with SDL's disk audio driver and the default soundfont; the keys are typed with xdotool.
# Run after ./test.sh has built (its set-up installs Xvfb, xdotool and x11-utils).
set -e
# A black root, so that the first picture is anything that is not black.
xvfb_screen="-screen 0 1920x1080x24 -br"
. "$(dirname "$0")/window_kit.sh"
seconds=${ROZAL_MEASURE_SECONDS:-10}  # of each CPU reading

# Two saves: slot 0 in the home town after the opening, slot 1 on the world map where battles come.
printf '%s\n' "run 2" "hold decide" "run 1" "hold" "run 5" "flag 500" "flag 501" "flag 502" "warp 1 14 20" \
    "run 20" "save 1 0" "warp 0 28 29" "run 20" "save 1 1" "quit" | ./rozal --headless --seed 1 > /dev/null

cpu_ticks() { awk '{ print $14 + $15 }' "$1"; }

x_server=$(pgrep -P "$PPID" Xvfb)  # started by xvfb-run beside this script

cpu_share() {  # percent of one core the process used over the next $seconds: the whole, its main thread, the X server
    local before after start end
    before=$(for stat in "/proc/$1/stat" "/proc/$1/task/$1/stat" "/proc/$x_server/stat"; do cpu_ticks "$stat"; done)
    start=$(date +%s%N)
    sleep "$seconds"
    after=$(for stat in "/proc/$1/stat" "/proc/$1/task/$1/stat" "/proc/$x_server/stat"; do cpu_ticks "$stat"; done)
    end=$(date +%s%N)
    echo $before $after | awk -v hz="$(getconf CLK_TCK)" -v ns="$((end - start))" '{ s = ns / 1e9 * hz / 100
        printf "%.1f %% (main thread %.1f, X server %.1f)", ($4 - $1) / s, ($5 - $2) / s, ($6 - $3) / s }'
}

# The floor under every figure: a process that does nothing but sleep 1 ms at a time, as the game's loop
# does between frames (the waking is what costs, most of all on a virtual machine).
python3 -c 'import time
while True: time.sleep(0.001)' &
sleeper=$!
sleep 1
floor=$(cpu_share "$sleeper" | cut -d ' ' -f 1-2)
kill "$sleeper"
echo "a process that only sleeps 1 ms at a time: $floor"

for scale in 2 4; do
    printf '[Game]\nBai=%s\n' "$scale" > rozal.ini
    xev -root -event substructure > windows.log 2>&1 &
    watcher=$!
    coproc picture { exec python3 "$ROOT/bench/first_picture.py" $((scale * 160 - 16)) $((scale * 60 - 16)) 32; }
    read -r ready <&"${picture[0]}"
    start=$(date +%s%N)
    ./rozal --seed 1 --record session.txt 2> game.log &  # SDL warns there of the disk driver
    game=$!
    read -r shown <&"${picture[0]}"
    first_picture=$(( (shown - start) / 1000000 ))
    window=$(xdotool search --sync --class rozal | tail -n 1)
    geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                            /Width/ { w = $NF } /Height/ { h = $NF } END { print w "x" h " at (" x ", " y ")" }')
    xdotool windowfocus --sync "$window"
    sleep 3  # the soundfont loads while the title waits
    kill "$watcher"
    created=$(grep -c '^CreateNotify' windows.log || true)
    mapped=$(grep -c '^MapNotify' windows.log || true)
    unmapped=$(grep -c '^UnmapNotify' windows.log || true)

    title=$(cpu_share "$game")
    tap Down; tap z; sleep 0.5; tap z; sleep 2  # load slot 0: the town
    town=$(cpu_share "$game")
    tap x; sleep 1; tap x; sleep 0.5  # the field menu, opened and closed
    tap F12; sleep 1; tap Down; tap z; sleep 0.5; tap Down; tap z; sleep 2  # load slot 1: the world map
    for step in 1 2 3 4 5; do  # walking to and fro until a battle comes
        xdotool keydown Left; sleep 1.2; xdotool keyup Left
        xdotool keydown Right; sleep 1.2; xdotool keyup Right
    done
    sleep 2
    battle=$(cpu_share "$game")
    xdotool windowsize --sync "$window" 1920 1080
    sleep 1
    battle_enlarged=$(cpu_share "$game")
    # Full screen without a window manager keeps the window's size, which is the screen's already.
    xdotool key F11
    sleep 1
    battle_full_screen=$(cpu_share "$game")
    peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$game/status")
    tap Escape
    wait "$game"

    # The recording replays the session headless: it must end in battle, or the battle figure is not one.
    scene=$(sed -e '/^press esc$/d' -e 's/^quit$/state/' session.txt | ./rozal --headless | tail -n 1 |
            grep -o '"scene":"[A-Za-z]*"' | cut -d '"' -f 4)
    echo "scale $scale: first picture ${first_picture} ms; window ${geometry}; $created windows created," \
         "$mapped shown, $unmapped hidden before the title"
    echo "  CPU at F3: title $title, town $town, battle $battle, battle in a window enlarged to 1920x1080" \
         "$battle_enlarged, battle in full screen $battle_full_screen; peak resident memory $peak MB;" \
         "the session ended in: $scene"
    rm -f session.txt
done
