// Dragons: the two four-legged ones of the second rank and the great red one, reared up.
#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/details.h"
#include "art/enemy_pictures/tone.h"

#include <algorithm>

namespace enemies {
namespace t = tone;

namespace {

// The quadruped dragons of the second rank: 氷竜 and 火竜, two cells wide.
struct DragonLook {
    Ramp hide, belly, horn, wing, breath, breath_core;
    bool fire;
};

void dragon_head(Pic& pic, double hx, double hy, double s, const DragonLook& d) {
    pic.part(pic.mask().taper({{hx + 3 * s, hy - 3 * s}, {hx + 7 * s, hy - 6 * s}, {hx + 10 * s, hy - 7 * s}}, 1.3 * s, 0.4 * s), d.horn, soft);
    pic.part(pic.mask().polygon({{hx + 1 * s, hy + 2 * s}, {hx - 8 * s, hy + 3.5 * s}, {hx - 7 * s, hy + 5 * s}, {hx + 3 * s, hy + 4.5 * s}}), darkened(d.hide, 0.15), soft);  // jaw
    Mask head = pic.mask().ellipse(hx + 2 * s, hy, 5 * s, 4 * s);
    head.polygon({{hx, hy - 3.2 * s}, {hx - 9 * s, hy - 1.2 * s}, {hx - 9.5 * s, hy + 1.5 * s}, {hx + 2 * s, hy + 2 * s}});
    pic.part(head, d.hide, Shade{int(2 * s), int(2 * s), 1, true, t::ink});
    pic.part(pic.mask().taper({{hx + 5 * s, hy - 2 * s}, {hx + 9 * s, hy - 3 * s}, {hx + 12 * s, hy - 2 * s}}, 1.1 * s, 0.3 * s), d.horn, soft);
    pic.fill(pic.mask().polygon({{hx - 8.5 * s, hy + 2}, {hx + 1 * s, hy + 2.2 * s}, {hx - 6 * s, hy + 3.5 * s}}), t::mouth);
    for (int i = 0; i < 3; ++i) pic.set(int(hx - 7 * s + i * 2.5 * s), int(hy + 2 * s), t::shine);  // teeth
    pic.fill(pic.mask().ellipse(hx, hy - 1.5 * s, 1.5 * s, 0.9 * s), t::glow_yellow);
    pic.fill(pic.mask().rect(int(hx), int(hy - 2.2 * s), 1, int(std::max(2.0, 1.6 * s))), t::ink);
    pic.set(int(hx - 8 * s), int(hy - 1 * s), t::ink);  // nostril
    angry_brow(pic, int(hx - 2 * s), int(hy - 3.2 * s), int(3 * s), false);
}

void breath(Pic& pic, double x, double y, double s, const DragonLook& d) {
    if (d.fire) {
        Mask flame = pic.mask().polygon({{x + 1, y - 1.5 * s}, {x - 5 * s, y - 3 * s}, {x - 8 * s, y + 1 * s}, {x - 5 * s, y + 5 * s}, {x + 1, y + 1.5 * s}});
        pic.part(flame, d.breath, soft);
        pic.fill(pic.mask().polygon({{x, y - 0.5 * s}, {x - 4 * s, y - 1 * s}, {x - 5 * s, y + 1.5 * s}, {x, y + 1 * s}}), d.breath_core.mid);
    } else {  // frost curls
        for (int i = 0; i < 3; ++i) {
            double cx = x - 2.5 * s - i * 1.5 * s, cy = y - 1 * s + i * 2.2 * s;
            Mask curl = pic.mask().disc(cx, cy, 2.0 * s).minus(pic.mask().disc(cx + 0.8 * s, cy - 0.5 * s, 1.0 * s));
            pic.part(curl, d.breath, soft);
        }
        sparkle(pic, int(x - 6 * s), int(y - 4 * s), near_white, d.breath.light);
    }
}

void quad_dragon(Pic& pic, const DragonLook& d) {
    pic.part(pic.mask().taper({{46, 20}, {53, 19}, {58, 14}, {60, 8}}, 4, 1.2), d.hide, deep);  // tail
    pic.part(pic.mask().polygon({{60, 8}, {62, 3}, {58, 6}}), d.horn, soft);
    pic.part(pic.mask().rect(22, 22, 5, 8).rect(41, 22, 5, 8), darkened(d.hide, 0.25), soft);  // far legs
    Mask wing = pic.mask().polygon({{30, 14}, {40, 1}, {47, 3}, {44, 6}, {50, 8}, {45, 10}, {48, 14}, {40, 14}});
    pic.part(wing, d.wing, soft);
    pic.paint_on(pic.mask().line(40, 2, 47, 3).line(40, 2, 50, 8).line(40, 2, 48, 14), d.wing.dark);
    pic.part(pic.mask().stroke(31, 13, 40, 2, 0.8), d.hide, flat_shade);  // the wing's arm
    Mask body = pic.mask().ellipse(35, 19, 14, 7.5);
    pic.part(body, d.hide, deep);
    pic.paint_on(pic.mask().ellipse(33, 25, 11, 3), d.belly.mid);
    for (int i = 0; i < 5; ++i) pic.paint_on(pic.mask().rect(25 + i * 4, 23, 1, 4), d.belly.dark);
    for (int i = 0; i < 5; ++i) pic.part(pic.mask().polygon({{29.0 + i * 4, 12.5 - (i > 0 && i < 4)}, {31.0 + i * 4, 8.0 + (i % 2)}, {33.0 + i * 4, 12.5}}), d.horn, flat_shade);
    // the neck and near legs
    pic.part(pic.mask().taper({{27, 18}, {21, 14}, {17, 11}}, 4.5, 3.5), d.hide, deep);
    pic.paint_on(pic.mask().taper({{25, 21}, {20, 17}, {17, 14}}, 1.5, 1.2), d.belly.mid);
    pic.part(pic.mask().rect(25, 22, 5, 8).ellipse(27, 22, 4, 3), d.hide, soft);
    pic.part(pic.mask().rect(44, 22, 5, 8).ellipse(46, 21, 4.5, 3.5), d.hide, soft);
    for (double cx : {25.0, 44.0}) {  // claws
        pic.part(pic.mask().ellipse(cx + 2, 30, 3.5, 1.3), d.hide, flat_shade);
        for (int i = 0; i < 3; ++i) pic.set(int(cx) + i * 2 - 1, 31, d.horn.light);
    }
    dragon_head(pic, 14, 11, 1, d);
    breath(pic, 7, 13.5, 0.85, d);
}

}  // namespace

void ice_dragon(Pic& pic) {
    const Ramp horn{{96, 120, 184}, {144, 168, 224}, {200, 216, 248}};
    quad_dragon(pic, {t::ice, t::white_cloth, horn, horn, t::ice, t::white_cloth, false});
}

void fire_dragon(Pic& pic) { quad_dragon(pic, {t::red, t::orange, t::bone, t::blood, t::fire, t::flame_core, true}); }
// レッドラ: the great red dragon, reared up, wings half open.
void red_dragon(Pic& pic) {
    DragonLook d{t::red, t::gold, t::bone, t::blood, t::fire, t::flame_core, true};
    for (int side : {1, 0}) {  // two wings, the far one darker and higher
        double ox = side ? 3 : 0, oy = side ? -2 : 0;
        auto at = [&](double x, double y) { return Point{x + ox, y + oy}; };
        Mask wing = pic.mask().polygon({at(34, 26), at(44, 7), at(56, 3), at(55, 12), at(58, 18), at(53, 22), at(56, 30), at(48, 30), at(46, 38)});
        Ramp r = side ? darkened(d.wing, 0.3) : d.wing;
        pic.part(wing, r, soft);
        Point wrist = at(44, 7);
        for (Point tip : {at(55, 12), at(53, 22), at(48, 30)})
            pic.paint_on(pic.mask().line(int(wrist.first), int(wrist.second), int(tip.first), int(tip.second)), r.dark);
        pic.part(pic.mask().stroke(34 + ox, 26 + oy, wrist.first, wrist.second, 1.3).stroke(wrist.first, wrist.second, 56 + ox, 3 + oy, 1), d.hide, flat_shade);
    }
    pic.part(pic.mask().taper({{44, 52}, {53, 56}, {59, 50}, {60, 42}}, 5, 1.5), d.hide, deep);  // tail
    pic.part(pic.mask().polygon({{60, 42}, {61, 35}, {57, 40}}), d.horn, soft);
    pic.part(pic.mask().ellipse(44, 56, 6, 6).rect(40, 56, 8, 6), darkened(d.hide, 0.2), soft);  // far leg
    Mask body = pic.mask().ellipse(36, 42, 12, 15);
    pic.part(body, d.hide, deep);
    pic.paint_on(pic.mask().ellipse(31, 44, 6, 12), d.belly.mid);
    for (int y = 34; y < 56; y += 3) pic.paint_on(pic.mask().rect(25, y, 12, 1), d.belly.dark);
    pic.part(pic.mask().taper({{32, 32}, {25, 22}, {22, 16}}, 7, 5.5), d.hide, deep);  // neck
    pic.paint_on(pic.mask().taper({{29, 33}, {22, 24}, {19, 20}}, 2.5, 2), d.belly.mid);
    for (int i = 0; i < 4; ++i) pic.part(pic.mask().polygon({{31.0 + i * 3, 18.0 + i * 5}, {36.0 + i * 3, 15.0 + i * 5}, {33.0 + i * 3, 22.0 + i * 5}}), d.horn, flat_shade);
    pic.part(pic.mask().ellipse(34, 56, 8, 7).rect(28, 56, 11, 6), d.hide, deep);  // near leg
    pic.part(pic.mask().ellipse(32, 62, 8, 2), d.hide, flat_shade);
    for (int i = 0; i < 4; ++i) pic.set(25 + i * 3, 63, d.horn.light);
    pic.part(pic.mask().stroke(28, 38, 20, 42, 2.2), d.hide, soft);  // small arm, claws
    for (int i = 0; i < 3; ++i) pic.part(pic.mask().taper({{19, 41.0 + i * 1.5}, {16, 42.0 + i * 2.5}}, 0.8, 0.3), d.horn, flat_shade);
    dragon_head(pic, 17, 13, 1.6, d);
    breath(pic, 3, 17, 1.2, d);
}

}  // namespace enemies
