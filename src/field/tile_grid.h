// The current map's 64 x 64 grid of tile codes; every reader wraps its coordinates.
#pragma once

#include <cstdint>

constexpr int map_size = 64;  // tiles per side

struct TileGrid {
    uint8_t codes[map_size * map_size];  // row-major: entry y * 64 + x
};

extern TileGrid tile_grid;

// A column or row taken modulo 64: -1 is 63, 64 is 0, whatever the size.
int16_t wrap_coordinate(int32_t value);
// The code at (x, y), both wrapped.
uint8_t tile_at(int32_t x, int32_t y);
