// Placeholder world map (all grass) until the real one is drawn; being replaced by the world map's author.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

const MapSource world_map_source = {
    {0, OpenMap, 0, 0, 0, 0, 0, 0, 0, 0}, "Sound\\Field01.mid", &world_legend, '.', nullptr, nullptr, 0,
    battles_every(20),
};
