// Odd things: bugs, a burning bottle, lumps and shadows, weather with a face, a walking mountain.
#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/details.h"
#include "art/enemy_pictures/tone.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace enemies {
namespace t = tone;

namespace {

// Legs for the bugs: thin, jointed, each bending out and down.
void bug_legs(Pic& pic, const std::vector<double>& xs, double top, double foot, Rgb colour, bool far) {
    for (double x : xs) {
        int knee_x = int(x - 2 + (far ? -1.5 : 1.5)), knee_y = int(top + (foot - top) * 0.45);
        pic.fill(pic.mask().line(int(x), int(top), knee_x, knee_y).line(knee_x, knee_y, int(x - 3), int(foot)), colour);
    }
}

}  // namespace

// A long striped insect with far too many legs.
void odd_insect(Pic& pic) {
    const Ramp shell{{120, 88, 24}, {192, 152, 40}, {232, 208, 96}};
    std::vector<double> xs;
    for (int i = 0; i < 9; ++i) xs.push_back(14 + i * 5.2);
    bug_legs(pic, xs, 20, 30, Rgb{64, 48, 40}, true);
    Mask body = pic.mask();
    for (int i = 0; i < 10; ++i) body.ellipse(14 + i * 5, 18 - std::sin(i * 0.7) * 1.5, 3.8, 5);
    body.taper({{61, 16}, {58, 18}}, 1, 2.5);  // a sting at the back
    pic.part(body, shell, deep);
    for (int i = 0; i < 10; ++i) pic.paint_on(pic.mask().rect(15 + i * 5, 10, 2, 14), t::cloth_black.mid);
    for (double& x : xs) x += 2;
    bug_legs(pic, xs, 21, 31, t::ink, false);
    pic.part(pic.mask().taper({{8, 12}, {5, 5}, {1, 2}}, 0.7, 0.5).taper({{10, 11}, {10, 4}, {7, 0}}, 0.7, 0.5), t::cloth_black, flat_shade);
    pic.part(pic.mask().ellipse(8, 16, 5, 4.5), shell, deep);
    pic.fill(pic.mask().ellipse(5.5, 14.5, 2, 2), Rgb{200, 32, 40});  // a big compound eye
    pic.set(5, 14, t::shine);
    pic.rows(3, 19, {"o.o", "oo."}, {{'o', t::ink}});  // mandibles
}

// ヘンなムシ: a flat bug in colours that do not go together, with a cannon for a snout.
void odd_bug(Pic& pic) {
    const Ramp shell{{120, 32, 120}, {184, 64, 176}, {232, 128, 224}};
    std::vector<double> xs{24, 34, 44};
    bug_legs(pic, xs, 22, 30, Rgb{48, 104, 96}, true);
    pic.part(pic.mask().ellipse(38, 19, 22, 7), shell, deep);
    for (auto [x, y] : {std::pair{30, 17}, {40, 16}, {50, 19}, {45, 22}, {35, 22}}) pic.fill(pic.mask().ellipse(x, y, 2.5, 1.5), Rgb{96, 224, 200});
    pic.paint_on(pic.mask().line(20, 18, 60, 18), shell.dark);
    for (double& x : xs) x += 4;
    bug_legs(pic, xs, 23, 31, t::ink, false);
    pic.part(pic.mask().ellipse(17, 19, 6, 5.5), {{200, 168, 32}, {240, 216, 64}, {252, 244, 160}}, deep);
    pic.fill(pic.mask().ellipse(17, 15, 2, 1.6), t::red_eye);
    pic.set(16, 15, t::ink);
    // the cannon snout
    pic.part(pic.mask().rect(4, 16, 11, 6), t::iron, Shade{1, 1, 1, true, t::ink});
    pic.part(pic.mask().rect(2, 14, 4, 10), t::iron, soft);
    pic.fill(pic.mask().rect(1, 17, 2, 4), t::ink);
    pic.paint_on(pic.mask().rect(7, 16, 1, 6).rect(11, 16, 1, 6), t::iron.dark);
    pic.fill(pic.mask().line(20, 14, 23, 8).line(23, 8, 28, 4).line(18, 14, 16, 7).line(16, 7, 12, 5), t::ink);  // antennae
}

// A bottle with a burning rag: tall, green glass, and cross about it.
void fire_cocktail(Pic& pic) {
    Mask bottle = pic.mask().polygon({{12, 26}, {20, 26}, {25, 38}, {25, 60}, {7, 60}, {7, 38}}).rect(12, 18, 8, 10);
    bottle.ellipse(16, 60, 9, 2.5);
    pic.part(bottle, t::glass, deep);
    pic.paint_on(pic.mask().rect(7, 44, 19, 18), Rgb{200, 120, 40});  // the fuel inside
    pic.paint_on(pic.mask().rect(7, 44, 19, 1), Rgb{240, 176, 72});
    pic.paint_on(pic.mask().rect(9, 30, 2, 28), t::glass.light);
    pic.part(pic.mask().rect(10, 47, 13, 8), t::white_cloth, soft);  // label
    pic.rows(12, 49, {"oo..oo", ".o..o.", "..oo.."}, {{'o', t::ink}});  // with a scowl drawn on
    // the rag and its flames
    pic.part(pic.mask().polygon({{13, 19}, {19, 19}, {22, 12}, {17, 8}, {11, 12}}), t::cloth_grey, soft);
    pic.part(pic.mask().polygon({{19, 21}, {24, 27}, {21, 28}, {17, 22}}), t::cloth_grey, soft);
    Mask flame = pic.mask().polygon({{10, 12}, {9, 5}, {13, 7}, {14, 0}, {18, 5}, {21, 1}, {24, 8}, {22, 13}, {16, 10}});
    pic.part(flame, t::fire, soft);
    pic.fill(pic.mask().polygon({{13, 11}, {14, 5}, {16, 8}, {19, 5}, {20, 11}}), t::flame_core.mid);
    for (auto [x, y] : {std::pair{6, 3}, {26, 5}, {4, 10}}) pic.set(x, y, t::fire.light);
}

void odd_creature(Pic& pic) {
    Mask lumps = pic.mask().ellipse(16, 21, 11, 8.5).disc(9, 14, 5.5).disc(19, 11, 6).disc(25, 17, 4.5).disc(11, 26, 4.5);
    pic.part(lumps, t::purple, deep);
    for (auto [x, y, r] : {std::tuple{7, 20, 1.8}, {22, 24, 1.5}, {16, 17, 1.2}}) pic.fill(pic.mask().disc(x, y, r), t::purple.dark);
    for (auto [x, y, big] : {std::tuple{8, 12, true}, {20, 9, false}, {25, 17, false}, {13, 22, true}, {18, 27, false}}) {
        int s = big ? 3 : 2;
        pic.part(pic.mask().disc(x, y, s * 0.8), t::white_cloth, flat_shade);
        pic.set(x - (big ? 1 : 0), y, t::ink);
        if (big) pic.set(x - 1, y + 1, t::ink);
    }
    pic.rows(5, 17, {"o.o.o", ".o.o."}, {{'o', t::ink}});
}

// A shadow that is mostly eyes and claws.
void shadow_dweller(Pic& pic) {
    Mask body = pic.mask().ellipse(17, 13, 8, 9).polygon({{9, 15}, {25, 15}, {27, 30}, {23, 26}, {20, 31}, {16, 26}, {12, 31}, {10, 25}, {6, 28}});
    body.polygon({{11, 7}, {10, 0}, {15, 5}}).polygon({{20, 5}, {25, 0}, {24, 8}});
    pic.part(body, t::shadow, Shade{2, 2, 1, true, Rgb{72, 40, 96}});
    pic.fill(pic.mask().polygon({{10, 11}, {15, 12}, {14, 14}, {10, 13}}), t::glow_yellow);
    pic.fill(pic.mask().polygon({{17, 12}, {22, 11}, {21, 13}, {17, 14}}), t::glow_yellow);
    pic.set(12, 12, t::ink), pic.set(19, 12, t::ink);
    pic.rows(11, 17, {"owowowo", ".o.o.o."}, {{'o', Rgb{72, 40, 96}}, {'w', t::bone.light}});
    for (int hand = 0; hand < 2; ++hand) {
        double hx = hand ? 24 : 7, hy = hand ? 20 : 19;
        pic.part(pic.mask().stroke(hand ? 22 : 11, 16, hx, hy, 1.5), t::shadow, Shade{1, 1, 0, true, Rgb{72, 40, 96}});
        for (int i = 0; i < 3; ++i)
            pic.part(pic.mask().taper({{hx + (hand ? 1 : -1), hy - 1.0 + i * 1.5}, {hx + (hand ? 4 : -5), hy - 2.0 + i * 2.5}}, 0.8, 0.3), t::bone, flat_shade);
    }
}

// A ball of lightning with a grin, sparks jumping off it.
void thunder_seed(Pic& pic) {
    const Ramp bolt{{200, 152, 24}, {248, 216, 48}, {255, 248, 176}};
    for (int i = 0; i < 7; ++i) {
        double a = 2 * pi * i / 7 + 0.4;
        double c = std::cos(a), s = std::sin(a);
        pic.part(pic.mask().path({{16 + 8 * c, 16 + 8 * s}, {16 + 11 * c - 2 * s, 16 + 11 * s + 2 * c}, {16 + 13 * c + 1 * s, 16 + 13 * s - 1 * c}, {16 + 15.5 * c, 16 + 15.5 * s}}, 0.7), bolt, flat_shade);
    }
    pic.part(pic.mask().star(16, 16, 11, 8.5, 12, 0.1), bolt, deep);
    pic.fill(pic.mask().disc(13, 13, 4), bolt.light);
    eye(pic, 11, 13, 2);
    eye(pic, 17, 13, 2);
    angry_brow(pic, 10, 11, 3, true);
    angry_brow(pic, 17, 11, 3, false);
    pic.rows(11, 18, {"ooooooo", "owwwwwo", ".ooooo."}, {{'o', t::ink}, {'w', t::shine}});
}

// A tiny typhoon: a grey swirl of cloud with eyes in its calm middle.
void petit_typhoon(Pic& pic) {
    const Ramp cloud{{120, 128, 144}, {176, 184, 196}, {224, 228, 236}};
    Mask swirl = pic.mask();
    for (int i = 0; i <= 80; ++i) {
        double a = i / 80.0 * 4 * pi;
        double r = 2 + i * 0.14;
        swirl.disc(15.5 + r * std::cos(a), 15 + r * std::sin(a) * 0.8, 1.1 + i * 0.014);
    }
    swirl.taper({{16, 24}, {17, 28}, {15, 31}}, 2.5, 1);
    pic.part(swirl, cloud, soft);
    pic.fill(pic.mask().ellipse(16, 15, 4.5, 3.5), cloud.light);
    pic.set(14, 14, t::ink), pic.set(14, 15, t::ink), pic.set(18, 14, t::ink), pic.set(18, 15, t::ink);
    pic.rows(15, 17, {"oo"}, {{'o', t::ink}});
    for (auto [x, y] : {std::pair{3, 22}, {28, 6}}) pic.fill(pic.mask().line(x, y, x + 3, y - 1), cloud.dark);
}

// A firework rocket hopping along, sparks spraying from its tail.
void jumping_firework(Pic& pic) {
    double c = std::cos(-0.5), s = std::sin(-0.5);  // tilted, nose up towards the party
    auto at = [&](double u, double v) { return Point{17 + u * c - v * s, 15 + u * s + v * c}; };
    for (int i = 0; i < 14; ++i) {  // sparks
        Point p = at(11 + (i % 5) * 2.5, (i * 7 % 11) - 5);
        Rgb colour = i % 3 == 0 ? t::glow_yellow : i % 3 == 1 ? Rgb{255, 128, 64} : near_white;
        pic.set(int(p.first), int(p.second), colour);
        if (i % 2) pic.set(int(p.first) + 1, int(p.second), colour);
    }
    pic.part(pic.mask().polygon({at(7, -4), at(12, -7), at(11, -3)}).polygon({at(7, 4), at(12, 7), at(11, 3)}), t::blue, soft);
    pic.part(pic.mask().polygon({at(-7, -4), at(9, -4), at(9, 4), at(-7, 4)}), t::red, deep);
    pic.paint_on(pic.mask().polygon({at(1, -5), at(4, -5), at(4, 5), at(1, 5)}), t::white_cloth.mid);
    pic.part(pic.mask().polygon({at(-7, -4), at(-14, 0), at(-7, 4)}), t::yellow, soft);
    pic.part(pic.mask().taper({at(9, 0), at(12, 0), at(14, 1)}, 1, 0.6), t::cloth_grey, flat_shade);  // fuse
    Point e = at(-4, -1);
    eye(pic, int(e.first) - 1, int(e.second) - 1, 2);
    Point m = at(-3, 2);
    pic.rows(int(m.first) - 1, int(m.second), {"ooo"}, {{'o', t::ink}});
    pic.part(pic.mask().ellipse(16, 30.5, 6, 1), t::cloth_grey, flat_shade);  // its shadow on the ground
}

// 山さん: a walking mountain with a face, snow on its top and boulders for arms.
void yamasan(Pic& pic) {
    pic.part(pic.mask().ellipse(18, 60, 8, 4).ellipse(46, 60, 8, 4), t::rock, deep);  // stone feet
    Mask mountain = pic.mask().polygon({{2, 58}, {22, 14}, {30, 6}, {36, 12}, {42, 8}, {62, 58}});
    pic.part(mountain, t::rock, deep);
    pic.paint_on(pic.mask().polygon({{30, 6}, {18, 58}, {30, 58}}), t::rock.light);  // the lit face
    Mask snow = pic.mask().polygon({{17, 24}, {22, 14}, {30, 6}, {36, 12}, {42, 8}, {48, 22}, {43, 19}, {38, 24}, {33, 18}, {28, 24}, {23, 20}});
    pic.paint_on(snow, t::white_fur.mid);
    pic.paint_on(pic.mask().polygon({{22, 14}, {30, 6}, {26, 16}}), near_white);
    for (auto [x, y] : {std::pair{10, 50}, {54, 48}, {50, 54}}) {  // pines on its slopes
        pic.part(pic.mask().polygon({{x - 3.0, y + 2.0}, {double(x), y - 6.0}, {x + 3.0, y + 2.0}}), t::leaf, flat_shade);
    }
    // the face: big brows, stern eyes, a crack of a mouth
    for (int row = 0; row < 3; ++row) angry_brow(pic, 18, 29 + row, 9, true, t::rock.dark), angry_brow(pic, 32, 29 + row, 9, false, t::rock.dark);
    pic.part(pic.mask().ellipse(22, 36, 3, 3).ellipse(35, 36, 3, 3), t::white_cloth, flat_shade);
    pic.fill(pic.mask().rect(20, 35, 3, 3).rect(33, 35, 3, 3), t::ink);
    pic.fill(pic.mask().path({{20, 47}, {25, 45}, {30, 47}, {35, 45}, {39, 47}}, 0.6), t::ink);
    // rocky arms: boulders on a chain, the near one swinging forward
    pic.part(pic.mask().disc(56, 36, 4).disc(58, 29, 3.5), darkened(t::rock, 0.2), soft);
    pic.part(pic.mask().disc(9, 38, 4.5), t::rock, deep);
    pic.part(pic.mask().disc(6, 30, 4), t::rock, deep);
    pic.part(pic.mask().ellipse(7, 22, 5.5, 5), t::rock, deep);  // its fist raised
    for (int i = 0; i < 3; ++i) pic.set(4 + i * 2, 20, t::rock.dark);
}

}  // namespace enemies
