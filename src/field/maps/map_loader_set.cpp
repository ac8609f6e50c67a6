// The map table: each map's source and its event handler, by map number.
#include "events/scripts/scripts.h"
#include "field/map_table.h"
#include "field/maps/map_sources.h"

const MapLoaderSet map_loader_set = {
    {
        &world_map_source,         &home_town_source,         &unbuilt_map_sources[0],  &unbuilt_map_sources[1],
        &unbuilt_map_sources[2],   &unbuilt_map_sources[3],   &unbuilt_map_sources[4],  &unbuilt_map_sources[5],
        &unbuilt_map_sources[6],   &unbuilt_map_sources[7],   &unbuilt_map_sources[8],  &unbuilt_map_sources[9],
        &unbuilt_map_sources[10],  &unbuilt_map_sources[11],  &unbuilt_map_sources[12], &unbuilt_map_sources[13],
        &unbuilt_map_sources[14],  &unbuilt_map_sources[15],  &unbuilt_map_sources[16], &unbuilt_map_sources[17],
    },
    {
        world_map_events, home_town_events, no_events, no_events, no_events, no_events, no_events,
        no_events,        no_events,        no_events, no_events, no_events, no_events, no_events,
        no_events,        no_events,        no_events, no_events, no_events, no_events,
    },
};
