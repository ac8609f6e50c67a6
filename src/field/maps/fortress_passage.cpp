// Map 15, the small fortress on the road: two guardrooms joined by one passage through the
// middle wall, where a boulder sits until flag 517; the exits are the gaps at the west and east ends.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// C blue counter (the walls)  B barrels  c red carpet  t blue tiles  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    "...............",  // 0
    "...............",  // 1
    "..CCCCCCCCCCCCC",  // 2
    "..C.B..CCC..B.C",  // 3
    "..C....CBC....C",  // 4
    "..tttttcccttttt",  // 5
    "..C....CBC....C",  // 6
    "..C..B.CCC.B..C",  // 7
    "..CCCCCCCCCCCCC",  // 8
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {2, 5, 1, StandStill, 60, 30, 25, 0, 0, Touch},   //  0 exit to the west
    {14, 5, 1, StandStill, 60, 30, 25, 0, 0, Touch},  //  1 exit to the east
    {8, 5, 1, StandStill, 60, 0, 33, 0, 517, Touch},  //  2 the boulder in the passage
    {6, 4, 1, StandStill, 60, 0, 69, 0, 0, Examine},  //  3 a man who cannot get through
};

}  // namespace

const MapSource fortress_passage_source = {
    {1, BoundedMap, 0, 0, 16, 10, 0, 23, 36, 0},
    "Sound\\Toride01.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    no_random_battles(3),
};
