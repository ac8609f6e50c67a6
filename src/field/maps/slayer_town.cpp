// Map 3, スレイヤ's town: a square of trees and brick round a well. スレイヤ's big house, the gate
// shrine and the shop line the north side, the inn the west; the road comes in through the south
// gap and leaves again through the east one.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// # brick wall  T tree  B barrels  W well  = brick paving  s sand  _ blue floor  t blue tiles  o white stones
// , weeds  b bushes  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    "....................",  // 0
    "....................",  // 1
    "..#####T######T#####",  // 2
    "..#___#,#tttt#b#B=B#",  // 3
    "..#___#.#tttt#.#===#",  // 4
    "..##_##.#tttt#,#B=B#",  // 5
    "..T.o..s#tttt#.##=##",  // 6
    "..T.o.ss##t###..ss.T",  // 7
    "..T,ossssssssssss.bT",  // 8
    "..######.ss.o.,.bTTT",  // 9
    "..#====#.ssooossssss",  // 10
    "..#=====.ssoWossssss",  // 11
    "..#B===#.ssooo.,b.,T",  // 12
    "..######.ss.,.#####T",  // 13
    "..T,,b.T.ss.,.#___#T",  // 14
    "..T.,,...ss...#___#T",  // 15
    "..Tb..,..ss...____#T",  // 16
    "..T..T.b.ss.o.#___#T",  // 17
    "..T.b...ssss..#####T",  // 18
    "..TTTTTTTssTTTTTTTTT",  // 19
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {9, 19, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  0 exit signs in the south gap
    {10, 19, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  1
    {19, 10, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  2 and in the east gap
    {19, 11, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  3
    {10, 4, 1, StandStill, 60, 0, 6, 0, 0, Examine},     //  4 スレイヤ in his house
    {5, 7, 1, RandomWalk, 40, 10, 7, 0, 0, Examine},     //  5 townspeople
    {15, 10, 1, RandomWalk, 50, 35, 8, 0, 0, Examine},   //  6
    {15, 15, 1, RandomWalk, 70, 20, 12, 0, 0, Examine},  //  7
    {5, 16, 1, RandomWalk, 30, 0, 11, 0, 0, Examine},    //  8
    {3, 3, 1, StandStill, 60, 10, 43, 51, 0, Touch},     //  9 the gate to the home town
    {4, 10, 1, StandStill, 60, 0, 44, 0, 0, Examine},    // 10 the innkeeper
    {17, 4, 1, StandStill, 60, 0, 21, 0, 0, Examine},    // 11 the shopkeeper
    {13, 18, 1, StandStill, 60, 0, 46, 0, 0, Touch},     // 12 the save point, in the corner below the inn
    {12, 13, 1, RandomWalk, 60, 45, 16, 0, 0, Examine},  // 13 a farmer
    {10, 7, 0, StandStill, 60, 0, 0, 504, 537, Touch},   // 14 スレイヤ's doorway: メレナ on the quest
};

}  // namespace

const MapSource slayer_town_source = {
    {1, BoundedMap, 1, 1, 20, 20, 0, 17, 29, 0},
    "Sound\\Machi02.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    no_random_battles(3),
};
