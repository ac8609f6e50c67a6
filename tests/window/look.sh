#!/bin/sh
# Starts the game in the current folder on the display, recording into a file named in Japanese, plays
# the steps given, then quits it with Escape (or, should it not answer, ends it). Fails at the first
# picture not seen. $1: the game's program, started through $ROZAL_LOOK_RUNNER when that is set (wine);
# $2: find_picture.py; then the steps:
#   see:PICTURE[:ROW]  looks once a second, for up to a minute, until the picture (from that row down) shows
#                      as the headless build draws it, and writes where it was found into seen.txt
#   place              waits up to a minute for the game's window, then a moment for it to settle, and
#                      writes its size and place on the screen into seen.txt
#   key:KEY            presses a key          sleep:SECONDS   waits
#   shot               keeps the display in screen.png       keep:NAME   copies screen.png to NAME.png
# What the game says on standard error goes to game.txt.
program=$1 finder=$2
shift 2
: > seen.txt
$ROZAL_LOOK_RUNNER "$program" --record 記録.txt > /dev/null 2> game.txt &
game=$!
# Always 8-bit RGB: never a palette, which a screen of few colours would otherwise get.
grab() { xwd -root -silent | xwdtopnm 2> /dev/null | pamdepth 255 | pnmtopng -force > screen.png; }
status=0
for step; do
    case $step in
    see:*)
        status=1
        for second in $(seq 60); do
            sleep 1
            grab
            if found=$(python3 "$finder" screen.png $(echo "${step#see:}" | tr : ' ')); then status=0; break; fi
        done
        echo "${step#see:} $found" >> seen.txt
        [ $status = 0 ] || break ;;
    place)
        status=1
        for second in $(seq 60); do
            if xwininfo -root -tree | grep -q '"ろざりえん"'; then status=0; break; fi
            sleep 1
        done
        [ $status = 0 ] || { echo "window not shown" >> seen.txt; break; }
        sleep 2  # placed, shown and settled
        # The window's line in the tree ends in its size and its place on the screen.
        xwininfo -root -tree | grep '"ろざりえん"' | head -n 1 | awk '{ print "window", $(NF - 1), $NF }' >> seen.txt ;;
    key:*)
        # Without a window manager the keys go to the window under the pointer: it goes where the game
        # puts its window, at the top-left of the screen.
        xdotool mousemove 40 40
        xdotool keydown "${step#key:}"
        sleep 0.3
        xdotool keyup "${step#key:}"
        sleep 1 ;;
    sleep:*) sleep "${step#sleep:}" ;;
    shot) grab ;;
    keep:*) cp screen.png "${step#keep:}.png" ;;
    esac
done
xdotool key Escape
for second in $(seq 10); do
    kill -0 $game 2> /dev/null || break
    sleep 1
done
if kill -0 $game 2> /dev/null; then
    if [ -n "$ROZAL_LOOK_RUNNER" ]; then wineserver -k; else kill $game; fi
fi
exit $status
