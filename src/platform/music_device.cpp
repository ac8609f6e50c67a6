// The "music" device of the string commands: a MIDI file sequenced here, sounded by the synthesiser.
// With no audio device the same sequencer runs on the clock, so ends and notifications come on time.
#include "platform/midi_file.h"
#include "platform/sound_internal.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

// The string interface's answers.
constexpr int32_t unrecognised_command = 261;
constexpr int32_t device_not_open = 263;
constexpr int32_t device_already_open = 289;
constexpr int32_t file_not_found = 275;
constexpr int32_t not_a_midi_file = 277;
constexpr int32_t no_soundfont = 313;

struct MusicDevice {
    bool open = false;
    MidiSong song;
    size_t next_event = 0;
    uint32_t position = 0;  // frames from the start
    bool playing = false;
    bool notify = false;          // the running play was sent with notify
    bool ran_out = false;         // set when the play reaches the end; the game thread reports it
    bool cut_pending = false;     // a stop's silence, made when the audio next renders unless a play came first
    uint32_t clock_at_start = 0;  // clock mode: when the play began, and from which position
    uint32_t position_at_start = 0;
};

MusicDevice music;

// Carries MIDI events to FluidSynth along two separate paths. For live play, the synth_output
// table gives the sequencer callbacks that act on the shared synth, and those that go through
// loaded_synth do nothing when it returns null. For offline use, render_midi_file keeps a synth of
// its own and alternates between sending due events and rendering up to the next one. Both paths
// share send_event and write_frames.
void send_event(fluid_synth_t* synth, const MidiEvent& event) {
    int channel = event.status & 0x0F;
    switch (event.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, event.data1); break;
    case 0x90:
        // In MIDI a note-on with velocity 0 means note-off.
        if (event.data2 == 0)
            fluid_synth_noteoff(synth, channel, event.data1);
        else
            fluid_synth_noteon(synth, channel, event.data1, event.data2);
        break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, event.data1, event.data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, event.data1, event.data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, event.data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, event.data1); break;
    // Two seven-bit halves, low one first: data 0x00 0x40 gives 64 << 7 = 8192, the centre of the
    // bend range.
    case 0xE0: fluid_synth_pitch_bend(synth, channel, event.data1 | event.data2 << 7); break;
    default: break;
    }
}

void silence(fluid_synth_t* synth) {
    if (synth != nullptr) fluid_synth_all_sounds_off(synth, -1);
}

// Moves the play to a position from a fresh synthesiser, skipping events before it (programs and
// controllers still apply).
void seek_to(uint32_t position, fluid_synth_t* synth) {
    if (synth != nullptr) fluid_synth_system_reset(synth);
    music.next_event = 0;
    music.position = 0;
    while (music.next_event < music.song.events.size() && music.song.events[music.next_event].frame < position) {
        const MidiEvent& event = music.song.events[music.next_event++];
        uint8_t kind = event.status & 0xF0;
        if (synth != nullptr && kind != 0x80 && kind != 0x90 && kind != 0xA0) send_event(synth, event);
    }
    music.position = position;
}

// Back to the start without cutting what still sounds, so that a loop has no seam: the notes are
// released and the controllers reset, and the song's first events set the channels again.
void rewind(fluid_synth_t* synth) {
    music.next_event = 0;
    music.position = 0;
    if (synth == nullptr) return;
    fluid_synth_all_notes_off(synth, -1);
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel)
        fluid_synth_cc(synth, channel, 121, 0);
}

// Samples are read from the soundfont when an instrument is first chosen: the song's opening choices
// are made on the game thread, so that the audio thread does not wait for the disk at the first note.
void choose_opening_instruments(fluid_synth_t* synth) {
    for (const MidiEvent& event : music.song.events) {
        if (event.frame > 0) break;
        if ((event.status & 0xF0) == 0xB0 || (event.status & 0xF0) == 0xC0) send_event(synth, event);
    }
}

// Plays frames of the song into out (when a synth is given), stopping at its end; returns the frames played.
int advance(float* out, int frames, fluid_synth_t* synth) {
    int played = 0;
    while (frames > 0 && music.playing) {
        uint32_t end = music.song.length_frames;
        while (music.next_event < music.song.events.size() && music.song.events[music.next_event].frame <= music.position) {
            if (synth != nullptr) send_event(synth, music.song.events[music.next_event]);
            ++music.next_event;
        }
        if (music.position >= end) {  // what still sounds rings on, so a restart joins it
            music.playing = false;
            music.ran_out = true;
            return played;
        }
        uint32_t until = end;
        if (music.next_event < music.song.events.size()) until = std::min(until, music.song.events[music.next_event].frame);
        int chunk = int(std::min<uint32_t>(uint32_t(frames), until - music.position));
        if (synth != nullptr && out != nullptr) {
            fluid_synth_write_float(synth, chunk, out, 0, 2, out, 1, 2);
            out += size_t(chunk) * 2;
        }
        music.position += uint32_t(chunk);
        frames -= chunk;
        played += chunk;
    }
    return played;
}

// The end of a play cut short by stop, close, seek or another play is reported like a finished one. So is
// an end the audio thread reached but nobody has reported yet: every play with notify reports once.
void interrupt_play() {
    bool unreported_end = music.ran_out;
    music.ran_out = false;
    if (!music.playing && !unreported_end) return;
    music.playing = false;
    music.cut_pending = true;
    if (music.notify) post_message(MessageKind::MusicNotify, 0);
}

std::string lowered(const char* text) {
    std::string result(text);
    for (char& c : result) c = char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

int32_t open_command(const char* command) {
    if (music.open) return device_already_open;
    const char* first = std::strchr(command, '"');
    const char* last = first != nullptr ? std::strchr(first + 1, '"') : nullptr;
    if (last == nullptr) return unrecognised_command;
    std::string rest = lowered(last + 1);
    if (rest.find("alias music") == std::string::npos) return unrecognised_command;
    std::string path(first + 1, size_t(last - first - 1));
    size_t size = 0;
    unsigned char* data = read_whole_file(path.c_str(), &size);
    if (data == nullptr) return file_not_found;
    MidiSong song;
    bool parsed = parse_midi(data, size, song);
    free_file_data(data);
    if (!parsed) return not_a_midi_file;
    if (audio_device_running() && music_synth() == nullptr) return no_soundfont;
    lock_audio();
    music.song = std::move(song);
    music.open = true;
    music.playing = false;
    music.ran_out = false;
    seek_to(0, audio_device_running() ? music_synth() : nullptr);
    unlock_audio();
    // Nothing plays yet, so the audio thread leaves the synthesiser alone while the samples are read.
    if (audio_device_running()) choose_opening_instruments(music_synth());
    return 0;
}

}  // namespace

int32_t send_music_command(const char* command, bool notify_window) {
    std::string text = lowered(command);
    if (text.rfind("open ", 0) == 0) return open_command(command);
    if (text.find(" music") == std::string::npos) return unrecognised_command;
    if (!music.open) return device_not_open;
    lock_audio();
    int32_t result = 0;
    if (text.rfind("play music", 0) == 0) {
        interrupt_play();  // a new play supersedes the one running
        if (music.position >= music.song.length_frames) seek_to(0, audio_device_running() ? music_synth() : nullptr);
        music.playing = true;
        music.ran_out = false;
        music.cut_pending = false;
        music.notify = notify_window && text.find("notify") != std::string::npos;
        music.clock_at_start = clock_ms();
        music.position_at_start = music.position;
    } else if (text.rfind("stop music", 0) == 0) {
        interrupt_play();
    } else if (text.rfind("close music", 0) == 0) {
        interrupt_play();
        silence(audio_device_running() ? music_synth() : nullptr);
        music = MusicDevice{};
    } else if (text.rfind("seek music to start", 0) == 0) {
        interrupt_play();
        rewind(audio_device_running() ? music_synth() : nullptr);
    } else {
        result = unrecognised_command;
    }
    unlock_audio();
    return result;
}

void render_music(float* out, int frames) {
    if (!music.open) return;
    fluid_synth_t* synth = loaded_synth();
    if (music.cut_pending && !music.playing) silence(synth);
    music.cut_pending = false;
    int played = music.playing ? advance(out, frames, synth) : 0;
    // After the end, or between a stop and its silence, the notes that were let go still ring.
    if (synth != nullptr && played < frames && fluid_synth_get_active_voice_count(synth) > 0)
        fluid_synth_write_float(synth, frames - played, out + size_t(played) * 2, 0, 2, out + size_t(played) * 2, 1, 2);
}

void poll_music() {
    lock_audio();
    if (!audio_device_running() && music.playing) {
        uint32_t elapsed_frames = uint32_t(uint64_t(clock_ms() - music.clock_at_start) * music_sample_rate / 1000);
        uint32_t target = music.position_at_start + elapsed_frames;
        if (target > music.position) advance(nullptr, int(std::min<uint32_t>(target - music.position, INT32_MAX)), nullptr);
    }
    bool report = music.ran_out && music.notify;
    music.ran_out = false;
    unlock_audio();
    if (report) post_message(MessageKind::MusicNotify, 0);
}

void release_music() { music = MusicDevice{}; }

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
        fluid_synth_write_float(offline, chunk, out + size_t(done) * 2, 0, 2, out + size_t(done) * 2, 1, 2);
        done += chunk;
    }
    return done;
}
