// The six sound effects, read into memory once and played one at a time.
#pragma once

#include <cstddef>
#include <cstdint>

enum class Effect { Kettei, Cancel, Ken, Maho, Bago, Kyun };
constexpr int sound_effect_count = 6;

// Whole WAV files; null where a file could not be read.
extern unsigned char* sound_effects[sound_effect_count];
extern size_t sound_effect_sizes[sound_effect_count];

inline const unsigned char* effect(Effect id) { return sound_effects[int(id)]; }
extern uint32_t last_effect_time;

void load_effects();
int play_effect(const unsigned char* buffer);
void free_effects();
