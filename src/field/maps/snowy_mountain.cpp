// Map 10, the snowy mountain: lower slopes and heights split by a ridge of crags, joined only by a
// passage through the rock. The slopes ring round from the foot to the passage's lower mouth; on
// the heights a path runs east to the far side's way out and a ledge west to the guardian's summit.
// Each mouth shows as a cave in the rock, so the way up is seen from the slopes.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// I ice crags  Y dead tree in snow  s snow floor
// The grid goes on as ice crags where the rows stop.
const char* const rows[map_size] = {
    "IIIIIIYIIIIIIIIIIIIIIIIIIYIIIIII",  // 0
    "IIIIsssssIIIIIIIIIIIIIIIIIIIIIII",  // 1
    "IIsssssssYIIIIIIIIIIIIIIIIIIIIII",  // 2
    "IIIsssssssIIIIIIIIIIIssIIIIIIIII",  // 3
    "IIIIsssssIIIIIssYsssssssIIIIIIII",  // 4
    "IIIIIIssIIIIIssssssssssIIIIIIIII",  // 5
    "IIIIIIIssIIIIssssssYssIIIIIIIIII",  // 6
    "IIIIIIIIsssssssssssssIIIIIIIIIII",  // 7
    "IIIIIIIIIIIIIIssssssIIIIIIIIIIII",  // 8
    "IIIIIIIIIIIIIIIIIssIIIIIIIIIIsII",  // 9
    "IIIIIIIIIIIIIIIIIssssssYssssssss",  // 10
    "IIIIIIIIIIIIIIIIIIsssssssssssssY",  // 11
    "IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII",  // 12
    "IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII",  // 13
    "IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII",  // 14
    "IIIIIIIIsssssssIIIIIIIIIIIIIIIII",  // 15
    "IIIIIssssYsssssssYssssssssIIIIII",  // 16
    "IIIIssssssssYssssssssYsssssIIIII",  // 17
    "IIIIsssYssssssssssssIIIIIssIIIII",  // 18
    "IIIIsssssssssssYsssIIIIIIsssIIII",  // 19
    "IIIIsssssssssssssIIIIIIIIIssIIII",  // 20
    "IIIIssIIIIIIIssIIIIIIIIIIIssIIII",  // 21
    "IIIssIIIIIIIIssIIIIIIIIIIssIIIII",  // 22
    "IIIssIIIIIIIIssIIIIIIIIIIssIIIII",  // 23
    "IIIssIIIIIIIIssIIIIIIIIIsssIIIII",  // 24
    "IIIssIIIIIIIIssIIIIIIIsssssIIIII",  // 25
    "IIIssIIIIIIIIIIIIIIIIssYssssIIII",  // 26
    "IIIsssIIIIIIIIIIIIIIIsssssssIIII",  // 27
    "IIIIssssIIIIIIIIIIIIsssssssIIIII",  // 28
    "IIIIIsssssYsssssssYssssssIIIIIII",  // 29
    "IIIIIIsssssssssssssssssIIIIIIIII",  // 30
    "IIIIIIIIIIIIYIIIIIIIIIIIIIIIIIII",  // 31
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {13, 25, 1, StandStill, 60, 30, 25, 0, 0, Touch},   //  0 exit signs at the foot
    {6, 1, 1, StandStill, 60, 0, 60, 0, 67, Examine},   //  1 the guardian of 天使の翼 on the summit
    {14, 25, 1, StandStill, 60, 30, 25, 0, 0, Touch},   //  2
    {21, 3, 1, StandStill, 60, 0, 40, 0, 0, Touch},     //  3 upper mouth of the passage, down to the lower slopes
    {22, 3, 0, StandStill, 60, 0, 0, 0, 0, Touch},      //  4
    {27, 26, 1, StandStill, 60, 0, 40, 0, 0, Touch},    //  5 lower mouth of the passage, up to the heights
    {27, 27, 0, StandStill, 60, 0, 0, 0, 0, Touch},     //  6
    {29, 9, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  7 exit sign on the far side of the heights
    {13, 22, 0, StandStill, 60, 0, 0, 11, 539, Touch},  //  8 メレナ feels the cold, across the path up from the foot
    {14, 22, 0, StandStill, 60, 0, 0, 11, 539, Touch},  //  9
    {11, 7, 0, StandStill, 60, 0, 0, 12, 540, Touch},   // 10 ウィン on the ledge below the summit
};

}  // namespace

const MapSource snowy_mountain_source = {
    {2, BoundedMap, 0, 0, 32, 32, 0, 46, 5, 0},
    "Sound\\Danjon01.mid",
    &dungeon_legend,
    'I',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    with_zone(battles_every(14), 10, 0, 7, 0, 7),
};
