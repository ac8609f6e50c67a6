// Every map's source, each in its own file under this folder.
#pragma once

#include "field/map_table.h"

extern const MapSource world_map_source;        // map 0
extern const MapSource home_town_source;        // map 1
extern const MapSource unbuilt_map_sources[];   // maps 2..19 until they are built, indexed map - 2
