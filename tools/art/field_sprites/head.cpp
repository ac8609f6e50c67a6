// The parts of a head: the face, the eyes, the beard, the hair in front and behind, the hats.
#include "art/field_sprites/person.h"

#include <string>
#include <vector>

namespace field_art {

namespace {

const std::vector<std::string> head_rows = {
    "....SSSSSSSS....",
    "..SSSSSSSSSSSS..",
    ".SSSSSSSSSSSSSs.",
    ".SSSSSSSSSSSSSs.",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSSs",
    "SSSSSSSSSSSSSSss",
    ".SSSSSSSSSSSSSs.",
    ".sSSSSSSSSSSSss.",
    "..ssSSSSSSSsss..",
    "....ssssssss....",
};

// Hair drawn over the head: an 18-wide picture whose column 0 is one pixel left of the head and
// whose row 0 is two rows above it. 'H' hair, 'h' its shade, 'L' its shine.
const std::vector<std::string>& hair_rows(Hair style) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> spiky = {
        "....H...H..H..H...",
        "...HH..HHH.HH.HH..",
        "..HHHHHHHHHHHHHHh.",
        ".HHLLHHHHHHHHHHHHh",
        "HHLLHHHHHHHHHHHHhh",
        "HHLHHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHhhh",
        "HHHH.HHHHHH.HHHHhh",
        "HH.H....HH....H.hh",
        "H................h",
    };
    static const std::vector<std::string> short_neat = {
        "..................",
        "......HHHHHH......",
        "....HHHHHHHHHH....",
        "...HHLLHHHHHHHh...",
        "..HHLHHHHHHHHHHh..",
        ".HHLHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHhhh.",
        ".HHH.HHHHHHH...hh.",
        ".HH............hh.",
        ".H..............h.",
    };
    static const std::vector<std::string> swept = {
        "...............HH.",
        "..........HHHHHHh.",
        "....HHHHHHHHHHHh..",
        "..HHLLHHHHHHHHHHHh",
        ".HHLHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHHhh",
        "HHHHHHHHHHHHHHHhhh",
        "HHHHHHHHHH.HHH.hhh",
        "HHHH.........H..hh",
        "HH..............hh",
        "H................h",
    };
    static const std::vector<std::string> long_straight = {
        "..................",
        "......HHHHHH......",
        "....HHHHHHHHHH....",
        "...HLLHHHHHHHHh...",
        "..HLHHHHHHHHHHHh..",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        "HHHHHHHHHHHHHHHhhh",
        "HHHH.HHHHHHHH.Hhhh",
        "HHH............hhh",
        "HHH............hhh",
        "HHH............hhh",
        "HHH............hhh",
        "HH..............hh",
        "HH..............hh",
        "HH..............hh",
    };
    static const std::vector<std::string> ponytail = {
        "..................",
        "......HHHHHH......",
        "....HHHHHHHHHH....",
        "...HLLHHHHHHHHh...",
        "..HLHHHHHHHHHHHh..",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        "HHHHHHHHHHHHHHHhhh",
        "HHHHH.HHHHHHH.Hhhh",
        "HHH............hhh",
        "HH..............hh",
        "H................h",
    };
    static const std::vector<std::string> bob = {
        "..................",
        "......HHHHHH......",
        "....HHHHHHHHHH....",
        "...HLLHHHHHHHHh...",
        "..HLHHHHHHHHHHHh..",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        "HHHHHHHHHHHHHHHhhh",
        "HHHHHHHHHHHHHHHhhh",
        "HHH............hhh",
        "HHH............hhh",
        "HHH............hhh",
        "HH..............hh",
        ".H..............h.",
    };
    static const std::vector<std::string> bun = {
        "......HHHHH.......",
        "......HLHHh.......",
        "....HHHHHHHHHH....",
        "...HLLHHHHHHHHh...",
        "..HLHHHHHHHHHHHh..",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHHhh.",
        ".HHHHHHHHHHHHHhhh.",
        ".HH....HH.....hh..",
        ".HH............hh.",
        ".H..............h.",
    };
    static const std::vector<std::string> bald = {
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
        "..................",
        "HH..............hh",
        "HHH............hhh",
        "HHH............hhh",
        "HH..............hh",
    };
    static const std::vector<std::string> perm = {
        "....LHHLHHLHHL....",
        "..LHHhHHhHHhHHhL..",
        ".HHhLHHLHHLHHLHHh.",
        "LHHHHhHHhHHhHHhHHL",
        "HhLHHLHHLHHLHHLHhH",
        "HHHhHHhHHhHHhHHhHh",
        "hLHHLHHLHHLHHLHHLh",
        "HHhHHhHHhHHhHHhHHh",
        "HHHL.HHLHHLHH.HhHh",
        "hHH............HHh",
        "HHh............hHh",
        "hHH............Hhh",
        ".Hh............hH.",
    };
    switch (style) {
    case Hair::none: return none;
    case Hair::spiky: return spiky;
    case Hair::short_neat: return short_neat;
    case Hair::swept: return swept;
    case Hair::long_straight: return long_straight;
    case Hair::ponytail: return ponytail;
    case Hair::bob: return bob;
    case Hair::pigtails: return bob;
    case Hair::bun: return bun;
    case Hair::bald: return bald;
    case Hair::perm: return perm;
    }
    return none;
}

}  // namespace

void draw_head(const Pen& pen, const Person& p, int top) {
    pen.grid(8, top, head_rows, {{'S', p.skin}, {'s', p.skin_shade}});
    pen.dot(7, top + 7, p.skin);
    pen.dot(7, top + 8, p.skin_shade);
    pen.dot(24, top + 7, p.skin_shade);
    pen.dot(24, top + 8, p.skin_shade);
}

void draw_eyes(const Pen& pen, const Person& p, int top) {
    Rgb eye = p.shadow_self ? dark_eye : eye_dark;
    int y = top + 7;
    switch (p.eyes) {
    case Eyes::round:
    case Eyes::lashes:
        for (int x : {12, 18}) {
            pen.rect(x, y, 2, 3, eye);
            if (!p.shadow_self) pen.dot(x + 1, y, lighter(eye_dark, 0.8));
        }
        if (p.eyes == Eyes::lashes) {
            pen.dot(11, y, eye);
            pen.dot(20, y, eye);
            if (!p.shadow_self) {
                pen.dot(10, y + 3, blush);
                pen.dot(11, y + 3, blush);
                pen.dot(20, y + 3, blush);
                pen.dot(21, y + 3, blush);
            }
        }
        break;
    case Eyes::narrow:  // a hard stare under straight brows
        pen.rect(11, y, 3, 1, p.hair_shade);
        pen.rect(18, y, 3, 1, p.hair_shade);
        pen.rect(12, y + 1, 2, 2, eye);
        pen.rect(18, y + 1, 2, 2, eye);
        pen.dot(11, y - 1, p.hair_shade);
        pen.dot(20, y - 1, p.hair_shade);
        break;
    case Eyes::closed:
        pen.rect(11, y + 1, 3, 1, eye);
        pen.rect(18, y + 1, 3, 1, eye);
        break;
    case Eyes::smug:  // heavy lids, looking down his nose and off to the side
        pen.rect(11, y, 4, 1, eye);
        pen.rect(17, y, 4, 1, eye);
        pen.rect(12, y + 1, 2, 2, eye);
        pen.rect(18, y + 1, 2, 2, eye);
        pen.dot(13, y + 1, p.skin_shade);
        pen.dot(19, y + 1, p.skin_shade);
        break;
    case Eyes::dazed:  // tiny dots staring at nothing
        pen.dot(12, y + 1, eye);
        pen.dot(19, y + 1, eye);
        break;
    }
    if (p.brows) {
        pen.rect(10, y - 1, 4, 1, p.beard);
        pen.rect(18, y - 1, 4, 1, p.beard);
        pen.dot(10, y, p.beard);
        pen.dot(21, y, p.beard);
    }
    // The mouth: a smirk for the smug, a small line for the rest.
    if (p.facial == Facial::none || p.facial == Facial::mustache) {
        if (p.eyes == Eyes::dazed) {
            pen.rect(15, top + 12, 2, 1, mouth_red);  // hanging open, under any moustache
        } else if (p.eyes == Eyes::smug || p.smirk) {
            pen.rect(16, top + 11, 2, 1, mouth_red);
            pen.dot(18, top + 10, mouth_red);
        } else {
            pen.rect(15, top + 11, 2, 1, mouth_red);
        }
    }
}

void draw_facial(const Pen& pen, const Person& p, const Frame& f, int frame) {
    Rgb b = p.beard, bs = darker(p.beard, 0.2);
    int top = f.head_top;
    switch (p.facial) {
    case Facial::none: break;
    case Facial::mustache:  // a row of skin under the eyes, or it reads as a mask
        pen.rect(13, top + 11, 6, 1, b);
        pen.dot(12, top + 12, b);
        pen.dot(19, top + 12, bs);
        break;
    case Facial::beard:
        pen.grid(9, top + 11, {".BB..BBBBBB..BB.", ".BBBBBBBBBBBBBb.", "..BBBBBBBBBBbb..", "....BBBBBBbb....", ".....bBBBb......"},
                 {{'B', b}, {'b', bs}});
        break;
    case Facial::long_beard: {
        // Down over the chest; its tip swings with the step.
        int sway = frame == 0 ? 0 : 1;
        pen.grid(9, top + 11, {"BBB..BBBBBB..BBB", "BBBBBBBBBBBBBBBb", ".BBBBBBBBBBBBBb.", "..BBBBBBBBBBbb..", "..BBBBBBBBBBbb.."},
                 {{'B', b}, {'b', bs}});
        pen.grid(11 + sway, f.body_top + 2, {"BBBBBBBbb", ".BBBBBbb.", ".BBBBBbb.", "..BBBbb..", "...Bb...."}, {{'B', b}, {'b', bs}});
        break;
    }
    }
}

void draw_back_hair(const Pen& pen, const Person& p, const Frame& f, int frame) {
    Rgb h = p.hair, hs = p.hair_shade;
    switch (p.hair_style) {
    case Hair::long_straight:
        pen.rect(8, f.head_top + 8, 16, f.body_top - f.head_top - 2, hs);
        pen.rect(9, f.body_top + 2, 14, 4, hs);
        break;
    case Hair::ponytail: {
        int s = frame == 0 ? 0 : 1;  // the tail swings with the step
        pen.grid(20, f.head_top + 1, {"..HHH...", ".HHHHH..", "HHHHHHh.", ".HHHHHhh", "..HHHHhh", "...HHHhh",
                                      "...HHHh.", "....HHh.", "....HHh.", "...HHh..", "...Hh..."},
                 {{'H', h}, {'h', hs}});
        if (s) pen.grid(26, f.head_top + 8, {"h.", "hh", ".h"}, {{'h', hs}});
        break;
    }
    case Hair::perm:
        pen.ellipse(16, f.head_top + 6, 11, 8, hs);
        break;
    default: break;
    }
}

void draw_front_hair(const Pen& pen, const Person& p, const Frame& f, int frame) {
    const auto& rows = hair_rows(p.hair_style);
    if (!rows.empty())
        pen.grid(7, f.head_top - 2, rows, {{'H', p.hair}, {'h', p.hair_shade}, {'L', lighter(p.hair, 0.4)}});
    if (p.hair_style == Hair::bald) {
        pen.dot(11, f.head_top + 2, lighter(p.skin, 0.6));  // the shine of a bald head
        pen.dot(12, f.head_top + 1, lighter(p.skin, 0.6));
    }
    if (p.hair_style == Hair::pigtails) {
        int s = frame == 0 ? 0 : 1;
        for (int side = 0; side < 2; ++side) {
            int x = side == 0 ? 3 : 25;
            pen.rect(x, f.head_top + 5 + (side == s ? 1 : 0), 4, 6, side == 0 ? p.hair : p.hair_shade);
            pen.rect(x + 1, f.head_top + 11 + (side == s ? 1 : 0), 2, 2, side == 0 ? p.hair : p.hair_shade);
            pen.rect(side == 0 ? x + 2 : x, f.head_top + 4 + (side == s ? 1 : 0), 2, 2, cloth_red);
        }
    }
}

void draw_hat(const Pen& pen, const Person& p, const Frame& f, int frame) {
    int t = f.head_top;
    Rgb a = p.hat, as = p.hat_shade, al = lighter(p.hat, 0.35);
    switch (p.hat_style) {
    case Hat::none: break;
    case Hat::crown:
        pen.grid(9, t - 4, {"G....G....G...", "GG..GGG..GG...", "GGGGGGGGGGGg..", "GrGGGbGGGrGg..", "gggggggggggg.."},
                 {{'G', gold}, {'g', gold_shade}, {'r', cloth_red}, {'b', cloth_blue}});
        pen.rect(9, t - 4, 1, 1, lighter(gold, 0.5));
        break;
    case Hat::tiara:
        pen.grid(10, t - 3, {"......G.....", "..G..GrG..G.", ".GbG.GGG.GbG", "GGGGGGGGGGGg"},
                 {{'G', gold}, {'g', gold_shade}, {'r', cloth_rose}, {'b', cloth_blue}});
        break;
    case Hat::helmet:
    case Hat::plume_helmet:
        pen.grid(7, t - 2, {
                               "......MMMMMM......",
                               "....MMMMMMMMMM....",
                               "...MLLMMMMMMMMm...",
                               "..MLMMMMMMMMMMMm..",
                               ".MLMMMMMMMMMMMMmm.",
                               ".MMMMMMMMMMMMMMmm.",
                               "MMMMMMMMMMMMMMMmmm",
                               "dddddddddddddddddd",
                               "MMM............mmm",
                               "MMM............mmm",
                               "MMM............mmm",
                               ".MM............mm.",
                           },
                 {{'M', metal}, {'m', metal_shade}, {'L', near_white}, {'d', darker(metal_shade, 0.2)}});
        if (p.hat_style == Hat::plume_helmet) {
            int s = frame == 0 ? 0 : 1;
            pen.grid(13 + s, t - 5, {"..AAA.", ".AAAAa", "AAAAaa", "..Aaa."}, {{'A', a}, {'a', as}});
        } else {
            pen.rect(15, t - 3, 2, 2, gold);
        }
        break;
    case Hat::hood:
        pen.grid(6, t - 2, {
                               ".......AAAAAA.......",
                               ".....AAAAAAAAAA.....",
                               "....AllAAAAAAAAa....",
                               "...AlAAAAAAAAAAAa...",
                               "..AlAAAAAAAAAAAAaa..",
                               "..AAAAAAAAAAAAAAaa..",
                               ".AAAAaaaaaaaaaaAAaa.",
                               ".AAAa..........aAaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAAa..........aAaa.",
                               ".AAAAa........aAAaa.",
                               "AAAAAAAa....aAAAAaaa",
                               "AAAAAAAAAAAAAAAAAaaa",
                               ".AAAAAAAAAAAAAAAaaa.",
                           },
                 {{'A', a}, {'a', as}, {'l', al}});
        break;
    case Hat::veil:
        pen.grid(6, t - 2, {
                               "....................",
                               ".....AAAAAAAAAA.....",
                               "....AllAAAAAAAAa....",
                               "...AlAAAAAAAAAAAa...",
                               "..AlAAAAAAAAAAAAaa..",
                               "..AAAGGGGGGGGGGAaa..",
                               ".AAAA..........Aaa..",
                               ".AAA............Aa..",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               ".AAA............Aaa.",
                               "AAAA............Aaaa",
                               "AAAA............Aaaa",
                               "AAAA............Aaaa",
                               "AAAA............aaaa",
                           },
                 {{'A', a}, {'a', as}, {'l', al}, {'G', cream}});
        break;
    case Hat::wizard: {
        int s = frame == 0 ? 0 : 1;
        pen.grid(5, t - 4, {
                               "..............AA....",
                               "............AAAa....",
                               "..........AAAAa.....",
                               ".........AAAAAa.....",
                               "........AlAAAAa.....",
                               "......GGGGGGGGGg....",
                               "..AAAAAAAAAAAAAAAAa.",
                               "AAAAAAAAAAAAAAAAAAaa",
                               ".aaaaaaaaaaaaaaaaaa.",
                           },
                 {{'A', a}, {'a', as}, {'l', al}, {'G', gold}, {'g', gold_shade}});
        pen.dot(20 + s, t - 4, gold);  // a star on the tip that twinkles
        pen.dot(19 + s, t - 4, a);
        break;
    }
    case Hat::straw:
        pen.grid(3, t - 3, {
                               ".........YYYYYYY..........",
                               "........YLYYYYYYy.........",
                               "........YYYYYYYYy.........",
                               "........RRRRRRRRr.........",
                               "..YYYYYYYYYYYYYYYYYYYYYy..",
                               "YYYYYYYYYYYYYYYYYYYYYYYYyy",
                               ".yyyyyyyyyyyyyyyyyyyyyyyy.",
                           },
                 {{'Y', cloth_yellow}, {'y', cloth_yellow_shade}, {'L', lighter(cloth_yellow, 0.5)}, {'R', cloth_red},
                  {'r', cloth_red_shade}});
        break;
    case Hat::headband: {
        int s = frame == 0 ? 0 : 1;
        pen.rect(7, t + 3, 18, 2, a);
        pen.rect(7, t + 4, 18, 1, as);
        pen.grid(24, t + 3 + s, {"AA..", "AAAa", ".Aaa", "..aa"}, {{'A', a}, {'a', as}});
        break;
    }
    case Hat::bandana:
        pen.grid(7, t - 2, {
                               "..................",
                               "......AAAAAA......",
                               "....AAAAAAAAAA....",
                               "...AllAAAAAAAAa...",
                               "..AlAAAAAAAAAAAa..",
                               ".AAAAAAAAAAAAAAaa.",
                               ".AAAAwAAAAAwAAAaa.",
                               "aaaaaaaaaaaaaaaaaa",
                           },
                 {{'A', a}, {'a', as}, {'l', al}, {'w', lighter(a, 0.6)}});
        pen.grid(23, t + 2 + (frame == 0 ? 0 : 1), {"AA..", ".Aa.", ".aaa"}, {{'A', a}, {'a', as}});
        break;
    case Hat::ribbon: {
        int s = frame == 0 ? 0 : 1;
        pen.grid(19, t - 2 + s, {"AA.AA", "AAAAA", "AaAaA", "a...a"}, {{'A', a}, {'a', as}});
        break;
    }
    case Hat::cap:
        pen.grid(5, t - 2, {
                               "..................",
                               "........AAAAAA....",
                               "......AAAAAAAAAA..",
                               ".....AllAAAAAAAAa.",
                               "....AlAAAAAAAAAAAa",
                               "....AAAAAAAAAAAAaa",
                               "aaaaaaaaaaaaaaaaaa",
                           },
                 {{'A', a}, {'a', as}, {'l', al}});
        break;
    case Hat::turban:
        pen.grid(6, t - 4, {
                               ".......AAAAAA.......",
                               ".....AAAAAAAAAa.....",
                               "...AAlAAAAaAAAAaa...",
                               "..AlAAAAaaAAAAaAaa..",
                               "..AAAAaaAAARAAaAaa..",
                               ".AAAAaAAAARrRAaAAaa.",
                               ".AAAaAAAAAARAaAAAaa.",
                               "..aaaaaaaaaaaaaaaa..",
                           },
                 {{'A', a}, {'a', as}, {'l', al}, {'R', cloth_red}, {'r', gold}});
        break;
    }
}

}  // namespace field_art
