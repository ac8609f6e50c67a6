// The browser's sound: music from the sequencer through FluidSynth in an audio worklet, effects through
// Web Audio (web/sound.js). Without audio the game runs silently; the sequencer keeps time all the same.
#pragma once

// Starts fetching the synthesiser and the soundfont; sound begins at the page's first key press.
void start_sound();
void stop_sound();
