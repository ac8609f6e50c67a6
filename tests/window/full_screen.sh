# Full screen at its largest, sourced by the window tests. On a 1280x1024 screen, whatever Bai says, full
# screen shows the game four times as large at (0, 32) on black, its words as the headless game draws
# them at Bai=4; leaving it puts the window back where it was, at its size. Needs the caller's look (a
# game folder, then look.sh's steps, on a screen of $screen), $program, $ROZAL_LOOK_RUNNER, $finder,
# $work, and keep_screen (a picture of the display, the name to keep it by).

# The title as the headless game draws it at each Bai, in $work/title_BAI/title.png, and its left 1200
# columns at most in window.png: a window four times as large and its frame do not fit on the screen whole.
draw_titles() {
    for bai in 1 2 3 4; do
        mkdir -p "$work/title_$bai"
        printf '[Game]\r\nBai=%s\r\n' "$bai" > "$work/title_$bai/rozal.ini"
        (cd "$work/title_$bai" && printf 'seed 1\nrun 3\nshot title.png\nquit\n' |
            $ROZAL_LOOK_RUNNER "$program" --headless > /dev/null &&
            pngtopnm title.png | pnmcut -width $((bai * 320 < 1200 ? bai * 320 : 1200)) | pnmtopng -force > window.png)
    done
}

check_full_screen() {
    folder=$1
    screen=1280x1024
    draw_titles
    for bai in 1 2 3 4; do
        printf '[Game]\r\nBai=%s\r\n' "$bai" > "$folder/rozal.ini"
        windowed="see:$work/title_$bai/window.png"
        look "$folder" "$windowed" place key:F11 "see:$work/title_4/title.png" keep:full_screen key:F11 place "$windowed" ||
            { echo "Bai=$bai:"; cat "$folder/seen.txt"; exit 1; }
        keep_screen "$folder/full_screen.png" "full_screen_bai_$bai"
        sed -n 3p "$folder/seen.txt" | grep -q 'found at 0, 32$' ||
            { echo "Bai=$bai: full screen is not the game at 4 times: $(sed -n 3p "$folder/seen.txt")"; exit 1; }
        # Seen first and last the same: the window's picture, and its size and place.
        [ "$(sed -n 1p "$folder/seen.txt")" = "$(sed -n 5p "$folder/seen.txt")" ] &&
            [ "$(sed -n 2p "$folder/seen.txt")" = "$(sed -n 4p "$folder/seen.txt")" ] ||
            { echo "Bai=$bai: the window is not back as it was:"; cat "$folder/seen.txt"; exit 1; }
    done
    # Started in full screen with the smallest window, the opening's message as Bai=4 draws it: the
    # session replayed headless at Bai=4 must show its message window (the bottom 95 rows of the
    # logical screen) where full screen put it.
    printf '[Game]\r\nBai=1\r\nFullScreen=1\r\n' > "$folder/rozal.ini"
    look "$folder" "see:$work/title_4/title.png" key:z sleep:3 key:z sleep:2 shot keep:opening
    keep_screen "$folder/opening.png" full_screen_opening
    printf '[Game]\r\nBai=4\r\n' > "$folder/rozal.ini"
    (cd "$folder" && { tr -d '\r' < 記録.txt | sed '$d'; printf 'shot replayed.png\nquit\n'; } |
        $ROZAL_LOOK_RUNNER "$program" --headless > /dev/null)
    found=$(python3 "$finder" "$folder/opening.png" "$folder/replayed.png" 580 || true)
    [ "$found" = "found at 0, 612" ] ||
        { echo "the opening in full screen is not as Bai=4 draws it: $found"; exit 1; }
    rm "$folder/rozal.ini"
    unset screen
}
