// The current map's 64 x 64 grid of tile codes; every reader wraps its coordinates.
#include "field/tile_grid.h"

TileGrid tile_grid;

int16_t wrap_coordinate(int32_t value) { return int16_t(((value % map_size) + map_size) % map_size); }

uint8_t tile_at(int32_t x, int32_t y) { return tile_grid.codes[wrap_coordinate(y) * map_size + wrap_coordinate(x)]; }
