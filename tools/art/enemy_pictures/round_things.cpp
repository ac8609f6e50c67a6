// Round things with faces: the shy blobs, the tomatoes, the hearts, the flower, the starfish, the ball.
#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/details.h"
#include "art/enemy_pictures/tone.h"
#include "art/colour.h"
#include "art/dice.h"

#include <cmath>
#include <utility>

namespace enemies {
namespace t = tone;

namespace {

// はずかっピー and its golden king: a round blob hiding its eyes behind its hands.
void shy_blob(Pic& pic, const Ramp& body, bool crown) {
    double cy = crown ? 20 : 19;
    pic.part(pic.mask().ellipse(10, 29, 3.5, 2).ellipse(21, 29, 3.5, 2), darkened(body, 0.15), soft);
    pic.part(pic.mask().ellipse(16, cy, 11, 10), body, deep);
    pic.fill(pic.mask().ellipse(9, cy + 3, 2.8, 1.6), t::blush);
    pic.fill(pic.mask().ellipse(19, cy + 3, 2.8, 1.6), t::blush);
    for (int i = 0; i < 3; ++i) pic.set(7 + i * 2, int(cy) + 3, near_white);  // hatched blush
    const Ramp palm{body.mid, body.light, mix(body.light, near_white, 0.5)};
    pic.part(pic.mask().stroke(4, cy + 4, 8, cy + 1, 1.6), body, soft);  // arms up to the face
    pic.part(pic.mask().stroke(27, cy + 4, 20, cy + 1, 1.6), body, soft);
    for (double hx : {9.5, 17.5}) {  // hands over the eyes, fingers spread
        pic.part(pic.mask().ellipse(hx, cy - 1, 3.8, 3), palm, soft);
        for (int i = -1; i <= 1; ++i) pic.set(int(hx) + i * 2, int(cy) - 3, body.dark), pic.set(int(hx) + i * 2, int(cy) - 2, body.dark);
    }
    pic.rows(12, int(cy) + 6, {"o..o", ".oo."}, {{'o', t::ink}});  // a wobbly little smile
    pic.part(pic.mask().polygon({{26, 8}, {28, 11.5}, {26.5, 13}, {24.5, 11.5}}), t::ice, soft);  // sweat drop
    if (crown) {
        Mask c = pic.mask().polygon({{9, 11}, {9, 4}, {12, 7.5}, {15, 2.5}, {18, 7.5}, {21, 4}, {21, 11}});
        pic.part(c, t::gold, soft);
        pic.fill(pic.mask().rect(14, 7, 2, 2), t::red.mid);
        pic.set(9, 4, near_white), pic.set(21, 4, near_white), pic.set(15, 3, near_white);
    }
}

// プチトマ and 鉄トマ: the same cross little tomato, one ripe, one cast in iron.
void tomato(Pic& pic, const Ramp& skin, const Ramp& calyx, bool iron) {
    Mask body = pic.mask().ellipse(16, 20, 12, 9.5).ellipse(11, 18, 7, 7.5).ellipse(21, 18, 7, 7.5);  // two shoulders
    pic.part(body, skin, deep);
    if (iron) {  // plates, seams and rivets
        for (int side : {-1, 1}) {
            pic.paint_on(pic.mask().path({{16 + side * 5.0, 11}, {16 + side * 7.0, 19}, {16 + side * 5.0, 28}}, 0.4), skin.dark);
            for (int y : {14, 19, 24}) {
                int x = 16 + side * 7 - (y != 19) * side * 1 + 1;
                pic.set(x, y, skin.light);
                pic.set(x + 1, y + 1, skin.dark);
            }
        }
        pic.fill(pic.mask().rect(7, 14, 2, 1).rect(6, 15, 1, 2), skin.light);
    } else {
        pic.fill(pic.mask().ellipse(9, 15, 2.5, 1.5), near_white);
    }
    Mask leaves = pic.mask().star(16, 11, 7.5, 2, 5, 0.3);
    pic.part(leaves, calyx, soft);
    pic.part(pic.mask().stroke(16, 10, 17, 6, 1), calyx, soft);
    for (int row = 0; row < 2; ++row) {  // thick, cross brows
        angry_brow(pic, 7, 15 + row, 4, true);
        angry_brow(pic, 14, 15 + row, 4, false);
    }
    eye(pic, 8, 18, 2);
    eye(pic, 14, 18, 2);
    pic.rows(9, 23, {".oooo.", "o....o"}, {{'o', t::ink}});
}

// A heart with a face: はぁとふる has little arms, らぶりん angel wings.
void heart_shape(Mask& m, double cx, double cy, double r) {
    m.disc(cx - r * 0.5, cy - r * 0.25, r * 0.58).disc(cx + r * 0.5, cy - r * 0.25, r * 0.58);
    m.polygon({{cx - r * 1.07, cy - r * 0.05}, {cx + r * 1.07, cy - r * 0.05}, {cx, cy + r * 1.05}});
}

void heart_creature(Pic& pic, const Ramp& body, bool wings) {
    if (wings)
        for (int side : {1, -1}) {
            auto x = [side](double v) { return 16 + side * v; };
            Mask wing = pic.mask().taper({{x(8), 13}, {x(12), 6}}, 2.8, 1.6).taper({{x(8), 14}, {x(13), 10}}, 2.6, 1.3);
            wing.taper({{x(8), 15}, {x(13), 16}}, 2.2, 1);
            pic.part(wing, t::white_cloth, soft);
            pic.paint_on(pic.mask().line(int(x(10)), 11, int(x(12)), 9).line(int(x(10)), 14, int(x(13)), 13), t::white_cloth.dark);
        }
    else {
        pic.part(pic.mask().stroke(24, 18, 28, 14, 1.2).disc(28.5, 13.5, 1.6), body, soft);  // waving arm
        pic.part(pic.mask().stroke(7, 19, 3, 22, 1.2).disc(2.5, 22.5, 1.6), body, soft);
        pic.part(pic.mask().rect(12, 27, 2, 4).rect(18, 27, 2, 4), body, soft);
    }
    Mask h = pic.mask();
    heart_shape(h, 16, wings ? 15 : 16, 11);
    pic.part(h, body, deep);
    pic.fill(pic.mask().ellipse(10, 10, 2, 1.2), near_white);
    double fy = wings ? 15 : 16;
    eye(pic, 11, int(fy) - 2, 2);
    eye(pic, 17, int(fy) - 2, 2);
    pic.rows(11, int(fy) + 3, {"o.....o", ".oommo.", "..omo"}, {{'o', t::ink}, {'m', t::tongue}});
    pic.fill(pic.mask().ellipse(9, fy + 2, 1.5, 1), t::blush);
    pic.fill(pic.mask().ellipse(20, fy + 2, 1.5, 1), t::blush);
    if (wings) {  // and a halo
        Mask halo = pic.mask().ellipse(16, 2.5, 6, 2).minus(pic.mask().ellipse(16, 2.5, 4, 0.8));
        pic.part(halo, t::gold, flat_shade);
    }
}

}  // namespace

void hazukappy(Pic& pic) { shy_blob(pic, t::pink, false); }
void super_hazukappy(Pic& pic) { shy_blob(pic, t::gold, true); }
void petit_tomato(Pic& pic) { tomato(pic, t::red, t::leaf, false); }
void iron_tomato(Pic& pic) { tomato(pic, t::metal, t::iron, true); }
void heartful(Pic& pic) { heart_creature(pic, t::pink, false); }
void loverin(Pic& pic) { heart_creature(pic, {{200, 56, 96}, {240, 104, 144}, {252, 168, 196}}, true); }
// A sunflower swaying on its stalk, too giddy to stand straight.
void fura_flower(Pic& pic) {
    pic.part(pic.mask().taper({{17, 31}, {19, 25}, {16, 19}, {17, 15}}, 1.4, 1.1), t::leaf, soft);
    pic.part(pic.mask().polygon({{18, 25}, {25, 20}, {28, 22}, {22, 26}}), t::leaf, soft);
    pic.part(pic.mask().polygon({{17, 22}, {9, 20}, {6, 23}, {13, 24}}), t::leaf, soft);
    Mask petals = pic.mask();
    for (int i = 0; i < 12; ++i) {
        double a = 2 * pi * i / 12 + 0.2;
        petals.ellipse(14 + 7.5 * std::cos(a), 10 + 7 * std::sin(a), 2.6, 2.6);
    }
    pic.part(petals, t::yellow, soft);
    pic.part(pic.mask().ellipse(14, 10, 6, 5.5), t::brown_fur, deep);
    for (double ex : {11.0, 16.0}) {  // spiral eyes
        int x = int(ex);
        pic.rows(x - 1, 7, {"ooo", "o.o", "oo."}, {{'o', t::yellow.light}});
    }
    pic.rows(11, 12, {"o.o.o", ".o.o."}, {{'o', t::ink}});  // wobbly mouth
    for (auto [x, y] : {std::pair{3, 5}, {26, 4}, {4, 14}}) {  // little swirls of dizziness
        pic.set(x, y, t::ink);
        pic.set(x + 1, y - 1, t::ink);
        pic.set(x + 2, y, t::ink);
    }
    pic.part(pic.mask().ellipse(17, 30.5, 5, 1.2), t::brown_fur, flat_shade);
}

// A dark starfish with a single sulky eye.
void dark_starfish(Pic& pic) {
    Mask star = pic.mask().star(16, 17, 14.5, 6, 5, 0.15);
    star.disc(16, 17, 6.5);
    pic.part(star, t::dark_purple, deep);
    Dice dice(4);
    for (int i = 0; i < 26; ++i) {
        int x = 3 + dice.below(27), y = 3 + dice.below(27);
        if (pic.has(x, y) && !same(pic.get(x, y), t::ink)) pic.set(x, y, t::purple.light);
    }
    pic.part(pic.mask().ellipse(15, 17, 4, 3.5), t::white_cloth, soft);  // one eye, half shut
    pic.fill(pic.mask().ellipse(14, 18, 2, 2), Rgb{232, 200, 48});
    pic.set(14, 18, t::ink);
    pic.fill(pic.mask().rect(10, 13, 11, 3), t::dark_purple.mid);
    pic.fill(pic.mask().rect(11, 16, 9, 1), t::ink);
    pic.rows(13, 22, {"oooo"}, {{'o', t::ink}});
}

// マルコロ: a ball with feet, rolling. Both kinds of it wear exactly this picture.
void marukoro(Pic& pic) {
    const Ramp ball{{48, 96, 168}, {80, 144, 224}, {160, 200, 248}};
    pic.part(pic.mask().ellipse(10, 29, 3.5, 2).ellipse(21, 29, 3.5, 2), t::orange, soft);
    pic.part(pic.mask().disc(16, 16, 12), ball, deep);
    pic.paint_on(pic.mask().rect(3, 14, 27, 4), t::yellow.mid);  // a ball's band
    pic.paint_on(pic.mask().rect(3, 14, 27, 1), t::yellow.light);
    pic.fill(pic.mask().ellipse(10, 8, 3, 2), ball.light);
    eye(pic, 8, 10, 2);
    eye(pic, 14, 10, 2);
    pic.rows(9, 20, {"o..o", ".oo."}, {{'o', t::ink}});
    for (int i = 0; i < 3; ++i) pic.fill(pic.mask().rect(27, 21 + i * 3, 4 - i, 1), t::cloth_grey.mid);  // it rolls
}

}  // namespace enemies
