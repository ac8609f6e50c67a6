// Map 4, the king's castle town: the castle fills the north behind its moat, the throne room at the
// top with a starry alcove behind the throne that hides the secret way. The town below is walled
// with a palisade: gate garden, inn and two shops on the avenue, gaps west, east and south.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// | palisade  # brick wall  H wall torch  P purple panels  T tree  B barrels  S statue  ~ water  s sand
// c red carpet  _ blue floor  t blue tiles  o white stones  n starry night  f flowers  b bushes  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    ".......................",  // 0
    ".......................",  // 1
    "..###H###H#####H###H###",  // 2
    "..#ttt#PPPPPnPPPPP#BB_#",  // 3
    "..#ttt#S____c____S#B__#",  // 4
    "..#ttt#____ccc____#___#",  // 5
    "..#ttt#_____c_____#__B#",  // 6
    "..#ttt#_____c_____#_BB#",  // 7
    "..#ttt#H____c____H#___#",  // 8
    "..##t##PPPPPcPPPPP##_##",  // 9
    "..#ttttSttttcttttStttt#",  // 10
    "..#tttttttttcttttttttt#",  // 11
    "..#ttttSttttcttttStttt#",  // 12
    "..##H####H##c##H####H##",  // 13
    "..#ffff.b..sss..b.ffff#",  // 14
    "..~~~~~~~~~sss~~~~~~~~~",  // 15
    "..T|bSoSb..sss.......|T",  // 16
    "..T|booob..sss.######|T",  // 17
    "..T|bSoSb..sss.#B__B#|T",  // 18
    "..T|..o....sss.#PP_P#|T",  // 19
    "..T|..ooooosss.#____#|T",  // 20
    "..T|######.sss.#____#|T",  // 21
    "..T|#P_PP#.sss.#_####|T",  // 22
    "..T|#____#.sss.......|T",  // 23
    "..T|#____#.sss.######|T",  // 24
    "..T|#_____.sss.#B__B#|T",  // 25
    "..T|######.sss.#PP_P#|T",  // 26
    "..T|.......sss.#____#|T",  // 27
    "..T|.T.b.T.sss.#____#|T",  // 28
    "..T|.......sss.#_####|T",  // 29
    "...sssssssssssssssssss.",  // 30
    "...sssssssssssssssssss.",  // 31
    "..T|.......sss.......|T",  // 32
    "..T|######.sss.######|T",  // 33
    "..T|#tttt#.ooo.#tttt#|T",  // 34
    "..T|#tttt_.ooo._tttt#|T",  // 35
    "..T|#tttt#.ooo.#tttt#|T",  // 36
    "..T|######.sss.######|T",  // 37
    "..T|T......sss......T|T",  // 38
    "..T|.~~~~.Tsss.ff.ff.|T",  // 39
    "..T|.~~S~..sss.ff.ff.|T",  // 40
    "..T|.~~~~.Tsss.......|T",  // 41
    "..T|T.f.f..sssB.T..TB|T",  // 42
    "..T||||||||sss||||||||T",  // 43
    "..TTTTTTTTT...TTTTTTTTT",  // 44
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {11, 43, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  0 exit signs in the south gate
    {12, 43, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  1
    {13, 43, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  2
    {3, 30, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  3 the west gap
    {3, 31, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  4
    {21, 30, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  5 the east gap
    {21, 31, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  6
    {12, 5, 1, StandStill, 60, 0, 17, 0, 0, Examine},    //  7 the king on his throne
    {13, 5, 1, StandStill, 60, 20, 18, 0, 0, Examine},   //  8 the queen beside him
    {9, 6, 1, StandStill, 60, 0, 19, 0, 0, Examine},     //  9 guards of the throne room
    {15, 6, 1, StandStill, 60, 30, 19, 0, 0, Examine},   // 10
    {4, 4, 1, StandStill, 60, 0, 57, 0, 0, Examine},     // 11 the minister in his study
    {6, 11, 1, RandomWalk, 60, 20, 56, 0, 0, Examine},   // 12 maids
    {11, 14, 1, StandStill, 60, 0, 19, 0, 0, Examine},   // 13 guards at the castle door
    {13, 14, 1, StandStill, 60, 30, 19, 0, 0, Examine},  // 14
    {20, 5, 1, RandomWalk, 50, 40, 56, 0, 0, Examine},   // 15
    {8, 11, 1, StandStill, 60, 0, 20, 0, 0, Examine},    // 16 the soldier who thanks the party
    {8, 27, 1, RandomWalk, 40, 10, 7, 0, 0, Examine},    // 17 townspeople in the streets
    {16, 23, 1, RandomWalk, 50, 30, 8, 0, 0, Examine},   // 18
    {6, 35, 1, RandomWalk, 80, 60, 10, 0, 0, Examine},   // 19 an old man at home
    {17, 41, 1, RandomWalk, 30, 5, 11, 0, 0, Examine},   // 20
    {10, 42, 1, StandStill, 60, 0, 19, 0, 0, Examine},   // 21 a guard at the south gate
    {6, 29, 1, RandomWalk, 60, 45, 16, 0, 0, Examine},   // 22 a farmer by the west gap
    {18, 35, 1, RandomWalk, 70, 25, 55, 0, 0, Examine},  // 23 a scholar at home
    {6, 17, 1, StandStill, 60, 10, 43, 51, 0, Touch},    // 24 the gate to the home town
    {6, 22, 1, StandStill, 60, 0, 44, 0, 0, Examine},    // 25 the innkeeper
    {18, 19, 1, StandStill, 60, 0, 21, 0, 0, Examine},   // 26 shopkeepers
    {18, 26, 1, StandStill, 60, 0, 21, 0, 0, Examine},   // 27
    {10, 36, 1, StandStill, 60, 0, 46, 0, 0, Touch},     // 28 the save point, beside the square rather than in its middle
    {12, 3, 0, StandStill, 60, 0, 0, 0, 0, Touch},       // 29 the secret way behind the throne
};

}  // namespace

const MapSource castle_town_source = {
    {1, BoundedMap, 2, 2, 22, 44, 0, 48, 23, 0},
    "Sound\\Machi03.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    no_random_battles(3),
};
