// The picture characters of the three terrain sheets, as map rows are written with them.
#pragma once

#include "field/map_table.h"

extern const TerrainLegend world_legend;    // BG001
extern const TerrainLegend town_legend;     // BG002
extern const TerrainLegend dungeon_legend;  // BG003
