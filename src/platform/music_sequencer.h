// The "music" device of the string commands: a MIDI file sequenced here, its events handed to an output
// as their time comes, on the clock or on an audio thread's frames. Ends and notifications come on time
// whether anything sounds or not.
#pragma once

#include "platform/midi_file.h"
#include "platform/platform.h"

// Where the events go; every call is optional.
struct MusicOutput {
    void (*send)(const MidiEvent& event);
    void (*reset)();    // every channel back to its power-on state
    void (*release)();  // every note let go and the controllers reset, what still rings rings on
    void (*silence)();  // every sound cut at once
    // Frames of what sounds, written into interleaved stereo; ringing says whether notes let go still sound.
    void (*render)(float* out, int frames);
    bool (*ringing)();
    // Held while the sequencer's state changes, when another thread renders from it.
    void (*lock)();
    void (*unlock)();
    bool (*ready)();  // false when it cannot sound a song: open answers no soundfont
    // Called after a song opens, before it plays and outside the lock.
    void (*song_opened)(const MidiSong& song);
    // The play advances as render_music is called rather than on the clock.
    bool driven_by_audio;
    // Called from the audio thread when a play with notify runs out, so that a game thread waiting for
    // its messages wakes to report it at once.
    void (*wake_game_thread)();
};

// The output from now on; null sends nothing and keeps time on the clock.
void use_music_output(const MusicOutput* output);
// Called by the game thread each pass: sends the events that are due (on the clock) and posts the end
// notification of a play that has run out.
void poll_music();
// How long the game thread may wait before poll_music has something to do: until the next event or the
// end of a play on the clock; without limit when nothing plays or the audio thread keeps the time.
uint32_t music_idle_ms();
// Called from the audio thread with the output's lock held: plays frames of the song into interleaved
// stereo, leaving it alone when nothing sounds.
void render_music(float* out, int frames);
void release_music();
