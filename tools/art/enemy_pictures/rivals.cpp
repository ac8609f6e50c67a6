// The story's own: ウィン as a rival and grown, the heroes' dark doubles, the little hermit,
// ゴッド.
#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/details.h"
#include "art/enemy_pictures/figure.h"
#include "art/enemy_pictures/tone.h"
#include "art/dice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace enemies {
namespace t = tone;

namespace {

// ウィン as the party first meets him and as he walks the map: black hair under a red headband, a green
// vest, an iron scythe. Grown by ゴッド's gift he stands twice as tall with a blood-red scythe and burning eyes.
Person win_look(bool powered) {
    Person w;
    w.hair = {{40, 36, 52}, {64, 60, 84}, {100, 96, 124}};
    w.hair_style = Hair::bandana;
    w.outfit = Outfit::tunic;
    w.top = t::green;
    w.extra = t::red;
    w.bottom = t::cloth_black;
    w.boots = t::cloth_black;
    w.held = Held::scythe;
    w.weapon = powered ? t::blood : t::iron;
    w.angry = true;
    if (powered) {
        w.eyes = t::red_eye;
        w.glowing_eyes = true;
    }
    return w;
}

// The heroes' dark doubles: the party's looks in black, with red eyes and a shadow clinging to them.
enum class Hero { naftaris, melena, win, otokomae };

void dark_double(Pic& pic, Hero hero) {
    Person w;
    w.skin = {{120, 104, 128}, {160, 144, 164}, {196, 180, 196}};
    w.eyes = t::red_eye;
    w.glowing_eyes = true;
    w.angry = true;
    w.bottom = t::cloth_black;
    w.boots = t::cloth_black;
    w.top = t::cloth_black;
    w.extra = t::blood;
    switch (hero) {
        case Hero::naftaris:
            w.hair = t::black_fur;
            w.hair_style = Hair::spiky;
            w.outfit = Outfit::armour;
            w.top = {{32, 28, 44}, {64, 60, 80}, {104, 100, 124}};
            w.cape = true;
            w.held = Held::sword;
            w.weapon = {{56, 24, 72}, {96, 56, 120}, {168, 120, 200}};
            break;
        case Hero::melena:
            w.hair = {{72, 16, 32}, {112, 32, 48}, {152, 56, 72}};
            w.hair_style = Hair::long_hair;
            w.outfit = Outfit::dress;
            w.extra = t::blood;
            w.held = Held::knife;
            w.weapon = {{56, 24, 72}, {96, 56, 120}, {168, 120, 200}};
            break;
        case Hero::win:
            w.hair = {{64, 64, 88}, {104, 104, 128}, {144, 144, 168}};
            w.hair_style = Hair::spiky;
            w.outfit = Outfit::cloak;
            w.extra = t::cloth_black;
            w.held = Held::scythe;
            w.weapon = t::blood;
            break;
        case Hero::otokomae:
            w.hair_style = Hair::bald_beard;
            w.outfit = Outfit::robe;
            w.extra = t::blood;
            w.held = Held::staff;
            w.weapon = t::blood;
            break;
    }
    Frame f{0.5, 1.5, 0.96};  // a little lower, so the shadow fits above
    person(pic, w, f);
    if (hero == Hero::melena)  // her bow, gone blood-red
        pic.part(pic.mask().polygon(f.pts({{16, 3}, {13, 0.5}, {13, 5}})).polygon(f.pts({{16, 3}, {19, 0.5}, {19, 5}})), t::blood, soft);
    pic.halo(Rgb{88, 40, 112});  // the shadow they carry
}

}  // namespace

void win_rival(Pic& pic) { person(pic, win_look(false)); }
// ウィン, grown by ゴッド's gift: twice his size, a blood-red scythe and a dark fire around him.
void win_powered(Pic& pic) {
    Person w = win_look(true);
    person(pic, w, Frame{1, 6, 1.88});
    // a dark fire clinging to him: rings around his outline, tongues of it rising
    pic.halo(Rgb{56, 24, 80}, 2);
    Dice dice(20);
    Mask tongues = pic.mask();
    for (int i = 0; i < 12; ++i) {
        double x = 6 + i * 4.6 + dice.below(3), base = 28 + dice.below(34);
        tongues.polygon({{x - 4, base}, {x + dice.below(5) - 2, std::max(3.0, base - 14 - dice.below(12))}, {x + 4, base}});
    }
    pic.under(tongues, Rgb{88, 40, 120});
    pic.halo(Rgb{136, 72, 176});
    for (auto [x, y] : {std::pair{54, 10}, {4, 36}, {60, 44}}) sparkle(pic, x, y, Rgb{200, 136, 248}, Rgb{112, 56, 152});
}

// The tiny hermit striking a pose, staff held high.
void petit_otokomae(Pic& pic) {
    Person w;
    w.skin = t::skin;
    w.hair_style = Hair::bald_beard;
    w.outfit = Outfit::robe;
    w.top = t::orange;
    w.extra = t::purple;
    w.held = Held::none;
    Frame f{3, 7, 0.78};
    person_back_arm(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    pic.part(pic.mask().stroke(f.x(12), f.y(16.5), f.x(8), f.y(12), f.r(1.7)), w.top, soft);  // arm thrown up
    pic.part(pic.mask().stroke(6, 30, 7, 1, 0.8), t::wood, soft);
    pic.part(pic.mask().disc(7, 1.5, 1.6), t::gold, soft);
    pic.part(pic.mask().disc(f.x(7.5), f.y(11.5), 1.5), w.skin, soft);
    sparkle(pic, 13, 4, near_white, t::yellow.light);
    sparkle(pic, 25, 9, near_white, t::yellow.light);
    pic.set(int(f.x(13)), int(f.y(8)), t::ink);  // a wink
    pic.set(int(f.x(14)), int(f.y(8)), t::ink);
}

void dark_naftaris(Pic& pic) { dark_double(pic, Hero::naftaris); }
void dark_melena(Pic& pic) { dark_double(pic, Hero::melena); }
void dark_win(Pic& pic) { dark_double(pic, Hero::win); }
void dark_otokomae(Pic& pic) { dark_double(pic, Hero::otokomae); }
// ゴッド with his new perm: tall in a white robe under a golden halo, curls tight, smug as ever.
void god_perm(Pic& pic) {
    const Ramp robe = t::white_cloth;
    const Ramp perm{{168, 104, 24}, {224, 160, 48}, {248, 212, 104}};
    Mask halo = pic.mask().ellipse(35, 22, 22, 20).minus(pic.mask().ellipse(35, 22, 19.5, 17.5));
    pic.part(halo, t::gold, soft);
    for (int i = 0; i < 12; ++i) {  // rays between the ring and the head
        double a = 2 * pi * i / 12;
        pic.under(pic.mask().line(int(35 + 19 * std::cos(a)), int(22 + 17 * std::sin(a)), int(35 + 15 * std::cos(a)), int(22 + 13 * std::sin(a))), Rgb{252, 236, 160});
    }
    // robe to the ground, the sash over one shoulder
    pic.part(pic.mask().stroke(44, 44, 50, 60, 3.5).disc(50, 62, 3.5), robe, soft);  // back arm on the hip
    Mask body = pic.mask().polygon({{22, 38}, {46, 38}, {54, 94}, {12, 94}}).ellipse(34, 41, 13, 5);
    pic.part(body, robe, deep);
    for (int x : {24, 32, 40, 47}) pic.paint_on(pic.mask().line(x, 48, x - (x - 33) / 4, 93), robe.dark);  // folds
    pic.paint_on(pic.mask().polygon({{24, 38}, {30, 38}, {48, 74}, {42, 76}}), t::gold.mid);
    pic.paint_on(pic.mask().polygon({{24, 38}, {26, 38}, {44, 75}, {42, 76}}), t::gold.light);
    pic.paint_on(pic.mask().rect(12, 90, 43, 2), t::gold.mid);
    pic.part(pic.mask().ellipse(26, 94, 6, 2).ellipse(40, 94, 6, 2), t::gold, flat_shade);  // sandals
    // the perm: tight curls, each its own little ball, from the back of the head to the front
    auto curl = [&](double x, double y) {
        pic.part(pic.mask().disc(x, y, 3.1), perm, soft);
        pic.set(int(x) - 1, int(y) - 1, perm.light);
        pic.set(int(x) + 1, int(y) + 1, perm.dark);
    };
    for (auto [x, y] : {std::pair{44.0, 36.0}, {40.0, 37.0}, {46.0, 30.0}, {44.0, 24.0}, {42.0, 30.0}, {38.0, 32.0}}) curl(x, y);
    for (int i = 0; i < 9; ++i) {
        double a = pi * (0.15 - 1.15 * i / 8);
        curl(33 + 12 * std::cos(a), 24 + 12 * std::sin(a));
    }
    pic.part(pic.mask().ellipse(29, 26, 8.5, 10), t::skin, deep);
    for (int i = 0; i < 5; ++i) curl(22.5 + i * 4.2, 16.5 + (i == 0) * 1.5 - (i == 2) * 0.5);  // the fringe
    curl(36.5, 23);
    pic.part(pic.mask().polygon({{20, 19}, {38, 17}, {38, 20}, {20, 21}}), t::leaf, flat_shade);  // laurels
    for (int i = 0; i < 5; ++i) pic.set(21 + i * 4, 18, t::leaf.light);
    // smug: eyes half-lidded, one brow up, a smirk
    pic.rows(22, 24, {"oooo...oooo", "rrr.....rrr"}, {{'o', t::ink}, {'r', Rgb{184, 48, 64}}});
    pic.rows(21, 21, {"..oo....ooo"}, {{'o', perm.dark}});
    pic.rows(25, 31, {"......o", "oooooo."}, {{'o', t::ink}});
    pic.set(27, 28, t::skin.dark);
    // the front hand raised with a finger up, showing off
    pic.part(pic.mask().stroke(24, 44, 12, 40, 3.2), robe, soft);
    pic.part(pic.mask().disc(10, 37, 3), t::skin, soft);
    pic.part(pic.mask().stroke(9, 35, 9, 29, 1), t::skin, flat_shade);
    for (auto [x, y] : {std::pair{4, 26}, {58, 46}, {8, 60}, {56, 10}}) sparkle(pic, x, y, near_white, t::gold.light);
}

}  // namespace enemies
