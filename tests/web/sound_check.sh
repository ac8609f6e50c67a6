#!/bin/sh
# Builds the sound probe with emscripten and checks in headless Chromium that the browser's music and
# effects sound, loop and notify on time. Needs the native build's tunes (build/game) and web/node_modules.
#   tests/web/sound_check.sh [OUT_FOLDER]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build-web/sound-check}
game=${ROZAL_GAME_FOLDER:-$root/build/game}
modules=$root/web/node_modules
mkdir -p "$out"
NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O2 -Wall -Wextra -I"$root/src" \
    "$root/tests/web/sound_probe.cpp" "$root/src/platform/web/web_sound.cpp" "$root/src/platform/wav_decoder.cpp" \
    "$root/src/platform/music_sequencer.cpp" "$root/src/platform/midi_file.cpp" \
    --js-library "$root/web/sound.js" -sEXPORTED_RUNTIME_METHODS=ccall \
    --embed-file "$game/Sound/Field01.mid@Field01.mid" --embed-file "$game/Sound/Machi01.mid@Machi01.mid" \
    --embed-file "$game/SE/Kettei.wav@Kettei.wav" \
    -o "$out/sound_probe.js"
cmake -DDEST="$out/synth" -DMODULES="$modules" -P "$root/web/copy_synth.cmake"
cp "$root/web/music_worklet.js" "$out/"
node "$root/tests/web/sound_check.cjs" "$out"
