// Map 12, the tall volcano: from the treasure hunters' camp at its foot a path of red rock climbs
// the whole grid in switchbacks over the flames, with resting places at the turns and spurs where
// the hunters dig; at the top, above the clouds, the keeper of 勇気の心 waits by the crater.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// F flames  P pale blue block  C cloud  , red rock floor
// The grid goes on as flames where the rows stop.
const char* const rows[map_size] = {
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",  // 0
    "CCCCCCCCCCFFFFFFFFFFFFCCCCCCCC",  // 1
    "CCCCCCCFFFFF,,,,,,,,,FFFCCCCCC",  // 2
    "CCCCCFFFFF,,,,,,,,,,,,,FFFCCCC",  // 3
    "CCCFFFFFFF,,,FFF,FFF,,,FFFFCCC",  // 4
    "CCFFFFFFFF,,,FFF,FFF,,,FFFFFCC",  // 5
    "FFFFFFFFFF,,,FFFFFFF,,,FFFFFFF",  // 6
    "FFFFFFFFFF,,,,,,,,,,,,,FFFFFFF",  // 7
    "FFFFFFFFFF,,,,,,,,,,,,,FFFFFFF",  // 8
    "CCCFFFFFFFFFFFFFFFFFF,FFFFFFFF",  // 9
    "CCCCCFFFFFFFFFFFFFFFF,FFFFCCCC",  // 10
    "CCFFFFFFFFFPFFFPFFFPF,FFFFFFCC",  // 11
    "FFFFFFFF,,,,,,,,,,,,,,FFFFFFFF",  // 12
    "FFFFFFFF,,,,,,,,,,,,,,FFFFFFFF",  // 13
    "FFFFFFFF,FPFFP,FPFFFFFFFFFFFFF",  // 14
    "FFFFFFFF,FFFFF,FFFFFFFFFFFFFFF",  // 15
    "FFFFFFFF,FFFFF,FFFFFFFFFFFFFFF",  // 16
    "FFFFFFFF,FFFFF,FFFFFFFFFFFFFFF",  // 17
    "FFFFFFFF,FFFFFFFFFFFFFFFFFFFFF",  // 18
    "FFFFFFFF,FPFFFPFFFPFFFFFFFFFFF",  // 19
    "FFFFFFF,,,,,,,,,,,,,,,,,FFFFFF",  // 20
    "FFFFFFF,,,,,,,,,,,,,,,,,FFFFFF",  // 21
    "FFFFFFFFFPFFPFFP,FPFFFF,FFFFFF",  // 22
    "FFFFFFFFFFFFFFFF,FFFFFF,FFFFFF",  // 23
    "FFFFFFFFFFFFFFFF,FFFFFF,FFFFFF",  // 24
    "FFFFFFFFFFFFFFFF,,,,FFF,FFFFFF",  // 25
    "FFFFFFFFFFFFFFFFFFFFFFF,FFFFFF",  // 26
    "FFFFFFFFFPFFFPFFFPFFFP,,,,,FFF",  // 27
    "FFFFFF,,,,,,,,,,,,,,,,,,,,,FFF",  // 28
    "FFFFFF,,,,,,,,,,,,,,,,,,,,,FFF",  // 29
    "FFFFFF,FPFFP,FPFFPFFPF,,,,,FFF",  // 30
    "FFFFFF,FFFFF,FFFFFFFFFFFFFFFFF",  // 31
    "FFFFFF,FFF,,,FFFFFFFFFFFFFFFFF",  // 32
    "FFFFFF,FFFFFFFFFFFFFFFFFFFFFFF",  // 33
    "FFFFFF,FFFFFFFFFFFFFFFFFFFFFFF",  // 34
    "FFFF,,,,,FFPFFFPFFFPFFFFFFFFFF",  // 35
    "FFFF,,,,,,,,,,,,,,,,,,,,,FFFFF",  // 36
    "FFFF,,,,,,,,,,,,,,,,,,,,,FFFFF",  // 37
    "FFFF,,,,,PFFPFFPFFPFFPFF,FFFFF",  // 38
    "FFFFFFFFFFFFFFF,,,,,FFFF,FFFFF",  // 39
    "FFFFFFFFFFFFFFF,FFFFFFFF,FFFFF",  // 40
    "FFFFFFFFFFFFFFF,FFFFFFFF,FFFFF",  // 41
    "FFFFFFFFFFFFFFF,FFFFFFFF,FFFFF",  // 42
    "FFFFFFFFPFFFPFF,PFFFPFF,,,,,FF",  // 43
    "FFFF,,,,,,,,,,,,,,,,,,,,,,,,FF",  // 44
    "FFFF,,,,,,,,,,,,,,,,,,,,,,,,FF",  // 45
    "FFFF,PFFPFFPFFPFFPFFPFF,,,,,FF",  // 46
    "FFFF,FFFFFFFFFFFFFFFFFFFFFFFFF",  // 47
    "FFFF,FFFFFFFFFFFFFFFFFFFFFFFFF",  // 48
    "FFFF,FFFFFFFFFFFFFFFFFFFFFFFFF",  // 49
    "FF,,,,FFFFFFF,,,,,FFFFFFFFFFFF",  // 50
    "FF,,,,FFFFFFF,FFFFFFFFFFFFFFFF",  // 51
    "FF,,,,,,,,FFF,FFFFFFFFFFFFFFFF",  // 52
    "FF,,,,,,,,FFF,FFFFFFFFFFFFFFFF",  // 53
    "FFFFFFFFF,,,,,,,,,,PFFFFFFFFFF",  // 54
    "FFFFFFFFF,,,,,,,,,,,FFFFFFFFFF",  // 55
    "FFFFFFFFF,,,,,,,,,,,FFFFFFFFFF",  // 56
    "FFFFFFFFF,,,,,,,,,,,FFFFFFFFFF",  // 57
    "FFFFFFFFF,,,,,,,,,,,FFFFFFFFFF",  // 58
    "FFFFFFFFFP,,,,,,,,,PFFFFFFFFFF",  // 59
    "FFFFPPPPPPPPPP,PPPPPPPPPPFFFFF",  // 60
    "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",  // 61
    "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",  // 62
    "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",  // 63
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {14, 60, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  0 exit sign at the foot
    {16, 4, 1, StandStill, 60, 0, 65, 0, 57, Touch},     //  1 the keeper of 勇気の心, on a tongue of rock in the crater
    {4, 48, 0, StandStill, 60, 0, 0, 11, 543, Touch},    //  2 メレナ on the heat, on the first climb
    {24, 40, 0, StandStill, 60, 0, 0, 12, 544, Touch},   //  3 ウィン, on the second climb
    {8, 16, 0, StandStill, 60, 0, 0, 13, 545, Touch},    //  4 男前仙人, on the last long climb
    {11, 56, 1, StandStill, 60, 0, 69, 0, 0, Examine},   //  5 a merchant at the camp
    {17, 57, 1, RandomWalk, 50, 10, 32, 0, 0, Examine},  //  6 treasure hunters about the camp
    {13, 55, 1, RandomWalk, 70, 35, 32, 0, 0, Examine},  //  7
    {17, 50, 1, StandStill, 60, 0, 32, 0, 0, Examine},   //  8 digging at the end of the spur above the camp
    {25, 45, 1, RandomWalk, 40, 20, 32, 0, 0, Examine},  //  9 resting at the east turn
    {19, 39, 1, StandStill, 60, 0, 32, 0, 0, Examine},   // 10 digging on the spur above the long run
    {5, 37, 1, StandStill, 60, 0, 69, 0, 0, Examine},    // 11 a merchant resting at the west turn
    {10, 32, 1, StandStill, 60, 0, 32, 0, 0, Examine},   // 12 on the spur below the third run
    {24, 29, 1, RandomWalk, 60, 45, 69, 0, 0, Examine},  // 13 a merchant resting at the next east turn
    {14, 17, 1, StandStill, 60, 0, 32, 0, 0, Examine},   // 14 on the spur below the last run
};

}  // namespace

const MapSource volcano_source = {
    {2, BoundedMap, 0, 0, 32, 64, 0, 24, 43, 0},
    "Sound\\Danjon01.mid",
    &dungeon_legend,
    'F',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    with_zone(battles_every(34), 13, 0, 7, 0, 6),
};
