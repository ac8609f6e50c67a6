// Background music: one MIDI track at a time under the alias "music", looped on its end notification.
#pragma once

#include <cstdint>

enum class MusicState : int32_t { Stopped = 0, Started = 1, Looping = 2 };

constexpr int music_track_capacity = 100;  // 99 characters and the terminator

extern bool music_open;
extern MusicState music_state;
extern char music_track[music_track_capacity];

int play_music(const char* track);
int stop_music();
int close_music();
int music_notify();
