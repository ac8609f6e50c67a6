// The six sound effects, read into memory once and played one at a time with a repeat guard.
#include "audio/effects.h"

#include "platform/platform.h"

#include <cstdio>

unsigned char* sound_effects[sound_effect_count];
size_t sound_effect_sizes[sound_effect_count];
uint32_t last_effect_time = 0;

namespace {

constexpr int32_t repeat_guard_ms = 16;
constexpr uint32_t directory_capacity = 1024;

const char* const effect_files[sound_effect_count] = {
    "\\SE\\Kettei.wav", "\\SE\\Cancel.wav", "\\SE\\Ken.wav", "\\SE\\Maho.wav", "\\SE\\Bago.wav", "\\SE\\Kyun.wav",
};

// The size of one of the loaded effect buffers; a WAV's own header is never trusted for it.
size_t effect_size(const unsigned char* buffer) {
    for (int effect = 0; effect < sound_effect_count; ++effect)
        if (sound_effects[effect] == buffer) return sound_effect_sizes[effect];
    return 0;
}

}  // namespace

void load_effects() {
    char directory[directory_capacity];
    // A folder too deep to be read leaves every effect out: its paths would name the root's SE folder.
    bool known = current_directory(directory, sizeof directory) != 0;
    for (int effect = 0; effect < sound_effect_count; ++effect) {
        char path[directory_capacity + 32];
        std::snprintf(path, sizeof path, "%s%s", directory, effect_files[effect]);
        sound_effect_sizes[effect] = 0;
        sound_effects[effect] = known ? read_whole_file(path, &sound_effect_sizes[effect]) : nullptr;
    }
}

int play_effect(const unsigned char* buffer) {
    uint32_t now = clock_ms();
    if (int32_t(now) <= int32_t(last_effect_time) + repeat_guard_ms) return 0;
    last_effect_time = now;
    if (buffer != nullptr) {
        stop_wav();
        play_wav_memory(buffer, effect_size(buffer));
    }
    return 0;
}

void free_effects() {
    stop_wav();
    for (unsigned char*& buffer : sound_effects) {
        free_file_data(buffer);
        buffer = nullptr;
    }
    for (size_t& size : sound_effect_sizes) size = 0;
}
