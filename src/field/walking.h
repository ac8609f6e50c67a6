// Walking: the leader's eight-frame step, the trail behind it, and the map's wandering objects.
#pragma once

#include <cstdint>

constexpr int16_t step_start = 32;   // eighths of a pixel: the first frame of a party step
constexpr int16_t step_growth = 32;  // per frame
constexpr int16_t tile_offset = 256; // one 32-pixel tile

// Grows a slide offset away from 0; at ±landing it resets and the coordinate moves one tile.
// Returns true when it landed.
bool slide_axis(int16_t& offset, int16_t& coordinate, int16_t growth, int16_t landing);

// The highest tile code (exclusive) the party may enter, by the key items held.
int walk_limit();

int walk_frame();
int step_party();
int move_objects();
