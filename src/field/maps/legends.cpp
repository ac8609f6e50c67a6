// The picture characters of the three terrain sheets, as map rows are written with them.
// Ground (0..29) is lower case and punctuation, water '~', obstacles (40..79) upper case and '#'.
#include "field/maps/legends.h"

namespace {

const LegendEntry world_entries[] = {
    {'.', 0},   // grass
    {'t', 1},   // grass with a tree
    {'b', 2},   // bushes
    {'h', 3},   // green hills
    {'s', 4},   // sand
    {'d', 5},   // sand dunes
    {'e', 6},   // bridge crossing east-west
    {'i', 7},   // bridge crossing north-south
    {'c', 8},   // cliff edge over grass
    {'f', 9},   // forest
    {',', 10},  // autumn grass
    {'y', 11},  // autumn tree
    {'k', 12},  // autumn bushes
    {'a', 13},  // autumn hills
    {'m', 14},  // marsh
    {'v', 15},  // marsh tree
    {'w', 16},  // marsh bushes
    {'x', 17},  // marsh hills
    {'g', 19},  // autumn forest
    {'n', 20},  // snow
    {'j', 21},  // snow tree
    {'p', 22},  // snow forest
    {'z', 23},  // snow hills
    {'~', 30},  // sea
    {'_', 31},  // cliff edge over the sea
    {'=', 32},  // deep sea
    {'M', 40},  // brown mountains
    {'G', 41},  // grey mountains
    {'R', 42},  // rock cliff
    {'O', 43},  // whirlpool
    {'#', 44},  // brick wall
    {'A', 50},  // autumn mountains
    {'S', 60},  // snow mountains
};

const LegendEntry town_entries[] = {
    {'.', 0},   // grass
    {',', 1},   // weeds
    {'b', 2},   // bushes
    {'=', 3},   // red brick paving
    {'s', 4},   // sand
    {'c', 6},   // red carpet with an ornament
    {'_', 7},   // blue floor tiles
    {'f', 8},   // flower bed
    {'n', 9},   // night sky with a star
    {'p', 10},  // purple chequered floor
    {'k', 11},  // blue shelves
    {'t', 12},  // blue tiled floor
    {'o', 13},  // white cloud
    {'i', 14},  // blue pillar
    {'e', 15},  // green emblem floor
    {' ', 16},  // black
    {'/', 17},  // stair-like pattern
    {'~', 30},  // water
    {'-', 40},  // wooden fence
    {'|', 41},  // log palisade
    {'#', 42},  // brick wall
    {'T', 43},  // tree
    {'H', 44},  // brick wall with a torch
    {'B', 45},  // barrels
    {'S', 46},  // statue
    {'W', 47},  // well
    {'C', 48},  // blue counter
    {'P', 49},  // purple panelled wall
    {'%', 50},  // black wall
};

const LegendEntry dungeon_entries[] = {
    {'.', 0},   // blue cave floor
    {'=', 1},   // brick floor
    {',', 2},   // red rock floor
    {'s', 3},   // snow floor
    {'~', 30},  // water
    {'#', 40},  // blue cobble wall
    {'O', 41},  // blue boulder
    {'B', 42},  // brick wall
    {'R', 43},  // red cobble wall
    {'Q', 44},  // red boulder
    {'I', 45},  // ice crags
    {'Y', 46},  // dead tree in snow
    {'F', 47},  // flames
    {'e', 48},  // floor strewn with embers
    {'P', 49},  // pale blue block
    {'C', 50},  // cloud
};

template <int n>
constexpr TerrainLegend legend_of(const LegendEntry (&entries)[n]) {
    return TerrainLegend{entries, n};
}

}  // namespace

const TerrainLegend world_legend = legend_of(world_entries);
const TerrainLegend town_legend = legend_of(town_entries);
const TerrainLegend dungeon_legend = legend_of(dungeon_entries);
