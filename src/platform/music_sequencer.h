// The "music" device of the string commands: a MIDI file sequenced on the clock, its events handed to
// an output as their time comes. Ends and notifications come on time whether anything sounds or not.
#pragma once

#include "platform/midi_file.h"
#include "platform/platform.h"

// Where the events go; every call is optional.
struct MusicOutput {
    void (*send)(const MidiEvent& event);
    void (*reset)();    // every channel back to its power-on state
    void (*release)();  // every note let go and the controllers reset, what still rings rings on
    void (*silence)();  // every sound cut at once
};

// The output from now on; null sends nothing.
void use_music_output(const MusicOutput* output);
// Called by the game thread each pass: sends the events that are due and posts the end
// notification of a play that has run out.
void poll_music();
void release_music();
