// Map 1, the home town, where a new game starts: a palisade with gaps west and east and a gate
// to the south, two houses and a garden in the north, the inn and the hero's home, a pond and the well.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// | palisade  - fence  T tree  ~ pond  W well  = brick paving  s sand  f flowers  b bushes  , weeds  . grass  o white stones
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    ".........................",  // 0
    ".........................",  // 1
    "...||||||||||||||||||||||",  // 2
    "...|T,,,bTTTT,,,bbbTTT~~|",  // 3
    "...|bbbbbbbb,,,,,bbbTT~~|",  // 4
    "...|b|||||..|||||bbbTT~~|",  // 5
    "...|.|===|..|===|.------|",  // 6
    "...|.|====ss====|.-fffff|",  // 7
    "...|.|==||sb|===|b-fffff|",  // 8
    "...|.||=|Tsb||=||.---.--|",  // 9
    "....ss=ssssssssssssssssb.",  // 10
    "...|b....,,..,,,.s..bb,T|",  // 11
    "...|.|||||.||||||.s..T,,|",  // 12
    "...|T|===|.|====|.s..,T,|",  // 13
    "...|.|===|.|====|.s.,,,,|",  // 14
    "...|b|===|.|====|.s..T,,|",  // 15
    "...|.||=||.|====|.s.,,,,|",  // 16
    "...|T..s...|||=||.s..bT,|",  // 17
    "...|..bs.,,.ssssssss,,,,|",  // 18
    "...|~~.s,,..s,,,s.oWo..,|",  // 19
    "...|~~~s.b..s,b.s.ooo.b,|",  // 20
    "...|~~.s..T.s..,s..,,,T,|",  // 21
    "...|b,.sssssssssss,,b,,T|",  // 22
    "...||||||||||ss||||||||||",  // 23
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {14, 22, 1, StandStill, 60, 0, 3, 0, 500, Examine},    //  0 ウィン in the opening
    {13, 23, 1, StandStill, 60, 30, 25, 0, 0, Touch},      //  1 exit signs
    {14, 23, 1, StandStill, 60, 30, 25, 0, 0, Touch},      //  2
    {3, 10, 1, StandStill, 60, 30, 25, 0, 0, Touch},       //  3
    {24, 10, 1, StandStill, 60, 30, 25, 0, 0, Touch},      //  4
    {0, 0, 0, StandStill, 60, 0, 0, 0, 500, Automatic},    //  5 the attack on the town
    {0, 0, 0, StandStill, 60, 0, 0, 500, 501, Automatic},  //  6 three days later
    {0, 0, 0, StandStill, 60, 0, 0, 501, 502, Automatic},  //  7 the departure
    {14, 14, 1, StandStill, 90, 15, 9, 0, 0, Examine},     //  8 ロザル
    {13, 14, 1, StandStill, 90, 0, 14, 0, 0, Examine},     //  9 アルシア
    {13, 19, 1, RandomWalk, 40, 35, 7, 500, 0, Examine},   // 10 townspeople
    {10, 12, 1, RandomWalk, 30, 5, 15, 500, 0, Examine},   // 11
    {7, 8, 1, RandomWalk, 40, 25, 8, 500, 0, Examine},     // 12
    {14, 7, 1, RandomWalk, 50, 15, 11, 500, 0, Examine},   // 13
    {20, 19, 1, RandomWalk, 50, 45, 10, 500, 0, Examine},  // 14
    {14, 15, 1, StandStill, 60, 0, 0, 11, 508, Touch},     // 15 home with メレナ
    {21, 7, 1, StandStill, 60, 10, 43, 518, 0, Touch},     // 16 gates to the other towns
    {19, 7, 1, StandStill, 60, 10, 43, 519, 0, Touch},     // 17
    {23, 7, 1, StandStill, 60, 10, 43, 520, 0, Touch},     // 18
    {20, 7, 1, StandStill, 60, 10, 43, 521, 0, Touch},     // 19
    {22, 7, 1, StandStill, 60, 10, 43, 522, 0, Touch},     // 20
    {8, 14, 1, StandStill, 60, 0, 44, 0, 0, Examine},      // 21 the innkeeper
    {6, 6, 1, StandStill, 60, 0, 21, 0, 0, Examine},       // 22 the shopkeeper
    {12, 16, 1, StandStill, 60, 0, 46, 0, 0, Touch},       // 23 the save point
};

}  // namespace

const MapSource home_town_source = {
    {1, BoundedMap, 2, 1, 25, 24, 0, 28, 28, 0},
    "Sound\\Machi01.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    no_random_battles(),
};
