// The map table: each map's source and its event handler, by map number.
#include "events/scripts/scripts.h"
#include "field/map_table.h"
#include "field/maps/map_sources.h"

// Ties each map number to its data and its behaviour through two parallel lists of twenty: the
// position in either list is the map number, so slot 8 pairs the northern cave's grid and objects
// with north_cave_events. The lists must keep the same order as each other and as the numbers in
// map_sources.h. The compiler can't notice two swapped entries, which would run one map's events
// on another's grid. A new map therefore needs an entry at the same position in both.
const MapLoaderSet map_loader_set = {
    {
        &world_map_source,         &home_town_source,         &magicians_town_source,    &slayer_town_source,
        &castle_town_source,       &hermit_house_source,      &temple_town_source,       &gate_cave_source,
        &north_cave_source,        &west_cave_source,         &snowy_mountain_source,    &treasury_maze_source,
        &volcano_source,           &god_castle_source,        &fortress_gate_source,     &fortress_passage_source,
        &fortress_tower_source,    &southern_fortress_source, &ending_source,            &secret_dungeon_source,
    },
    {
        world_map_events,      home_town_events,      magicians_town_events,   slayer_town_events,
        castle_town_events,    hermit_house_events,   temple_town_events,      gate_cave_events,
        north_cave_events,     west_cave_events,      snowy_mountain_events,   treasury_maze_events,
        volcano_events,        god_castle_events,     fortress_gate_events,    fortress_passage_events,
        fortress_tower_events, southern_fortress_events, ending_events,        secret_dungeon_events,
    },
};
