#!/bin/sh
# Tests the Windows build under Wine: its unit tests; a driver session that must answer as the Linux
# build's does, with the same save file and the same pictures; and, on a private X display, a window
# that shows the title. Run after both builds (test.sh does); Wine here has no sound devices, so the
# game runs on silently throughout.
set -e
ROZAL_ROOT=$(cd "$(dirname "$0")/.." && pwd)
WINDOWS_GAME="$ROZAL_ROOT/build-windows/game"
LINUX_GAME="$ROZAL_ROOT/build/game"
SESSION="$ROZAL_ROOT/tests/windows/driver_session.txt"
export WINEPREFIX="${ROZAL_WINEPREFIX:-${TMPDIR:-/tmp}/rozal-wine-$(id -u)}" WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "The zip's readme, as Notepad shows it: UTF-8 after its byte-order mark, every line ending in CRLF"
python3 - "$ROZAL_ROOT/build-windows/rozal-windows.zip" <<'PY'
import sys, zipfile
readme = zipfile.ZipFile(sys.argv[1]).read("rozal/readme.txt")
assert readme.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
assert b"\n" not in readme.replace(b"\r\n", b""), "a line ends without CR"
readme.decode("utf-8")
PY

if [ ! -d "$WINEPREFIX" ]; then
    echo "Making the Wine prefix $WINEPREFIX"
    wine wineboot --init > /dev/null 2>&1
fi

# The suite in shards side by side, as ctest runs the Linux one. The automated player takes some four
# minutes under Wine and plays as on Linux, so it is left to the Linux suite here.
echo "Unit and scenario tests under Wine"
shards=4
for shard in $(seq 0 $((shards - 1))); do
    # A failing shard must still write its status, which set -e would stop.
    (cd "$ROZAL_ROOT/build-windows/tests" && status=0 && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard \
        wine ./rozal_tests.exe --gtest_brief=1 '--gtest_filter=-Playthrough.*' > "$work/shard$shard.txt" 2>&1 || status=$?
        echo $status > "$work/shard$shard.status") &
done
wait
failed=0
for shard in $(seq 0 $((shards - 1))); do
    grep -E "^\[  (PASSED|FAILED) |Failure|^\[  FAILED" "$work/shard$shard.txt" || true
    [ "$(cat "$work/shard$shard.status")" = 0 ] || failed=1
done
if [ $failed != 0 ]; then cat "$work"/shard*.txt; exit 1; fi

# A game folder of its own for each build, as a player has it.
game_folder() {
    mkdir -p "$work/$1"
    cp -r "$2/Sound" "$2/SE" "$work/$1/"
}

# The Windows game's folders are named in Japanese, as a player's user folder may be, which Wine's
# code page here (1252) cannot spell: saves, sounds, the configuration and a recording find them all the same.
windows="$work/ゲーム"

echo "Driver session: Windows against Linux"
game_folder linux "$LINUX_GAME"
game_folder ゲーム "$WINDOWS_GAME"
(cd "$work/linux" && "$LINUX_GAME/rozal" --headless < "$SESSION" > answers.txt)
(cd "$windows" && wine "$WINDOWS_GAME/rozal.exe" --headless < "$SESSION" > answers.txt)
cmp "$work/linux/answers.txt" "$windows/answers.txt"
cmp "$work/linux/SAVE000001/000" "$windows/SAVE000001/000"
for picture in title town; do
    python3 "$ROZAL_ROOT/tests/windows/png_difference.py" "$work/linux/$picture.png" "$windows/$picture.png"
done
# Wine's GDI hints IPAGothic a little differently from our FreeType: the battle's words may move a pixel.
echo "battle: $(python3 "$ROZAL_ROOT/tests/windows/png_difference.py" "$work/linux/battle.png" "$windows/battle.png" || true)"

echo "rozal.ini in a folder named in Japanese"
printf '[Game]\r\nBai=3\r\n' > "$windows/rozal.ini"
client=$(cd "$windows" && printf 'run 1\nstate\nquit\n' | wine "$WINDOWS_GAME/rozal.exe" --headless | grep -o '"client":[^]]*]')
[ "$client" = '"client":[960,720]' ] || { echo "rozal.ini was not read: $client"; exit 1; }

echo "--help in the console it was started from"
# On a terminal of its own (script's), Wine gives cmd a console; the windowed game writes into it. The
# console draws with the terminal's control sequences, which go before the words are looked for.
escape=$(printf '\033')
help=$(cd "$WINDOWS_GAME" && timeout 60 script -qec 'wine cmd /c rozal.exe --help' /dev/null < /dev/null |
    sed "s/$escape\[[?0-9;]*[A-Za-z]//g")
printf '%s\n' "$help" | grep -q 'Usage:' && printf '%s\n' "$help" | grep -q 'KetteiKey' ||
    { echo "--help showed nothing in the console: $help"; exit 1; }

echo "Driver session without Sound/ and SE/: Windows against Linux"
mkdir -p "$work/linux_bare" "$work/windows_bare"
(cd "$work/linux_bare" && "$LINUX_GAME/rozal" --headless < "$SESSION" > answers.txt)
(cd "$work/windows_bare" && wine "$WINDOWS_GAME/rozal.exe" --headless < "$SESSION" > answers.txt)
cmp "$work/linux_bare/answers.txt" "$work/windows_bare/answers.txt"

echo "Window: the title on a private display, recorded into a file named in Japanese"
# The Wine server of the headless runs knows no display; the window's needs a fresh one.
wineserver -w
game_folder ウィンドウ "$WINDOWS_GAME"
program="$WINDOWS_GAME/rozal.exe" finder="$ROZAL_ROOT/tests/windows/find_picture.py"
export ROZAL_LOOK_RUNNER=wine
look() {
    # $1: the game folder, then the steps of tests/window/look.sh
    folder=$1
    shift
    wineserver -w
    (cd "$folder" && timeout 150 xvfb-run -a -s "-screen 0 ${screen:-1024x768}x24" \
        sh "$ROZAL_ROOT/tests/window/look.sh" "$program" "$finder" "$@")
}
# With ROZAL_WINE_SCREENS set to a folder, the displays the checks below looked at are kept there.
keep_screen() {
    # $1: a picture of the display, $2: the name to keep it by
    if [ -n "${ROZAL_WINE_SCREENS:-}" ]; then mkdir -p "$ROZAL_WINE_SCREENS" && cp "$1" "$ROZAL_WINE_SCREENS/$2.png"; fi
}
look "$work/ウィンドウ" "see:$windows/title.png"
# Written as a Windows text file, with carriage returns, which the driver reads as blanks.
recording=$(tr -d '\r' < "$work/ウィンドウ/記録.txt")
printf '%s\n' "$recording" | head -n 1 | grep -q '^seed [0-9]*$' && [ "$(printf '%s\n' "$recording" | tail -n 1)" = quit ] ||
    { echo "the recording is missing or cut short: $recording"; exit 1; }

echo "Window on a screen scaled to 125 % and 150 %: the opening's messages as at 100 %"
screen_scale() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f > /dev/null 2>&1
}
trap 'screen_scale 96; wineserver -w; rm -rf "$work"' EXIT
for pixels_per_inch in 120 144; do
    screen_scale $pixels_per_inch
    look "$work/ウィンドウ" "see:$windows/title.png" key:z sleep:3 key:z sleep:2 shot
    keep_screen "$work/ウィンドウ/screen.png" "scaled_$pixels_per_inch"
    mv "$work/ウィンドウ/screen.png" "$work/scaled_$pixels_per_inch.png"
    tr -d '\r' < "$work/ウィンドウ/記録.txt" | sed '$d' > "$work/scaled_$pixels_per_inch.txt"
done
screen_scale 96
# Each session replayed headless at 100 %: its message window, the bottom 190 rows of the picture, must
# be on the display as it is.
for pixels_per_inch in 120 144; do
    (cd "$work/ウィンドウ" && { cat "$work/scaled_$pixels_per_inch.txt"; printf 'shot replayed.png\nquit\n'; } |
        wine "$WINDOWS_GAME/rozal.exe" --headless > /dev/null)
    python3 "$ROZAL_ROOT/tests/windows/find_picture.py" "$work/scaled_$pixels_per_inch.png" "$work/ウィンドウ/replayed.png" 290 ||
        { echo "at $pixels_per_inch pixels per inch the message is not as at 96"; exit 1; }
done

echo "Alt+Enter, also the decide key, leaves full screen and decides nothing"
printf '[Game]\r\nKetteiKey=13\r\nFullScreen=1\r\n' > "$work/ウィンドウ/rozal.ini"
look "$work/ウィンドウ" sleep:5 key:alt+Return sleep:2 "see:$windows/title.png" ||
    { echo "the title is not in its window after Alt+Enter"; exit 1; }
if tr -d '\r' < "$work/ウィンドウ/記録.txt" | grep -q '^hold.*decide'; then
    echo "Alt+Enter held the decide key"; exit 1
fi
rm "$work/ウィンドウ/rozal.ini"

echo "Full screen at its largest whatever Bai says, and the window as it was after"
. "$ROZAL_ROOT/tests/window/full_screen.sh"
check_full_screen "$work/ウィンドウ"

echo "Window with a wave output that goes nowhere: the decide key's effect is written to it"
# ALSA's null device gives Wine one wave output (still no MIDI one); Wine's trace of winmm shows the
# effect going out.
game_folder effects "$WINDOWS_GAME"
cat > "$work/alsa_null.conf" <<'ALSA'
</usr/share/alsa/alsa.conf>
pcm.!default { type null }
ALSA
ALSA_CONFIG_PATH="$work/alsa_null.conf" WINEDEBUG=-all,trace+winmm look "$work/effects" "see:$windows/title.png" key:z
grep -q 'waveOutWrite' "$work/effects/game.txt" || { echo "no effect was written to the wave output"; exit 1; }
