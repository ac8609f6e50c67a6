// The twenty maps: each map's content as source, read into the current map's records at load.
#pragma once

#include "events/event_command.h"
#include "field/encounters.h"
#include "field/map_objects.h"
#include "field/tile_grid.h"

#include <cstdint>

constexpr int map_count = 20;

enum MapKind : int16_t { OpenMap = 1, BoundedMap = 2 };

struct MapHeader {
    int16_t tileset;  // 0 "BG001", 1 "BG002", 2 "BG003"
    int16_t map_kind;
    int16_t min_x, min_y, max_x, max_y;  // strict for the party, inclusive for objects
    int16_t exit_map;
    int16_t exit_x, exit_y;
    int16_t anim_phase;  // 0..29
};

// The character that stands for a tile code in a map's rows.
struct LegendEntry {
    char character;
    uint8_t code;
};

// One terrain sheet's characters.
struct TerrainLegend {
    const LegendEntry* entries;
    int count;
};

// A map as it is written in its source file.
struct MapSource {
    MapHeader header;
    const char* music;
    const TerrainLegend* legend;
    char fill;  // the character of every tile the rows leave out
    // The grid from its top-left corner, as far as it is built: the rows after the last (null) and the end
    // of a row shorter than map_size are fill; null: every tile is fill.
    const char* const (*rows)[map_size];
    const ObjectDescription* objects;
    int object_count;
    EncounterTable encounters;
};

// The script of a map: called with a case number and the command record.
using EventHandler = int (*)(int16_t case_number, EventCommand& command);

struct MapLoaderSet {
    const MapSource* sources[map_count];
    EventHandler handlers[map_count];
};

extern const MapLoaderSet map_loader_set;
extern MapHeader map_header;

// The loaders of one map, in the order a map load calls them (the object list has its own, map_objects.h).
void load_map_header(const MapSource& source);  // also starts the map's music
void load_map_tiles(const MapSource& source);
void load_map_encounters(const MapSource& source);

// The tile code a map row character stands for; 0 for a character the legend does not know.
uint8_t legend_code(const TerrainLegend& legend, char character);
EventHandler current_event_handler();
