// Map 6, the town nearest ゴッド's castle: the temple of the sages fills the north, the inn, the well
// and the shops of armour and arms the middle, houses and gardens the south, where the road comes
// in. Fields and fences lie beyond the palisade, seen but never walked.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// | palisade  # brick wall  - fence  B barrels  W well  C counter  = brick paving  s sand  _ blue floor
// t blue tiles  k shelves  o white stones  f flowers  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    "....................-----.------",  // 0
    ".|||||||||||||||||||-ffff.ffff-.",  // 1
    "f|..###########....|-ffff.ffff-.",  // 2
    ".|..#kkkt_tkkk#..ff|-ffff.ffff-.",  // 3
    ".|..#tttt_tttt#...f|------.----.",  // 4
    "f|..#tt#t_t#tt#....|......s.....",  // 5
    "f|..#tttt_tttt#....|......ssssss",  // 6
    ".|..#k#tt_tt#k#.fof|......s.....",  // 7
    ".|..#tttt_tttt#.ooo|-----.s.####",  // 8
    "f|..#tt#t_t#tt#.fof|-fff-.s.#==#",  // 9
    "f|..#tttt_tttt#....|-fff-.s.#BB#",  // 10
    ".|..#kkt___tkk#....|-fff-.s.##=#",  // 11
    ".|..#####_#####....|-----.s.....",  // 12
    "f|sssssssssssssssss|......s.....",  // 13
    "f|######sssss######|-------s----",  // 14
    ".|#B==B#sooos#BkkB#|-fffff-s-ff-",  // 15
    ".|#C=CC#soWos#_CC_#|-fffff-s-ff-",  // 16
    "f|#====#sooos#____#|-fffff-s-ff-",  // 17
    "f|#=====sssss_____#|-------s----",  // 18
    ".|#====#.sss.#____#|.......s....",  // 19
    ".|######.sss.######|.......sW...",  // 20
    "f|.sssssssssssssss.|.......s....",  // 21
    "f|######.sss.-----.|------.s.---",  // 22
    ".|#====#.sss.-fff-.|-ffff-.s.-ff",  // 23
    ".|#=B===ooooo-fff-.|-ffff-.s.-ff",  // 24
    "f|#====#ooooo-----.|-ffff-.s.-ff",  // 25
    "f|######ooooo.BB.B.|------.s.---",  // 26
    ".|f.f.f..sss.......|.......s....",  // 27
    ".|.......sss...f.f.|.......s....",  // 28
    "f|.......sss.......|..--------..",  // 29
    "f|.......sss.......|..-ffffff-..",  // 30
    ".||||||||sss||||||||..--------..",  // 31
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {9, 31, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  0 exit signs in the south gap
    {10, 31, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  1
    {11, 31, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  2
    {9, 4, 1, StandStill, 60, 0, 22, 0, 0, Examine},     //  3 the elder of the temple
    {6, 6, 1, StandStill, 60, 10, 22, 0, 0, Examine},    //  4 sages
    {12, 6, 1, StandStill, 60, 20, 22, 0, 0, Examine},   //  5
    {6, 10, 1, RandomWalk, 90, 30, 22, 0, 0, Examine},   //  6
    {12, 10, 1, StandStill, 60, 40, 22, 0, 0, Examine},  //  7
    {4, 13, 1, RandomWalk, 40, 15, 7, 0, 0, Examine},    //  8 townspeople
    {14, 21, 1, RandomWalk, 50, 35, 68, 0, 0, Examine},  //  9
    {8, 28, 1, RandomWalk, 70, 0, 12, 0, 0, Examine},    // 10
    {15, 28, 1, RandomWalk, 20, 10, 59, 0, 0, Examine},  // 11 a cat
    {5, 25, 1, RandomWalk, 30, 20, 11, 0, 0, Examine},   // 12
    {17, 8, 1, StandStill, 60, 10, 43, 51, 0, Touch},    // 13 the gate to the home town
    {4, 16, 1, StandStill, 60, 0, 44, 0, 0, Examine},    // 14 the innkeeper
    {14, 16, 1, StandStill, 60, 0, 21, 0, 0, Examine},   // 15 shopkeepers
    {17, 16, 1, StandStill, 60, 0, 21, 0, 0, Examine},   // 16
    {12, 25, 1, StandStill, 60, 0, 46, 0, 0, Touch},     // 17 the save point
};

}  // namespace

const MapSource temple_town_source = {
    {1, BoundedMap, 1, 1, 19, 32, 0, 27, 49, 0},
    "Sound\\Machi02.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    no_random_battles(3),
};
