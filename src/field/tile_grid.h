// The current map's 64 x 64 grid of tile codes; every reader wraps its coordinates.
#pragma once

#include <cstdint>

constexpr int map_size = 64;  // tiles per side

struct TileGrid {
    uint8_t codes[map_size * map_size];  // row-major: entry y * 64 + x
};

extern TileGrid tile_grid;

// The code at (x, y), both taken modulo 64 (so -1 is 63, whatever their size).
uint8_t tile_at(int32_t x, int32_t y);
