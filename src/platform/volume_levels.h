// How loud the music and the effects play, the same on every back end.
#pragma once

#include <algorithm>
#include <cstdint>

// The effects' files are 10 to 15 dB louder than the tunes (RMS); mixed 8 dB down, they stand a few dB
// above the music, heard over it without drowning it (bench/measure_loudness.sh).
constexpr float effect_balance = 0.4f;

// A volume of 0..100 as a gain, squared so that the steps sound even to the ear: 50 is 12 dB down.
inline float level_for(int32_t volume) {
    float share = float(std::clamp(volume, 0, 100)) / 100.0f;
    return share * share;
}
