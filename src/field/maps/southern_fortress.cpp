// Map 17, the southern fortress: gates north and south, a courtyard inside each, and two halls
// joined only where the monster stands; behind the fourth pillar of the south hall's wall a hidden way
// leads to the gallery of the cast, the rematch keeper and the inn. The monster's beasts roam the
// halls (the king's land's own kinds) and weaker ones the courtyards; the gallery is quiet.
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// C blue counter (the walls)  B barrels  i blue pillar  ~ pool  t blue tiles  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    "..............................",  // 0
    "..............................",  // 1
    "CCCCCCCtCCCCCCCCCCCCCCCCCCCCCC",  // 2
    "CB....BtB..BCBttttttttttttttBC",  // 3
    "C.~~~..t....CttittittittittitC",  // 4
    "C.~~~..t....CttttttttttttttttC",  // 5
    "C.~~~..ttttttttttttCCCCttttttC",  // 6
    "C...........CttttttCCCCttttttC",  // 7
    "C.B.........CttttttttttttttttC",  // 8
    "C...........CttittittittittitC",  // 9
    "CB.B.....B.BCBttttttttttttttBC",  // 10
    "CCCCCCCCCCCCCCCCCCCCtCCCCCCCCC",  // 11
    "CB.........BCBttttttttttttttBC",  // 12
    "C...........CttttttttttttttttC",  // 13
    "C..B........CttttBBttttBBttttC",  // 14
    "C......ttttttttttttttttttttttC",  // 15
    "C......t....CttttttttttttttttC",  // 16
    "C.~~~..t..B.CBttttttttttttttBC",  // 17
    "C.~~~..t....CCiCCiCCiCCiCCiCCC",  // 18
    "C.~~~..t....CCCCCCCCCCCiCCCCCC",  // 19
    "C.~~~..t....CBttttttttttCttBBC",  // 20
    "C......t..B.CttttttttttttttttC",  // 21
    "CB.....t....CtttttttttttCCCtCC",  // 22
    "CBB....t...BCBttttttttttCBttBC",  // 23
    "CCCCCCCtCCCCCCCCCCCCCCCCCCCCCC",  // 24
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {7, 2, 1, StandStill, 60, 30, 25, 0, 0, Touch},     //  0 exit to the north
    {7, 24, 1, StandStill, 60, 30, 25, 0, 0, Touch},    //  1 exit to the south
    {20, 11, 1, StandStill, 60, 0, 54, 0, 515, Touch},  //  2 the monster between the halls
    {14, 21, 1, StandStill, 60, 0, 55, 0, 0, Examine},  //  3 the gallery: ナフタリス
    {16, 21, 1, StandStill, 60, 0, 55, 0, 0, Examine},  //  4 メレナ
    {18, 21, 1, StandStill, 60, 0, 55, 0, 0, Examine},  //  5 ウィン
    {20, 21, 1, StandStill, 60, 0, 55, 0, 0, Examine},  //  6 男前仙人
    {14, 23, 1, StandStill, 60, 0, 55, 0, 0, Examine},  //  7 アルシア
    {16, 23, 1, StandStill, 60, 0, 55, 0, 0, Examine},  //  8 ロザル
    {18, 23, 1, StandStill, 60, 0, 55, 0, 0, Examine},  //  9 スレイヤ
    {20, 23, 1, StandStill, 60, 0, 55, 0, 0, Examine},  // 10 ゴッド
    {22, 22, 1, StandStill, 60, 0, 23, 0, 0, Examine},  // 11 the rematch keeper
    {27, 22, 1, StandStill, 60, 0, 44, 0, 0, Examine},  // 12 the innkeeper
};

}  // namespace

const MapSource southern_fortress_source = {
    {1, BoundedMap, 0, 0, 32, 32, 0, 47, 26, 0},
    "Sound\\Toride01.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    // Blocks of 8 x 8 tiles: the king's land's beasts in both halls; the courtyards inside the gates hold
    // the weaker ones of the western cave.
    with_zone(with_zone(battles_every(6), 9, 0, 1, 1, 3), 7, 0, 2, 0, 0),
};
