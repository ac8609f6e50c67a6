// The current map's 64 x 64 grid of tile codes; every reader wraps its coordinates.
#include "field/tile_grid.h"

TileGrid tile_grid;

namespace {
int32_t wrap(int32_t value) { return ((value % map_size) + map_size) % map_size; }
}  // namespace

uint8_t tile_at(int32_t x, int32_t y) { return tile_grid.codes[wrap(y) * map_size + wrap(x)]; }
