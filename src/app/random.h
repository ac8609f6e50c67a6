// The one random generator every part of the game shares.
#pragma once

#include <cstdint>

void seed_random(uint32_t seed);
int32_t random_number();  // 0..32767
uint32_t random_seed();    // the seed as it stands, for recordings
