// What the platform's sound files share: the one audio device, the synthesiser and the music sequencer.
#pragma once

#include "platform/music_sequencer.h"
#include "platform/platform.h"

#include <fluidsynth.h>

// Opens the audio device and starts loading the soundfont in the background (window back end only).
void start_audio();
void stop_audio();
void lock_audio();
void unlock_audio();
// Wakes the window's wait from another thread (the audio thread, when a tune with notify ends).
void wake_sdl_loop();
// The synthesiser with its soundfont, waiting for the load if it is still running; null when there is none.
fluid_synth_t* music_synth();
// The same without waiting, for the audio thread: null until the load has finished.
fluid_synth_t* loaded_synth();
// Makes a synthesiser with the soundfont loaded; null when no soundfont can be found.
fluid_synth_t* make_synth(fluid_settings_t*& settings);
// The music sequencer's output while the audio device plays: FluidSynth, rendered on the audio thread.
// Without an audio device the sequencer runs on the clock and nothing sounds.
extern const MusicOutput synth_output;
