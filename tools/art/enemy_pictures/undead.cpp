// Bones and the walking dead: skulls, skeletons, zombies, the mummy, the vampire.
#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/details.h"
#include "art/enemy_pictures/figure.h"
#include "art/enemy_pictures/tone.h"
#include "art/colour.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace enemies {
namespace t = tone;

namespace {

// A skull looking left: dome, cheek, jaw, two dark sockets.
struct SkullLook {
    Ramp bone = t::bone;
    Rgb socket = t::ink;
    Rgb glint = t::red_eye;  // the light in the sockets
    bool jaw = true;
};

void skull(Pic& pic, double cx, double cy, double r, const SkullLook& k) {
    Mask m = pic.mask().ellipse(cx, cy, r, r * 0.9);
    if (k.jaw) m.polygon({{cx - r * 0.85, cy + r * 0.3}, {cx + r * 0.5, cy + r * 0.3}, {cx + r * 0.35, cy + r * 1.25}, {cx - r * 0.7, cy + r * 1.25}});
    Shade s = r > 7 ? deep : Shade{};
    pic.part(m, k.bone, s);
    double sr = std::max(1.2, r * 0.3);
    for (double ex : {cx - r * 0.5, cx + r * 0.2}) {
        pic.fill(pic.mask().ellipse(ex, cy + r * 0.1, sr, sr * 1.05), k.socket);
        pic.set(int(std::lround(ex)), int(std::lround(cy + r * 0.1)), k.glint);
    }
    pic.set(int(cx - r * 0.15), int(cy + r * 0.55), k.socket);  // nose
    if (k.jaw)
        for (int i = 0; i < 4; ++i) pic.set(int(cx - r * 0.6) + int(i * r * 0.3), int(cy + r * 0.95), k.socket);  // teeth
}

struct SkeletonLook {
    Ramp bone = t::bone;
    bool sword = true;
    bool ghost = false;
};

// A skeleton mid-swing; the ghost is the same frame seen through, fading to a wisp below.
void skeleton(Pic& pic, const SkeletonLook& k) {
    const Ramp& b = k.bone;
    Shade thin{1, 1, 0, true, t::ink};
    if (k.ghost) {
        pic.part(pic.mask().polygon({{10, 22}, {21, 22}, {23, 27}, {19, 25}, {17, 31}, {14, 26}, {11, 30}}), b, thin);
    } else {
        pic.part(pic.mask().stroke(17, 22, 19, 26, 0.9).stroke(19, 26, 18, 30, 0.9), darkened(b, 0.2), thin);
        pic.part(pic.mask().stroke(13, 22, 11, 26, 0.9).stroke(11, 26, 11, 30, 0.9), b, thin);
        pic.part(pic.mask().ellipse(17, 30, 2, 1).ellipse(10, 30, 2, 1), b, thin);
    }
    pic.part(pic.mask().stroke(19, 15, 23, 12, 0.9).stroke(23, 12, 24, 8, 0.9), darkened(b, 0.2), thin);  // back arm up
    pic.part(pic.mask().ellipse(15, 21.5, 4.5, 1.6), b, thin);  // pelvis
    Mask ribs = pic.mask().ellipse(15, 16, 4.5, 3.5);
    pic.part(ribs, b, thin);
    for (int y = 14; y <= 18; y += 2) pic.fill(pic.mask().rect(11, y, 8, 1), t::ink);
    pic.part(pic.mask().rect(15, 13, 1, 9), b, thin);  // spine
    pic.part(pic.mask().stroke(12, 15, 8, 18, 0.9), b, thin);
    if (k.sword) {  // a notched, rusty blade swung forward
        pic.part(pic.mask().stroke(7, 16, 2.5, 5, 1.1), t::iron, thin);
        for (auto [x, y] : {std::pair{3, 7}, {5, 11}, {6, 13}, {4, 9}}) pic.set(x, y, t::rust.mid);  // rust
        pic.set(2, 8, t::ink);  // a notch
        pic.part(pic.mask().stroke(4.5, 17.5, 10, 15.5, 0.8), t::rust, thin);
    }
    pic.part(pic.mask().disc(7.5, 18.5, 1.4), b, thin);
    skull(pic, 15, 8, 5.5, {b, t::ink, k.ghost ? Rgb{120, 232, 248} : t::red_eye, true});
    if (k.ghost) {  // see-through: every other pixel lets the background show
        Pic copy = pic;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                if ((x + y) % 2 && !same(copy.get(x, y), t::ink) && y > 4) pic.erase(x, y);
    }
}

}  // namespace

void skeltone(Pic& pic) { skeleton(pic, {}); }
void ghost_skeleton(Pic& pic) { skeleton(pic, {{{120, 152, 200}, {176, 208, 236}, {224, 240, 252}}, false, true}); }
void skull_mage(Pic& pic) {
    Person w;
    w.outfit = Outfit::robe;
    w.top = t::purple;
    w.extra = t::dark_purple;
    w.skin = t::bone;
    w.held = Held::staff;
    w.weapon = {{48, 120, 64}, {96, 200, 96}, {176, 244, 160}};
    Frame f;
    person_back_arm(pic, f, w);
    person_body(pic, f, w);
    for (int i = 0; i < 4; ++i) {  // tattered hem
        double hx = 8.5 + i * 4;
        pic.fill(pic.mask().polygon({{hx, 31}, {hx + 2, 26.5}, {hx + 3.5, 31}}), white);
    }
    pic.part(pic.mask().ellipse(15.5, 8.5, 7.5, 7.5).minus(pic.mask().ellipse(12, 10.5, 4.8, 4.8)), w.top, deep);  // hood
    skull(pic, 12.5, 9.5, 4.5, {t::bone, t::ink, Rgb{120, 240, 120}, true});
    person_weapon(pic, f, w);
    pic.part(pic.mask().stroke(12, 16.5, 8, 20, 1.7), w.top, soft);
    pic.part(pic.mask().disc(7, 20, 1.6), t::bone, soft);
}

void skull_head(Pic& pic) {
    Mask flames = pic.mask();
    for (int i = 0; i < 5; ++i) {
        double x = 12 + i * 3.2;
        flames.polygon({{x - 3, 24}, {x + 1.5 + i * 0.5, 2.0 + (i % 2) * 4}, {x + 3, 24}});
    }
    flames.ellipse(18, 19, 9, 8).minus(pic.mask().rect(30, 0, 2, 32));
    flames.polygon({{5, 14}, {6, 5}, {9, 10}}).polygon({{8, 11}, {11, 2}, {14, 9}}).polygon({{13, 10}, {16, 3}, {19, 11}});
    flames.polygon({{4, 24}, {2, 29}, {8, 25}});
    pic.part(flames, t::fire, deep);
    Mask inner = pic.mask();
    for (int i = 0; i < 4; ++i) inner.polygon({{13.0 + i * 3.5, 22}, {16.0 + i * 3.8, 6.0 + (i % 2) * 4}, {18.0 + i * 3.5, 22}});
    pic.fill(inner, t::fire.light);
    skull(pic, 13, 17, 7.5, {t::bone, t::ink, t::glow_yellow, true});
    for (auto [x, y] : {std::pair{26, 27}, {4, 8}, {29, 20}}) pic.set(x, y, t::fire.light);
}

void zombie_man(Pic& pic) {
    Person w;
    w.skin = t::zombie;
    w.hair_style = Hair::none;
    w.outfit = Outfit::rags;
    w.top = {{96, 112, 136}, {136, 152, 172}, {176, 188, 204}};
    w.bottom = t::brown_fur;
    w.boots = t::cloth_black;
    w.eyes = Rgb{232, 224, 96};
    w.glowing_eyes = true;
    Frame f{0, 1, 1};
    person_back_hair(pic, f, w);
    // both arms out in front: torn sleeves, bare green forearms, fingers hanging
    pic.part(pic.mask().stroke(12, 16, 4, 15, 1.2), darkened(w.skin, 0.15), soft);
    pic.part(pic.mask().stroke(18, 17, 12, 16, 1.8), darkened(w.top, 0.2), soft);
    pic.part(pic.mask().disc(3, 15.5, 1.8).rect(1, 16, 3, 2), darkened(w.skin, 0.15), soft);
    person_legs(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    pic.rows(9, 13, {"ooo", "omo"}, {{'o', t::ink}, {'m', t::mouth}});  // a groan
    for (auto [x0, y0, x1, y1] : {std::tuple{12, 4, 15, 2}, {15, 4, 18, 3}, {18, 5, 21, 6}, {19, 7, 21, 10}})  // what hair is left
        pic.fill(pic.mask().line(x0, y0 + 1, x1, y1 + 1), t::cloth_black.mid);
    pic.fill(pic.mask().line(15, 8, 19, 8), t::zombie.dark);  // stitches
    for (int x = 15; x <= 19; x += 2) pic.set(x, 7, t::zombie.dark), pic.set(x, 9, t::zombie.dark);
    pic.part(pic.mask().stroke(9, 19.5, 3, 19.5, 1.2), w.skin, soft);
    pic.part(pic.mask().stroke(14, 19, 9, 19.5, 1.8), w.top, soft);
    pic.part(pic.mask().disc(2.5, 19.5, 1.8).rect(1, 20, 3, 2), w.skin, soft);
    pic.set(1, 22, w.skin.dark), pic.set(3, 22, w.skin.dark);
    pic.paint_on(pic.mask().rect(17, 5, 2, 1).rect(11, 22, 2, 1), t::blood.mid);
}

// A tall mummy in bandages, chewing a strip of dried squid.
void otsumamy(Pic& pic) {
    const Ramp wrap{{168, 156, 128}, {216, 204, 176}, {240, 232, 212}};
    Mask legs = pic.mask().rect(11, 44, 4, 17).rect(17, 44, 4, 17);
    pic.part(legs, darkened(wrap, 0.1));
    pic.part(pic.mask().stroke(20, 24, 24, 36, 2).disc(24, 37, 2.2), darkened(wrap, 0.15), soft);  // back arm
    Mask body = pic.mask().polygon({{10, 21}, {22, 21}, {23, 45}, {9, 45}}).ellipse(16, 23, 6.5, 3);
    pic.part(body, wrap, deep);
    Mask head = pic.mask().ellipse(15, 13, 7, 8);
    pic.part(head, wrap, deep);
    for (int y = 6; y < 46; y += 3) {  // the wraps, slanting
        pic.paint_on(pic.mask().line(6, y + 2, 26, y - 1), wrap.dark);
    }
    for (int y = 46; y < 60; y += 3) pic.paint_on(pic.mask().line(10, y, 22, y + 1), wrap.dark);
    pic.part(pic.mask().taper({{20, 8}, {24, 6}, {26, 8}}, 1, 0.7), wrap, soft);  // a loose end
    pic.fill(pic.mask().rect(9, 11, 9, 3), t::ink);  // the gap the eyes look out of
    pic.set(11, 12, t::glow_yellow);
    pic.set(15, 12, t::glow_yellow);
    pic.part(pic.mask().ellipse(12, 62, 3.5, 1.6).ellipse(19, 62, 3.5, 1.6), darkened(wrap, 0.1), soft);
    const Ramp squid{{184, 120, 72}, {224, 168, 112}, {244, 208, 160}};  // dried squid, legs in its mouth
    for (int i = 0; i < 3; ++i) pic.part(pic.mask().path({{11, 17.0 + i * 0.5}, {8.0 - i, 19.0 + i}, {6.0 - i, 22.0 + i * 0.5}}, 0.5), squid, flat_shade);
    pic.part(pic.mask().polygon({{7, 21}, {1, 24}, {2, 32}, {8, 27}}), squid, soft);
    pic.paint_on(pic.mask().line(2, 26, 6, 24).line(3, 29, 7, 26), squid.dark);
    pic.part(pic.mask().stroke(15, 25, 9, 24, 2).disc(7, 22.5, 2.4), wrap, soft);
    pic.fill(pic.mask().rect(9, 16, 4, 2), t::ink);
}

// A big vampire zombie: high-collared cape in tatters, shirt torn open on its ribs, claws out.
void vampire_zombie(Pic& pic) {
    const Ramp skin{{88, 120, 96}, {136, 168, 136}, {184, 208, 176}};
    const Ramp cape = t::cloth_black;
    Mask back = pic.mask().polygon({{22, 20}, {46, 18}, {60, 58}, {54, 55}, {50, 62}, {44, 56}, {38, 62}, {32, 57}, {26, 62}, {20, 52}});
    pic.part(back, cape, deep);
    pic.paint_on(pic.mask().polygon({{40, 22}, {47, 20}, {57, 54}, {50, 52}}), t::blood.mid);  // red lining
    pic.part(pic.mask().rect(25, 44, 6, 16).rect(34, 44, 6, 16), t::cloth_grey, Shade{});
    pic.part(pic.mask().ellipse(27, 60, 5, 2.5).ellipse(37, 60, 5, 2.5), t::cloth_black, soft);
    pic.part(pic.mask().stroke(40, 28, 50, 40, 2.6), skin, Shade{});  // back arm
    Mask chest = pic.mask().polygon({{22, 24}, {42, 24}, {43, 46}, {21, 46}}).ellipse(32, 26, 11, 4);
    pic.part(chest, t::white_cloth, deep);
    Mask open = pic.mask().polygon({{27, 26}, {37, 26}, {35, 44}, {29, 44}});
    pic.part(open, skin, Shade{});
    for (int y = 29; y <= 39; y += 3) pic.fill(pic.mask().line(28, y, 36, y), skin.dark);  // ribs
    pic.fill(pic.mask().line(32, 27, 32, 42), skin.light);
    pic.fill(pic.mask().rect(21, 44, 23, 3), t::blood.dark);
    for (auto [x, y] : {std::pair{24, 36}, {40, 31}, {23, 44}}) pic.fill(pic.mask().polygon({{x - 1.0, y - 2.0}, {x + 2.0, y + 0.0}, {x - 1.0, y + 2.0}}), t::ink);  // tears
    // collar standing up behind the head
    pic.part(pic.mask().polygon({{18, 22}, {20, 6}, {30, 16}, {38, 14}, {46, 4}, {46, 24}}), cape, deep);
    pic.paint_on(pic.mask().polygon({{21, 10}, {29, 18}, {37, 16}, {44, 8}, {44, 22}, {21, 22}}), t::blood.dark);
    // head: gaunt, slicked hair, fangs
    pic.part(pic.mask().ellipse(30, 15, 8.5, 9.5), skin, deep);
    pic.part(pic.mask().ellipse(32, 10, 9, 6).polygon({{24, 10}, {28, 13}, {30, 8}}).minus(pic.mask().ellipse(28, 16, 7, 7)), t::cloth_black, deep);
    pic.fill(pic.mask().polygon({{23, 13}, {27, 14}, {27, 15}, {23, 15}}), t::red_eye);
    pic.fill(pic.mask().polygon({{30, 14}, {34, 13}, {34, 15}, {30, 15}}), t::red_eye);
    for (int row = 0; row < 2; ++row) angry_brow(pic, 22, 11 + row, 6, true), angry_brow(pic, 29, 11 + row, 6, false);
    pic.rows(23, 19, {"oooooooo", "owo..owo", ".w....w."}, {{'o', t::ink}, {'w', t::shine}});
    pic.fill(pic.mask().rect(33, 6, 2, 1), skin.dark);
    // the front arm reaching at the party, long claws
    pic.part(pic.mask().stroke(24, 28, 12, 33, 2.8), t::white_cloth, soft);
    pic.part(pic.mask().disc(10, 33, 3), skin, soft);
    for (int i = 0; i < 4; ++i) pic.part(pic.mask().taper({{9, 31.0 + i * 2}, {4, 29.0 + i * 3}, {2, 31.0 + i * 3.5}}, 0.8, 0.4), t::bone, flat_shade);
}

// スカりん: a small, sweet skull with a bow.
void skarin(Pic& pic) {
    pic.part(pic.mask().ellipse(16, 18, 10, 9).rect(9, 20, 14, 8), t::bone, deep);
    for (double ex : {11.5, 19.5}) {
        pic.fill(pic.mask().ellipse(ex, 18, 3, 3.5), t::ink);
        pic.set(int(ex) - 1, 16, near_white), pic.set(int(ex), 16, near_white), pic.set(int(ex) - 1, 17, near_white);
    }
    pic.fill(pic.mask().polygon({{15, 22}, {17, 22}, {16, 24}}), t::ink);
    for (int i = 0; i < 4; ++i) pic.fill(pic.mask().rect(11 + i * 3, 26, 1, 2), t::ink);
    pic.fill(pic.mask().ellipse(8, 23, 1.8, 1).ellipse(24, 23, 1.8, 1), t::blush);
    pic.part(pic.mask().polygon({{14, 8}, {7, 3}, {7, 12}}).polygon({{18, 8}, {25, 3}, {25, 12}}), t::pink, soft);  // the bow
    pic.part(pic.mask().disc(16, 8, 2.2), t::pink, soft);
}

}  // namespace enemies
