// Terrain sheets: 32 x 32 tiles, ten per row, code c at (32 * (c % 10), 32 * (c / 10)).
// Unlisted cells stay pure white.
//
// BG001 (world map)            BG002 (towns, fortress, ending)   BG003 (dungeons)
//  0 grass                      0 grass                           0 blue cave floor
//  1 grass with a tree          1 weeds                           1 brick floor
//  2 bushes                     2 bushes                          2 red rock floor
//  3 green hills                3 red brick paving                3 snow floor
//  4 sand                       4 sand                           30 water
//  5 sand dunes                 6 red carpet with an ornament    40 blue cobble wall
//  6 bridge, east-west          7 blue floor tiles               41 blue boulder
//  7 bridge, north-south        8 flower bed                     42 brick wall
//  8 cliff edge over grass      9 night sky with a star          43 red cobble wall
//  9 forest                    10 purple chequered floor         44 red boulder
// 10 autumn grass              11 blue shelves                   45 ice crags
// 11 autumn tree               12 blue tiled floor               46 dead tree in snow
// 12 autumn bushes             13 white cloud                    47 flames over lava
// 13 autumn hills              14 blue pillar                    48 floor strewn with embers
// 14 marsh                     15 green emblem floor             49 pale blue block
// 15 marsh tree                16 black                          50 cloud
// 16 marsh bushes              17 stair pattern (the ending)
// 17 marsh hills               30 water
// 19 autumn forest             40 wooden fence
// 20 snow                      41 log palisade
// 21 snow tree                 42 brick wall
// 22 snow forest               43 tree
// 23 snow hills                44 brick wall with a torch
// 30 sea                       45 barrels
// 31 cliff edge over the sea   46 statue
// 32 deep sea                  47 well
// 40 brown mountains           48 blue counter
// 41 grey mountains            49 purple panelled wall
// 42 rock cliff                50 black
// 43 whirlpool
// 44 brick wall
// 50 autumn mountains
// 60 snow mountains
//
// Ground that covers large areas is drawn on a 32-pixel torus (every shape wraps inside its
// cell), so it tiles with itself; things standing on ground are drawn over that same ground,
// so a tree tile meets plain grass without a seam.
#include "art/terrain/sheets.h"
#include "art/generator.h"

#include <string>

int main(int argc, char** argv) {
    return run_generator(argc, argv, [](const std::string& folder) {
        make_sheet(folder, "BG001", terrain_art::draw_world, false);
        make_sheet(folder, "BG002", terrain_art::draw_towns, false);
        make_sheet(folder, "BG003", terrain_art::draw_dungeons, false);
    });
}
