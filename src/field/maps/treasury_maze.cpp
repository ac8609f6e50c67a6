// Map 11, the castle's treasury, a maze of brick. The way in comes up into a guardroom in the
// middle; north, a maze winds to the great hall of tiger balls in the west, where their miracle
// happens in the middle of the hall; south, a second maze leads to a storeroom and the far chests.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// B brick wall  Q red boulder  = brick floor
// The grid goes on as brick wall where the rows stop.
const char* const rows[map_size] = {
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",  // 0
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",  // 1
    "BBBBBBBBBBBBBBBBBBBBQBBBBBBBBB",  // 2
    "BBB===========B=========Q====B",  // 3
    "BBB=B=======B=B=BBBBB=BBB====B",  // 4
    "BBB===========B=B============B",  // 5
    "BBB===========BBB=B=BBBBBBBBBB",  // 6
    "BBB===============B=====B===BB",  // 7
    "BBB===========BBBBBBBBB=BBB=BQ",  // 8
    "BBB===========B=============BB",  // 9
    "BBB=B=======B=BBB=BBBBBBBBBBBB",  // 10
    "BBB===========BB=====BBBBBBBBB",  // 11
    "BBBBBBBBBBBBBBBB========BBBBBB",  // 12
    "BBBBBBBBBBBBBBBB=====BB=BBBBBB",  // 13
    "BBQBBBBBBBBBBBBBBB=BBBB=BBBBBB",  // 14
    "BBBBBBBBBBBBBBBBBBBBBBB=BBBBBB",  // 15
    "BBB=====B=============B=====BB",  // 16
    "BBB=BBBBB=BBBBBBB=BBBBBBBBB=BB",  // 17
    "BBB=B===B===B===B=====B===B=BB",  // 18
    "BBB=B=B=BBB=B=B=BBBBB=B=B=B=BB",  // 19
    "BBB=====B===B=B=B===B=B=B===BB",  // 20
    "BBB=====B=BBB=B=B=B=B=B=BBBBBB",  // 21
    "BBB===========B===B=B=======BB",  // 22
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",  // 23
    "BBBBBBBBBBBBQBBBBBBBBBBBBBBBBB",  // 24
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {18, 14, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  0 exit sign below the guardroom
    {8, 7, 0, StandStill, 60, 0, 0, 0, 516, Touch},       //  1 the middle of the hall, where the miracle happens
    {8, 4, 1, StandStill, 60, 0, 29, 0, 516, Examine},    //  2 tiger balls in a ring round the middle of the hall
    {10, 5, 1, StandStill, 60, 10, 29, 0, 516, Examine},  //  3
    {11, 7, 1, StandStill, 60, 20, 29, 0, 516, Examine},  //  4
    {10, 9, 1, StandStill, 60, 5, 29, 0, 516, Examine},   //  5
    {8, 10, 1, StandStill, 60, 15, 29, 0, 516, Examine},  //  6
    {6, 9, 1, StandStill, 60, 25, 29, 0, 516, Examine},   //  7
    {5, 7, 1, StandStill, 60, 0, 29, 0, 516, Examine},    //  8
    {6, 5, 1, StandStill, 60, 10, 29, 0, 516, Examine},   //  9
    {13, 6, 1, StandStill, 60, 20, 29, 0, 516, Examine},  // 10 either side of the hall door
    {13, 8, 1, StandStill, 60, 5, 29, 0, 516, Examine},   // 11
    {26, 3, 1, StandStill, 60, 15, 29, 0, 516, Examine},  // 12 in the upper storeroom
    {28, 3, 1, StandStill, 60, 25, 29, 0, 516, Examine},  // 13
    {28, 5, 1, StandStill, 60, 0, 29, 0, 516, Examine},   // 14
    {26, 5, 1, StandStill, 60, 10, 29, 0, 516, Examine},  // 15
    {3, 20, 1, StandStill, 60, 20, 29, 0, 516, Examine},  // 16 in the lower storeroom
    {3, 22, 1, StandStill, 60, 5, 29, 0, 516, Examine},   // 17
    {5, 22, 1, StandStill, 60, 15, 29, 0, 516, Examine},  // 18
    {7, 22, 1, StandStill, 60, 25, 29, 0, 516, Examine},  // 19
    {16, 12, 1, StandStill, 60, 0, 20, 0, 0, Examine},    // 20 the guard
    {15, 5, 1, StandStill, 60, 15, 26, 0, 525, Touch},    // 21 chests: 500 gold
    {25, 7, 1, StandStill, 60, 15, 26, 0, 526, Touch},    // 22 600 gold
    {21, 16, 1, StandStill, 60, 15, 26, 0, 527, Touch},   // 23 400 gold
    {19, 22, 1, StandStill, 60, 15, 26, 0, 528, Touch},   // 24 700 gold, deepest in the lower maze
    {16, 7, 0, StandStill, 60, 0, 0, 11, 541, Touch},     // 25 メレナ, in the passage before the hall
    {15, 7, 0, StandStill, 60, 0, 0, 12, 542, Touch},     // 26 ウィン, a step further on
};

}  // namespace

const MapSource treasury_maze_source = {
    {2, BoundedMap, 0, 0, 32, 32, 0, 44, 28, 0},
    "Sound\\Danjon01.mid",
    &dungeon_legend,
    'B',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    with_zone(battles_every(17), 11, 0, 7, 0, 7),
};
