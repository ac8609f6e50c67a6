// Map 19, the secret dungeon under the king's throne: green emblem floors over the dark, some of
// the dark walkable. Three guardians each hold a seal on the way down; 女神の翼 lies past the last, beyond the dark.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// e green emblem floor  (space) black floor  % black wall
// The grid goes on as black wall where the rows stop.
const char* const rows[map_size] = {
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 0
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 1
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 2
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 3
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 4
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 5
    "%%%%%%%%%%%%%%%%%%%%%%%%eee%%",  // 6
    "%%%%%%%%%%%%%eeeeeeee%%eeeee%",  // 7
    "%%%%%%%%%%%%%eeeeeeee%%eeeee%",  // 8
    "%%%%%%%%%%%%%ee%ee%eeeeeeeee%",  // 9
    "%%%%%%%%%%%%%eee  eee%%eeeee%",  // 10
    "%%%eeee%%%%%%eee  eee%%%%%%%%",  // 11
    "%%eeeeee%%%%%ee%ee%ee%%%%%%%%",  // 12
    "%%eeeeee%%%%%eeeeeeeeeeee%%%%",  // 13
    "%eeeeeeee   eeeeeeeee%%%e%%%%",  // 14
    "%%eeeeee%%%%%%%%%%%%%%%%e%%%%",  // 15
    "%%%eeee%%%%%%%%%%%%%%%%%e%%%%",  // 16
    "%%%%%%%%%%%eeeeeee%%%%eeeeeee",  // 17
    "%%eee%%%%%eeeeeeee%%%eeeeeeee",  // 18
    "%%eee    eeee e ee%%%ee%ee%ee",  // 19
    "%%eee%%%%%ee e eeeeeeeeeeeeee",  // 20
    "%%%%%%%%%%eee e ee%%%eeeeeeee",  // 21
    "%%%%%%%%%%eeeeeeee%%%eeeeeee%",  // 22
    "%%%%%%%%%%%eeeeee%%%%%%%%%e%%",  // 23
    "%%%%%%%%%%%%%e%%%%%%%%%%%%e%%",  // 24
    "%%%%%%%%%%%%%e%%%%%%%%%%%eeee",  // 25
    "%%%%%%%%%%%%eeee%%%%%%%%eeeee",  // 26
    "%%%%%%%%%%%eeeeee%%%%%%%ee ee",  // 27
    "%%%%%%%%%%%eeeeee%%%%%%%e e e",  // 28
    "%%%%%%%%%%%eeeeee%%%%%%%ee ee",  // 29
    "%%%%%%%%%%%%eeee%%%%%%%%%eee%",  // 30
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {1, 14, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  0 the way back up to the throne
    {6, 12, 1, StandStill, 60, 0, 46, 0, 0, Touch},      //  1 the save point
    {3, 12, 1, StandStill, 60, 0, 44, 0, 0, Examine},    //  2 the innkeeper
    {9, 19, 1, StandStill, 60, 0, 34, 0, 568, Touch},    //  3 seals, broken with their guardians
    {19, 20, 1, StandStill, 60, 0, 34, 0, 569, Touch},   //  4
    {24, 15, 1, StandStill, 60, 0, 34, 0, 570, Touch},   //  5
    {13, 28, 1, StandStill, 60, 0, 67, 0, 568, Touch},   //  6 guardians: the last (group 88)
    {26, 28, 1, StandStill, 60, 0, 64, 0, 569, Touch},   //  7 the second (group 87)
    {25, 8, 1, StandStill, 60, 0, 63, 0, 570, Touch},    //  8 the first (group 86)
    {0, 0, 0, StandStill, 60, 0, 0, 0, 571, Automatic},  //  9 the warning, at the first step
    {3, 19, 1, StandStill, 60, 0, 61, 0, 71, Examine},   // 10 女神の翼
};

}  // namespace

const MapSource secret_dungeon_source = {
    {1, BoundedMap, 0, 0, 32, 32, 0, 48, 23, 0},
    "Sound\\Danjon01.mid",
    &town_legend,
    '%',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    with_zone(with_zone(battles_every(16), 17, 0, 1, 0, 3), 18, 2, 3, 0, 3),
};
