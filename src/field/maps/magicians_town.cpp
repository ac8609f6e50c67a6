// Map 2, the magicians' town: a narrow walled town of white stone streets, cut by a canal. The gate
// shrine and the north gap (the road to the northern cave) are at the top, メレナ's house and the
// magic school in the middle, the inn and the save point by the south gap where travellers arrive.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// # brick wall  T tree  C counter  ~ water  c red carpet  _ blue floor  o white stones  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    "..............",  // 0
    "..#######..###",  // 1
    "..#____#TooT.#",  // 2
    "..#____#.oo..#",  // 3
    "..#____#.oo.T#",  // 4
    "..###_##.oo..#",  // 5
    "..#.oooooooo.#",  // 6
    "..######o.####",  // 7
    "..#ccc##o.#__#",  // 8
    "..##c###oT#__#",  // 9
    "..#cccc#o.___#",  // 10
    "..#cccc#o.#__#",  // 11
    "..###c##o.####",  // 12
    "..#.oooooooo.#",  // 13
    "..#~~~~~oo~~~#",  // 14
    "..#~~~~~oo~~~#",  // 15
    "..#T.ooooooT.#",  // 16
    "..#T...#######",  // 17
    "..#..~.#ccccc#",  // 18
    "..#.~~.#CcCcC#",  // 19
    "..#T.~.#ccccc#",  // 20
    "..#..T.#CcccC#",  // 21
    "..#T...###c###",  // 22
    "..#.oooooooo.#",  // 23
    "..######.oooT#",  // 24
    "..#C_CC#.ooo.#",  // 25
    "..#____#.ooo.#",  // 26
    "..#____#..o..#",  // 27
    "..###_###.o.T#",  // 28
    "..#..oooooo..#",  // 29
    "..#####..#####",  // 30
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {7, 30, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  0 exit signs in the south gap
    {8, 30, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  1
    {9, 2, 1, StandStill, 60, 30, 25, 0, 0, Touch},      //  2 and in the north gap, towards the cave
    {10, 2, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  3
    {11, 3, 1, StandStill, 60, 0, 7, 0, 0, Examine},     //  4 the man who sends the party to the northern cave
    {4, 8, 1, StandStill, 60, 0, 2, 0, 503, Examine},    //  5 メレナ in her room
    {4, 9, 0, StandStill, 60, 0, 0, 0, 503, Touch},      //  6 her doorway: the scene with メレナ
    {3, 8, 1, StandStill, 60, 0, 23, 0, 0, Examine},     //  7 her master, who will not let her go alone
    {8, 6, 1, RandomWalk, 40, 15, 23, 0, 0, Examine},    //  8 townspeople
    {11, 10, 1, RandomWalk, 60, 40, 12, 0, 0, Examine},  //  9
    {3, 19, 1, RandomWalk, 30, 5, 11, 0, 0, Examine},    // 10
    {10, 20, 1, RandomWalk, 50, 25, 23, 0, 0, Examine},  // 11 the teacher of the magic school
    {5, 3, 1, StandStill, 60, 10, 43, 51, 0, Touch},     // 12 the gate to the home town
    {4, 4, 1, StandStill, 60, 0, 22, 51, 0, Examine},    // 13 its keeper
    {4, 25, 1, StandStill, 60, 0, 44, 0, 0, Examine},    // 14 the innkeeper
    {12, 26, 1, StandStill, 60, 0, 46, 0, 0, Touch},     // 15 the save point, beside the street rather than in it
    {9, 24, 1, RandomWalk, 70, 55, 13, 0, 0, Examine},   // 16 a boy in the square
};

}  // namespace

const MapSource magicians_town_source = {
    {1, BoundedMap, 1, 1, 14, 31, 0, 36, 32, 0},
    "Sound\\Machi03.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    no_random_battles(3),
};
