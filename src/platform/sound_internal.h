// What the platform's sound files share: the one audio device, the synthesiser and the music sequencer.
#pragma once

#include "platform/platform.h"

#include <fluidsynth.h>

// Opens the audio device and starts loading the soundfont in the background (window back end only).
void start_audio();
void stop_audio();
// True while an audio device plays; otherwise music runs on the clock and nothing sounds.
bool audio_device_running();
void lock_audio();
void unlock_audio();
// The synthesiser with its soundfont, waiting for the load if it is still running; null when there is none.
fluid_synth_t* music_synth();
// The same without waiting, for the audio thread: null until the load has finished.
fluid_synth_t* loaded_synth();
// Makes a synthesiser with the soundfont loaded; null when no soundfont can be found.
fluid_synth_t* make_synth(fluid_settings_t*& settings);

// The music device, called with the audio lock held from the audio thread: render frames of music into
// interleaved stereo (adding nothing when nothing plays).
void render_music(float* out, int frames);
// Called by the game thread each pass: posts the end notification of a play that has run out.
void poll_music();
void release_music();
