// The Windows sound devices: MIDI output fed by the music sequencer, and the wave output of the effects.
#pragma once

// Opens the system's MIDI output for the music; without one the music runs on silently.
void start_sound();
void stop_sound();
