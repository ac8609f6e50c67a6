// The music sequencer's output on the Linux host: FluidSynth, rendered by the audio thread.
#include "platform/sdl/sound_internal.h"

#include <algorithm>

namespace {

void send_event(fluid_synth_t* synth, const MidiEvent& event) {
    int channel = event.status & 0x0F;
    switch (event.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, event.data1); break;
    case 0x90:
        if (event.data2 == 0)
            fluid_synth_noteoff(synth, channel, event.data1);
        else
            fluid_synth_noteon(synth, channel, event.data1, event.data2);
        break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, event.data1, event.data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, event.data1, event.data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, event.data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, event.data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth, channel, event.data1 | event.data2 << 7); break;
    default: break;
    }
}

void write_frames(fluid_synth_t* synth, float* out, int frames) {
    fluid_synth_write_float(synth, frames, out, 0, 2, out, 1, 2);
}

void send_to_synth(const MidiEvent& event) {
    if (fluid_synth_t* synth = loaded_synth()) send_event(synth, event);
}

void reset_synth() {
    if (fluid_synth_t* synth = loaded_synth()) fluid_synth_system_reset(synth);
}

// Rather than a reset, which would cut what still sounds: the notes are released and the controllers reset.
void release_synth() {
    fluid_synth_t* synth = loaded_synth();
    if (synth == nullptr) return;
    fluid_synth_all_notes_off(synth, -1);
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) fluid_synth_cc(synth, channel, 121, 0);
}

void silence_synth() {
    if (fluid_synth_t* synth = loaded_synth()) fluid_synth_all_sounds_off(synth, -1);
}

void render_synth(float* out, int frames) {
    if (fluid_synth_t* synth = loaded_synth()) write_frames(synth, out, frames);
}

bool synth_ringing() {
    fluid_synth_t* synth = loaded_synth();
    return synth != nullptr && fluid_synth_get_active_voice_count(synth) > 0;
}

bool synth_ready() { return music_synth() != nullptr; }

// Samples are read from the soundfont when an instrument is first chosen: the song's opening choices
// are made on the game thread, so that the audio thread does not wait for the disk at the first note.
void choose_opening_instruments(const MidiSong& song) {
    for (const MidiEvent& event : song.events) {
        if (event.frame > 0) break;
        if ((event.status & 0xF0) == 0xB0 || (event.status & 0xF0) == 0xC0) send_to_synth(event);
    }
}

}  // namespace

const MusicOutput synth_output = {
    .send = send_to_synth,
    .reset = reset_synth,
    .release = release_synth,
    .silence = silence_synth,
    .render = render_synth,
    .ringing = synth_ringing,
    .lock = lock_audio,
    .unlock = unlock_audio,
    .ready = synth_ready,
    .song_opened = choose_opening_instruments,
    .driven_by_audio = true,
    .wake_game_thread = wake_sdl_loop,
};

int32_t render_midi_file(const char* path, float* out, int32_t frames) {
    static fluid_settings_t* offline_settings = nullptr;
    static fluid_synth_t* offline = make_synth(offline_settings);
    size_t size = 0;
    unsigned char* data = read_whole_file(path, &size);
    MidiSong song;
    bool parsed = data != nullptr && parse_midi(data, size, song);
    free_file_data(data);
    if (!parsed || offline == nullptr || frames < 0) return -1;
    fluid_synth_system_reset(offline);
    int32_t done = 0;
    size_t next = 0;
    while (done < frames) {
        while (next < song.events.size() && song.events[next].frame <= uint32_t(done)) send_event(offline, song.events[next++]);
        int32_t until = next < song.events.size() ? int32_t(std::min<uint32_t>(song.events[next].frame, uint32_t(frames))) : frames;
        int32_t chunk = std::max(1, until - done);
        chunk = std::min(chunk, frames - done);
        write_frames(offline, out + size_t(done) * 2, chunk);
        done += chunk;
    }
    return done;
}
