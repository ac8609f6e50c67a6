// Shorthands for the encounter tables maps share: a rate and zones laid over blocks of 8 x 8 tiles.
#pragma once

#include "field/encounters.h"

// A table that starts counting at once, with every zone 0.
constexpr EncounterTable battles_every(int16_t rate) { return EncounterTable{0, rate, 0, {}}; }

// A map without random battles; its zones hold a filler that is never read.
constexpr EncounterTable no_random_battles(int16_t filler_zone = 0) {
    EncounterTable table{-1, -1, 0, {}};
    for (int row = 0; row < zone_grid; ++row)
        for (int column = 0; column < zone_grid - 1; ++column) table.zones[row * zone_grid + column] = filler_zone;
    return table;
}

// The same table with one zone over block rows first_row..last_row and columns first_column..last_column.
constexpr EncounterTable with_zone(EncounterTable table, int16_t zone, int first_row, int last_row, int first_column,
                                   int last_column) {
    for (int row = first_row; row <= last_row; ++row)
        for (int column = first_column; column <= last_column; ++column) table.zones[row * zone_grid + column] = zone;
    return table;
}
