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

// Every play sent with notify brings exactly one notification, when it ends or is cut short. Counting
// those still to come tells the running play's own notification from those of plays cut short before it.
int notifications_owed = 0;

int open_music(const char* track) {
    if (music_open || music_state != MusicState::Stopped) return refused;
    char directory[directory_capacity + 1];
    // A folder too deep to be read fails as a long one does, rather than naming the root's Sound folder.
    if (current_directory(directory, sizeof directory) == 0) return device_error;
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
    ++notifications_owed;
    return 0;
}

}  // namespace

int play_music(const char* track) {
    if (music_state != MusicState::Stopped) {
        if (std::strcmp(track, music_track) == 0) return 0;
        stop_music();
    }
    if (music_open) close_music();
    sleep_ms(track_change_pause_ms);
    open_music(track);
    start_music();
    // A track waits in Started for the notifications of the plays cut short before it, which only arm
    // looping. A track with none to wait for is armed at once; otherwise its own end would only arm it
    // and it would fall silent after one play.
    if (music_state == MusicState::Started && notifications_owed == 1) music_state = MusicState::Looping;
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
    if (notifications_owed > 0) --notifications_owed;
    if (!music_open) return refused;
    // Only the running play's own notification may restart it: restarting on an older one would cut the
    // running play short, and its notification would restart it again, for ever.
    bool from_running_play = notifications_owed == 0;
    switch (music_state) {
    case MusicState::Stopped: break;
    case MusicState::Started:
        if (notifications_owed == 1) music_state = MusicState::Looping;  // the last one before the running play
        break;
    case MusicState::Looping:
        if (!from_running_play) break;
        stop_music();
        if (send_music_command("seek music to start", true) != 0) return device_error;
        start_music();
        music_state = MusicState::Looping;
        break;
    }
    return 0;
}
