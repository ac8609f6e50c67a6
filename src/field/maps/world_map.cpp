// Map 0, the world map. It wraps at every edge, so the outer sea joins itself. Sea, ranges and the king's
// wall part the lands; the fortresses, one pass and the snowy mountain are the only ways between them, in
// the story's order. ゴッド's back gate stands alone on an isle, for the party that has 神の浮き輪.
#include "field/maps/legends.h"
#include "field/maps/map_sources.h"

namespace {

// . grass  t tree  b bushes  h hills  f forest  , autumn grass  a autumn hills  d dunes  m marsh
// x marsh hills  z snow hills  e i bridges  ~ sea  _ cliff over the sea  O whirlpool  G grey, M brown,
// A autumn and S snow mountains  R rock cliff  # brick wall
const char* const rows[map_size] = {
    ".t~~~~~~~~~~~~,a,~~~~~,Aa~~~~~~~~~~~~~~~~~~SSSSSSSSSS~~~~~~~~~~h",  // 0
    "~~~~~~~~~~~~,aaAa,,~~~aAAa,,~~~~~~~~hh~~~~~SSzzzzSzSSS~~~~~~~~~_",  // 1
    "~~~~~~~~~~,aAAa,,,,,,~aAAAa,,~~~~~~.t.~~~~SSzzzzSzzzSS~~~~~~~~~~",  // 2
    "~~~~~~~~,,aAAAAa,,,,,,,aAAa,,~~~~~~~~~~~~~SSzSzzzzzSzS~~~~~~~~~~",  // 3
    "~~~~~~~~,,,aAAa,ffff,,,,aa,,,~~~~~~~~~~~~SSSSzzzzzzzSSS~~~~~~~~~",  // 4
    "~~~~~~~~,,,,aa,ffffff,ff,,a,,~~~~~~~~~~~SSSSSSzSSSSSSS_~~~~~~~~~",  // 5
    "~~~~~~~~,,,,,,fffff,,t,f,,aa,~~~~~h.Ghhh.SzzSzzzzzSSzzz~~~~~~~~~",  // 6
    "~~~~~~~~,,fff,,,,fff,,,,,a,,,~~~~~.hGh...SzSSzzzSzzSzzz~~~~~~~~~",  // 7
    "~~~~~~~~~ffff,,,,,,,,,,,,aaa,~~~~~h.G.f..SzzzzzSzzzzzSz~~~~hf~~~",  // 8
    "~~~~~~~~~fff,,,,,,,,,aa,,aAa,~~~~.hhG..f.SSzzzzzzSSzzzS~~~.hh~~~",  // 9
    "~~ff~~~~~ff,,,,,,~~,,aAa,,af,,,~~..hG....SSSSzzzSSSSSSS~~O~..~~~",  // 10
    "~fhh~~~~,ffff,,,~~~,,,,,,,ff,,,~.h....hh....ff....hh...~~~~~~~~~",  // 11
    "~.hh~~~~,,,aa,,,~~,,,,,,,,,,,,,,............fff..hh.....~~~~~~~~",  // 12
    "~~..~~~~,,aa,,fffff,,,,,,,,,,,,~..h.G......fff...hh.....~~~~~~~~",  // 13
    "~~~~~~~~t,,,,,fff,,,,,,,aAAa,,~~.hh.G.......f....h_~....~~~~~~~~",  // 14
    "~~~~~~~~,,,,,,a,,,,,,,,,aA__~~~GGGGGGGGGGG..ff..~_~.....~~~~~~~~",  // 15
    "~~~~~~~~~~,~~~_~~~~~i~~~__~~hhhGGGhhhhhhGG....~~~~~.....~~~~~~~~",  // 16
    "~~~~~~~~~~~~,aA,,ff,,,AGhhfff.hh_hhh..hGGG..tf~~~~...~~~~~~~~~~~",  // 17
    "~~~~~~~~aAAa,,,fff,,,,AGhffff..h~..G.hhGGG.fff.......~~~~~~~~~~~",  // 18
    "~~~~~~~~,aa,,,,ff,,,,,AG.ff...hh~hGGGhhhGGG.ff....hhh~~~~~~~~~~~",  // 19
    "~~~~~~~~~_,,ff,,,,,,,aAG..hh....~_h.hhhGGGG....hhh....~~~~~~~~~~",  // 20
    "~~~~~~~~~~,,,,,,aa,,,,AG.hhh....~~h..hGGGG.f......t...G~~~~O~~~~",  // 21
    "~~~~~~~~~~AAAAAAAAA,,,AGhh..h...~~....hGGG.......f.t..GG~~~~O~~~",  // 22
    "~~~~~~~~.GGGGGGGGGG...GG..hh....~~......GG....f........G~~~~~~~~",  // 23
    "~~~~~~~~.GGG.fffff....GGhGGGh...~~...GGGGGG.....ff....GG~~O~~~~~",  // 24
    "~~~~~~~~....ffffff...fGGhh.h.....~......GG..hh......f.GG~~~~~~~~",  // 25
    "~~~~~~~~f......fff.fffGG.t.......~.t..h.GGG####.####G~__~~~~~~~~",  // 26
    "~~~~~~~~fffbfff.f..ffffG......t..~......GGhh.........~~~~~~~~~~~",  // 27
    "~~~~~~~~f.bfffff..bffffG..t.....t~.f...._Gh..h.....dd~~~~~~~~~~~",  // 28
    "~~~~~~~~.bfffb.....bffGG.........e......~...dd..dddd.ddd~~~~~~~~",  // 29
    "~~~~~~~~f.bf.......bfffGt.....h..~..t...~~ddddd.ddRRdddd~~~hh~~~",  // 30
    "~~~~~~~~~~~~~ff....ffffG.t...h...~~..t.~~~Md..dddRRddd~~O~.hf.~~",  // 31
    "~~~~~~~~~~~~##GGff.ffb.G....t....~~...~~~~dddd.ddRd~~~~~~~..f.O~",  // 32
    "~~mmxRGRmmxRGGGGfbf.fffG.h...GGGG~~~~~~~~~ddd..dddd~~~~~~~~~~~~~",  // 33
    "~~mmxm.mmxxmRGGGGfff.ffG....hG..G~~~~~~~~~dd.ddddd.~~~~~~~~~~~~~",  // 34
    "~mmxmm.mmmGxmmGGfffff.fGh....G..G..fff~~~~MdddRRddd~~~~~~~~~~~~~",  // 35
    "~xmmfm.mmGGxRxGGffbff.......hG....fff.~~~~Md.dddddd~~~~~~~~~~~~~",  // 36
    "~mxffm.mmmxmmGGGfff.f..GRRRRRG..G..ff..~~Rddddddd.d~~~~d~~~~~~~~",  // 37
    "~mmRmm..mxmmRmGG.......b...t....G.t....~~RdddRdddd.ddddd~~~~~~~~",  // 38
    "~~mmmxx.mmRRmmGGb...hh.....b..h.G..hh.~~~RRddMMdd.dddRRd~~~~~~~~",  // 39
    "~~RRR....RRRRRRG~~~~__~~~~~~~~_~_~~__~~~dddd.MMd.dddd.dd~~~~~~~~",  // 40
    "~~xmmmm.mmxxmmmG~~~~~~~~~~~~~~~~~~~~~~~~.ddddd..dddRRRRR~~~~~~~~",  // 41
    "~~_xmmm.mmffmmmmmmRMMMRMMMMRh.hh..ff........ddd.dddR...R~~~~~~~~",  // 42
    "~~~_~mm.mmffmmxmmmMMRMMM.MMMRh..ffff......dd.ddddddRt.tR~~~~~~~~",  // 43
    "~~~~~mm..~mmmmmmmmMMMMMM.MMMMhh.fff.......ddd.ddddd....R~~O~~~~~",  // 44
    "~~~~~mmm~~mmmxmmmmRMMMMM.MMRhhh......ff...dd.dddddRRRRRR~~~~x.~~",  // 45
    "~~~~~mmm.mmmmmfffmmMRMMM.MRh.....ff.......dddd.dddd.dddd~~~~..~~",  // 46
    "~~~~~mRmm.mmmffffmm_hh....hh............~RGGGRRGGGGRR.dd~~~~~~O~",  // 47
    "~~~~~mxmm.mmmmmffmm~ff..hh.t..........hhRRRxRRGGRRdd..d~~~~~~~~~",  // 48
    "~~~~~mmmmm.mRxmffmm~f..hh.....t...hh.fffRR.xxRRxxddRR.x~~~~~~~~~",  // 49
    "~~~~mxmmmmm........e........h...GGGGGGGGRR.RxxxxRRddxxR~~~~~~~~~",  // 50
    "~RRRRRmmxmmmmfffmmm~..hh..ff..h.Gffff.fG__.RRRRxxxRddRRR~~~~~~~~",  // 51
    "~R.x.RmmmmxxmmmRfmm~.ff....hh...Gf.ffffG~~...xRRRxxxRR__~~~~~~~~",  // 52
    "~RxR.Rxmmmmmxmmmmmm~ffff.t....hhGf..f.fG~~~~~_________~~~~~~~~~~",  // 53
    "~R.R...mmx~~_mxmmm~~~ff..hhh......f...fG~~~~~~~~~~~~~~~~~~~~~~~~",  // 54
    "~RRRRRRm~_~~~~_~m~~~~hh..fhhhhhhGGffff~_~~~~~~~~~~~..xx~~~~~~~~~",  // 55
    "~______~~~~~~~~~~~~~~__~~~________~~~~~~~~~~~O~R#xm..mx#R~~~~~~~",  // 56
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~RRmxmmxmRR~O~~~~~",  // 57
    "~~~.h~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~O_RxRmmRxRR~~~~~~~",  // 58
    "~~tt.~~~~hh.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~_RRxxRR__O~~~~~~",  // 59
    "~~~~~~~~.tt..~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~_RRRR_~~~~~~~~~",  // 60
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~____~~~~~~~~~~",  // 61
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",  // 62
    ".~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",  // 63
};

// The road talks are lines of tiles across a narrow way, so the party cannot walk round them.
//  x   y  visible  movement    period wait sprite show hide  trigger
const ObjectDescription objects[] = {
    {28, 28, 1, StandStill, 60, 0, 39, 0, 0, Touch},        //  0 map 1, the home town
    {36, 32, 1, StandStill, 60, 0, 52, 0, 0, Touch},        //  1 map 2, the magicians' town on the sound
    {17, 29, 1, StandStill, 60, 0, 39, 0, 0, Touch},        //  2 map 3, スレイヤ's town in the forest
    {48, 23, 1, StandStill, 60, 0, 41, 0, 0, Touch},        //  3 map 4, the king's castle
    {48, 3, 1, StandStill, 60, 0, 48, 0, 0, Touch},         //  4 map 5, the hermit's house on the summit
    {27, 49, 1, StandStill, 60, 0, 39, 0, 0, Touch},        //  5 map 6, the town nearest ゴッド
    {26, 25, 1, StandStill, 60, 0, 40, 0, 0, Touch},        //  6 map 7, the cave by the home town
    {35, 20, 1, StandStill, 60, 0, 40, 0, 0, Touch},        //  7 map 8, the northern cave
    {10, 25, 1, StandStill, 60, 0, 40, 0, 0, Touch},        //  8 map 9, the western cave
    {46, 5, 1, StandStill, 60, 0, 51, 0, 0, Touch},         //  9 map 10, the snowy mountain, the only way up
    {44, 28, 1, StandStill, 60, 0, 42, 0, 0, Touch},        // 10 map 11, the treasury below the king's wall
    {24, 43, 1, StandStill, 60, 0, 49, 0, 0, Touch},        // 11 map 12, the volcano
    {6, 34, 1, StandStill, 60, 0, 50, 0, 0, Touch},         // 12 map 13, ゴッド's castle, main gate
    {32, 36, 1, StandStill, 60, 0, 45, 0, 0, Touch},        // 13 map 14, ウィン's fortress at the end of the coast road
    {23, 36, 1, StandStill, 60, 0, 45, 0, 0, Touch},        // 14 map 15, the fortress into the forest west
    {31, 12, 1, StandStill, 60, 0, 45, 0, 0, Touch},        // 15 map 16, the fortress over the northern channel
    {47, 26, 1, StandStill, 60, 0, 45, 0, 0, Touch},        // 16 map 17, the southern fortress in the king's wall
    {0, 0, 0, StandStill, 60, 0, 0, 506, 507, Automatic},   // 17 meanwhile, at ゴッド's castle
    {52, 56, 1, StandStill, 60, 0, 50, 0, 0, Touch},        // 18 map 13, the back gate on ゴッド's isle
    {34, 24, 0, StandStill, 60, 0, 0, 11, 529, Touch},      // 19 アイスコーヒー, on the way to the northern cave
    {35, 24, 0, StandStill, 60, 0, 0, 11, 529, Touch},      // 20
    {36, 24, 0, StandStill, 60, 0, 0, 11, 529, Touch},      // 21
    {19, 23, 0, StandStill, 60, 0, 0, 11, 530, Touch},      // 22 the poultice, in the pass to the autumn north
    {20, 23, 0, StandStill, 60, 0, 0, 11, 530, Touch},      // 23
    {21, 23, 0, StandStill, 60, 0, 0, 11, 530, Touch},      // 24
    {5, 40, 0, StandStill, 60, 0, 0, 11, 531, Touch},       // 25 her unease, at the gap before ゴッド's castle
    {6, 40, 0, StandStill, 60, 0, 0, 11, 531, Touch},       // 26
    {7, 40, 0, StandStill, 60, 0, 0, 11, 531, Touch},       // 27
    {8, 40, 0, StandStill, 60, 0, 0, 11, 531, Touch},       // 28
    {36, 11, 0, StandStill, 60, 0, 0, 12, 532, Touch},      // 29 ウィン on where to go, just past his fortress
    {36, 12, 0, StandStill, 60, 0, 0, 12, 532, Touch},      // 30
    {45, 10, 0, StandStill, 60, 0, 0, 12, 533, Touch},      // 31 ウィン again, at the gap into the snow
    {46, 10, 0, StandStill, 60, 0, 0, 12, 533, Touch},      // 32
    {47, 10, 0, StandStill, 60, 0, 0, 12, 533, Touch},      // 33
    {37, 51, 1, StandStill, 60, 0, 35, 0, 552, Examine},    // 34 the hero's double, in a walled wood on the south coast
    {2, 54, 1, StandStill, 60, 0, 36, 11, 553, Examine},    // 35 メレナ's, in a rock nook of the marsh
    {53, 43, 1, StandStill, 60, 0, 37, 12, 554, Examine},   // 36 ウィン's, at an oasis ringed by rock
    {43, 52, 1, StandStill, 60, 0, 38, 13, 555, Examine},   // 37 the hermit's, at the far end of the wastes
    {0, 0, 0, StandStill, 60, 0, 0, 552, 556, Automatic},   // 38 the power-ups after each double
    {0, 0, 0, StandStill, 60, 0, 0, 553, 557, Automatic},   // 39
    {0, 0, 0, StandStill, 60, 0, 0, 554, 558, Automatic},   // 40
    {0, 0, 0, StandStill, 60, 0, 0, 555, 559, Automatic},   // 41
};

// Battles come about every 20 steps; the zones grow harder from the home basin outwards.
constexpr EncounterTable encounters = {
    0,  // a threshold is drawn at the first test
    20,
    0,
    {
        16, 8,  8,  8,  9,  10, 10, 16,  // rows 0..7
        16, 8,  8,  8,  9,  9,  9,  16,  // rows 8..15
        16, 8,  8,  4,  4,  9,  9,  16,  // rows 16..23
        16, 6,  6,  1,  4,  9,  9,  16,  // rows 24..31
        14, 14, 6,  2,  4,  12, 12, 16,  // rows 32..39
        14, 14, 12, 12, 12, 12, 12, 16,  // rows 40..47
        14, 14, 12, 12, 12, 16, 16, 16,  // rows 48..55
        16, 16, 16, 16, 16, 16, 16, 16,  // rows 56..63
    },
};

}  // namespace

const MapSource world_map_source = {
    {0, OpenMap, 0, 0, 0, 0, 0, 0, 0, 0},
    "Sound\\Field01.mid",
    &world_legend,
    '~',
    &rows,
    objects,
    sizeof objects / sizeof objects[0],
    encounters,
};
