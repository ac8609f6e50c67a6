// Built things: bricks, weaves, floor tiles, columns, cobbles, boulders, bridges.
#pragma once

#include "art/canvas.h"
#include "art/terrain/ground.h"

namespace terrain_art {

// Running bond bricks for walls.
void bricks(const Tile& t, int w, int h, const Shades& s);

// Basket weave for paved floors: pairs of bricks turning a quarter in every 8-pixel square.
void basket_weave(const Tile& t, const Shades& s);

// Square floor tiles; with a second set of shades they alternate as a chequer.
void floor_tiles(const Tile& t, int size, const Shades& a, const Shades* b = nullptr);

// A round upright thing (log, pillar, barrel stave) lit from the west: outline, light, body, shade.
void shaded_column(const Tile& t, int x, int y, int w, int h, const Shades& s);

// Rounded stones in four courses of uneven widths and heights, mortar between.
void cobbles(const Tile& t, const Shades& s, Rgb mortar);

void boulder(const Tile& t, const Shades& s, const Ground& g);

// East-west deck over water; the north-south one is the same deck with x and y swapped.
void bridge(const Tile& t, bool north_south);

}  // namespace terrain_art
