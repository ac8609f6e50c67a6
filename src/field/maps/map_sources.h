// Every map's source, each in its own file under this folder.
#pragma once

#include "field/map_table.h"

extern const MapSource world_map_source;          // map 0
extern const MapSource home_town_source;          // map 1
extern const MapSource magicians_town_source;     // map 2
extern const MapSource slayer_town_source;        // map 3
extern const MapSource castle_town_source;        // map 4
extern const MapSource hermit_house_source;       // map 5
extern const MapSource temple_town_source;        // map 6
extern const MapSource gate_cave_source;          // map 7
extern const MapSource north_cave_source;         // map 8
extern const MapSource west_cave_source;          // map 9
extern const MapSource snowy_mountain_source;     // map 10
extern const MapSource treasury_maze_source;      // map 11
extern const MapSource volcano_source;            // map 12
extern const MapSource god_castle_source;         // map 13
extern const MapSource fortress_gate_source;      // map 14
extern const MapSource fortress_passage_source;   // map 15
extern const MapSource fortress_tower_source;     // map 16
extern const MapSource southern_fortress_source;  // map 17
extern const MapSource ending_source;             // map 18
extern const MapSource secret_dungeon_source;     // map 19
