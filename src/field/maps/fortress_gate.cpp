// Map 14, the fortress where ウィン waits for the first duel: a gatehouse courtyard on each side
// and the hall between them, whose east doorway he holds; the exits are the gaps at either end.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// C blue counter (the walls)  B barrels  c red carpet  t blue tiles  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    ".....................",  // 0
    ".....................",  // 1
    "..CCCCCCCCCCCCCCCCCCC",  // 2
    "..C.B..CCBtttBCC.B..C",  // 3
    "..C....CtttttttC....C",  // 4
    "..C....CtBtttBtC..B.C",  // 5
    "..tttttcccccccctttttt",  // 6
    "..C....CtBtttBtC....C",  // 7
    "..C....CtttttttC....C",  // 8
    "..C.B..CCBtttBCC..B.C",  // 9
    "..CCCCCCCCCCCCCCCCCCC",  // 10
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {2, 6, 1, StandStill, 60, 30, 25, 0, 0, Touch},        //  0 exit to the west
    {20, 6, 1, StandStill, 60, 30, 25, 0, 0, Touch},       //  1 exit to the east
    {15, 6, 1, StandStill, 60, 0, 3, 0, 505, Touch},       //  2 ウィン in the doorway
    {0, 0, 0, StandStill, 60, 0, 0, 505, 506, Automatic},  //  3 ウィン withdraws
};

}  // namespace

const MapSource fortress_gate_source = {
    {1, BoundedMap, 1, 1, 21, 11, 0, 32, 36, 0},
    "Sound\\Toride01.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    no_random_battles(3),
};
