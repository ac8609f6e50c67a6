// Map 5, 男前仙人's house on the mountain top: a palisade round the summit, the fenced training ground
// in the north, his hut in the middle with two rooms he forbids, the gate and the path on the east
// and the way down through the south gap.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// | palisade  - fence  = brick paving  s sand  , weeds  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    "...............",  // 0
    "...............",  // 1
    "..|||||||||||||",  // 2
    "..|.---------.|",  // 3
    "..|,-sssssss-,|",  // 4
    "..|.-sssssss-.|",  // 5
    "..|.-sssssss-,|",  // 6
    "..|,-sssssss-.|",  // 7
    "..|.-sssssss-.|",  // 8
    "..|,-sssssss-,|",  // 9
    "..|.---sss---.|",  // 10
    "..|,..,sss.,..|",  // 11
    "..|||||||||.,.|",  // 12
    "..||==||==|,s.|",  // 13
    "..||==||==|.s,|",  // 14
    "..|||=||=||,s.|",  // 15
    "..||======|.s.|",  // 16
    "..||======|.s,|",  // 17
    "..||||=||||ss.|",  // 18
    "..|,..ssssss.,|",  // 19
    "..|..,..ss.,..|",  // 20
    "..|.,..,ss.,.,|",  // 21
    "..||||||ss|||||",  // 22
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {8, 22, 1, StandStill, 60, 30, 25, 0, 0, Touch},       //  0 exit signs in the south gap
    {9, 22, 1, StandStill, 60, 30, 25, 0, 0, Touch},       //  1
    {5, 15, 0, StandStill, 60, 0, 0, 0, 0, Touch},         //  2 doorways of the rooms the voice forbids
    {8, 15, 0, StandStill, 60, 0, 0, 0, 0, Touch},         //  3
    {12, 14, 1, RandomWalk, 50, 20, 7, 0, 0, Examine},     //  4 visitors and pupils
    {11, 20, 1, RandomWalk, 40, 0, 15, 0, 0, Examine},     //  5
    {6, 5, 1, RandomWalk, 30, 10, 13, 0, 0, Examine},      //  6
    {11, 11, 1, StandStill, 60, 0, 69, 0, 0, Examine},     //  7 the traveller with the hint about the southern fortress
    {7, 16, 1, StandStill, 60, 0, 4, 0, 512, Examine},     //  8 男前仙人 in his hut
    {0, 0, 0, StandStill, 60, 0, 0, 512, 513, Automatic},  //  9 the training
    {0, 0, 0, StandStill, 60, 0, 0, 513, 514, Automatic},  // 10 his death
    {8, 7, 1, StandStill, 60, 0, 28, 514, 55, Examine},    // 11 his grave, with the keepsake
    {8, 7, 1, StandStill, 60, 0, 28, 55, 0, Examine},      // 12 his grave
    {11, 17, 1, StandStill, 60, 10, 43, 51, 0, Touch},     // 13 the gate to the home town
    {4, 20, 1, StandStill, 60, 0, 46, 0, 0, Touch},        // 14 the save point
};

}  // namespace

const MapSource hermit_house_source = {
    {1, BoundedMap, 1, 1, 15, 23, 0, 48, 3, 0},
    "Sound\\Machi01.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    no_random_battles(3),
};
