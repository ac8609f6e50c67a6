// The one random generator every part of the game shares: the same sequence on every machine for a seed.
#include "app/random.h"

namespace {
uint32_t seed = 1;
}

void seed_random(uint32_t value) { seed = value; }

int32_t random_number() {
    seed = seed * 214013u + 2531011u;
    return int32_t((seed >> 16) & 0x7FFF);
}

uint32_t random_seed() { return seed; }
