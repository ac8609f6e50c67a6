// From the sky and the sea: the aliens and their saucer, the fish, the octopus, the crab, the squid.
#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/details.h"
#include "art/enemy_pictures/tone.h"

#include <utility>

namespace enemies {
namespace t = tone;

namespace {

// うつーじん and its armoured EX: a big-headed little alien with a ray gun.
void alien(Pic& pic, bool ex) {
    Ramp skin = ex ? t::metal : t::alien;
    Ramp suit = ex ? t::iron : Ramp{{64, 72, 120}, {104, 112, 168}, {152, 160, 208}};
    pic.part(pic.mask().rect(13, 23, 3, 6).rect(18, 23, 3, 6), darkened(suit, 0.1), soft);
    pic.part(pic.mask().ellipse(13.5, 29, 2.5, 1.4).ellipse(19, 29, 2.5, 1.4), suit, soft);
    pic.part(pic.mask().ellipse(17, 20, 5, 5), suit, Shade{});
    if (ex) pic.paint_on(pic.mask().ellipse(16, 19, 2, 2), t::metal.light);
    else pic.fill(pic.mask().rect(15, 19, 4, 1), t::yellow.mid);
    for (double side : {-1.0, 1.0}) {  // antennae with bobbles
        double bx = 15 + side * 4.5;
        pic.part(pic.mask().stroke(15 + side * 2, 5, bx, 1.5, 0.6), skin, flat_shade);
        pic.part(pic.mask().disc(bx, 1.5, 1.4), ex ? Ramp{{160, 24, 24}, {240, 64, 48}, {255, 160, 144}} : t::yellow, flat_shade);
    }
    pic.part(pic.mask().ellipse(15, 10, 8, 7), skin, deep);
    if (ex) {  // the helmet's glowing visor
        pic.fill(pic.mask().rect(8, 9, 12, 3), t::ink);
        pic.fill(pic.mask().rect(9, 10, 10, 1), Rgb{96, 232, 248});
        pic.set(10, 10, near_white);
        pic.paint_on(pic.mask().rect(7, 4, 16, 1), t::metal.light);
    } else {
        pic.fill(pic.mask().ellipse(10.5, 10.5, 2.2, 2.8), t::ink);  // big black eyes
        pic.fill(pic.mask().ellipse(16, 10.5, 2.2, 2.8), t::ink);
        pic.set(10, 9, near_white), pic.set(15, 9, near_white);
        pic.rows(12, 14, {"ooo"}, {{'o', t::alien.dark}});
    }
    // the ray gun, pointed at the party
    pic.part(pic.mask().rect(4, 18, 8, 3).rect(8, 20, 3, 3), ex ? t::gold : t::metal, soft);
    pic.part(pic.mask().disc(3, 19, 1.5), Ramp{{96, 184, 232}, {160, 224, 248}, {224, 248, 252}}, flat_shade);
    pic.part(pic.mask().stroke(16, 18, 11, 21, 1.4).disc(10.5, 21.5, 1.6), skin, soft);
}

}  // namespace

void utsuujin(Pic& pic) { alien(pic, false); }
void utsuujin_ex(Pic& pic) { alien(pic, true); }
// A flying saucer across two cells.
void yuupoo(Pic& pic) {
    const Ramp dome{{72, 144, 176}, {136, 208, 232}, {208, 240, 252}};
    pic.part(pic.mask().ellipse(32, 14, 11, 9).rect(20, 14, 24, 4), dome, deep);
    pic.fill(pic.mask().ellipse(27, 10, 3, 2.5), near_white);
    pic.part(pic.mask().ellipse(32, 20, 29, 6.5), t::metal, deep);
    pic.part(pic.mask().ellipse(32, 24, 16, 3.5), t::iron, soft);
    pic.paint_on(pic.mask().rect(3, 19, 58, 1), t::metal.dark);
    for (int i = 0; i < 9; ++i) {  // the row of lights
        int x = 8 + i * 6;
        Rgb c = i % 3 == 0 ? Rgb{248, 80, 80} : i % 3 == 1 ? t::glow_yellow : Rgb{96, 232, 120};
        pic.fill(pic.mask().rect(x, 21, 2, 2), c);
    }
    pic.fill(pic.mask().ellipse(32, 27, 5, 1.5), t::glow_yellow);
}

// A fish that glows gold.
void pika_fish(Pic& pic) {
    Mask fish = pic.mask().ellipse(14, 16, 10, 7).polygon({{21, 16}, {30, 8}, {28, 16}, {30, 24}});
    fish.polygon({{11, 10}, {16, 4}, {20, 10}});
    pic.fill(pic.mask().ellipse(15, 16, 14, 11).polygon({{20, 16}, {31, 6}, {31, 26}}), Rgb{252, 240, 176});
    pic.part(fish, t::gold, deep);
    for (int i = 0; i < 3; ++i) pic.paint_on(pic.mask().line(11 + i * 4, 11, 11 + i * 4, 21), t::gold.light);
    pic.part(pic.mask().polygon({{13, 18}, {18, 21}, {13, 23}}), t::gold, soft);
    eye(pic, 7, 13, 2);
    pic.rows(4, 18, {"oo", ".o"}, {{'o', t::ink}});
    for (auto [x, y] : {std::pair{3, 5}, {26, 2}, {2, 27}, {28, 29}}) sparkle(pic, x, y, near_white, t::yellow.light);
}

// A blue sea creature with eight curling arms.
void sea_creature(Pic& pic) {
    for (int i = 0; i < 6; ++i) {
        double x = 6 + i * 4;
        double sway = (i % 2 ? 1 : -1) * 2.5;
        Ramp r = i % 2 ? t::sea : darkened(t::sea, 0.2);
        pic.part(pic.mask().taper({{x + 2, 17}, {x + sway, 23}, {x - sway, 27}, {x + sway * 0.6, 30}}, 2, 0.8), r, soft);
    }
    pic.part(pic.mask().ellipse(17, 11, 9, 9.5), t::sea, deep);
    for (auto [x, y] : {std::pair{19, 5}, {23, 10}, {21, 15}}) pic.fill(pic.mask().disc(x, y, 1.2), t::sea.light);
    pic.part(pic.mask().ellipse(11, 13, 2.8, 2.5).ellipse(17, 13, 2.8, 2.5), t::white_cloth, flat_shade);
    pic.fill(pic.mask().rect(10, 13, 2, 2).rect(16, 13, 2, 2), t::ink);
    pic.part(pic.mask().ellipse(12, 18.5, 2.5, 1.8), t::blue, soft);  // pursed lips
    pic.fill(pic.mask().rect(11, 18, 2, 1), t::ink);
}

void choki_crab(Pic& pic) {
    for (int i = 0; i < 3; ++i) {  // legs
        pic.part(pic.mask().path({{10.0 + i * 2, 22}, {6.0 + i * 2, 25}, {5.0 + i * 2, 30}}, 0.7), t::red, flat_shade);
        pic.part(pic.mask().path({{21.0 + i * 2, 22}, {25.0 + i * 2, 25}, {26.0 + i * 2, 30}}, 0.7), t::red, flat_shade);
    }
    pic.part(pic.mask().ellipse(17, 20, 10, 6), t::red, deep);
    for (int side : {-1, 1}) {  // arms up, claws open in a V
        double x = 17 + side * 7;
        pic.part(pic.mask().path({{x, 17}, {x + side * 2, 12}, {x + side * 1, 9}}, 1.2), t::red, soft);
        pic.part(pic.mask().polygon({{x + side * 1 - 1.5, 10}, {x + side * 1 - 3.5, 1}, {x + side * 1 - 0.5, 7}}), t::red, soft);
        pic.part(pic.mask().polygon({{x + side * 1 + 1.5, 10}, {x + side * 1 + 3.5, 1}, {x + side * 1 + 0.5, 7}}), t::red, soft);
    }
    for (double ex : {13.0, 19.0}) {  // eyes on stalks
        pic.part(pic.mask().stroke(ex, 15, ex, 11, 0.5), t::red, flat_shade);
        pic.part(pic.mask().disc(ex, 10.5, 1.8), t::white_cloth, flat_shade);
        pic.set(int(ex) - 1, 10, t::ink), pic.set(int(ex) - 1, 11, t::ink);
    }
    pic.rows(13, 21, {"o...o", ".ooo."}, {{'o', t::ink}});
}

// イカーン: a giant white squid, its arms reaching out at the party.
void ikaan(Pic& pic) {
    const Ramp hide{{192, 176, 200}, {236, 228, 240}, near_white};
    const Ramp arm{{200, 160, 184}, {236, 208, 224}, {248, 236, 244}};
    for (int i = 0; i < 6; ++i) {  // arms fanned out towards the party, each curling at its tip
        double y0 = 42 + i * 2, end_y = 30 + i * 6.5, sway = i % 2 ? 3 : -3;
        Ramp r = i % 2 ? arm : darkened(arm, 0.12);
        pic.part(pic.mask().taper({{36, y0}, {26, (y0 + end_y) / 2 + sway}, {16, end_y - sway}, {9, end_y + 1}, {7, end_y + 4}}, 3.2, 1.1), r, soft);
        for (int k = 0; k < 3; ++k) pic.fill(pic.mask().disc(14 + k * 6, end_y - sway * (1 - k * 0.5) + 1.5, 0.8), arm.dark);  // suckers
    }
    pic.part(pic.mask().taper({{32, 40}, {20, 26}, {9, 22}, {4, 25}}, 2.6, 1.4), arm, soft);  // the long hunting arm
    pic.part(pic.mask().ellipse(5, 25, 3.5, 2.5), arm, soft);
    // the mantle, pointing up and back, with its fins
    pic.part(pic.mask().polygon({{46, 2}, {62, 10}, {58, 18}, {50, 12}}), hide, soft);
    pic.part(pic.mask().polygon({{30, 8}, {44, 0}, {40, 12}}), hide, soft);
    Mask mantle = pic.mask().ellipse(42, 26, 12, 20).polygon({{34, 10}, {46, 0}, {54, 22}});
    pic.part(mantle, hide, deep);
    for (auto [x, y] : {std::pair{44, 14}, {48, 24}, {40, 30}, {46, 36}, {38, 20}}) pic.fill(pic.mask().disc(x, y, 1.3), Rgb{232, 176, 200});
    pic.part(pic.mask().ellipse(38, 42, 10, 5), hide, Shade{});
    pic.part(pic.mask().ellipse(32, 38, 4.5, 5), t::white_cloth, soft);  // a great eye
    pic.fill(pic.mask().ellipse(31, 38.5, 2.8, 3.5), t::ink);
    pic.set(30, 36, near_white), pic.set(31, 36, near_white);
    for (int row = 0; row < 2; ++row) angry_brow(pic, 27, 32 + row, 8, false);
}

// A raw, slimy fish on two legs.
void odd_namamono(Pic& pic) {
    const Ramp raw{{176, 88, 104}, {224, 136, 144}, {244, 192, 192}};
    pic.part(pic.mask().rect(12, 23, 2, 6).rect(18, 23, 2, 6), t::flesh_pink, soft);
    pic.part(pic.mask().ellipse(11, 29.5, 3, 1.2).ellipse(19, 29.5, 3, 1.2), t::flesh_pink, soft);
    Mask fish = pic.mask().ellipse(16, 14, 7, 11).polygon({{12, 24}, {20, 24}, {23, 28}, {16, 25}, {9, 28}});
    fish.polygon({{20, 10}, {27, 7}, {25, 16}, {21, 18}});
    pic.part(fish, raw, deep);
    for (int y = 8; y < 24; y += 3) pic.paint_on(pic.mask().line(11, y, 21, y + 1), raw.light);
    pic.part(pic.mask().disc(12, 8, 3), t::white_cloth, flat_shade);
    pic.fill(pic.mask().disc(11, 8, 1.5), t::ink);
    pic.rows(9, 14, {"oooo", "o..o", ".oo."}, {{'o', t::ink}});
    const Ramp slime{{120, 176, 96}, {168, 216, 136}, {216, 244, 192}};
    for (auto [x, y] : {std::pair{9.0, 18.0}, {22.0, 21.0}, {15.0, 26.0}}) pic.part(pic.mask().ellipse(x, y, 1, 2), slime, flat_shade);
    pic.part(pic.mask().ellipse(16, 31, 5, 1), slime, flat_shade);
}

}  // namespace enemies
