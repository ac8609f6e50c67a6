// Map 18, the ending: a stairway of light over the dark. From where the hero lands it winds
// down, west, up and back in towards the middle, past everyone whose story goes on, and forks at the end.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// / stair-like pattern (the stairway of light)  % black wall
// The grid goes on as black wall where the rows stop.
const char* const rows[map_size] = {
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 0
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 1
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 2
    "%%%%%%%%%%%%%%%%%%%%%%%%%%%",  // 3
    "%%%%%%%%%%%%%/////////%%%%%",  // 4
    "%%%%%%%%%%%%//%%%%%%%//%%%%",  // 5
    "%%%%%%%%%%%//%%%%%%%%%//%%%",  // 6
    "%%%%%%%%%%//%%%%%%%%%%%/%%%",  // 7
    "%%%%%%%%%//%%%%%%%%%%%%/%%%",  // 8
    "%%%%%%%%%/%%%%%%%%%%%%%/%%%",  // 9
    "%%%%%%%%%/%%%%%%%%%%%%%/%%%",  // 10
    "%%%%%%%%%/%%%%%%%%%%%%%/%%%",  // 11
    "%%%%%%%%%/%%%%%%%%%%%%%/%%%",  // 12
    "%%%%%%%%%/%%%%%%%%%%%%//%%%",  // 13
    "%%%%%%%%%/%%%%%////////%%%%",  // 14
    "%%%%%%%%%/%%%%%%%%/%%%%%%//",  // 15
    "%%%%%%%%%/%%%%%%%%/%%%%%%/%",  // 16
    "%%%%%%%%%/%%%%%%%%/%%%%%%/%",  // 17
    "%%%%%%%%%/%%%%%%%%/%%%%%%/%",  // 18
    "%%%%%%%%%/%%%%%%%%%%%%%%%/%",  // 19
    "%%%%%%%%%/%%%%%%%%%%%%%%%/%",  // 20
    "%%%%%%%%%/%%%%%%%%%%%%%%%/%",  // 21
    "%%%%%%%%%//%%%%%%%%%%%%%//%",  // 22
    "%%%%%%%%%%//%%%%%%%%%%%//%%",  // 23
    "%%%%%%%%%%%//%%%%%%%%%//%%%",  // 24
    "%%%%%%%%%%%%//%%%%%%%//%%%%",  // 25
    "%%%%%%%%%%%%%/////////%%%%%",  // 26
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {25, 18, 1, StandStill, 60, 0, 53, 60, 562, Touch},  //  0 ロザル, silent since the sword
    {17, 26, 1, StandStill, 60, 0, 6, 59, 563, Touch},   //  1 スレイヤ, the sword back on his head
    {9, 18, 1, StandStill, 60, 0, 4, 13, 564, Touch},    //  2 男前仙人
    {9, 12, 1, StandStill, 60, 0, 3, 12, 565, Touch},    //  3 ウィン
    {17, 4, 1, StandStill, 60, 0, 2, 11, 566, Touch},    //  4 メレナ
    {23, 10, 1, StandStill, 60, 0, 14, 0, 567, Touch},   //  5 アルシア
    {15, 14, 0, StandStill, 60, 0, 0, 0, 0, Touch},      //  6 the end of the stairway: ナフタリス
    {18, 18, 0, StandStill, 60, 0, 0, 11, 0, Touch},     //  7 the branch where メレナ is fetched
};

}  // namespace

const MapSource ending_source = {
    {1, OpenMap, 0, 0, 0, 0, 0, 0, 0, 0},
    "Sound\\End01.mid",
    &town_legend,
    '%',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    battles_every(16),
};
