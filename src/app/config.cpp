// The configuration file rozal.ini and the values read from it at start-up.
#include "app/config.h"

#include "platform/platform.h"

#include <algorithm>
#include <cstdio>

// Looks up settings in the [Game] section of rozal.ini, building the path afresh for each read so
// that nothing is cached. The key and full-screen readers go through the integer reader, while the
// volume reader inspects the text first. When no path can be built, each reader hands back its
// default.
int32_t scale = default_scale;

namespace {
constexpr uint32_t directory_capacity = 500;  // characters the configuration path allows for the directory
constexpr const char* config_section = "Game";
}  // namespace

void build_config_path(char* path, uint32_t size) {
    char directory[directory_capacity + 1];
    path[0] = '\0';
    if (current_directory(directory, sizeof directory) == 0) return;
    int length = std::snprintf(path, size, "%s\\rozal.ini", directory);
    // snprintf returns the length the whole path needs, so a result of size or more means it was
    // cut; emptying it keeps a truncated name from being opened.
    if (length < 0 || uint32_t(length) >= size) path[0] = '\0';
}

int32_t read_config_int(const char* key, int32_t default_value) {
    char path[directory_capacity + 16];
    build_config_path(path, sizeof path);
    if (path[0] == '\0') return default_value;
    return read_profile_int(config_section, key, default_value, path);
}

int32_t read_config_key(const char* key, int32_t default_key) {
    int32_t key_code = read_config_int(key, default_key);
    return key_code_exists(key_code) ? key_code : default_key;
}

namespace {

// The settings of our own (volumes, full screen) are read as a person writes them: a sign and decimal
// digits, however many, up to the first other character, taken to the nearest end of low..high; the
// fallback when there is no number. (The profile read wraps at 32 bits, so 4294967296 would read as 0.)
int32_t read_config_number(const char* key, int32_t low, int32_t high, int32_t fallback) {
    char path[directory_capacity + 16];
    build_config_path(path, sizeof path);
    if (path[0] == '\0') return fallback;
    char text[1024];
    read_profile_string(config_section, key, "", text, sizeof text, path);
    const char* digit = text[0] == '+' || text[0] == '-' ? text + 1 : text;
    if (*digit < '0' || *digit > '9') return fallback;
    int64_t value = 0;
    for (; *digit >= '0' && *digit <= '9'; ++digit) value = std::min<int64_t>(value * 10 + (*digit - '0'), int64_t(INT32_MAX) + 1);
    if (text[0] == '-') value = -value;
    return int32_t(std::clamp<int64_t>(value, low, high));
}

}  // namespace

int32_t read_config_volume(const char* key) { return read_config_number(key, 0, max_volume, default_volume); }

int32_t clamp_scale(int32_t value) {
    if (value <= 0) return default_scale;
    if (value > 4) return 4;
    return value;
}

// Only a 1 turns it on; a number far past it is not taken round to one.
bool read_full_screen() { return read_config_number("FullScreen", 0, 2, default_full_screen) == 1; }
