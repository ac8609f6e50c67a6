// Beasts: the mice, the cats and the lion cub, the dog, the bear, the bat.
#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/details.h"
#include "art/enemy_pictures/tone.h"

#include <cmath>
#include <utility>
#include <vector>

namespace enemies {
namespace t = tone;

namespace {

// The mouse family: おネズ, チューチュー and ダークネズ differ in fur, eyes and teeth.
struct Rodent {
    Ramp fur;
    Ramp inner;  // ears, nose, paws, tail
    Rgb eye_colour;
    bool fangs;
    bool glowing_eyes;
    bool spiky;
};

void rodent(Pic& pic, const Rodent& r) {
    pic.part(pic.mask().disc(19, 11, 4.5), r.fur);  // far ear
    pic.fill(pic.mask().disc(19, 11, 2.5), r.inner.mid);
    pic.part(pic.mask().taper({{26, 25}, {29, 21}, {29, 15}, {26.5, 12}}, 1.3, 0.6), r.inner, soft);
    Mask body = pic.mask().ellipse(18, 22, 9, 7);
    if (r.spiky)
        for (int i = 0; i < 5; ++i) body.polygon({{14.0 + i * 3, 17.0 - (i == 2)}, {17.0 + i * 3, 12.5 + (i % 2)}, {19.0 + i * 3, 18}});
    pic.part(body, r.fur, deep);
    pic.part(pic.mask().ellipse(23, 29, 3, 1.5), r.inner, soft);  // back foot
    Mask head = pic.mask().ellipse(10, 19, 6.5, 5.5).polygon({{6, 15}, {1, 21}, {4, 23}, {10, 24}});
    pic.part(head, r.fur);
    pic.part(pic.mask().disc(11, 11, 5), r.fur);  // near ear
    pic.fill(pic.mask().disc(11, 11, 3), r.inner.mid);
    pic.fill(pic.mask().disc(10, 10, 1.5), r.inner.light);
    pic.part(pic.mask().ellipse(11, 29, 3, 1.5), r.inner, soft);  // front foot
    pic.part(pic.mask().ellipse(8, 26, 2, 1.5), r.inner, soft);  // paw held up
    pic.part(pic.mask().disc(2, 21, 1.2), r.inner, flat_shade);  // nose
    if (r.glowing_eyes) {
        pic.set(6, 18, r.eye_colour);
        pic.set(7, 18, r.eye_colour);
        pic.set(6, 19, t::mouth);
        pic.set(7, 17, t::ink);
        pic.set(5, 17, t::ink);
    } else {
        eye(pic, 6, 17, 2, r.eye_colour);
    }
    for (auto [x, y] : {std::pair{3, 19}, {2, 23}}) pic.set(x - 2, y, t::ink), pic.set(x - 1, y, t::ink);
    if (r.fangs) {
        pic.rows(3, 23, {"oooo", "wowo", "wowo", "w.w"}, {{'o', t::ink}, {'w', t::shine}});
    } else {
        pic.rows(4, 23, {"ow", ".o"}, {{'o', t::ink}, {'w', t::shine}});
    }
}

// A cat's head seen from the front-left, shared by the cats, the lion cub and うさニャン.
struct CatFace {
    double cx, cy, r;
    Ramp fur;
    Ramp ear_inner;
    bool open_mouth;
    bool tabby_stripes;
    bool ears = true;
};

void cat_head(Pic& pic, const CatFace& f) {
    double r = f.r;
    if (f.ears) {
        for (double side : {-1.0, 1.0}) {
            double ex = f.cx + side * r * 0.62 - r * 0.1;
            Mask ear = pic.mask().polygon({{ex - r * 0.45, f.cy - r * 0.45}, {ex + side * r * 0.05, f.cy - r * 1.25}, {ex + r * 0.5, f.cy - r * 0.4}});
            pic.part(ear, f.fur, soft);
            pic.fill(pic.mask().polygon({{ex - r * 0.22, f.cy - r * 0.55}, {ex + side * r * 0.05, f.cy - r * 1.0}, {ex + r * 0.25, f.cy - r * 0.55}}), f.ear_inner.mid);
        }
    }
    pic.part(pic.mask().ellipse(f.cx, f.cy, r, r * 0.85), f.fur);
    if (f.tabby_stripes)
        for (int i = -1; i <= 1; ++i) pic.paint_on(pic.mask().rect(int(f.cx) + i * 2, int(f.cy - r * 0.85) + 1, 1, 3), f.fur.dark);
    int ey = int(f.cy - r * 0.1);
    int ex = int(f.cx - r * 0.55);
    eye(pic, ex - 1, ey - 1, 2);
    eye(pic, ex + int(r * 0.7), ey - 1, 2);
    int mx = int(f.cx - r * 0.2), my = int(f.cy + r * 0.3);
    pic.set(mx, my - 1, f.ear_inner.dark);  // nose
    pic.set(mx + 1, my - 1, f.ear_inner.dark);
    if (f.open_mouth) {
        pic.rows(mx - 1, my, {".oooo.", "omrrmo", "omrrmo", ".oooo."}, {{'o', t::ink}, {'m', t::mouth}, {'r', t::tongue}});
        pic.set(mx, my + 1, t::shine);
        pic.set(mx + 3, my + 1, t::shine);
    } else {
        pic.rows(mx - 1, my, {"o.o", ".o."}, {{'o', t::ink}});
    }
    for (int side : {-1, 1}) {  // whiskers
        int wx = side < 0 ? int(f.cx - r) - 2 : int(f.cx + r * 0.6) + 1;
        pic.set(wx, my, t::ink);
        pic.set(wx + 1, my, t::ink);
        pic.set(wx, my + 2, t::ink);
    }
}

// A four-legged body under a head drawn by the caller: the lion cub and the dog.
void four_legs(Pic& pic, const Ramp& fur, const std::vector<Point>& tail) {
    pic.part(pic.mask().taper(tail, 1.3, 0.9), fur, soft);
    pic.part(pic.mask().rect(12, 22, 3, 8).rect(24, 22, 3, 8), darkened(fur, 0.25), soft);
    pic.part(pic.mask().ellipse(19, 21, 9, 5.5), fur, deep);
    pic.part(pic.mask().rect(9, 23, 3, 7).rect(21, 23, 3, 7), fur, soft);
    pic.part(pic.mask().ellipse(10, 30, 2.5, 1).ellipse(22, 30, 2.5, 1), fur, flat_shade);
}

}  // namespace

void onezu(Pic& pic) { rodent(pic, {t::grey_fur, t::flesh_pink, t::eye, false, false, false}); }
void chuchu(Pic& pic) { rodent(pic, {t::brown_fur, t::flesh_pink, t::eye, true, false, false}); }
void dark_nezu(Pic& pic) { rodent(pic, {t::black_fur, {{104, 32, 56}, {152, 56, 80}, {192, 96, 112}}, t::red_eye, true, true, true}); }
void gaoon(Pic& pic) {
    pic.part(pic.mask().taper({{24, 21}, {28, 18}, {28.5, 13}}, 1.2, 0.8), t::lion, soft);
    pic.part(pic.mask().disc(28.5, 12, 2), t::mane, soft);  // tail tuft
    pic.part(pic.mask().rect(12, 22, 3, 8).rect(24, 22, 3, 8), darkened(t::lion, 0.25), soft);
    pic.part(pic.mask().ellipse(19, 21, 9, 5.5), t::lion, deep);
    pic.part(pic.mask().rect(9, 23, 3, 7).rect(21, 23, 3, 7), t::lion, soft);
    pic.part(pic.mask().ellipse(10, 30, 2.5, 1).ellipse(22, 30, 2.5, 1), t::lion, flat_shade);
    Mask fluff = pic.mask();  // a cub's mane: a ragged ring of tufts
    for (int i = 0; i < 11; ++i) {
        double a = 2 * pi * i / 11;
        fluff.disc(11 + 7.5 * std::cos(a), 13 + 7 * std::sin(a), 2.6);
    }
    fluff.disc(11, 13, 7.5);
    pic.part(fluff, t::mane, deep);
    cat_head(pic, {9.5, 14, 5.8, t::lion, t::flesh_pink, true, false, true});
    angry_brow(pic, 5, 10, 3, true);
    angry_brow(pic, 10, 10, 3, false);
}

void nyaon(Pic& pic) {
    pic.part(pic.mask().taper({{25, 15}, {29, 10}, {28, 4}, {25, 3}}, 1.8, 1.1), t::tabby, soft);  // tail up
    pic.part(pic.mask().rect(12, 19, 3, 11).rect(24, 19, 3, 11), darkened(t::tabby, 0.25), soft);
    Mask back = pic.mask().taper({{9, 21}, {13, 14}, {18, 11}, {23, 14}, {26, 21}}, 4.2, 4.2);
    for (int i = 0; i < 6; ++i) {  // hackles up along the arch
        double a = pi * (1.05 + 0.18 * i);
        double cx = 17.5 + 9.5 * std::cos(a), cy = 19 + 9.5 * std::sin(a);
        back.polygon({{cx - 1.5, cy + 1.5}, {cx + 2.2 * std::cos(a), cy + 2.2 * std::sin(a) - 1}, {cx + 1.5, cy + 1.5}});
    }
    pic.part(back, t::tabby, deep);
    for (int i = 0; i < 3; ++i) pic.paint_on(pic.mask().stroke(14 + i * 4, 10 + (i != 1) * 1.5, 14 + i * 4, 14 + (i != 1) * 1.5, 0.5), t::tabby.dark);
    pic.part(pic.mask().rect(9, 20, 3, 10).rect(21, 20, 3, 10), t::tabby, soft);
    pic.part(pic.mask().ellipse(10, 30, 2.5, 1).ellipse(22, 30, 2.5, 1), t::tabby, flat_shade);
    cat_head(pic, {8, 17, 6, t::tabby, t::flesh_pink, true, true, true});
}

void wandaho(Pic& pic) {
    four_legs(pic, t::white_fur, {{26, 19}, {29, 14}, {28, 10}});
    pic.part(pic.mask().ellipse(12, 12, 6, 5.5), t::white_fur, deep);
    pic.part(pic.mask().ellipse(6, 15, 4.5, 3.2), t::white_fur);  // muzzle
    pic.paint_on(pic.mask().ellipse(22, 17, 4, 3), t::brown_fur.mid);  // a patch on its back
    pic.part(pic.mask().ellipse(16, 12.5, 2.6, 4.5), t::brown_fur, soft);  // floppy ear
    pic.part(pic.mask().disc(2.5, 13.5, 1.5), Ramp{t::ink, t::ink, t::cloth_black.light}, flat_shade);  // nose
    eye(pic, 8, 9, 2);
    eye(pic, 12, 9, 2);
    pic.rows(3, 16, {"ooooooo", ".wwwwo", "..rrr", "..rRr", "...r"}, {{'o', t::ink}, {'w', t::shine}, {'r', t::tongue}, {'R', t::red.mid}});
    pic.fill(pic.mask().rect(12, 18, 8, 2), t::red.mid);  // collar
    pic.set(15, 20, t::gold.mid);
}

void nyandaho(Pic& pic) {
    const Ramp& fur = t::black_fur;
    pic.part(pic.mask().taper({{20, 24}, {26, 22}, {28, 16}, {26, 12}}, 1.5, 1.0), fur, soft);
    pic.part(pic.mask().rect(17, 23, 3, 7), darkened(fur, 0.2), soft);
    pic.part(pic.mask().ellipse(16, 21, 5, 6), fur, deep);
    pic.fill(pic.mask().ellipse(14, 22, 2.5, 4), t::cloth_grey.mid);  // pale belly
    pic.part(pic.mask().rect(12, 24, 3, 6), fur, soft);
    pic.part(pic.mask().ellipse(13, 30, 2.5, 1).ellipse(18, 30, 2.5, 1), fur, flat_shade);
    pic.part(pic.mask().disc(22, 15, 3.5), t::red, soft);  // back glove, guarding
    cat_head(pic, {13, 11, 5.8, fur, t::flesh_pink, false, false, true});
    pic.part(pic.mask().stroke(14, 19, 8, 18, 1.4), fur, soft);
    pic.part(pic.mask().ellipse(5, 17, 4, 3.5), t::red, deep);  // the jab
    pic.fill(pic.mask().rect(7, 19, 3, 2), near_white);
    pic.set(int(9.5), 9, t::glow_yellow);
    pic.set(14, 9, t::glow_yellow);
}

void polar_bear(Pic& pic) {
    const Ramp& fur = t::white_fur;
    pic.part(pic.mask().ellipse(20, 29, 4, 2).ellipse(11, 29, 4, 2), fur, soft);
    pic.part(pic.mask().stroke(22, 17, 26, 8, 2.5), darkened(fur, 0.1), soft);  // back arm up
    pic.part(pic.mask().ellipse(16, 20, 9, 9.5), fur, deep);
    pic.fill(pic.mask().ellipse(14, 22, 5, 6), near_white);
    pic.part(pic.mask().disc(9.5, 3, 2.2).disc(18, 3, 2.2), fur, soft);  // ears
    pic.part(pic.mask().ellipse(13, 8, 6.5, 5.5), fur, deep);
    pic.part(pic.mask().ellipse(8, 10, 3.5, 2.5), fur, soft);
    pic.set(5, 9, t::ink), pic.set(6, 9, t::ink), pic.set(5, 10, t::ink);
    eye(pic, 10, 6, 2);
    eye(pic, 15, 6, 2);
    angry_brow(pic, 9, 4, 3, true);
    angry_brow(pic, 14, 4, 3, false);
    pic.rows(6, 12, {"ooo", "wow"}, {{'o', t::ink}, {'w', t::shine}});
    pic.part(pic.mask().stroke(10, 16, 4, 10, 2.5), fur, soft);  // front arm raised
    for (int i = 0; i < 3; ++i) pic.part(pic.mask().taper({{2.0 + i * 2, 8}, {1.0 + i * 2.2, 4}}, 0.7, 0.3), t::cloth_grey, flat_shade);
    for (int i = 0; i < 3; ++i) pic.part(pic.mask().taper({{25.0 + i * 1.5, 5}, {25.0 + i * 2, 1}}, 0.7, 0.3), t::cloth_grey, flat_shade);
}

// A big bat, wings spread over both cells.
void battot(Pic& pic) {
    const Ramp fur{{56, 40, 72}, {88, 64, 104}, {128, 100, 144}};
    const Ramp skin{{72, 40, 80}, {112, 64, 120}, {152, 104, 160}};
    for (int side : {-1, 1}) {
        auto x = [side](double dx) { return 32 + side * dx; };
        Mask wing = pic.mask().polygon({{x(3), 10}, {x(12), 5}, {x(22), 2}, {x(30), 8}, {x(29), 17}, {x(25), 14}, {x(22), 21}, {x(17), 16}, {x(12), 22}, {x(8), 17}, {x(3), 19}});
        pic.part(wing, skin, soft);
        for (auto [bx, by] : {std::pair{29.0, 16.0}, {22.0, 20.0}, {12.0, 21.0}}) pic.paint_on(pic.mask().line(int(x(6)), 9, int(x(bx)), int(by)), skin.dark);
        pic.part(pic.mask().stroke(x(4), 9, x(22), 2.5, 0.9), fur, flat_shade);  // the arm bone along the top
        pic.part(pic.mask().taper({{x(22), 2.5}, {x(24), 0.5}}, 0.8, 0.3), t::bone, flat_shade);
    }
    pic.part(pic.mask().ellipse(32, 17, 5.5, 7), fur, deep);
    pic.part(pic.mask().polygon({{27, 9}, {27, 2}, {31, 8}}).polygon({{37, 9}, {37, 2}, {33, 8}}), fur, soft);  // ears
    pic.part(pic.mask().ellipse(32, 11, 5, 4), fur, deep);
    pic.fill(pic.mask().rect(28, 10, 2, 1).rect(33, 10, 2, 1), t::red_eye);
    pic.rows(29, 13, {"oooooo", "w.ww.w", "....."}, {{'o', t::ink}, {'w', t::shine}});
    pic.part(pic.mask().stroke(30, 23, 29, 27, 0.8).stroke(34, 23, 35, 27, 0.8), skin, flat_shade);  // feet
}

// うさニャン: a big white cat with a rabbit's ears, up on its hind legs with its paws raised.
void usanyan(Pic& pic) {
    const Ramp& fur = t::white_fur;
    pic.part(pic.mask().taper({{46, 50}, {56, 46}, {60, 36}, {56, 30}}, 3, 2), fur, deep);  // tail
    pic.part(pic.mask().ellipse(26, 60, 7, 3.5).ellipse(42, 60, 7, 3.5), fur, soft);  // big feet
    pic.part(pic.mask().stroke(42, 36, 48, 26, 3.5).disc(48, 24, 4.5), darkened(fur, 0.1), soft);  // back paw up
    pic.part(pic.mask().ellipse(35, 44, 13, 15), fur, deep);
    pic.fill(pic.mask().ellipse(32, 46, 7, 10), near_white);
    for (double x : {28.0, 36.0})  // long ears
        pic.part(pic.mask().ellipse(x, 11, 4, 9.5), fur, deep), pic.fill(pic.mask().ellipse(x - 0.5, 11.5, 2, 7), t::flesh_pink.mid);
    cat_head(pic, {30, 22, 11.5, fur, t::flesh_pink, true, false, false});
    for (int row = 0; row < 2; ++row) angry_brow(pic, 20, 17 + row, 5, true), angry_brow(pic, 28, 17 + row, 5, false);
    pic.part(pic.mask().stroke(26, 38, 14, 34, 3.5), fur, soft);  // front paw, jabbing
    pic.part(pic.mask().disc(11, 33, 5), fur, deep);
    for (int i = 0; i < 3; ++i) pic.set(7, 31 + i * 2, fur.dark);
    pic.fill(pic.mask().ellipse(11, 34, 2, 1.5), t::flesh_pink.mid);
    for (auto [x, y] : {std::pair{3, 28}, {2, 36}, {4, 42}}) pic.fill(pic.mask().line(x, y, x + 2, y), t::ink);  // speed lines
}

}  // namespace enemies
