// Map 13, ゴッド's castle. The main gate opens on an entrance hall right under the throne room
// but leads only to the east wing and its chest; the back gate climbs past the inn, the save point, the
// cloud garden and two narrow passages to ゴッド's throne. Battles wait in the upper part (rows 0..23).
#include "field/maps/encounter_patterns.h"
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// P purple panelled wall  B barrels  C blue counter  p purple chequered floor  t blue tiles
// o white cloud  . grass
// The grid goes on as grass where the rows stop.
const char* const rows[map_size] = {
    ".....................",  // 0
    ".....................",  // 1
    "..PPPPPPPPPPPPPPPPPPP",  // 2
    "..PooooPppCCCppPpppBP",  // 3
    "..PooooPppCtCppPppppP",  // 4
    "..PooooPppptpppPBppBP",  // 5
    "..PPoPPPppptpppPPPpPP",  // 6
    "..PppppPBpptppBPppppP",  // 7
    "..PpppBPppptpppPpPPPP",  // 8
    "..PppppPppptpppPppppP",  // 9
    "..PpBpppttttpppPPPPpP",  // 10
    "..PpPPPPPPPPPPPPppppP",  // 11
    "..PpPPPPBpptppBPpPPPP",  // 12
    "..PpPPPPppptpppPppppP",  // 13
    "..PpPPPPpppttttppppBP",  // 14
    "..PpPPPPppptpppPpBppP",  // 15
    "..PpPPPPBpptppBPBppBP",  // 16
    "..PppppPPPPtPPPPPPPPP",  // 17
    "..PppppPoo.o..ooo..oo",  // 18
    "..PppppP.oo..o..oo..o",  // 19
    "..PppppPPPPPPPPPPPPPP",  // 20
    "..PppppppPBBpBBpBBpBP",  // 21
    "..PppppppPppppppppppP",  // 22
    "..PppppppppBBppBBpppP",  // 23
    "..PpBppppPpppppppppBP",  // 24
    "..PppppppPBBpBBpBBBBP",  // 25
    "..PpppppBPPPPPPPPPPPP",  // 26
    "..PppppppttttttttPPPP",  // 27
    "..PBppppBPPPPPPPtPPPP",  // 28
    "..PPPPPPPPPPPooootooP",  // 29
    "..PBpppppppBPoootoooP",  // 30
    "..PpppppppppPooPtoooP",  // 31
    "..PpBBpppBBpPootooooP",  // 32
    "..PpppppppppPotooPooP",  // 33
    "..PpBBpppBBpPotoooooP",  // 34
    "..PpppppppppPootooooP",  // 35
    "..PPPPPPPPpPPoootPooP",  // 36
    "..PCtCppppppPooootooP",  // 37
    "..PpppppppppPoootoooP",  // 38
    "..PppppppppptttttoooP",  // 39
    "..PpppppppppPoooooooP",  // 40
    "..PpppppppppPoPoooPoP",  // 41
    "..PBpppppppBPoooooooP",  // 42
    "..PPPPPtPPPPPoooooooP",  // 43
    "..PBppptpppBPoPoooPoP",  // 44
    "..PpppptppppPoooooooP",  // 45
    "..PpppptppppPoooooooP",  // 46
    "..PpppptppppPoooooooP",  // 47
    "..PBppptpppBPoooooooP",  // 48
    "..PPPPPtPPPPPPPPPPPPP",  // 49
};

//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {11, 17, 1, StandStill, 60, 30, 25, 0, 0, Touch},      //  0 the main gate
    {11, 4, 1, StandStill, 60, 0, 5, 506, 507, Examine},   //  1 ゴッド on his throne, the interlude
    {11, 6, 1, StandStill, 60, 0, 3, 506, 507, Examine},   //  2 ウィン before him
    {0, 0, 0, StandStill, 60, 0, 0, 506, 507, Automatic},  //  3 ゴッド strengthens ウィン
    {4, 37, 1, StandStill, 60, 0, 44, 0, 0, Examine},      //  4 the innkeeper
    {10, 41, 1, StandStill, 60, 0, 46, 0, 0, Touch},       //  5 the save point, in the room rather than its doorway
    {7, 49, 1, StandStill, 60, 30, 25, 0, 0, Touch},       //  6 the back gate
    {17, 4, 1, StandStill, 60, 0, 26, 0, 61, Examine},     //  7 the chest: ゴッド's letter and 神の浮き輪
    {14, 27, 0, StandStill, 60, 0, 0, 11, 546, Touch},     //  8 first talks on the way up: メレナ
    {12, 27, 0, StandStill, 60, 0, 0, 12, 547, Touch},     //  9 ウィン
    {10, 27, 0, StandStill, 60, 0, 0, 13, 548, Touch},     // 10 男前仙人
    {3, 15, 0, StandStill, 60, 0, 0, 11, 549, Touch},      // 11 second talks before the throne: メレナ
    {3, 13, 0, StandStill, 60, 0, 0, 12, 550, Touch},      // 12 ウィン
    {3, 11, 0, StandStill, 60, 0, 0, 13, 551, Touch},      // 13 男前仙人
    {9, 4, 1, StandStill, 60, 0, 62, 0, 0, Examine},       // 14 a brazier by the throne
    {11, 4, 1, StandStill, 60, 0, 5, 0, 560, Touch},       // 15 ゴッド, the last fight
    {0, 0, 0, StandStill, 60, 0, 0, 560, 561, Automatic},  // 16 his last words, then the ending
};

}  // namespace

const MapSource god_castle_source = {
    {1, BoundedMap, 0, 0, 32, 64, 0, 6, 34, 0},
    "Sound\\Toride01.mid",
    &town_legend,
    '.',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    with_zone(battles_every(20), 14, 0, 2, 0, 6),
};
