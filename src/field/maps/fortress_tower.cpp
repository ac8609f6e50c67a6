// Map 16, the tall fortress: from the west gate a corridor runs down past three cells to the
// hall where ウィン holds the way up the east corridor, a storeroom off it; a boulder closes the east gate's hall until he joins.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// C blue counter (the walls)  B barrels  c red carpet  t blue tiles  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    ".................",  // 0
    ".................",  // 1
    "..CCCCCCCCCCCCCCC",  // 2
    "..C.B..CCCCttttBC",  // 3
    "..C....CCCCtttttC",  // 4
    "..C..B.CCCCcccccc",  // 5
    "..C....CCCCtttttC",  // 6
    "..C.B..CCCCBtttBC",  // 7
    "..ttt..CCCCCCtCCC",  // 8
    "..C.t..CCCCCCtttC",  // 9
    "..CBt.BCCCCCCtttC",  // 10
    "..CttCCCCCCCCtttC",  // 11
    "..CtttttCCCCCtttC",  // 12
    "..CttCttCCCCCttBC",  // 13
    "..CttCCCCCCCCtttC",  // 14
    "..CttCCCCBttCtttC",  // 15
    "..CtttttCtttttttC",  // 16
    "..CttCttCtttCtttC",  // 17
    "..CttCCCCBtBCttBC",  // 18
    "..CttCCCCCCCCtttC",  // 19
    "..CtttttCCCCCtttC",  // 20
    "..CttCttCCCCCtttC",  // 21
    "..CttCCCCCCCCtttC",  // 22
    "..CttCCCCCCCCCtCC",  // 23
    "..CtttBtttBtttctC",  // 24
    "..CttcccccccccctC",  // 25
    "..CttttttttttttBC",  // 26
    "..CtBBttttttBBttC",  // 27
    "..CttttttttttttBC",  // 28
    "..CtBBttttttBBttC",  // 29
    "..CBttttttttttBBC",  // 30
    "..CCCCCCCCCCCCCCC",  // 31
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {2, 8, 1, StandStill, 60, 30, 25, 0, 0, Touch},        //  0 exit to the west
    {16, 5, 1, StandStill, 60, 30, 25, 0, 0, Touch},       //  1 exit to the east
    {13, 8, 1, StandStill, 60, 0, 33, 0, 511, Touch},      //  2 the boulder below the east hall
    {14, 23, 1, StandStill, 60, 0, 3, 506, 510, Touch},    //  3 ウィン at the foot of the east corridor
    {0, 0, 0, StandStill, 60, 0, 0, 510, 511, Automatic},  //  4 ウィン joins
    {7, 12, 1, StandStill, 60, 0, 31, 0, 0, Examine},      //  5 captives in the cells
    {7, 17, 1, StandStill, 60, 0, 31, 0, 0, Examine},      //  6
    {7, 21, 1, StandStill, 60, 0, 31, 0, 0, Examine},      //  7
    {10, 16, 1, StandStill, 60, 0, 61, 0, 69, Examine},    //  8 戦士のかぶと in the storeroom
};

}  // namespace

const MapSource fortress_tower_source = {
    {1, BoundedMap, 1, 1, 17, 32, 0, 31, 12, 0},
    "Sound\\Toride01.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    // The western cave's beasts roam the corridors: a party that comes before the western cave grows on the
    // way to the duel, and a ウィン who has just joined lives through his first battles on the way out.
    with_zone(battles_every(8), 7, 0, 3, 0, 2),
};
