// Random encounters: steps counted at each check, a threshold around the map's rate, zones in 8 x 8 blocks.
#include "field/encounters.h"

#include "app/random.h"
#include "app/scene.h"
#include "data/saved_state.h"
#include "field/map_table.h"
#include "field/tile_grid.h"

EncounterTable encounter_table;

int terrain_multiplier(uint8_t tile_code) {
    switch (tile_code) {
    case 3: case 9: case 13: case 15: case 19: case 22: return 2;
    case 17: return 3;
    default: return 1;
    }
}

void count_encounter_step() {
    if (encounter_table.next_encounter != -1) encounter_table.step_count = int16_t(encounter_table.step_count + 1);
}

bool encounter_test(int16_t x, int16_t y) {
    EncounterTable& table = encounter_table;
    if (table.next_encounter == 0) table.next_encounter = int16_t(table.encounter_rate * (random_number() % 40 + 80) / 100);
    int32_t count = table.step_count;
    if (map_header.map_kind == OpenMap) count *= terrain_multiplier(tile_at(x, y));
    if (table.next_encounter > count || table.encounter_rate == -1) return false;
    // Positions from a damaged save are wrapped into the grid like every other reader of it.
    int32_t column = wrap_coordinate(x), row = wrap_coordinate(y);
    int16_t zone = table.zones[(row / 8) * zone_grid + column / 8];
    if (zone == 0) return false;
    table.step_count = 0;
    table.next_encounter = 0;
    for (int i = 0; i < trail_length; ++i) world_state.trail_offset_x[i] = world_state.trail_offset_y[i] = 0;
    world_state.encounter_zone = zone;
    switch_scene(Scene::Battle);
    return true;
}
