// The string commands of the "music" device, sequencing a MIDI file on the clock.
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

struct MusicDevice {
    bool open = false;
    MidiSong song;
    size_t next_event = 0;
    uint32_t position = 0;  // frames from the start
    bool playing = false;
    bool notify = false;          // the running play was sent with notify
    bool ran_out = false;         // set when the play reaches the end; reported on the next poll
    uint32_t clock_at_start = 0;  // when the play began, and from which position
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

// Back to the start without cutting what still sounds, so that a loop has no seam.
void rewind() {
    music.next_event = 0;
    music.position = 0;
    call(&MusicOutput::release);
}

// Sends the events up to the target position, stopping at the song's end.
void advance_to(uint32_t target) {
    while (music.playing && music.position < target) {
        while (music.next_event < music.song.events.size() && music.song.events[music.next_event].frame <= music.position)
            send_event(music.song.events[music.next_event++]);
        if (music.position >= music.song.length_frames) {  // what still sounds rings on, so a restart joins it
            music.playing = false;
            music.ran_out = true;
            return;
        }
        uint32_t until = std::min(target, music.song.length_frames);
        if (music.next_event < music.song.events.size()) until = std::min(until, music.song.events[music.next_event].frame);
        music.position = until;
    }
}

// The end of a play cut short by stop, close, seek or another play is reported like a finished one. So is
// an end reached but not yet reported: every play with notify reports once.
void interrupt_play() {
    bool unreported_end = music.ran_out;
    music.ran_out = false;
    if (!music.playing && !unreported_end) return;
    if (music.playing) call(&MusicOutput::silence);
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
    music = MusicDevice{};
    music.song = std::move(song);
    music.open = true;
    seek_to(0);
    return 0;
}

}  // namespace

void use_music_output(const MusicOutput* chosen) { output = chosen; }

int32_t send_music_command(const char* command, bool notify_window) {
    std::string text = lowered(command);
    if (text.rfind("open ", 0) == 0) return open_command(command);
    if (text.find(" music") == std::string::npos) return unrecognised_command;
    if (!music.open) return device_not_open;
    if (text.rfind("play music", 0) == 0) {
        interrupt_play();  // a new play supersedes the one running
        if (music.position >= music.song.length_frames) seek_to(0);
        music.playing = true;
        music.ran_out = false;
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

void poll_music() {
    if (music.playing) {
        uint32_t elapsed_frames = uint32_t(uint64_t(clock_ms() - music.clock_at_start) * music_sample_rate / 1000);
        advance_to(music.position_at_start + elapsed_frames);
    }
    bool report = music.ran_out && music.notify;
    music.ran_out = false;
    if (report) post_message(MessageKind::MusicNotify, 0);
}

void release_music() {
    call(&MusicOutput::silence);
    music = MusicDevice{};
}
