// Random encounters: steps counted at each check, a threshold around the map's rate, zones in 8 x 8 blocks.
#pragma once

#include <cstdint>

constexpr int zone_grid = 8;  // blocks per side, each 8 x 8 tiles

struct EncounterTable {
    int16_t next_encounter;  // 0: draw a threshold at the next test; -1: steps are never counted
    int16_t encounter_rate;  // -1: no random battles
    int16_t step_count;
    int16_t zones[zone_grid * zone_grid];  // entry row * 8 + column; 0 = no battles there
};

extern EncounterTable encounter_table;

// Counts one step, as every check of the leader's tile does.
void count_encounter_step();
// Starts a random battle when the count has reached the threshold in a block with a zone, for the
// leader's tile (x, y). Returns true when it did (the scene is then Battle).
bool encounter_test(int16_t x, int16_t y);
// Steps count double or triple on rough terrain of open maps.
int terrain_multiplier(uint8_t tile_code);
