// Numbers stored low byte first, as in WAV and BMP images.
#pragma once

#include <cstdint>

inline uint32_t read_little_endian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}
