// The town tiles the world map and the dungeons use too.
#pragma once

#include "art/canvas.h"
#include "art/terrain/built.h"

namespace terrain_art {

// Puffs of cloud piled on the torus; the whole cell is cloud, so a field of them is one bank.
void clouds(const Tile& t);

void pillar(const Tile& t);
void barrel(const Tile& t, int x, int y, int w, int h);

}  // namespace terrain_art
