// The twenty maps: each map's content as source, read into the current map's records at load.
#include "field/map_table.h"

#include "audio/music.h"
#include "data/saved_state.h"
#include "field/maps/map_sources.h"

// Turns a map's written source into the records the field works on, and picks the map's script by
// number.
MapHeader map_header;

uint8_t legend_code(const TerrainLegend& legend, char character) {
    for (int k = 0; k < legend.count; ++k)
        if (legend.entries[k].character == character) return legend.entries[k].code;
    return 0;
}

// A map number outside 0 to 19 gets the handler of map 0.
EventHandler current_event_handler() {
    int map = world_state.map_number >= 0 && world_state.map_number < map_count ? world_state.map_number : 0;
    return map_loader_set.handlers[map];
}

void load_map_header(const MapSource& source) {
    map_header = source.header;
    map_header.anim_phase = 0;
    play_music(source.music);
}

void load_map_tiles(const MapSource& source) {
    for (int y = 0; y < map_size; ++y) {
        const char* row = source.rows != nullptr ? (*source.rows)[y] : nullptr;
        bool ended = row == nullptr;
        for (int x = 0; x < map_size; ++x) {
            // Once set, ended stays set for the row, so nothing past the terminator is read: a row
            // "ab" gives two tiles and fill for the rest.
            ended = ended || row[x] == '\0';
            tile_grid.codes[y * map_size + x] = legend_code(*source.legend, ended ? source.fill : row[x]);
        }
    }
}

void load_map_encounters(const MapSource& source) { encounter_table = source.encounters; }
