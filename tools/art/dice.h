// Small deterministic noise, so every run draws the same pictures.
#pragma once

#include <cstdint>

struct Dice {
    uint32_t state;
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 1) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return int(next() % uint32_t(n)); }
    double unit() { return (next() % 10000) / 10000.0; }
};
