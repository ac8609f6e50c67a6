// The configuration file rozal.ini and the values read from it at start-up.
#pragma once

#include <cstdint>

constexpr int32_t default_scale = 2;
constexpr int32_t default_decide_key = 90;  // Z
constexpr int32_t default_cancel_key = 88;  // X
constexpr int32_t default_volume = 100, max_volume = 100;  // percent
constexpr int32_t default_full_screen = 0;

extern int32_t scale;  // magnification of the logical screen, 1..4

// The configuration path: the current directory and "\rozal.ini". An empty
// path (the directory does not fit) reads as a missing file.
void build_config_path(char* path, uint32_t size);
int32_t read_config_int(const char* key, int32_t default_value);
// A decide or cancel key; a code that names no key the window can report gives the default, so
// the game stays playable.
int32_t read_config_key(const char* key, int32_t default_key);
// "MusicVolume" or "SoundVolume": 0..100, out of range the nearest end, not a number (or missing) 100.
int32_t read_config_volume(const char* key);
// "Bai" into a usable scale: 0 or less is 2, above 4 is 4.
int32_t clamp_scale(int32_t value);
// "FullScreen": 1 starts the window in full screen; a word or any other number is the default, 0.
bool read_full_screen();
