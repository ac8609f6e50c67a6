// The chibi figure most enemy people are built on; see figure.h.
#include "art/enemy_pictures/figure.h"

#include "art/enemy_pictures/details.h"

#include <cmath>
#include <tuple>

namespace enemies {
namespace t = tone;

namespace {

void person_cape(Pic& pic, const Frame& f, const Person& w) {
    if (w.cape) pic.part(pic.mask().polygon(f.pts({{15, 14}, {21, 15}, {27, 28}, {22, 29}, {19, 27}})), w.extra, f.shade());
    if (w.outfit == Outfit::cloak)
        pic.part(pic.mask().polygon(f.pts({{16, 13}, {22, 14}, {28, 29}, {20, 29}})), darkened(w.extra, 0.2), f.shade());
}

void flower_head(Pic& pic, const Frame& f, const Person& w) {
    Mask petals = pic.mask();
    for (int i = 0; i < 7; ++i) {
        double a = 2 * pi * i / 7 + 0.3;
        petals.ellipse(f.x(14.5 + 6.5 * std::cos(a)), f.y(8.5 + 6 * std::sin(a)), f.r(4), f.r(4));
    }
    pic.part(petals, w.hair, f.shade());
    for (int i = 0; i < 7; ++i) {
        double a = 2 * pi * i / 7 + 0.3;
        pic.paint_on(pic.mask().line(int(f.x(14.5 + 4 * std::cos(a))), int(f.y(8.5 + 4 * std::sin(a))),
                                     int(f.x(14.5 + 8 * std::cos(a))), int(f.y(8.5 + 8 * std::sin(a)))), w.hair.dark);
    }
    pic.part(pic.mask().ellipse(f.x(13.5), f.y(9), f.r(4.8), f.r(4.5)), w.skin, f.shade());
}

// A scythe is carried in the back hand, its pole behind the body so the face stays clear.
void person_scythe_pole(Pic& pic, const Frame& f, const Person& w) {
    if (w.held == Held::scythe) pic.part(pic.mask().stroke(f.x(24), f.y(30), f.x(21), f.y(0.5), f.r(0.8)), t::wood, f.thin());
}

}  // namespace

void person_legs(Pic& pic, const Frame& f, const Person& w) {
    pic.part(pic.mask().rect(int(f.x(15.5)), int(f.y(22)), int(f.r(3.5)), int(f.r(6))), darkened(w.bottom, 0.15), f.thin());
    pic.part(pic.mask().rect(int(f.x(10.5)), int(f.y(22)), int(f.r(3.5)), int(f.r(6))), w.bottom, f.thin());
    pic.part(pic.mask().ellipse(f.x(16.5), f.y(28.5), f.r(2.8), f.r(1.8)), darkened(w.boots, 0.15), f.thin());
    pic.part(pic.mask().ellipse(f.x(11), f.y(28.5), f.r(2.8), f.r(1.8)), w.boots, f.thin());
}

void person_body(Pic& pic, const Frame& f, const Person& w) {
    Mask m = pic.mask();
    switch (w.outfit) {
        case Outfit::robe:
            m.polygon(f.pts({{10, 15}, {20, 15}, {23, 30}, {7, 30}}));
            break;
        case Outfit::dress:
            m.polygon(f.pts({{10.5, 15}, {19.5, 15}, {23, 27}, {7, 27}}));
            break;
        case Outfit::cloak:
            m.polygon(f.pts({{11, 14}, {19, 14}, {25, 29}, {6, 29}}));
            break;
        default:
            if (w.thin) m.polygon(f.pts({{12, 15}, {18, 15}, {18, 23}, {12, 23}}));
            else m.polygon(f.pts({{10, 15}, {20, 15}, {20.5, 23}, {9.5, 23}}));
    }
    m.ellipse(f.x(15), f.y(16.5), f.r(w.thin ? 3.5 : 5.5), f.r(2.5));
    pic.part(m, w.top, f.shade());
    if (w.outfit == Outfit::armour) {  // a plate with a bright rim across the chest
        pic.paint_on(pic.mask().ellipse(f.x(14), f.y(18), f.r(3.5), f.r(2.5)), w.top.light);
        pic.paint_on(pic.mask().rect(int(f.x(9.5)), int(f.y(22)), int(f.r(11.5)), int(std::max(1.0, f.r(1)))), w.extra.mid);
    }
    if (w.outfit == Outfit::bare_chest) {
        pic.paint_on(pic.mask().line(int(f.x(15)), int(f.y(16)), int(f.x(15)), int(f.y(21))), w.top.dark);
        pic.paint_on(pic.mask().line(int(f.x(11)), int(f.y(18)), int(f.x(14)), int(f.y(18.5))), w.top.dark);
        pic.paint_on(pic.mask().line(int(f.x(16)), int(f.y(18.5)), int(f.x(19)), int(f.y(18))), w.top.dark);
        pic.paint_on(pic.mask().rect(int(f.x(9.5)), int(f.y(21.5)), int(f.r(11)), int(std::max(1.0, f.r(1.5)))), w.extra.mid);
    }
    if (w.outfit == Outfit::rags)  // torn hem
        for (int i = 0; i < 4; ++i) {
            double hx = 10.5 + i * 2.7;
            Mask tear = pic.mask().polygon(f.pts({{hx, 23.5}, {hx + 1.4, 21}, {hx + 2.8, 23.5}}));
            pic.fill(tear, t::ink);
        }
    if (w.outfit == Outfit::robe || w.outfit == Outfit::dress)
        pic.paint_on(pic.mask().rect(int(f.x(8)), int(f.y(20.5)), int(f.r(15)), int(std::max(1.0, f.r(1.2)))), w.extra.mid);  // sash
    if (w.outfit == Outfit::suit) {
        pic.paint_on(pic.mask().polygon(f.pts({{13, 15}, {17, 15}, {15, 20}})), t::white_cloth.mid);
        pic.paint_on(pic.mask().line(int(f.x(15)), int(f.y(16)), int(f.x(15)), int(f.y(21))), w.extra.mid);
    }
}

void person_back_hair(Pic& pic, const Frame& f, const Person& w) {
    if (w.hair_style == Hair::long_hair)
        pic.part(pic.mask().polygon(f.pts({{14, 6}, {22, 7}, {24, 22}, {20, 24}, {16, 20}})), w.hair, f.shade());
    if (w.hair_style == Hair::hood)
        pic.part(pic.mask().polygon(f.pts({{16, 6}, {23, 9}, {23, 17}, {18, 17}})), w.extra, f.shade());
}

void person_head(Pic& pic, const Frame& body_frame, const Person& w) {
    Frame f = body_frame;
    f.ox += w.head_dx * f.s;
    f.oy += w.head_dy * f.s;
    double cx = 14.5, cy = 9;
    if (w.hair_style == Hair::flower) {
        flower_head(pic, f, w);
        eye(pic, int(f.x(11)), int(f.y(8)), 2, w.eyes);
        eye(pic, int(f.x(15)), int(f.y(8)), 2, w.eyes);
        pic.rows(int(f.x(12)), int(f.y(12)), {"oo.o", "..o."}, {{'o', t::ink}});
        return;
    }
    Mask head = pic.mask().ellipse(f.x(cx), f.y(cy), f.r(6.5), f.r(6));
    pic.part(head, w.skin, f.shade());
    Mask face = pic.mask().ellipse(f.x(12), f.y(11), f.r(5.2), f.r(4.8));
    Mask cap = pic.mask().ellipse(f.x(cx + 0.5), f.y(cy - 1), f.r(6.6), f.r(5.5));
    switch (w.hair_style) {
        case Hair::spiky: {
            for (int i = 0; i < 5; ++i) {
                double a = pi * (1.05 + 0.2 * i);
                double bx = cx + 0.5 + 5.5 * std::cos(a), by = cy - 1 + 5 * std::sin(a);
                cap.polygon(f.pts({{bx - 2 * std::sin(a), by + 2 * std::cos(a)},
                                   {bx + 4 * std::cos(a + 0.35), by + 4 * std::sin(a + 0.35)},
                                   {bx + 2 * std::sin(a), by - 2 * std::cos(a)}}));
            }
            cap.polygon(f.pts({{19, 8}, {24, 11}, {20, 14}}));
            cap.minus(pic.mask().ellipse(f.x(11.5), f.y(12), f.r(5), f.r(4.3)));
            for (auto [x0, tip_x, tip_y] : {std::tuple{7.5, 7.0, 9.5}, {10.0, 10.5, 10.0}, {13.0, 14.5, 9.0}})  // fringe over the brow
                cap.polygon(f.pts({{x0, 5}, {tip_x, tip_y}, {x0 + 3, 5.5}}));
            pic.part(cap, w.hair, f.shade());
            break;
        }
        case Hair::shaggy: {  // a mop that hangs over the brow
            cap.polygon(f.pts({{18, 4}, {22, 9}, {21, 15}, {18, 12}}));
            cap.minus(face);
            for (int i = 0; i < 3; ++i) cap.polygon(f.pts({{8.0 + i * 2.5, 5}, {9.2 + i * 2.5, 9.5 - (i == 1)}, {10.5 + i * 2.5, 5}}));
            pic.part(cap, w.hair, f.shade());
            break;
        }
        case Hair::mohawk:
            pic.part(pic.mask().polygon(f.pts({{11, 4}, {13, -0.5}, {17, 0}, {20, 2}, {21, 6}, {15, 4}})), w.hair, f.thin());
            break;
        case Hair::long_hair:
            cap.polygon(f.pts({{17, 6}, {22, 8}, {21, 17}, {17, 14}}));
            cap.minus(face);
            cap.polygon(f.pts({{7.5, 9}, {9, 4}, {14, 3.5}, {12, 7}, {10, 6.5}}));
            pic.part(cap, w.hair, f.shade());
            pic.paint_on(pic.mask().line(int(f.x(13)), int(f.y(4)), int(f.x(17)), int(f.y(3.5))), w.hair.light);
            break;
        case Hair::bandana: {
            Mask back = pic.mask().ellipse(f.x(cx + 1.5), f.y(cy), f.r(5.5), f.r(5.5)).minus(face);
            pic.part(back, w.hair, f.shade());
            Mask band = pic.mask().ellipse(f.x(cx + 0.5), f.y(cy - 1.5), f.r(6.8), f.r(5.2));
            band.minus(pic.mask().rect(0, int(f.y(cy - 0.5)), pic.width(), pic.height()));
            pic.part(band, w.extra, f.shade());
            pic.part(pic.mask().taper(f.pts({{20.5, 7}, {25, 10}, {26, 13}}), f.r(1.4), f.r(0.9)), w.extra, f.thin());
            break;
        }
        case Hair::hood: {
            Mask hood = pic.mask().ellipse(f.x(cx + 0.5), f.y(cy - 0.5), f.r(7.8), f.r(7.2));
            hood.minus(pic.mask().ellipse(f.x(11), f.y(11), f.r(4.5), f.r(4.5)));
            pic.part(hood, w.extra, f.shade());
            break;
        }
        case Hair::pointed_hat: {
            pic.part(pic.mask().polygon(f.pts({{9, 5}, {15, -1.5}, {23, -0.5}, {20, 5}})), w.extra, f.shade());
            pic.part(pic.mask().ellipse(f.x(14.5), f.y(5), f.r(9.5), f.r(1.8)), w.extra, f.thin());
            break;
        }
        case Hair::bald_beard: {
            pic.part(pic.mask().ellipse(f.x(19.5), f.y(10), f.r(2), f.r(2.5)), t::white_cloth, f.thin());  // tuft over the ear
            pic.part(pic.mask().polygon(f.pts({{7, 11}, {15, 11.5}, {14, 18}, {10, 22}, {8, 16}})), t::white_cloth, f.thin());
            pic.fill(pic.mask().rect(int(f.x(8)), int(f.y(7)), int(f.r(3)), int(std::max(1.0, f.r(1)))), t::white_cloth.mid);
            pic.fill(pic.mask().rect(int(f.x(12)), int(f.y(7)), int(f.r(3)), int(std::max(1.0, f.r(1)))), t::white_cloth.mid);
            pic.set(int(f.x(10)), int(f.y(4)), w.skin.light);
            break;
        }
        case Hair::none:
        case Hair::flower:
            break;
    }
    if (w.beard)
        pic.part(pic.mask().polygon(f.pts({{7.5, 12}, {14, 12.5}, {13.5, 19}, {10, 23}, {8, 17}})), t::white_cloth, f.thin());
    // Eyes: two, the far one nearer the edge, in the party's three-quarter view.
    int ey = int(f.y(w.hair_style == Hair::bald_beard ? 8.5 : 9));
    int size = std::max(1, int(std::lround(f.s * 1.1)));
    for (double ex : {9.0, 13.0}) {
        int x = int(f.x(ex));
        if (w.glowing_eyes) {
            for (int j = 0; j < size; ++j)
                for (int i = 0; i <= size; ++i) pic.set(x + i, ey + j, w.eyes);
        } else {
            eye(pic, x, ey, size + (f.s < 1.5), w.eyes);
        }
        if (w.angry) angry_brow(pic, x - 1, ey - 2, size + 2, ex < 11);
    }
    if (w.mask) {
        Mask band = pic.mask().rect(int(f.x(7.5)), int(f.y(8)), int(f.r(10)), int(f.r(3)));
        band.clip(pic.mask().ellipse(f.x(cx), f.y(cy), f.r(7), f.r(7)));
        pic.fill(band, t::cloth_black.mid);
        for (double ex : {9.0, 13.0}) pic.fill(pic.mask().rect(int(f.x(ex)), int(f.y(9)), int(f.r(2)), 1), w.eyes);
    }
}

void person_back_arm(Pic& pic, const Frame& f, const Person& w) {
    Ramp sleeve = w.outfit == Outfit::bare_chest ? w.top : darkened(w.top, 0.15);
    pic.part(pic.mask().stroke(f.x(19), f.y(16.5), f.x(21.5), f.y(21), f.r(1.6)), sleeve, f.thin());
    pic.part(pic.mask().disc(f.x(21.5), f.y(21.5), f.r(1.6)), w.skin, f.thin());
}

void person_weapon(Pic& pic, const Frame& f, const Person& w) {
    const Ramp& b = w.weapon;
    switch (w.held) {
        case Held::sword:
            pic.part(pic.mask().polygon(f.pts({{6, 18}, {8, 18}, {8.5, 5}, {7, 2.5}, {5.5, 5}})), b, f.thin());
            pic.part(pic.mask().rect(int(f.x(3.5)), int(f.y(18)), int(f.r(7)), int(f.r(1.6))), t::gold, f.thin());
            break;
        case Held::knife:
        case Held::two_knives:
            pic.part(pic.mask().polygon(f.pts({{6.5, 18.5}, {1, 16}, {2, 18.5}, {6.5, 20.5}})), b, f.thin());
            if (w.held == Held::two_knives)
                pic.part(pic.mask().polygon(f.pts({{21, 19.5}, {26, 14}, {25, 17.5}, {22.5, 21}})), b, f.thin());
            break;
        case Held::scythe:  // the pole is drawn behind by person_scythe_pole; the blade arcs over the head
            pic.part(pic.mask().polygon(f.pts({{21.5, 1}, {12, 0.5}, {5, 2.5}, {1, 7.5}, {4, 4.8}, {11, 3.2}, {21, 4}})), b, f.thin());
            break;
        case Held::staff:
            pic.part(pic.mask().stroke(f.x(6), f.y(30), f.x(5), f.y(4), f.r(0.8)), t::wood, f.thin());
            pic.part(pic.mask().disc(f.x(5), f.y(3), f.r(2)), b, f.thin());
            break;
        case Held::claws:
            for (int i = 0; i < 3; ++i)
                pic.part(pic.mask().taper(f.pts({{7, 19.0 + i}, {3, 17.0 + i * 2}, {-1, 17.5 + i * 3}}), f.r(0.9), f.r(0.3)), b, f.thin());
            break;
        case Held::nails:
            for (int i = 0; i < 3; ++i)
                pic.part(pic.mask().taper(f.pts({{6, 19.5 + i}, {2, 20.0 + i * 2}, {1.5, 24.0 + i * 2.5}, {2.5, 28 + i}}), f.r(0.7), f.r(0.4)), b, f.thin());
            break;
        case Held::star_wand:
            pic.part(pic.mask().stroke(f.x(7), f.y(20), f.x(3), f.y(12), f.r(0.6)), t::gold, f.thin());
            pic.part(pic.mask().star(f.x(3), f.y(10), f.r(3.5), f.r(1.5), 5, 0), t::yellow, f.thin());
            break;
        case Held::horn: {  // a party horn blown out from the lips, its paper tongue unrolled
            Ramp paper{{184, 56, 120}, {240, 104, 168}, {252, 176, 212}};
            pic.part(pic.mask().polygon(f.pts({{9, 11}, {-4, 9.5}, {-4, 13.5}, {9, 12.5}})), paper, f.thin());
            for (double x : {-2.0, 1.5, 5.0}) pic.paint_on(pic.mask().rect(int(f.x(x)), int(f.y(9)), 1, int(f.r(5))), t::yellow.mid);
            Mask curl = pic.mask().disc(f.x(-5.5), f.y(14.5), f.r(2.6)).minus(pic.mask().disc(f.x(-5), f.y(14), f.r(1.2)));
            pic.part(curl, paper, f.thin());
            break;
        }
        case Held::none:
            break;
    }
}

void person_front_arm(Pic& pic, const Frame& f, const Person& w) {
    Ramp sleeve = w.outfit == Outfit::bare_chest ? w.skin : w.top;
    pic.part(pic.mask().stroke(f.x(12), f.y(16.5), f.x(8), f.y(20), f.r(1.7)), sleeve, f.thin());
    pic.part(pic.mask().disc(f.x(7), f.y(20), f.r(1.8)), w.skin, f.thin());
    if (w.held == Held::two_knives)
        pic.part(pic.mask().disc(f.x(22), f.y(20.5), f.r(1.6)), w.skin, f.thin());
}

void person(Pic& pic, const Person& w, const Frame& f) {
    person_back_hair(pic, f, w);
    person_cape(pic, f, w);
    person_scythe_pole(pic, f, w);
    person_back_arm(pic, f, w);
    if (w.outfit != Outfit::robe) person_legs(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    if (w.held == Held::staff) {
        person_weapon(pic, f, w);
        person_front_arm(pic, f, w);
    } else {
        person_front_arm(pic, f, w);
        person_weapon(pic, f, w);
    }
}

}  // namespace enemies
