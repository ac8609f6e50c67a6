// People: fighters, rogues, wizards, fairies, the kimono figures under their umbrellas, the glutton
// and the wind spirit, built on the figure in figure.h where they can be.
#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/details.h"
#include "art/enemy_pictures/figure.h"
#include "art/enemy_pictures/tone.h"
#include "art/colour.h"
#include "art/dice.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace enemies {
namespace t = tone;

namespace {

void knife_man_look(Pic& pic, bool super) {
    Person w;
    w.hair = t::black_fur;
    w.hair_style = Hair::bandana;
    w.extra = super ? t::cloth_black : t::red;
    w.outfit = Outfit::tunic;
    w.top = super ? t::dark_purple : t::brown_fur;
    w.bottom = super ? t::cloth_black : t::cloth_grey;
    w.boots = t::cloth_black;
    w.held = super ? Held::two_knives : Held::knife;
    w.angry = true;
    w.mask = super;
    w.eyes = super ? t::red_eye : t::eye;
    person(pic, w);
    if (!super) pic.rows(9, 13, {"ooo"}, {{'o', t::rust.dark}});  // stubble
}

// The two fairies: ぴろりん waves a star wand, ぴろぴろん blows a party horn.
void fairy(Pic& pic, const Ramp& dress, const Ramp& hair, Held held) {
    Frame f{6, 3, 0.72};
    const Ramp wing{{136, 192, 224}, {192, 232, 248}, {232, 248, 252}};
    pic.part(pic.mask().ellipse(f.x(22), f.y(12), 6, 4).ellipse(f.x(22), f.y(19), 4, 2.5), wing, soft);
    Person w;
    w.hair = hair;
    w.hair_style = Hair::long_hair;
    w.outfit = Outfit::dress;
    w.top = dress;
    w.extra = t::gold;
    w.boots = dress;
    w.bottom = t::skin;
    person_back_hair(pic, f, w);
    person_back_arm(pic, f, w);
    person_legs(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    if (held == Held::star_wand) {
        w.held = Held::star_wand;
        person_front_arm(pic, f, w);
        person_weapon(pic, f, w);
        for (auto [x, y] : {std::pair{3, 2}, {11, 3}, {2, 21}}) sparkle(pic, x, y, near_white, t::yellow.light);
    } else {
        w.held = Held::horn;
        person_weapon(pic, f, w);
        pic.part(pic.mask().stroke(f.x(12), f.y(16.5), f.x(9), f.y(13), f.r(1.7)), dress, soft);
        pic.part(pic.mask().disc(f.x(8.5), f.y(12.5), 1.4), t::skin, soft);
        for (auto [x, y] : {std::pair{3, 4}, {2, 22}, {9, 3}}) sparkle(pic, x, y, near_white, t::pink.light);
    }
    pic.fill(pic.mask().ellipse(f.x(10), f.y(12.5), 1.2, 0.8), t::blush);
}

// The two tall mages: one in white with a staff of light, one in black with a crooked stick.
struct MageLook {
    Ramp robe, trim, staff, gem;
    bool hood_up;
    bool crooked;
};

void tall_mage(Pic& pic, const MageLook& m) {
    pic.part(pic.mask().stroke(22, 30, 25, 40, 2).disc(25, 41, 2), darkened(m.robe, 0.2), soft);  // back arm
    Mask robe = pic.mask().polygon({{11, 24}, {21, 24}, {27, 62}, {5, 62}}).ellipse(16, 26, 7, 4);
    pic.part(robe, m.robe, deep);
    pic.paint_on(pic.mask().rect(15, 27, 2, 36), m.trim.mid);  // trim down the front
    pic.paint_on(pic.mask().rect(4, 59, 24, 2), m.trim.mid);
    pic.paint_on(pic.mask().rect(8, 37, 16, 2), m.trim.dark);
    pic.part(pic.mask().ellipse(16, 16, 8, 9).polygon({{18, 8}, {26, 14}, {22, 24}}), m.robe, deep);  // hood
    if (m.hood_up) {  // nothing under it but the dark and two red points
        pic.fill(pic.mask().ellipse(13, 18, 4.5, 5), Rgb{20, 12, 28});
        pic.set(11, 18, t::red_eye), pic.set(12, 18, t::red_eye), pic.set(15, 18, t::red_eye);
    } else {
        const Ramp silver{{152, 152, 172}, {200, 200, 216}, {232, 232, 240}};
        pic.part(pic.mask().ellipse(13, 17.5, 4.5, 5), t::skin, soft);
        pic.part(pic.mask().polygon({{8.5, 19}, {16.5, 19}, {15, 27}, {12, 31}, {9.5, 25}}), silver, soft);  // beard
        pic.fill(pic.mask().rect(10, 17, 2, 1).rect(14, 17, 2, 1), t::ink);  // kind, closed eyes
        pic.fill(pic.mask().rect(9, 15, 3, 1).rect(13, 15, 3, 1), silver.mid);
    }
    // the staff
    if (m.crooked) {
        pic.part(pic.mask().path({{6, 63}, {5, 50}, {7, 38}, {4, 26}, {6, 16}, {3, 9}, {6, 5}}, 0.9), m.staff, soft);
        pic.part(pic.mask().disc(7, 5, 2.2), m.gem, soft);
    } else {
        pic.part(pic.mask().stroke(5, 63, 5, 9, 0.9), m.staff, soft);
        pic.fill(pic.mask().disc(5, 6, 5), mix(m.gem.light, near_white, 0.5));
        pic.part(pic.mask().star(5, 6, 4, 1.8, 4, 0.4), m.gem, soft);
    }
    pic.part(pic.mask().stroke(13, 28, 7, 33, 1.8), m.robe, soft);
    pic.part(pic.mask().disc(6, 33, 1.8), t::skin, soft);
}

// 恋時雨: a tall figure in a kimono under a paper umbrella, rain coming down.
// The three differ only in the kimono's colour.
void koishigure(Pic& pic, const Ramp& kimono) {
    const Ramp paper{{168, 48, 56}, {216, 88, 88}, {240, 152, 136}};
    Dice dice(71);
    for (int i = 0; i < 18; ++i) {  // rain
        int x = dice.below(32), y = 14 + dice.below(48);
        pic.fill(pic.mask().line(x, y, x - 1, y + 3), Rgb{144, 184, 232});
    }
    pic.part(pic.mask().polygon({{14, 40}, {18, 40}, {24, 62}, {8, 62}}), darkened(kimono, 0.2), Shade{});  // the hem behind
    Mask body = pic.mask().polygon({{11, 24}, {21, 24}, {22, 62}, {9, 62}}).ellipse(16, 26, 6, 3);
    pic.part(body, kimono, deep);
    pic.paint_on(pic.mask().polygon({{13, 25}, {16, 25}, {19, 61}, {16, 61}}), kimono.light);  // the overlap
    pic.paint_on(pic.mask().rect(9, 34, 14, 5), t::gold.mid);  // obi
    pic.paint_on(pic.mask().rect(9, 36, 14, 1), t::gold.dark);
    pic.part(pic.mask().polygon({{19, 33}, {27, 32}, {26, 42}, {20, 40}}), t::gold, soft);  // the bow at the back
    pic.part(pic.mask().polygon({{8, 26}, {13, 27}, {12, 40}, {4, 42}}), kimono, soft);  // long sleeve
    pic.part(pic.mask().ellipse(17, 17, 4.5, 4).ellipse(20, 13, 3, 3), t::black_fur, soft);  // hair and bun
    pic.part(pic.mask().ellipse(14, 19, 4, 4.5), {{216, 200, 208}, {244, 232, 236}, near_white}, soft);  // pale face
    pic.fill(pic.mask().rect(11, 19, 2, 1).rect(15, 19, 2, 1), t::ink);  // downcast eyes
    pic.set(13, 22, t::red.mid);
    pic.part(pic.mask().ellipse(15.5, 15.5, 4.5, 2), t::black_fur, flat_shade);
    pic.set(22, 11, t::red.light);  // a hairpin
    // the umbrella over it all, held by the handle
    pic.part(pic.mask().stroke(8, 40, 13, 6, 0.6), t::wood, flat_shade);
    Mask top = pic.mask().ellipse(15, 8, 13.5, 6).minus(pic.mask().rect(0, 9, 32, 10));
    top.polygon({{1.5, 8}, {28.5, 8}, {26.5, 11}, {3.5, 11}});
    pic.part(top, paper, soft);
    for (int i = 0; i < 7; ++i) pic.paint_on(pic.mask().line(15, 2, 3 + i * 4, 10), paper.dark);
    pic.part(pic.mask().disc(15, 1.5, 1.2), t::wood, flat_shade);
    pic.part(pic.mask().disc(7, 40, 1.6), {{216, 200, 208}, {244, 232, 236}, near_white}, soft);
}

}  // namespace

void strongman(Pic& pic) {
    // Both fists up beside the head: the flex is the whole of him.
    Person w;
    w.hair = t::black_fur;
    w.hair_style = Hair::mohawk;
    w.outfit = Outfit::bare_chest;
    w.top = t::tan;
    w.skin = t::tan;
    w.bottom = t::red;
    w.extra = t::gold;
    w.angry = true;
    Frame f;
    person_legs(pic, f, w);
    Mask chest = pic.mask().polygon({{8, 15}, {22, 15}, {19, 23}, {11, 23}}).ellipse(15, 16.5, 7.5, 3);
    pic.part(chest, w.skin, f.shade());
    pic.paint_on(pic.mask().line(15, 16, 15, 22), t::tan.dark);
    pic.paint_on(pic.mask().line(10, 18, 14, 19), t::tan.dark);
    pic.paint_on(pic.mask().line(16, 19, 20, 18), t::tan.dark);
    pic.part(pic.mask().rect(10, 21, 11, 3), t::red, soft);
    pic.paint_on(pic.mask().rect(14, 21, 3, 3), t::gold.mid);
    for (int side : {-1, 1}) {
        double sx = 15 + side * 7.5;
        pic.part(pic.mask().disc(sx + side * 1.5, 14, 3.2).stroke(sx, 16, sx + side * 2, 12, 2.2), t::tan, f.thin());  // bulging upper arm
        pic.part(pic.mask().stroke(sx + side * 2.5, 12, sx + side * 1, 6, 1.8), t::tan, f.thin());
        pic.part(pic.mask().disc(sx + side * 0.5, 5, 2.3), t::tan, f.thin());
    }
    Frame h{1, 2, 0.9};
    person_head(pic, h, w);
    pic.rows(10, 14, {"oooo"}, {{'o', t::ink}});
}

void knife_man(Pic& pic) { knife_man_look(pic, false); }
void super_knife_man(Pic& pic) { knife_man_look(pic, true); }
void little_wizard(Pic& pic) {
    Person w;
    w.hair_style = Hair::pointed_hat;
    w.outfit = Outfit::robe;
    w.top = t::blue;
    w.extra = t::blue;
    w.held = Held::staff;
    w.weapon = t::wood;
    w.hair = t::brown_fur;
    Frame f{0, 2, 0.94};
    person(pic, w, f);
    for (auto [x, y] : {std::pair{17, 3}, {12, 6}}) pic.set(x, y, t::yellow.light);  // stars on the hat
    pic.paint_on(pic.mask().rect(6, 22, 20, 1), t::gold.mid);
}

void claw_man(Pic& pic) {
    Person w;
    w.hair = t::black_fur;
    w.hair_style = Hair::shaggy;
    w.outfit = Outfit::rags;
    w.top = t::cloth_grey;
    w.bottom = t::brown_fur;
    w.boots = t::cloth_black;
    w.skin = t::tan;
    w.held = Held::claws;
    w.weapon = t::metal;
    w.angry = true;
    w.head_dx = -2;
    w.head_dy = 3;
    Frame f{1, 0, 1};
    person_back_arm(pic, f, w);
    person_legs(pic, f, w);
    // a hunched back, rounded over
    pic.part(pic.mask().polygon({{10, 16}, {19, 11}, {24, 15}, {22, 23}, {10, 23}}).ellipse(18, 15, 5.5, 4.5), w.top, deep);
    person_head(pic, f, w);
    pic.part(pic.mask().stroke(13, 18, 9, 21, 1.8), w.top, soft);
    pic.part(pic.mask().disc(8, 21, 2), w.skin, soft);
    for (int i = 0; i < 3; ++i)  // three long steel blades from the fist
        pic.part(pic.mask().polygon({{8.0, 19.5 + i * 1.5}, {1.0, 14.5 + i * 4.5}, {2.0, 17.5 + i * 4.5}, {8.0, 21.5 + i * 1.2}}), t::metal, soft);
}

void long_nails_man(Pic& pic) {
    Person w;
    w.hair = t::black_fur;
    w.hair_style = Hair::long_hair;
    w.outfit = Outfit::suit;
    w.top = {{40, 56, 56}, {64, 88, 88}, {96, 124, 120}};
    w.extra = t::red;
    w.bottom = t::cloth_black;
    w.boots = t::cloth_black;
    w.skin = {{184, 176, 168}, {224, 216, 204}, {244, 240, 232}};
    w.thin = true;
    w.held = Held::nails;
    w.weapon = {{176, 160, 96}, {224, 212, 144}, {248, 240, 200}};
    person(pic, w);
    pic.rows(9, 12, {"ooo."}, {{'o', t::ink}});
    for (int i = 0; i < 2; ++i)  // the back hand's nails trail too
        pic.part(pic.mask().taper({{22, 22.0 + i}, {25, 25.0 + i}, {27, 29}, {25, 31}}, 0.7, 0.4), w.weapon, soft);
}

void flower_lady(Pic& pic) {
    Person w;
    w.hair = t::red;
    w.hair_style = Hair::flower;
    w.outfit = Outfit::dress;
    w.top = t::leaf;
    w.extra = t::yellow;
    w.skin = {{200, 168, 56}, {240, 208, 80}, {252, 236, 160}};
    w.bottom = t::leaf;
    w.boots = t::red;
    person(pic, w, Frame{1, 1.5, 0.95});
}

void ice_man(Pic& pic) {
    Person w;
    w.hair_style = Hair::none;
    w.outfit = Outfit::bare_chest;
    w.skin = t::ice;
    w.top = t::ice;
    w.bottom = {{96, 144, 208}, {144, 192, 236}, {208, 236, 252}};
    w.boots = w.bottom;
    w.extra = t::ice;
    w.eyes = Rgb{32, 64, 144};
    w.angry = true;
    person(pic, w);
    // facets: the hard lines of carved ice, and a glint
    for (auto [x0, y0, x1, y1] : {std::tuple{9, 5, 12, 12}, {17, 3, 20, 9}, {11, 17, 16, 22}, {18, 24, 17, 27}})
        pic.paint_on(pic.mask().line(x0, y0, x1, y1), Rgb{112, 160, 216});
    pic.rows(9, 2, {".o.", "ooo", ".o."}, {{'o', near_white}});
    pic.rows(10, 13, {"ooo"}, {{'o', Rgb{32, 64, 144}}});
}

void pirorin(Pic& pic) { fairy(pic, t::pink, t::yellow, Held::star_wand); }
void piropiron(Pic& pic) { fairy(pic, t::green, {{184, 80, 40}, {232, 128, 64}, {248, 176, 112}}, Held::horn); }
// 風の使い: a spirit sitting on a swirl of wind, feathers caught in it.
void wind_spirit(Pic& pic) {
    const Ramp wind{{64, 152, 104}, {120, 208, 152}, {192, 244, 208}};
    Mask swirl = pic.mask();
    for (int i = 0; i <= 60; ++i) {
        double a = i / 60.0 * 3.2 * pi;
        double r = 3 + i * 0.19;
        swirl.disc(38 + r * std::cos(a) * 1.9, 20 + r * std::sin(a) * 0.9, 1.2 + i * 0.035);
    }
    swirl.taper({{52, 26}, {40, 29}, {22, 28}, {8, 24}, {2, 19}}, 2.4, 0.6);
    pic.part(swirl, wind, soft);
    auto feather = [&](double x, double y, double a) {
        double c = std::cos(a), s = std::sin(a);
        pic.part(pic.mask().polygon({{x - 4 * c, y - 4 * s}, {x - 1.5 * s, y + 1.5 * c}, {x + 4 * c, y + 4 * s}, {x + 1.5 * s, y - 1.5 * c}}), t::white_cloth, soft);
        pic.paint_on(pic.mask().line(int(x - 3 * c), int(y - 3 * s), int(x + 3 * c), int(y + 3 * s)), t::leaf.mid);
    };
    feather(8, 13, 0.5);
    feather(54, 8, -0.6);
    feather(58, 24, 0.3);
    Person w;
    w.skin = {{136, 184, 152}, {184, 228, 196}, {224, 248, 228}};
    w.hair = t::leaf;
    w.hair_style = Hair::long_hair;
    w.outfit = Outfit::robe;
    w.top = t::white_cloth;
    w.extra = t::leaf;
    w.angry = true;
    Frame f{22, -1, 0.75};
    person_back_hair(pic, f, w);
    person_back_arm(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    pic.part(pic.mask().stroke(f.x(12), f.y(16.5), f.x(5), f.y(13), f.r(1.7)), w.top, soft);  // pointing at the party
    pic.part(pic.mask().disc(f.x(4), f.y(12.5), 1.4), w.skin, soft);
    swirl = pic.mask();  // the swirl wraps over its lap
    swirl.taper({{42, 21}, {36, 23}, {28, 22}, {22, 19}}, 1.4, 0.8);
    pic.part(swirl, wind, soft);
}

void good_mage(Pic& pic) { tall_mage(pic, {t::white_cloth, t::gold, t::wood, t::gold, false, false}); }
void bad_mage(Pic& pic) { tall_mage(pic, {t::cloth_black, t::blood, t::rust, t::purple, true, true}); }
void koishigure_green(Pic& pic) { koishigure(pic, t::green); }
void koishigure_yellow(Pic& pic) { koishigure(pic, t::yellow); }
void koishigure_red(Pic& pic) { koishigure(pic, t::red); }
// ごっそおさん: a huge round glutton, napkin tucked in, fork and knife up.
void gossoosan(Pic& pic) {
    const Ramp shirt{{176, 96, 40}, {224, 144, 64}, {244, 192, 120}};
    pic.part(pic.mask().ellipse(22, 61, 7, 3).ellipse(44, 61, 7, 3), t::wood, soft);
    pic.part(pic.mask().stroke(52, 34, 58, 22, 3.5).disc(58, 20, 3.5), t::skin, soft);  // back hand, knife
    pic.part(pic.mask().polygon({{56, 18}, {58, 2}, {61, 2}, {61, 18}}), t::metal, soft);
    pic.part(pic.mask().ellipse(34, 40, 25, 20), shirt, deep);
    for (int i = 0; i < 4; ++i) pic.paint_on(pic.mask().stroke(14 + i * 11, 22, 12 + i * 11, 58, 1), shirt.dark);  // stripes bulging
    pic.part(pic.mask().disc(32, 50, 2), t::gold, flat_shade);  // a straining button
    pic.part(pic.mask().ellipse(31, 13, 9.5, 9), t::skin, deep);
    pic.part(pic.mask().ellipse(33, 6, 8, 4).minus(pic.mask().ellipse(30, 10, 8, 4.5)), t::black_fur, soft);
    // napkin, chequered
    Mask napkin = pic.mask().polygon({{21, 20}, {41, 20}, {31, 38}});
    pic.part(napkin, t::white_cloth, soft);
    for (int y = 21; y < 38; y += 3)
        for (int x = 21 + (y / 3) % 2 * 3; x < 42; x += 6) pic.paint_on(pic.mask().rect(x, y, 3, 3), t::red.mid);
    pic.fill(pic.mask().rect(24, 11, 3, 1).rect(31, 11, 3, 1), t::ink);  // eyes shut in bliss
    pic.rows(24, 15, {"oooooooo", "ottttttto", ".ooooooo"}, {{'o', t::ink}, {'t', t::tongue}});
    pic.part(pic.mask().ellipse(22, 19, 1, 2), t::ice, flat_shade);  // drool
    pic.fill(pic.mask().ellipse(22, 14, 2, 1.2).ellipse(36, 14, 2, 1.2), t::blush);
    // front hand with the fork raised
    pic.part(pic.mask().stroke(14, 36, 8, 24, 3.5), shirt, soft);
    pic.part(pic.mask().rect(6, 3, 2, 20).rect(3, 3, 1, 6).rect(10, 3, 1, 6).rect(3, 8, 8, 2), t::metal, soft);
    pic.part(pic.mask().disc(7.5, 22, 3.5), t::skin, soft);
}

}  // namespace enemies
