// Map 7, the first cave near the home town: a short maze behind a mouth in the south. The chest
// lies up a narrow passage to the west, the guardian of 次元の扉 waits in a hall at the north-east.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// # blue cobble wall  O blue boulder  . blue cave floor
// The grid goes on as blue cobble wall where the rows stop.
const char* const rows[map_size] = {
    "##############################",  // 0
    "##############################",  // 1
    "##############################",  // 2
    "##############################",  // 3
    "##############################",  // 4
    "#######O#################O####",  // 5
    "######...###########........##",  // 6
    "####O.....##...####..........#",  // 7
    "#####....O#.....##....O......O",  // 8
    "#####....##....O###.........##",  // 9
    "#####.######.###########..####",  // 10
    "#####.######.###########..####",  // 11
    "#####.#O####.###########..####",  // 12
    "#####.######.########.......##",  // 13
    "#####.####......#####.####...#",  // 14
    "#####.###.....O...###.####..O#",  // 15
    "#####..............##.####...#",  // 16
    "########.O.........##.########",  // 17
    "########........O.....########",  // 18
    "#########............#########",  // 19
    "##########O......#.....#######",  // 20
    "###########.....###....O.#####",  // 21
    "############...###############",  // 22
    "############..################",  // 23
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {12, 23, 1, StandStill, 60, 30, 25, 0, 0, Touch},  //  0 exit sign beside the mouth
    {19, 7, 1, StandStill, 60, 0, 30, 0, 51, Touch},   //  1 the guardian of 次元の扉
    {8, 7, 1, StandStill, 60, 15, 26, 0, 523, Touch},  //  2 chest, 50 gold
    {5, 12, 0, StandStill, 60, 0, 0, 0, 534, Touch},   //  3 the hero spots the chest
    {24, 11, 0, StandStill, 60, 0, 0, 0, 535, Touch},  //  4 the hero senses the guardian, across the way
    {25, 11, 0, StandStill, 60, 0, 0, 0, 535, Touch},  //  5
};

}  // namespace

const MapSource gate_cave_source = {
    {2, BoundedMap, 0, 0, 32, 32, 0, 26, 25, 0},
    "Sound\\Danjon01.mid",
    &dungeon_legend,
    '#',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    with_zone(battles_every(16), 3, 0, 7, 0, 6),
};
