// Map 9, the western cave of the undead: the way in comes down into a hall in the middle. West,
// a shaft climbs to an old brick tomb with the chest; east, a shaft ends in a ruined gallery; south,
// a broad way leads to a lower cave and round to the crypt where the guardian of 風のハープ lies.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// # blue cobble wall  B brick wall  . blue cave floor
// The grid goes on as blue cobble wall where the rows stop.
const char* const rows[map_size] = {
    "############################",  // 0
    "############################",  // 1
    "############################",  // 2
    "############################",  // 3
    "BBBBBBBB####################",  // 4
    "B......B#######..........###",  // 5
    "B......B######...B...B....##",  // 6
    "B......B######............##",  // 7
    "B......B#######..B...B...###",  // 8
    "BBB.BBBB###############..###",  // 9
    "###..##################..###",  // 10
    "###...#################..###",  // 11
    "###..##################..###",  // 12
    "###..########.#########..###",  // 13
    "###..######.....######...###",  // 14
    "###......#.......#.......###",  // 15
    "###...B...............B..###",  // 16
    "##########.......###########",  // 17
    "###########....#############",  // 18
    "###########....#############",  // 19
    "###########....#############",  // 20
    "#####..................#####",  // 21
    "###.....B.........B.....####",  // 22
    "##....................######",  // 23
    "##..############BBBBBBBBBBBB",  // 24
    "##..############B..B....B..B",  // 25
    "##..############B..........B",  // 26
    "##.........................B",  // 27
    "################B..B....B..B",  // 28
    "################BBBBBBBBBBBB",  // 29
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {13, 13, 1, StandStill, 60, 30, 25, 0, 0, Touch},   //  0 exit sign up the way in
    {25, 26, 1, StandStill, 60, 0, 66, 0, 53, Touch},   //  1 the guardian of 風のハープ, at the back of the crypt
    {6, 5, 1, StandStill, 60, 15, 26, 0, 524, Touch},   //  2 chest, 300 gold
    {11, 19, 0, StandStill, 60, 0, 0, 11, 538, Touch},  //  3 talk of zombies, across the broad way south
    {12, 19, 0, StandStill, 60, 0, 0, 11, 538, Touch},  //  4
    {13, 19, 0, StandStill, 60, 0, 0, 11, 538, Touch},  //  5
    {14, 19, 0, StandStill, 60, 0, 0, 11, 538, Touch},  //  6
};

}  // namespace

const MapSource west_cave_source = {
    {2, BoundedMap, 0, 0, 32, 32, 0, 10, 25, 0},
    "Sound\\Danjon01.mid",
    &dungeon_legend,
    '#',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    with_zone(battles_every(17), 7, 0, 7, 0, 7),
};
