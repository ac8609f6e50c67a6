// The string commands of the "music" device, sequencing a MIDI file on the clock or on an audio thread.
#include "platform/music_sequencer.h"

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
    uint32_t clock_at_start = 0;  // on the clock: when the play began, and from which position
    uint32_t position_at_start = 0;
};

MusicDevice music;
const MusicOutput* output = nullptr;

void send_event(const MidiEvent& event) {
    if (output != nullptr && output->send != nullptr) output->send(event);
}

void call(void (*const MusicOutput::*step)()) {
    if (output != nullptr && output->*step != nullptr) (output->*step)();
}

bool driven_by_audio() { return output != nullptr && output->driven_by_audio; }

// Moves the play to a position from a fresh output, skipping events before it (programs and
// controllers still apply).
void seek_to(uint32_t position) {
    call(&MusicOutput::reset);
    music.next_event = 0;
    while (music.next_event < music.song.events.size() && music.song.events[music.next_event].frame < position) {
        const MidiEvent& event = music.song.events[music.next_event++];
        uint8_t kind = event.status & 0xF0;
        if (kind != 0x80 && kind != 0x90 && kind != 0xA0) send_event(event);
    }
    music.position = position;
}

// Back to the start without cutting what still sounds, so that a loop has no seam: the song's first
// events set the channels again.
void rewind() {
    music.next_event = 0;
    music.position = 0;
    call(&MusicOutput::release);
}

// Plays up to frames of the song, stopping at its end; returns the frames played. With out the output
// renders what sounds between the events; without it the play only keeps time.
uint32_t advance(float* out, uint32_t frames) {
    uint32_t played = 0;
    while (frames > 0 && music.playing) {
        while (music.next_event < music.song.events.size() && music.song.events[music.next_event].frame <= music.position)
            send_event(music.song.events[music.next_event++]);
        if (music.position >= music.song.length_frames) {  // what still sounds rings on, so a restart joins it
            music.playing = false;
            music.ran_out = true;
            if (music.notify && driven_by_audio() && output->wake_game_thread != nullptr) output->wake_game_thread();
            return played;
        }
        uint32_t until = music.song.length_frames;
        if (music.next_event < music.song.events.size()) until = std::min(until, music.song.events[music.next_event].frame);
        uint32_t chunk = std::min(frames, until - music.position);
        if (out != nullptr && output->render != nullptr) {
            output->render(out, int(chunk));
            out += size_t(chunk) * 2;
        }
        music.position += chunk;
        frames -= chunk;
        played += chunk;
    }
    return played;
}

// The end of a play cut short by stop, close, seek or another play is reported like a finished one. So is
// an end reached but not yet reported: every play with notify reports once.
void interrupt_play() {
    bool unreported_end = music.ran_out;
    music.ran_out = false;
    if (!music.playing && !unreported_end) return;
    if (driven_by_audio())
        music.cut_pending = true;
    else if (music.playing)
        call(&MusicOutput::silence);
    music.playing = false;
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
    if (output != nullptr && output->ready != nullptr && !output->ready()) return no_soundfont;
    call(&MusicOutput::lock);
    music = MusicDevice{};
    music.song = std::move(song);
    music.open = true;
    seek_to(0);
    call(&MusicOutput::unlock);
    if (output != nullptr && output->song_opened != nullptr) output->song_opened(music.song);
    return 0;
}

// The commands that need the device open: play, stop, close and seek.
int32_t open_device_command(const std::string& text, bool notify_window) {
    if (text.rfind("play music", 0) == 0) {
        interrupt_play();  // a new play supersedes the one running
        if (music.position >= music.song.length_frames) seek_to(0);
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
        call(&MusicOutput::silence);
        music = MusicDevice{};
    } else if (text.rfind("seek music to start", 0) == 0) {
        interrupt_play();
        rewind();
    } else {
        return unrecognised_command;
    }
    return 0;
}

}  // namespace

void use_music_output(const MusicOutput* chosen) { output = chosen; }

int32_t send_music_command(const char* command, bool notify_window) {
    std::string text = lowered(command);
    if (text.rfind("open ", 0) == 0) return open_command(command);
    if (text.find(" music") == std::string::npos) return unrecognised_command;
    if (!music.open) return device_not_open;
    call(&MusicOutput::lock);
    int32_t result = open_device_command(text, notify_window);
    call(&MusicOutput::unlock);
    return result;
}

void poll_music() {
    call(&MusicOutput::lock);
    if (!driven_by_audio() && music.playing) {
        uint32_t elapsed_frames = uint32_t(uint64_t(clock_ms() - music.clock_at_start) * music_sample_rate / 1000);
        uint32_t target = music.position_at_start + elapsed_frames;
        if (target > music.position) advance(nullptr, target - music.position);
    }
    bool report = music.ran_out && music.notify;
    music.ran_out = false;
    call(&MusicOutput::unlock);
    if (report) post_message(MessageKind::MusicNotify, 0);
}

uint32_t music_idle_ms() {
    if (!music.playing || driven_by_audio()) return UINT32_MAX;
    uint32_t until = music.song.length_frames;
    if (music.next_event < music.song.events.size()) until = std::min(until, music.song.events[music.next_event].frame);
    if (until <= music.position) return 0;
    // Rounded up: waking a little late on the clock costs nothing, as poll_music catches up what is due.
    return uint32_t((uint64_t(until - music.position) * 1000 + music_sample_rate - 1) / music_sample_rate);
}

void render_music(float* out, int frames) {
    if (!music.open || output == nullptr) return;
    if (music.cut_pending && !music.playing) call(&MusicOutput::silence);
    music.cut_pending = false;
    uint32_t played = music.playing ? advance(out, uint32_t(frames)) : 0;
    // After the end, or between a stop and its silence, the notes that were let go still ring.
    if (played < uint32_t(frames) && output->ringing != nullptr && output->ringing())
        output->render(out + size_t(played) * 2, frames - int(played));
}

void release_music() {
    call(&MusicOutput::silence);
    music = MusicDevice{};
}
