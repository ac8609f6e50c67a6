// Background music: one MIDI track at a time under the alias "music", looped on its end notification.
#include "audio/music.h"

#include "platform/platform.h"

#include <cstdio>
#include <cstring>

bool music_open = false;
MusicState music_state = MusicState::Stopped;
char music_track[music_track_capacity];

namespace {

constexpr uint32_t track_change_pause_ms = 100;
constexpr uint32_t directory_capacity = 512;
constexpr int refused = -1;
constexpr int device_error = -2;

int open_music(const char* track) {
    if (music_open || music_state != MusicState::Stopped) return refused;
    char directory[directory_capacity + 1];
    current_directory(directory, sizeof directory);
    char path[2 * directory_capacity];
    char command[2 * directory_capacity + 32];
    int length = std::snprintf(path, sizeof path, "\"%s\\%s\"", directory, track);
    if (length < 0 || std::strlen(directory) + std::strlen(track) > directory_capacity) return device_error;
    std::snprintf(command, sizeof command, "open %s alias music", path);
    if (send_music_command(command, false) != 0) return device_error;
    music_open = true;
    return 0;
}

int start_music() {
    if (!music_open || music_state != MusicState::Stopped) return refused;
    if (send_music_command("play music notify", true) != 0) return device_error;
    music_state = MusicState::Started;
    return 0;
}

}  // namespace

int play_music(const char* track) {
    bool was_playing = music_state != MusicState::Stopped;
    if (was_playing) {
        if (std::strcmp(track, music_track) == 0) return 0;
        stop_music();
    }
    if (music_open) close_music();
    sleep_ms(track_change_pause_ms);
    open_music(track);
    start_music();
    // A track that replaces one still playing first hears that one's cut-short notification, which only
    // arms looping. A track started from silence gets no such notification, so it is armed at once;
    // otherwise its own end would only arm it and it would fall silent after one play.
    if (!was_playing && music_state == MusicState::Started) music_state = MusicState::Looping;
    std::snprintf(music_track, sizeof music_track, "%s", track);
    return 0;
}

int stop_music() {
    if (!music_open) return refused;
    if (send_music_command("stop music", false) != 0) return device_error;
    music_state = MusicState::Stopped;
    return 0;
}

int close_music() {
    if (!music_open) return refused;
    if (music_state != MusicState::Stopped) stop_music();
    if (send_music_command("close music", false) != 0) return device_error;
    music_open = false;
    return 0;
}

int music_notify() {
    if (!music_open) return refused;
    switch (music_state) {
    case MusicState::Stopped: break;
    case MusicState::Started: music_state = MusicState::Looping; break;
    case MusicState::Looping:
        stop_music();
        if (send_music_command("seek music to start", true) != 0) return device_error;
        start_music();
        music_state = MusicState::Looping;
        break;
    }
    return 0;
}
