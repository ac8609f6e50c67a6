// Map 8, the northern cave of red rock: from the mouth in the south a shaft climbs the west side to
// a long gallery along the top, which leads down into an old brick shrine where the guardian of
// 魔力の鏡 keeps watch. A low passage at the bottom hides 軽い羽根; the east gallery is a dead end.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// R red cobble wall  Q red boulder  B brick wall  , red rock floor
// The grid goes on as red cobble wall where the rows stop.
const char* const rows[map_size] = {
    "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",  // 0
    "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",  // 1
    "RRRRRRRRQRRRRRRRRRRRRRQRRRRRRRR",  // 2
    "RRRR,,,,,,,,,,,Q,,,,,,,,,,,RRRR",  // 3
    "RRR,,,,,Q,,,,,,,,,,,,,,,,,RRRRR",  // 4
    "RRR,,RRRRR,,,RRRRRRRRRRR,,RRRRR",  // 5
    "RRR,,RRRR,,,,,RRRRRRRRRR,,RRRRR",  // 6
    "RRR,,,RRR,,Q,,RRRRRRBBBB,,BBBBR",  // 7
    "RRR,,RRRRR,,,RRRRRRRB,,,,,,,,BQ",  // 8
    "RRR,,RRRRR,,RRRRRRRRB,B,,,,B,BR",  // 9
    "RQR,,RRRRR,,RRRRRRRRB,,,,,,,,BR",  // 10
    "RRR,,RRRRRRRRRRRRRRRB,,,,,,,,BR",  // 11
    "RRR,,RRRRRRRRRRRRRRRB,,,,,,,,BR",  // 12
    "RRR,,RRRRRRRRRRRRRRRB,B,,,,B,BR",  // 13
    "RRR,,RRRRRR,,,,,RRRRB,,,,,,,,BR",  // 14
    "RRR,,,RQRR,,,,,Q,RRRBBBBBBBBBBR",  // 15
    "RRR,,,,,,,,,,,,,,RRRRRRRRRRRRRR",  // 16
    "RRR,,RRRRR,,,,,,,,,,,,,,,,RRRRR",  // 17
    "RRR,,RRRRR,,,,,,,,,,Q,,,,,,,,RR",  // 18
    "RRR,,RRRRRRRR,RRRRRRRRRRR,,,,RR",  // 19
    "RRR,,,RRRRRRRRRRRRRRRRRRR,,Q,RR",  // 20
    "RRR,,,,RRRRRRRRRRRRRRRRRRR,,,RR",  // 21
    "RRRR,,,,,Q,,,,,,,,,RRRRRRRRRRRR",  // 22
    "RRRRRR,,,,,,,,Q,,,,,RRRRRRRRRRR",  // 23
    "RRRRRRRRRRRRQRRRRRRRRRRRRRRQRRR",  // 24
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {13, 19, 1, StandStill, 60, 30, 25, 0, 0, Touch},   //  0 exit sign below the mouth
    {25, 12, 1, StandStill, 60, 0, 27, 0, 52, Touch},   //  1 the guardian of 魔力の鏡
    {19, 23, 1, StandStill, 60, 20, 61, 0, 65, Touch},  //  2 軽い羽根 glinting at the end of the low passage
    {3, 12, 0, StandStill, 60, 0, 0, 11, 536, Touch},   //  3 メレナ thanks the hero, across the shaft
    {4, 12, 0, StandStill, 60, 0, 0, 11, 536, Touch},   //  4
};

}  // namespace

const MapSource north_cave_source = {
    {2, BoundedMap, 0, 0, 32, 32, 0, 35, 20, 0},
    "Sound\\Danjon01.mid",
    &dungeon_legend,
    'R',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    with_zone(battles_every(16), 5, 0, 7, 0, 7),
};
