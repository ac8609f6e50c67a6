// Enemy battle pictures: BATTLE_ENEMY001 and BATTLE_ENEMY002, with masks.
//
// 32 x 32 cells, column = cell mod 10, row = cell / 10. A kind of w x h cells fills the block that
// starts at its cell and goes right and down. Enemies stand on the right and face left, towards
// the party; light falls from the top left, as on the party's pictures.
//
// BATTLE_ENEMY001                              BATTLE_ENEMY002
//  cell    kind                                 cell            kind
//   0      63 うつーじんＥＸ                     0 1 10 11       16 スケヴァンゾンビ (2 x 2)
//   1       1 おネズ                             2 3 12 13       20 ウィン, powered up (2 x 2)
//   2       2 がおーん                           4 5 14 15       27 うさニャン (2 x 2)
//   3       3 にゃおーん                         6 7 16 17       28 ごっそおさん (2 x 2)
//   4       4 やみヒトデ                         8 9 18 19       40 レッドラ (2 x 2)
//   5       5 チカラじまん                       20 21 30 31     50 イカーン (2 x 2)
//   6       6 ウィン                             22 23 32 33     56 山さん (2 x 2)
//   7       7 ナイフマン                         24 34           71 恋時雨（緑） (1 x 2)
//   8       8 まほーつかい                       25 35           72 恋時雨（黄） (1 x 2)
//   9       9 うつーじん                         26 36           73 恋時雨（赤） (1 x 2)
//  10 11   10 ゆーぽー (2 x 1)                   27              69 スカりん
//  12      11 フラフラワー                       28 29 38 39     61 ゴッド（パーマ） (2 x 3)
//  13      12 はずかっピー                          48 49
//  14      13 スケルトーン                       40 41           65 ヘンなムシ (2 x 1)
//  15      14 スカルメイジ
//  16      15 ゾンビ男
//  17 27   17 オツマミー (1 x 2)
//  18      18 プチトマ
//  19      19 チューチュー
//  20      21 ぴろりん
//  21      22 ワンだほー
//  22      23 ニャンだほー
//  23      24 しろくまっス
//  24      25 アイスマン
//  25 26   26 氷竜 (2 x 1)
//  28 29   29 バットット (2 x 1)
//  30 40   30 よい魔道士 (1 x 2)
//  31 32   31 風の使い (2 x 1)
//  33      32 クローマン
//  34      33 はぁとふる
//  35      34 おハナさん
//  36      35 鉄トマ
//  37 38   36 ヘンな昆虫 (2 x 1)
//  39 49   37 ファイアカクテル (1 x 2)
//  41      38 スカルヘッド
//  42 43   39 火竜 (2 x 1)
//  44      41 ダークネズ
//  45      42 ヘンな生き物
//  46      43 闇の住人
//  47      44 カミナリの素
//  48 58   57 わるい魔道士 (1 x 2)
//  50      45 ピカウオ
//  51      46 プチフーン
//  52      47 海の生物
//  53      48 とび花火
//  54      49 チョキ！
//  55      58 超はずかっピー
//  56      59 マルコロ
//  57      60 マルコロ (the same picture as 56: the real one hides among its copies)
//  59      62 超ナイフマン
//  60      51 ダークナフタリス
//  61      52 ダークメレナ
//  62      53 ダークウィン
//  63      54 ダーク男前
//  64      55 プチ男前
//  65      64 スッケルトーン
//  66      66 らぶりん
//  67      67 ぴろぴろん
//  68      68 ヘンなナマモノ
//  69      70 爪のびすぎ男
//
// Every picture is built from parts: a part is a shape filled with three tones of one colour
// (shaded on its lower right, lit on its upper left) and ringed with the dark outline, painted
// over the parts before it. Small details (eyes, mouths, rivets) are written as rows of pixels.

#include "art/canvas.h"
#include "art/colour.h"
#include "art/dice.h"
#include "art/picture.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Draws the battle enemies and assembles them into two 320 x 240 sheets with masks. main gives
// draw_sheet a table of entries; place checks that an entry's cells are free, lets its draw
// function paint a Pic of that size and stamps the result on the sheet. fit_palette then folds
// colours until an 8-bit file can hold them, and save_sheet writes the files. The draw functions
// share the tone ramps and builders such as rodent, cat_head, person and dragon_head. They paint
// back to front, so the order of calls decides what covers what.
constexpr int cell = 32;

// ---------------------------------------------------------------- the enemies' colours

namespace tone {
namespace p = palette;
// This value is also compared against later: fit_palette will not fold it, the ghost skeleton
// keeps pixels of it, and the starfish's speckles avoid it. A ramp tone equal to it would be
// treated as outline in those places.
constexpr Rgb ink = p::outline;
constexpr Rgb eye = Rgb{32, 24, 40};
constexpr Rgb shine = near_white;
constexpr Rgb blush{240, 128, 150};
constexpr Rgb mouth{120, 32, 48};
constexpr Rgb tongue{232, 96, 112};
constexpr Rgb red_eye{248, 48, 48};
constexpr Rgb glow_yellow{255, 232, 72};

// Each ramp lists its dark, middle and light tone in that order. New tones add to the sheet's
// colour count, and past 256 fit_palette starts merging shades, so reusing a ramp is cheaper than
// adding one.
const Ramp skin{p::skin_shade, p::skin, {252, 228, 200}};
const Ramp tan{{176, 112, 72}, {216, 156, 112}, {240, 192, 148}};
const Ramp grey_fur{{96, 96, 116}, {148, 148, 166}, {196, 196, 210}};
const Ramp brown_fur{p::wood_shade, p::wood, {200, 144, 88}};
const Ramp black_fur{{30, 26, 42}, {56, 50, 72}, {92, 86, 112}};
// The light tone stops at near_white because pure white would be cut out of the picture by the
// mask.
const Ramp white_fur{{184, 192, 216}, {228, 232, 240}, near_white};
const Ramp lion{{184, 120, 40}, {232, 176, 72}, {248, 216, 128}};
const Ramp mane{{136, 64, 24}, {184, 96, 40}, {216, 136, 64}};
const Ramp tabby{{176, 104, 40}, {224, 148, 64}, {244, 192, 120}};
const Ramp pink{{192, 80, 128}, {236, 128, 172}, {252, 188, 212}};
const Ramp flesh_pink{{200, 112, 120}, {240, 160, 160}, {252, 204, 196}};
const Ramp red{p::cloth_red_shade, p::cloth_red, {244, 112, 96}};
const Ramp blood{{96, 16, 32}, {160, 24, 40}, {216, 56, 56}};
const Ramp orange{{184, 88, 24}, {236, 140, 40}, {252, 196, 96}};
const Ramp yellow{p::cloth_yellow_shade, p::cloth_yellow, {252, 232, 128}};
const Ramp gold{p::gold_shade, p::gold, {252, 232, 136}};
const Ramp green{p::cloth_green_shade, p::cloth_green, {136, 208, 112}};
const Ramp leaf{{40, 112, 48}, {80, 168, 64}, {144, 212, 96}};
const Ramp alien{{56, 128, 40}, {112, 192, 64}, {176, 232, 112}};
const Ramp zombie{{72, 112, 64}, {120, 160, 96}, {168, 200, 136}};
const Ramp blue{p::cloth_blue_shade, p::cloth_blue, {120, 160, 240}};
const Ramp sea{p::sea_deep, p::sea, p::sea_light};
const Ramp ice{{112, 160, 216}, {176, 216, 244}, {228, 244, 252}};
const Ramp purple{p::cloth_purple_shade, p::cloth_purple, {184, 136, 216}};
const Ramp dark_purple{{48, 24, 64}, {88, 48, 112}, {136, 88, 160}};
const Ramp metal{p::metal_shade, p::metal, {224, 228, 240}};
const Ramp iron{{72, 72, 88}, {112, 116, 132}, {160, 164, 180}};
const Ramp rust{{112, 56, 32}, {160, 88, 48}, {196, 132, 80}};
const Ramp wood{p::wood_shade, p::wood, {200, 144, 88}};
const Ramp bone{{176, 164, 136}, {228, 220, 196}, {248, 244, 232}};
const Ramp cloth_black{{24, 20, 32}, {48, 42, 60}, {80, 72, 96}};
const Ramp cloth_grey{{88, 84, 96}, {128, 124, 136}, {168, 164, 176}};
const Ramp denim{{48, 56, 96}, {72, 88, 136}, {104, 124, 176}};
const Ramp rock{p::rock_shade, p::rock, p::rock_light};
const Ramp glass{{72, 136, 96}, {120, 184, 136}, {192, 232, 200}};
const Ramp fire{{184, 48, 24}, p::lava, p::lava_light};
const Ramp flame_core{p::lava_light, {255, 224, 112}, {255, 248, 208}};
const Ramp white_cloth{{192, 192, 216}, {232, 232, 240}, near_white};
const Ramp shadow{{16, 12, 24}, {36, 28, 48}, {60, 48, 76}};
}  // namespace tone

// ---------------------------------------------------------------- small shared details

// A round eye looking left: dark with a glint in its upper left.
void eye(Pic& pic, int x, int y, int size = 2, Rgb iris = tone::eye) {
    // The comparison adds one row when size is above 1, so size 2 gives an eye 2 wide and 3 high,
    // while size 1 gives a single pixel without a glint.
    for (int j = 0; j < size + (size > 1); ++j)
        for (int i = 0; i < size; ++i) pic.set(x + i, y + j, iris);
    if (size > 1) pic.set(x, y, tone::shine);
}

// A brow slanting down towards the nose, which lies to its right or to its left: angry.
void angry_brow(Pic& pic, int x, int y, int w, bool nose_right, Rgb c = tone::ink) {
    // The last pixel drops by rise. With w 3 the offsets are 0, 0, 1; with w 4 they are 0, 0, 1,
    // 2; with w 9 they end at 3. Callers thicken a brow by drawing it again one row lower.
    int rise = w <= 3 ? 1 : w <= 6 ? 2 : 3;
    for (int i = 0; i < w; ++i) {
        int along = nose_right ? i : w - 1 - i;
        pic.set(x + i, y + (along * (rise + 1)) / w, c);
    }
}

void sparkle(Pic& pic, int x, int y, Rgb c, Rgb tip) {
    pic.set(x, y, c);
    // The four neighbours take the tip colour, so the whole mark is a plus sign 3 pixels across.
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) pic.set(x + dx, y + dy, tip);
}

}  // namespace

// ================================================================ beasts

namespace {
namespace t = tone;

// The mouse family: おネズ, チューチュー and ダークネズ differ in fur, eyes and teeth.
struct Rodent {
    // The callers fill this by position, so the three flags must stay in the order fangs, glowing
    // eyes, spikes.
    Ramp fur;
    Ramp inner;  // ears, nose, paws, tail
    Rgb eye_colour;
    bool fangs;
    bool glowing_eyes;
    bool spiky;
};

// Works from the far ear and tail through the body to the head, the near ear and the paws, so
// nearer parts cover the joins. The coordinates are fixed for one 32 x 32 cell, and the three mice
// differ just in the ramps and flags passed in.
void rodent(Pic& pic, const Rodent& r) {
    pic.part(pic.mask().disc(19, 11, 4.5), r.fur);  // far ear
    pic.fill(pic.mask().disc(19, 11, 2.5), r.inner.mid);
    pic.part(pic.mask().taper({{26, 25}, {29, 21}, {29, 15}, {26.5, 12}}, 1.3, 0.6), r.inner, soft);
    Mask body = pic.mask().ellipse(18, 22, 9, 7);
    // The spikes join the body's mask before it is painted, so they get the same shading and one
    // common outline. The first has its base at x 14 to 19 and its tip at (17, 12.5); the tips
    // then alternate between y 12.5 and 13.5.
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
    // Glowing eyes are two lit pixels with ink above and a dark red pixel below, since the round
    // eye would add a white glint.
    if (r.glowing_eyes) {
        pic.set(6, 18, r.eye_colour);
        pic.set(7, 18, r.eye_colour);
        pic.set(6, 19, t::mouth);
        pic.set(7, 17, t::ink);
        pic.set(5, 17, t::ink);
    } else {
        eye(pic, 6, 17, 2, r.eye_colour);
    }
    // Two short whiskers in picture pixels: the upper covers x 1 and 2 at y 19, the lower x 0 and
    // 1 at y 23.
    for (auto [x, y] : {std::pair{3, 19}, {2, 23}}) pic.set(x - 2, y, t::ink), pic.set(x - 1, y, t::ink);
    if (r.fangs) {
        // A dot in these rows leaves what is already painted, which keeps the gaps between the
        // fangs open.
        pic.rows(3, 23, {"oooo", "wowo", "wowo", "w.w"}, {{'o', t::ink}, {'w', t::shine}});
    } else {
        pic.rows(4, 23, {"ow", ".o"}, {{'o', t::ink}, {'w', t::shine}});
    }
}

void onezu(Pic& pic) { rodent(pic, {t::grey_fur, t::flesh_pink, t::eye, false, false, false}); }
void chuchu(Pic& pic) { rodent(pic, {t::brown_fur, t::flesh_pink, t::eye, true, false, false}); }
// The ramp for ears and paws is written out here because no shared tone is this dark red.
void dark_nezu(Pic& pic) { rodent(pic, {t::black_fur, {{104, 32, 56}, {152, 56, 80}, {192, 96, 112}}, t::red_eye, true, true, true}); }

// A cat's head seen from the front-left, shared by the cats, the lion cub and うさニャン.
struct CatFace {
    // Ears, eyes, mouth and whiskers are placed as fractions of r from this centre, so one head
    // serves both the one-cell cats and the 64-pixel うさニャン.
    double cx, cy, r;
    Ramp fur;
    Ramp ear_inner;
    bool open_mouth;
    bool tabby_stripes;
    // Defaults to true; うさニャン passes false because it has already drawn long ears of its own.
    bool ears = true;
};

// The ears go first, so the head covers their roots, and the face follows. Positions are cut to
// whole pixels, so a small change of cx, cy or r can move a feature by a full pixel.
void cat_head(Pic& pic, const CatFace& f) {
    double r = f.r;
    if (f.ears) {
        for (double side : {-1.0, 1.0}) {
            // Both ears are shifted left by a tenth of r, because the head looks left. With cx 9.5
            // and r 5.8 their centres fall at about 5.3 and 12.5.
            double ex = f.cx + side * r * 0.62 - r * 0.1;
            Mask ear = pic.mask().polygon({{ex - r * 0.45, f.cy - r * 0.45}, {ex + side * r * 0.05, f.cy - r * 1.25}, {ex + r * 0.5, f.cy - r * 0.4}});
            pic.part(ear, f.fur, soft);
            pic.fill(pic.mask().polygon({{ex - r * 0.22, f.cy - r * 0.55}, {ex + side * r * 0.05, f.cy - r * 1.0}, {ex + r * 0.25, f.cy - r * 0.55}}), f.ear_inner.mid);
        }
    }
    pic.part(pic.mask().ellipse(f.cx, f.cy, r, r * 0.85), f.fur);
    if (f.tabby_stripes)
        for (int i = -1; i <= 1; ++i) pic.paint_on(pic.mask().rect(int(f.cx) + i * 2, int(f.cy - r * 0.85) + 1, 1, 3), f.fur.dark);
    // With cx 9.5, cy 14 and r 5.8 this gives ey 13 and ex 6, so the eyes start at x 5 and 10, y
    // 12. Callers that add brows or glints by hand rely on these results.
    int ey = int(f.cy - r * 0.1);
    int ex = int(f.cx - r * 0.55);
    eye(pic, ex - 1, ey - 1, 2);
    eye(pic, ex + int(r * 0.7), ey - 1, 2);
    // The mouth sits left of the centre as the eyes do; for the same head it gives mx 8 and my 15,
    // with the nose one row higher.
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
    // The left whiskers begin two pixels beyond the head, the right ones lie inside its edge,
    // which fits a head turned to the left.
    for (int side : {-1, 1}) {  // whiskers
        int wx = side < 0 ? int(f.cx - r) - 2 : int(f.cx + r * 0.6) + 1;
        pic.set(wx, my, t::ink);
        pic.set(wx + 1, my, t::ink);
        pic.set(wx, my + 2, t::ink);
    }
}

// The tail and the darkened far legs come before the body, the near legs after it, and the mane
// and head last, so the head hides the shoulders.
void gaoon(Pic& pic) {
    pic.part(pic.mask().taper({{24, 21}, {28, 18}, {28.5, 13}}, 1.2, 0.8), t::lion, soft);
    pic.part(pic.mask().disc(28.5, 12, 2), t::mane, soft);  // tail tuft
    pic.part(pic.mask().rect(12, 22, 3, 8).rect(24, 22, 3, 8), darkened(t::lion, 0.25), soft);
    pic.part(pic.mask().ellipse(19, 21, 9, 5.5), t::lion, deep);
    pic.part(pic.mask().rect(9, 23, 3, 7).rect(21, 23, 3, 7), t::lion, soft);
    pic.part(pic.mask().ellipse(10, 30, 2.5, 1).ellipse(22, 30, 2.5, 1), t::lion, flat_shade);
    Mask fluff = pic.mask();  // a cub's mane: a ragged ring of tufts
    // Eleven tufts stand evenly on an ellipse about (11, 13). Their centres lie 7.5 across and 7
    // down from it, which leaves a bumpy edge.
    for (int i = 0; i < 11; ++i) {
        double a = 2 * pi * i / 11;
        fluff.disc(11 + 7.5 * std::cos(a), 13 + 7 * std::sin(a), 2.6);
    }
    // Fills the hole in the middle of the ring, so that the mane is one solid part behind the
    // face.
    fluff.disc(11, 13, 7.5);
    pic.part(fluff, t::mane, deep);
    cat_head(pic, {9.5, 14, 5.8, t::lion, t::flesh_pink, true, false, true});
    // These positions match the eyes cat_head computes for this head, x 5 and 10 at y 12. They
    // must be moved by hand if the head moves.
    angry_brow(pic, 5, 10, 3, true);
    angry_brow(pic, 10, 10, 3, false);
}

void nyaon(Pic& pic) {
    pic.part(pic.mask().taper({{25, 15}, {29, 10}, {28, 4}, {25, 3}}, 1.8, 1.1), t::tabby, soft);  // tail up
    pic.part(pic.mask().rect(12, 19, 3, 11).rect(24, 19, 3, 11), darkened(t::tabby, 0.25), soft);
    // The back is one thick curve through the arch. It stays a mask for now, so that the hackles
    // below can join it under a single outline.
    Mask back = pic.mask().taper({{9, 21}, {13, 14}, {18, 11}, {23, 14}, {26, 21}}, 4.2, 4.2);
    for (int i = 0; i < 6; ++i) {  // hackles up along the arch
        // The angles run from 1.05 pi to 1.95 pi, the upper half of a circle here because y grows
        // downwards. Each tuft points away from the centre (17.5, 19).
        double a = pi * (1.05 + 0.18 * i);
        double cx = 17.5 + 9.5 * std::cos(a), cy = 19 + 9.5 * std::sin(a);
        back.polygon({{cx - 1.5, cy + 1.5}, {cx + 2.2 * std::cos(a), cy + 2.2 * std::sin(a) - 1}, {cx + 1.5, cy + 1.5}});
    }
    pic.part(back, t::tabby, deep);
    // The comparison lowers the two outer stripes by 1.5, so the three follow the curve of the
    // back.
    for (int i = 0; i < 3; ++i) pic.paint_on(pic.mask().stroke(14 + i * 4, 10 + (i != 1) * 1.5, 14 + i * 4, 14 + (i != 1) * 1.5, 0.5), t::tabby.dark);
    pic.part(pic.mask().rect(9, 20, 3, 10).rect(21, 20, 3, 10), t::tabby, soft);
    pic.part(pic.mask().ellipse(10, 30, 2.5, 1).ellipse(22, 30, 2.5, 1), t::tabby, flat_shade);
    cat_head(pic, {8, 17, 6, t::tabby, t::flesh_pink, true, true, true});
}

}  // namespace

// ================================================================ people

namespace {
namespace t = tone;

// Where a figure stands and how big it is: coordinates below are for a 32 x 32 figure.
struct Frame {
    // x and y shift and scale a position, while r scales a length without shifting it. In the
    // fairies' frame {6, 3, 0.72}, x(12) is 14.64 and r(4) is 2.88. Mixing the two up would move a
    // figure when its size changes.
    double ox = 0, oy = 0, s = 1;
    double x(double v) const { return ox + v * s; }
    double y(double v) const { return oy + v * s; }
    double r(double v) const { return v * s; }
    Point p(double px, double py) const { return {x(px), y(py)}; }
    // Converts a list of figure coordinates in order, ready for a polygon or a taper.
    std::vector<Point> pts(std::initializer_list<Point> list) const {
        std::vector<Point> out;
        for (auto [px, py] : list) out.push_back(p(px, py));
        return out;
    }
    // The shading steps grow with the figure: at scale 1 they are 2, at 1.88 they round to 4, and
    // at 0.72 to 1.
    Shade shade() const { return {int(std::lround(2 * s)), int(std::lround(2 * s)), 1, true, t::ink}; }
    Shade thin() const { return {int(std::lround(s)), int(std::lround(s)), 1, true, t::ink}; }
};

// person_head has a branch for each style. flower replaces the whole head and returns early, and
// none leaves the bare scalp.
enum class Hair { none, spiky, long_hair, bald_beard, bandana, hood, pointed_hat, mohawk, shaggy, flower };
// tunic, armour, bare_chest, rags and suit share the default trunk in person_body and differ in
// what is painted over it; robe, dress and cloak have outlines of their own.
enum class Outfit { tunic, armour, dress, cloak, robe, bare_chest, rags, suit };
enum class Held { none, sword, knife, scythe, staff, two_knives, claws, nails, star_wand, horn };

// A chibi figure in the party's proportions, facing left.
struct Person {
    // The defaults describe a complete figure, so a caller sets just what differs. A figure that
    // should have no spiky hair must say so, since that is the default style.
    Ramp skin = t::skin;
    Ramp hair = t::brown_fur;
    Ramp top = t::red;      // shirt, armour, dress or robe
    Ramp bottom = t::denim;  // trousers
    Ramp boots = t::wood;
    // One ramp does several jobs: cape, cloak back, belt, sash, tie, hood, hat and bandana.
    // Changing it recolours whichever of these the figure wears.
    Ramp extra = t::red;     // cape, cloak, sash or bandana
    Ramp weapon = t::metal;
    Hair hair_style = Hair::spiky;
    Outfit outfit = Outfit::tunic;
    Held held = Held::none;
    Rgb eyes = t::eye;
    bool glowing_eyes = false;
    bool angry = false;
    bool mask = false;  // a dark domino mask over the eyes
    // The cloak outfit draws its own back panel whatever this says; the flag is for a cape over
    // another outfit.
    bool cape = false;
    bool beard = false;  // a long white beard, under a hood too
    bool thin = false;   // a narrow chest
    // Given in figure units and applied by person_head alone, which multiplies by the scale. The
    // body, arms and back hair stay where they are.
    double head_dx = 0, head_dy = 0;  // hunched figures carry the head forward and low
};

// The leg and boot further right belong to the far side, so they are darkened and drawn first.
// rect takes whole pixels and the casts cut down: at scale 0.72 a leg is 2 wide and 4 high.
void person_legs(Pic& pic, const Frame& f, const Person& w) {
    pic.part(pic.mask().rect(int(f.x(15.5)), int(f.y(22)), int(f.r(3.5)), int(f.r(6))), darkened(w.bottom, 0.15), f.thin());
    pic.part(pic.mask().rect(int(f.x(10.5)), int(f.y(22)), int(f.r(3.5)), int(f.r(6))), w.bottom, f.thin());
    pic.part(pic.mask().ellipse(f.x(16.5), f.y(28.5), f.r(2.8), f.r(1.8)), darkened(w.boots, 0.15), f.thin());
    pic.part(pic.mask().ellipse(f.x(11), f.y(28.5), f.r(2.8), f.r(1.8)), w.boots, f.thin());
}

void person_body(Pic& pic, const Frame& f, const Person& w) {
    // The trunk and the shoulders are gathered in one mask and painted once, so no outline runs
    // between them. Details of the outfit are painted afterwards.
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
        // The narrow chest is 6 units wide instead of 10 at the shoulders; just these outfits take
        // notice of it here.
        default:
            if (w.thin) m.polygon(f.pts({{12, 15}, {18, 15}, {18, 23}, {12, 23}}));
            else m.polygon(f.pts({{10, 15}, {20, 15}, {20.5, 23}, {9.5, 23}}));
    }
    // Rounds off the shoulders of each outfit, and is narrowed for a thin figure as well.
    m.ellipse(f.x(15), f.y(16.5), f.r(w.thin ? 3.5 : 5.5), f.r(2.5));
    pic.part(m, w.top, f.shade());
    if (w.outfit == Outfit::armour) {  // a plate with a bright rim across the chest
        pic.paint_on(pic.mask().ellipse(f.x(14), f.y(18), f.r(3.5), f.r(2.5)), w.top.light);
        // The lower bound of 1 keeps the belt from vanishing. At scale 0.96, as for the dark
        // double in armour, int(0.96) would give a height of 0.
        pic.paint_on(pic.mask().rect(int(f.x(9.5)), int(f.y(22)), int(f.r(11.5)), int(std::max(1.0, f.r(1)))), w.extra.mid);
    }
    if (w.outfit == Outfit::bare_chest) {
        // A line down the middle and two slanting ones below the chest suggest muscle; the belt
        // then covers their lower end.
        pic.paint_on(pic.mask().line(int(f.x(15)), int(f.y(16)), int(f.x(15)), int(f.y(21))), w.top.dark);
        pic.paint_on(pic.mask().line(int(f.x(11)), int(f.y(18)), int(f.x(14)), int(f.y(18.5))), w.top.dark);
        pic.paint_on(pic.mask().line(int(f.x(16)), int(f.y(18.5)), int(f.x(19)), int(f.y(18))), w.top.dark);
        pic.paint_on(pic.mask().rect(int(f.x(9.5)), int(f.y(21.5)), int(f.r(11)), int(std::max(1.0, f.r(1.5)))), w.extra.mid);
    }
    if (w.outfit == Outfit::rags)  // torn hem
        for (int i = 0; i < 4; ++i) {
            // The four tears start at 10.5, 13.2, 15.9 and 18.6, which spreads them along the
            // lower edge of the trunk. They are filled with ink, so they look like dark gaps
            // rather than holes.
            double hx = 10.5 + i * 2.7;
            Mask tear = pic.mask().polygon(f.pts({{hx, 23.5}, {hx + 1.4, 21}, {hx + 2.8, 23.5}}));
            pic.fill(tear, t::ink);
        }
    if (w.outfit == Outfit::robe || w.outfit == Outfit::dress)
        pic.paint_on(pic.mask().rect(int(f.x(8)), int(f.y(20.5)), int(f.r(15)), int(std::max(1.0, f.r(1.2)))), w.extra.mid);  // sash
    if (w.outfit == Outfit::suit) {
        // The shirt front goes on before the tie, which runs down its middle and on below its
        // point.
        pic.paint_on(pic.mask().polygon(f.pts({{13, 15}, {17, 15}, {15, 20}})), t::white_cloth.mid);
        pic.paint_on(pic.mask().line(int(f.x(15)), int(f.y(16)), int(f.x(15)), int(f.y(21))), w.extra.mid);
    }
}

// Comes before the body in person, so both shapes show just where they stick out beyond it. The
// cloak's panel is darkened to set it off from the front.
void person_cape(Pic& pic, const Frame& f, const Person& w) {
    if (w.cape) pic.part(pic.mask().polygon(f.pts({{15, 14}, {21, 15}, {27, 28}, {22, 29}, {19, 27}})), w.extra, f.shade());
    if (w.outfit == Outfit::cloak)
        pic.part(pic.mask().polygon(f.pts({{16, 13}, {22, 14}, {28, 29}, {20, 29}})), darkened(w.extra, 0.2), f.shade());
}

// The head with hair; the hair behind the body is drawn first, by person_back_hair.
void person_back_hair(Pic& pic, const Frame& f, const Person& w) {
    // Long hair and the back of a hood hang behind the shoulders, so this has to run before the
    // body is painted; person_head adds the front half later.
    if (w.hair_style == Hair::long_hair)
        pic.part(pic.mask().polygon(f.pts({{14, 6}, {22, 7}, {24, 22}, {20, 24}, {16, 20}})), w.hair, f.shade());
    if (w.hair_style == Hair::hood)
        pic.part(pic.mask().polygon(f.pts({{16, 6}, {23, 9}, {23, 17}, {18, 17}})), w.extra, f.shade());
}

void flower_head(Pic& pic, const Frame& f, const Person& w) {
    Mask petals = pic.mask();
    // Seven petals stand on an ellipse around the face. The extra 0.3 turns the ring a little, so
    // that no petal points straight to the side.
    for (int i = 0; i < 7; ++i) {
        double a = 2 * pi * i / 7 + 0.3;
        petals.ellipse(f.x(14.5 + 6.5 * std::cos(a)), f.y(8.5 + 6 * std::sin(a)), f.r(4), f.r(4));
    }
    pic.part(petals, w.hair, f.shade());
    // The same angle formula as above, so each vein runs along the middle of its petal, from 4
    // units out to 8.
    for (int i = 0; i < 7; ++i) {
        double a = 2 * pi * i / 7 + 0.3;
        pic.paint_on(pic.mask().line(int(f.x(14.5 + 4 * std::cos(a))), int(f.y(8.5 + 4 * std::sin(a))),
                                     int(f.x(14.5 + 8 * std::cos(a))), int(f.y(8.5 + 8 * std::sin(a)))), w.hair.dark);
    }
    // The face comes last and hides the inner ends of petals and veins.
    pic.part(pic.mask().ellipse(f.x(13.5), f.y(9), f.r(4.8), f.r(4.5)), w.skin, f.shade());
}

void person_head(Pic& pic, const Frame& body_frame, const Person& w) {
    // Works on a copy, so that the lean of the head does not reach the parts the caller draws with
    // its own frame.
    Frame f = body_frame;
    f.ox += w.head_dx * f.s;
    f.oy += w.head_dy * f.s;
    double cx = 14.5, cy = 9;
    // The flower head brings its own face and returns, so brows, glowing eyes and the mask do not
    // apply to it.
    if (w.hair_style == Hair::flower) {
        flower_head(pic, f, w);
        eye(pic, int(f.x(11)), int(f.y(8)), 2, w.eyes);
        eye(pic, int(f.x(15)), int(f.y(8)), 2, w.eyes);
        pic.rows(int(f.x(12)), int(f.y(12)), {"oo.o", "..o."}, {{'o', t::ink}});
        return;
    }
    Mask head = pic.mask().ellipse(f.x(cx), f.y(cy), f.r(6.5), f.r(6));
    pic.part(head, w.skin, f.shade());
    // Marks the area the hair has to leave free. It sits left of the head's centre, 12 against
    // 14.5, because the figure faces left.
    Mask face = pic.mask().ellipse(f.x(12), f.y(11), f.r(5.2), f.r(4.8));
    Mask cap = pic.mask().ellipse(f.x(cx + 0.5), f.y(cy - 1), f.r(6.6), f.r(5.5));
    switch (w.hair_style) {
        case Hair::spiky: {
            for (int i = 0; i < 5; ++i) {
                // The angles go from 1.05 pi to 1.85 pi, from the left side over the top to the
                // upper right. Each tip lies 4 units beyond its base and is turned 0.35 further,
                // which sweeps the hair backwards.
                double a = pi * (1.05 + 0.2 * i);
                double bx = cx + 0.5 + 5.5 * std::cos(a), by = cy - 1 + 5 * std::sin(a);
                cap.polygon(f.pts({{bx - 2 * std::sin(a), by + 2 * std::cos(a)},
                                   {bx + 4 * std::cos(a + 0.35), by + 4 * std::sin(a + 0.35)},
                                   {bx + 2 * std::sin(a), by - 2 * std::cos(a)}}));
            }
            cap.polygon(f.pts({{19, 8}, {24, 11}, {20, 14}}));
            // The order matters: the face is cut out after the spikes are added and before the
            // fringe. Cutting later would remove the fringe, cutting earlier would let a spike
            // cover the face.
            cap.minus(pic.mask().ellipse(f.x(11.5), f.y(12), f.r(5), f.r(4.3)));
            for (auto [x0, tip_x, tip_y] : {std::tuple{7.5, 7.0, 9.5}, {10.0, 10.5, 10.0}, {13.0, 14.5, 9.0}})  // fringe over the brow
                cap.polygon(f.pts({{x0, 5}, {tip_x, tip_y}, {x0 + 3, 5.5}}));
            pic.part(cap, w.hair, f.shade());
            break;
        }
        case Hair::shaggy: {  // a mop that hangs over the brow
            cap.polygon(f.pts({{18, 4}, {22, 9}, {21, 15}, {18, 12}}));
            cap.minus(face);
            // The middle strand ends one unit higher than the other two, at 8.5 against 9.5, so
            // the fringe looks uneven.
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
            // The lock over the brow is added after the face has been cut out, otherwise the cut
            // would take it away.
            cap.polygon(f.pts({{7.5, 9}, {9, 4}, {14, 3.5}, {12, 7}, {10, 6.5}}));
            pic.part(cap, w.hair, f.shade());
            pic.paint_on(pic.mask().line(int(f.x(13)), int(f.y(4)), int(f.x(17)), int(f.y(3.5))), w.hair.light);
            break;
        case Hair::bandana: {
            Mask back = pic.mask().ellipse(f.x(cx + 1.5), f.y(cy), f.r(5.5), f.r(5.5)).minus(face);
            pic.part(back, w.hair, f.shade());
            Mask band = pic.mask().ellipse(f.x(cx + 0.5), f.y(cy - 1.5), f.r(6.8), f.r(5.2));
            // Removes everything from just above the head's centre downwards, over the full width
            // of the picture, so that the ellipse becomes a band across the brow.
            band.minus(pic.mask().rect(0, int(f.y(cy - 0.5)), pic.width(), pic.height()));
            pic.part(band, w.extra, f.shade());
            pic.part(pic.mask().taper(f.pts({{20.5, 7}, {25, 10}, {26, 13}}), f.r(1.4), f.r(0.9)), w.extra, f.thin());
            break;
        }
        case Hair::hood: {
            Mask hood = pic.mask().ellipse(f.x(cx + 0.5), f.y(cy - 0.5), f.r(7.8), f.r(7.2));
            // The hole is smaller than the hood and shifted to the left, which leaves a narrow rim
            // in front and a deep one behind.
            hood.minus(pic.mask().ellipse(f.x(11), f.y(11), f.r(4.5), f.r(4.5)));
            pic.part(hood, w.extra, f.shade());
            break;
        }
        case Hair::pointed_hat: {
            pic.part(pic.mask().polygon(f.pts({{9, 5}, {15, -1.5}, {23, -0.5}, {20, 5}})), w.extra, f.shade());
            // The brim follows the cone and covers its lower edge.
            pic.part(pic.mask().ellipse(f.x(14.5), f.y(5), f.r(9.5), f.r(1.8)), w.extra, f.thin());
            break;
        }
        // The side tuft, beard and brows use a fixed white ramp, so the hair ramp has no effect on
        // this style.
        case Hair::bald_beard: {
            pic.part(pic.mask().ellipse(f.x(19.5), f.y(10), f.r(2), f.r(2.5)), t::white_cloth, f.thin());  // tuft over the ear
            pic.part(pic.mask().polygon(f.pts({{7, 11}, {15, 11.5}, {14, 18}, {10, 22}, {8, 16}})), t::white_cloth, f.thin());
            pic.fill(pic.mask().rect(int(f.x(8)), int(f.y(7)), int(f.r(3)), int(std::max(1.0, f.r(1)))), t::white_cloth.mid);
            pic.fill(pic.mask().rect(int(f.x(12)), int(f.y(7)), int(f.r(3)), int(std::max(1.0, f.r(1)))), t::white_cloth.mid);
            pic.set(int(f.x(10)), int(f.y(4)), w.skin.light);
            break;
        }
        // flower has already returned above; it is listed so that the switch names every style.
        case Hair::none:
        case Hair::flower:
            break;
    }
    if (w.beard)
        pic.part(pic.mask().polygon(f.pts({{7.5, 12}, {14, 12.5}, {13.5, 19}, {10, 23}, {8, 17}})), t::white_cloth, f.thin());
    // Eyes: two, the far one nearer the edge, in the party's three-quarter view.
    int ey = int(f.y(w.hair_style == Hair::bald_beard ? 8.5 : 9));
    // Rounds to 1 at scale 1 and to 2 at 1.88; the lower bound keeps an eye on very small figures.
    int size = std::max(1, int(std::lround(f.s * 1.1)));
    for (double ex : {9.0, 13.0}) {
        int x = int(f.x(ex));
        if (w.glowing_eyes) {
            // The loop runs one column further than it has rows, so glowing eyes are wide slits: 2
            // x 1 at scale 1 and 3 x 2 at 1.88. They have no glint.
            for (int j = 0; j < size; ++j)
                for (int i = 0; i <= size; ++i) pic.set(x + i, ey + j, w.eyes);
        } else {
            // Below scale 1.5 the size goes up by one, so an ordinary figure gets the 2 x 3 eye
            // with its glint instead of a lone pixel.
            eye(pic, x, ey, size + (f.s < 1.5), w.eyes);
        }
        // The brow starts one pixel before the eye and two rows above it. The test tells it which
        // side the nose is on: right of the eye at 9, left of the eye at 13.
        if (w.angry) angry_brow(pic, x - 1, ey - 2, size + 2, ex < 11);
    }
    if (w.mask) {
        Mask band = pic.mask().rect(int(f.x(7.5)), int(f.y(8)), int(f.r(10)), int(f.r(3)));
        // Trimming the band to the head keeps its square ends from sticking out past the face.
        band.clip(pic.mask().ellipse(f.x(cx), f.y(cy), f.r(7), f.r(7)));
        pic.fill(band, t::cloth_black.mid);
        // The band has just covered the eyes, so they are put back as slits one pixel high.
        for (double ex : {9.0, 13.0}) pic.fill(pic.mask().rect(int(f.x(ex)), int(f.y(9)), int(f.r(2)), 1), w.eyes);
    }
}

void person_back_arm(Pic& pic, const Frame& f, const Person& w) {
    // For a bare chest the top ramp stands for skin and is used as it is; a sleeve is darkened,
    // since this arm is on the far side.
    Ramp sleeve = w.outfit == Outfit::bare_chest ? w.top : darkened(w.top, 0.15);
    pic.part(pic.mask().stroke(f.x(19), f.y(16.5), f.x(21.5), f.y(21), f.r(1.6)), sleeve, f.thin());
    pic.part(pic.mask().disc(f.x(21.5), f.y(21.5), f.r(1.6)), w.skin, f.thin());
}

// The front hand ends at (7, 20) for every weapon.
void person_weapon(Pic& pic, const Frame& f, const Person& w) {
    const Ramp& b = w.weapon;
    switch (w.held) {
        case Held::sword:
            pic.part(pic.mask().polygon(f.pts({{6, 18}, {8, 18}, {8.5, 5}, {7, 2.5}, {5.5, 5}})), b, f.thin());
            pic.part(pic.mask().rect(int(f.x(3.5)), int(f.y(18)), int(f.r(7)), int(f.r(1.6))), t::gold, f.thin());
            break;
        // Both knife styles share the first blade. The second blade belongs to the back hand,
        // which person_front_arm draws at (22, 20.5).
        case Held::knife:
        case Held::two_knives:
            pic.part(pic.mask().polygon(f.pts({{6.5, 18.5}, {1, 16}, {2, 18.5}, {6.5, 20.5}})), b, f.thin());
            if (w.held == Held::two_knives)
                pic.part(pic.mask().polygon(f.pts({{21, 19.5}, {26, 14}, {25, 17.5}, {22.5, 21}})), b, f.thin());
            break;
        case Held::scythe:  // the pole is drawn behind by person_scythe_pole; the blade arcs over the head
            pic.part(pic.mask().polygon(f.pts({{21.5, 1}, {12, 0.5}, {5, 2.5}, {1, 7.5}, {4, 4.8}, {11, 3.2}, {21, 4}})), b, f.thin());
            break;
        // The pole runs beside the front hand from y 30 up to 4, and the knob covers its top. The
        // weapon ramp colours the knob; the pole is plain wood.
        case Held::staff:
            pic.part(pic.mask().stroke(f.x(6), f.y(30), f.x(5), f.y(4), f.r(0.8)), t::wood, f.thin());
            pic.part(pic.mask().disc(f.x(5), f.y(3), f.r(2)), b, f.thin());
            break;
        case Held::claws:
            for (int i = 0; i < 3; ++i)
                pic.part(pic.mask().taper(f.pts({{7, 19.0 + i}, {3, 17.0 + i * 2}, {-1, 17.5 + i * 3}}), f.r(0.9), f.r(0.3)), b, f.thin());
            break;
        // The nails leave the hand, bend and hang down to about y 28. The i terms spread them, so
        // the three do not lie on top of each other.
        case Held::nails:
            for (int i = 0; i < 3; ++i)
                pic.part(pic.mask().taper(f.pts({{6, 19.5 + i}, {2, 20.0 + i * 2}, {1.5, 24.0 + i * 2.5}, {2.5, 28 + i}}), f.r(0.7), f.r(0.4)), b, f.thin());
            break;
        // The stick and star have fixed colours, so the weapon ramp is ignored here.
        case Held::star_wand:
            pic.part(pic.mask().stroke(f.x(7), f.y(20), f.x(3), f.y(12), f.r(0.6)), t::gold, f.thin());
            pic.part(pic.mask().star(f.x(3), f.y(10), f.r(3.5), f.r(1.5), 5, 0), t::yellow, f.thin());
            break;
        // The x values go down to -8, so this needs a frame that is moved to the right. With the
        // fairies' frame, x(-4) lands at 3.12 and stays in the picture.
        case Held::horn: {  // a party horn blown out from the lips, its paper tongue unrolled
            Ramp paper{{184, 56, 120}, {240, 104, 168}, {252, 176, 212}};
            pic.part(pic.mask().polygon(f.pts({{9, 11}, {-4, 9.5}, {-4, 13.5}, {9, 12.5}})), paper, f.thin());
            for (double x : {-2.0, 1.5, 5.0}) pic.paint_on(pic.mask().rect(int(f.x(x)), int(f.y(9)), 1, int(f.r(5))), t::yellow.mid);
            // A disc with a smaller one taken out, slightly off centre, gives the paper curl its
            // open middle.
            Mask curl = pic.mask().disc(f.x(-5.5), f.y(14.5), f.r(2.6)).minus(pic.mask().disc(f.x(-5), f.y(14), f.r(1.2)));
            pic.part(curl, paper, f.thin());
            break;
        }
        case Held::none:
            break;
    }
}

// A scythe is carried in the back hand, its pole behind the body so the face stays clear.
void person_scythe_pole(Pic& pic, const Frame& f, const Person& w) {
    // The top end at (21, 0.5) meets the blade that person_weapon starts at (21.5, 1). The two are
    // drawn at different times and have to be moved together.
    if (w.held == Held::scythe) pic.part(pic.mask().stroke(f.x(24), f.y(30), f.x(21), f.y(0.5), f.r(0.8)), t::wood, f.thin());
}

void person_front_arm(Pic& pic, const Frame& f, const Person& w) {
    // On a bare chest this arm is skin, otherwise it takes the colour of the top, undarkened
    // because it is the near side.
    Ramp sleeve = w.outfit == Outfit::bare_chest ? w.skin : w.top;
    pic.part(pic.mask().stroke(f.x(12), f.y(16.5), f.x(8), f.y(20), f.r(1.7)), sleeve, f.thin());
    pic.part(pic.mask().disc(f.x(7), f.y(20), f.r(1.8)), w.skin, f.thin());
    if (w.held == Held::two_knives)
        pic.part(pic.mask().disc(f.x(22), f.y(20.5), f.r(1.6)), w.skin, f.thin());
}

// Builds a figure from the back: hair, cape, scythe pole, far arm, legs, body, head, then the near
// arm and weapon. A robe reaches the ground at y 30, so its legs are left out. The default frame
// leaves coordinates unchanged for a 32 x 32 cell; figures that need another order call the steps
// themselves.
void person(Pic& pic, const Person& w, const Frame& f = {}) {
    person_back_hair(pic, f, w);
    person_cape(pic, f, w);
    person_scythe_pole(pic, f, w);
    person_back_arm(pic, f, w);
    if (w.outfit != Outfit::robe) person_legs(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    // A staff is drawn before the arm, so that the hand closes over the pole. Other weapons come
    // after the arm and lie in front of the hand.
    if (w.held == Held::staff) {
        person_weapon(pic, f, w);
        person_front_arm(pic, f, w);
    } else {
        person_front_arm(pic, f, w);
        person_weapon(pic, f, w);
    }
}

// Takes just the legs and head from the shared figure, because person would add arms that hang
// down. Chest, belt and arms are drawn here in pixels.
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
        // Mirrors the arm about x 15: the shoulders land at 7.5 and 22.5 and the fists at 7 and
        // 23. Upper arm, forearm and fist are painted in that order, so the fist is on top.
        double sx = 15 + side * 7.5;
        pic.part(pic.mask().disc(sx + side * 1.5, 14, 3.2).stroke(sx, 16, sx + side * 2, 12, 2.2), t::tan, f.thin());  // bulging upper arm
        pic.part(pic.mask().stroke(sx + side * 2.5, 12, sx + side * 1, 6, 1.8), t::tan, f.thin());
        pic.part(pic.mask().disc(sx + side * 0.5, 5, 2.3), t::tan, f.thin());
    }
    // The head uses a slightly smaller frame than the legs, so there is room for it between the
    // raised fists. It comes after the arms and covers them where they meet.
    Frame h{1, 2, 0.9};
    person_head(pic, h, w);
    pic.rows(10, 14, {"oooo"}, {{'o', t::ink}});
}

// ウィン as the party first meets him: dark swept hair, a black cloak, an iron scythe. Grown by ゴッド's
// gift he stands twice as tall with a blood-red scythe and burning eyes.
Person win_look(bool powered) {
    // Only describes the figure and paints nothing, so win_rival and win_powered can draw the same
    // man at different sizes. The flag changes the scythe's ramp and the eyes; the size comes from
    // the frame each caller passes.
    Person w;
    w.hair = {{40, 36, 52}, {64, 60, 84}, {100, 96, 124}};
    w.hair_style = Hair::spiky;
    w.outfit = Outfit::cloak;
    w.top = t::cloth_black;
    w.extra = t::dark_purple;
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

void win_rival(Pic& pic) { person(pic, win_look(false)); }

// One description for both knife men. The flag swaps the colours, adds the mask and the second
// knife and turns the eyes red; pose and proportions stay the same.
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
void knife_man(Pic& pic) { knife_man_look(pic, false); }
void super_knife_man(Pic& pic) { knife_man_look(pic, true); }

// The robe hides the legs and person skips them, so the default trousers and boots do not show.
void little_wizard(Pic& pic) {
    Person w;
    w.hair_style = Hair::pointed_hat;
    w.outfit = Outfit::robe;
    w.top = t::blue;
    w.extra = t::blue;
    w.held = Held::staff;
    w.weapon = t::wood;
    w.hair = t::brown_fur;
    // The hat's peak is at y -1.5 in figure units. This frame brings it to 2 - 1.41, about 0.6,
    // just inside the picture.
    Frame f{0, 2, 0.94};
    person(pic, w, f);
    // The stars and the hem below are in picture pixels, not figure units, so they do not follow a
    // change of the frame.
    for (auto [x, y] : {std::pair{17, 3}, {12, 6}}) pic.set(x, y, t::yellow.light);  // stars on the hat
    pic.paint_on(pic.mask().rect(6, 22, 20, 1), t::gold.mid);
}

}  // namespace

// ================================================================ bones and the walking dead

namespace {
namespace t = tone;

// A skull looking left: dome, cheek, jaw, two dark sockets.
struct SkullLook {
    // Callers fill this by position in the order ramp, socket, glint, jaw.
    Ramp bone = t::bone;
    Rgb socket = t::ink;
    Rgb glint = t::red_eye;  // the light in the sockets
    bool jaw = true;
};

// Every measure is a multiple of r, so one routine serves radii from 4.5 to 7.5. The jaw joins the
// dome's mask before painting, which gives the skull a single outline.
void skull(Pic& pic, double cx, double cy, double r, const SkullLook& k) {
    Mask m = pic.mask().ellipse(cx, cy, r, r * 0.9);
    if (k.jaw) m.polygon({{cx - r * 0.85, cy + r * 0.3}, {cx + r * 0.5, cy + r * 0.3}, {cx + r * 0.35, cy + r * 1.25}, {cx - r * 0.7, cy + r * 1.25}});
    // Only a radius above 7 gets the deeper shading; here that is the burning skull with 7.5.
    Shade s = r > 7 ? deep : Shade{};
    pic.part(m, k.bone, s);
    // The lower bound of 1.2 keeps the sockets open in small skulls: r 4.5 gives 1.35, while r 3
    // would give just 0.9.
    double sr = std::max(1.2, r * 0.3);
    // One socket lies 0.5 r left of the centre, the other 0.2 r right of it, which turns the gaze
    // left. The glint must follow the fill or it would be covered.
    for (double ex : {cx - r * 0.5, cx + r * 0.2}) {
        pic.fill(pic.mask().ellipse(ex, cy + r * 0.1, sr, sr * 1.05), k.socket);
        pic.set(int(std::lround(ex)), int(std::lround(cy + r * 0.1)), k.glint);
    }
    pic.set(int(cx - r * 0.15), int(cy + r * 0.55), k.socket);  // nose
    // The offsets are cut to whole pixels, so the gaps are uneven: with r 5.5 the teeth stand 0,
    // 1, 3 and 4 pixels from the first.
    if (k.jaw)
        for (int i = 0; i < 4; ++i) pic.set(int(cx - r * 0.6) + int(i * r * 0.3), int(cy + r * 0.95), k.socket);  // teeth
}

// ghost_skeleton fills this by position: ramp, sword, ghost. The defaults give the ordinary
// skeleton with a sword.
struct SkeletonLook {
    Ramp bone = t::bone;
    bool sword = true;
    bool ghost = false;
};

// A skeleton mid-swing; the ghost is the same frame seen through, fading to a wisp below.
void skeleton(Pic& pic, const SkeletonLook& k) {
    const Ramp& b = k.bone;
    Shade thin{1, 1, 0, true, t::ink};
    // The ghost gets a ragged wisp below the pelvis; the ordinary skeleton gets jointed legs, the
    // far one darkened and drawn first.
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
    // Ink rows at y 14, 16 and 18 leave strips of bone between them as ribs.
    for (int y = 14; y <= 18; y += 2) pic.fill(pic.mask().rect(11, y, 8, 1), t::ink);
    // The spine follows the gaps, otherwise they would cut through it.
    pic.part(pic.mask().rect(15, 13, 1, 9), b, thin);  // spine
    pic.part(pic.mask().stroke(12, 15, 8, 18, 0.9), b, thin);
    // The blade, its rust and the grip are drawn before the fist further down, so that the fist
    // closes over the grip.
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
        // Clears pixels whose x + y is odd, such as (10, 11), and keeps (10, 12). Ink is spared so
        // that the outline stays whole, and so are rows 0 to 4. This has to be the last step,
        // since a part added later would be solid.
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                if ((x + y) % 2 && !same(copy.get(x, y), t::ink) && y > 4) pic.erase(x, y);
    }
}

void skeltone(Pic& pic) { skeleton(pic, {}); }
void ghost_skeleton(Pic& pic) { skeleton(pic, {{{120, 152, 200}, {176, 208, 236}, {224, 240, 252}}, false, true}); }

// Uses the shared body, arm and staff but leaves out person_head: a hood and a skull take its
// place. The Person here mainly carries colours for those shared steps.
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
        // Pure white means empty on a sheet, so these triangles become notches in the hem;
        // near_white would leave solid teeth instead.
        pic.fill(pic.mask().polygon({{hx, 31}, {hx + 2, 26.5}, {hx + 3.5, 31}}), white);
    }
    pic.part(pic.mask().ellipse(15.5, 8.5, 7.5, 7.5).minus(pic.mask().ellipse(12, 10.5, 4.8, 4.8)), w.top, deep);  // hood
    skull(pic, 12.5, 9.5, 4.5, {t::bone, t::ink, Rgb{120, 240, 120}, true});
    // The staff comes after the hood and skull, and the sleeve and bony hand after the staff, so
    // the hand appears to hold it.
    person_weapon(pic, f, w);
    pic.part(pic.mask().stroke(12, 16.5, 8, 20, 1.7), w.top, soft);
    pic.part(pic.mask().disc(7, 20, 1.6), t::bone, soft);
}

void skull_head(Pic& pic) {
    Mask flames = pic.mask();
    // The tongues lean further right as i grows, since the tip gains 0.5 each time while the base
    // stays centred on x. The first tip is at (13.5, 2), the last at (28.3, 2), and every second
    // one is 4 lower.
    for (int i = 0; i < 5; ++i) {
        double x = 12 + i * 3.2;
        flames.polygon({{x - 3, 24}, {x + 1.5 + i * 0.5, 2.0 + (i % 2) * 4}, {x + 3, 24}});
    }
    // The rectangle clears the two rightmost columns, so the flames stay off the edge of the cell.
    flames.ellipse(18, 19, 9, 8).minus(pic.mask().rect(30, 0, 2, 32));
    flames.polygon({{5, 14}, {6, 5}, {9, 10}}).polygon({{8, 11}, {11, 2}, {14, 9}}).polygon({{13, 10}, {16, 3}, {19, 11}});
    flames.polygon({{4, 24}, {2, 29}, {8, 25}});
    pic.part(flames, t::fire, deep);
    Mask inner = pic.mask();
    // The inner tongues also lean, with tips 3.8 apart over bases 3.5 apart. They are filled in
    // one flat light tone, without an outline of their own.
    for (int i = 0; i < 4; ++i) inner.polygon({{13.0 + i * 3.5, 22}, {16.0 + i * 3.8, 6.0 + (i % 2) * 4}, {18.0 + i * 3.5, 22}});
    pic.fill(inner, t::fire.light);
    skull(pic, 13, 17, 7.5, {t::bone, t::ink, t::glow_yellow, true});
    for (auto [x, y] : {std::pair{26, 27}, {4, 8}, {29, 20}}) pic.set(x, y, t::fire.light);
}

// Calls the shared steps itself so that one outstretched arm can go behind the body and the other
// in front. The weapon and the usual arms are left out.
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
    // The sleeve comes after the bare forearm and covers its upper end, and the hand covers the
    // other end.
    pic.part(pic.mask().stroke(18, 17, 12, 16, 1.8), darkened(w.top, 0.2), soft);
    pic.part(pic.mask().disc(3, 15.5, 1.8).rect(1, 16, 3, 2), darkened(w.skin, 0.15), soft);
    person_legs(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    pic.rows(9, 13, {"ooo", "omo"}, {{'o', t::ink}, {'m', t::mouth}});  // a groan
    // The strands are written for an unmoved head; the + 1 on both y values matches the frame,
    // which stands one pixel lower.
    for (auto [x0, y0, x1, y1] : {std::tuple{12, 4, 15, 2}, {15, 4, 18, 3}, {18, 5, 21, 6}, {19, 7, 21, 10}})  // what hair is left
        pic.fill(pic.mask().line(x0, y0 + 1, x1, y1 + 1), t::cloth_black.mid);
    pic.fill(pic.mask().line(15, 8, 19, 8), t::zombie.dark);  // stitches
    for (int x = 15; x <= 19; x += 2) pic.set(x, 7, t::zombie.dark), pic.set(x, 9, t::zombie.dark);
    // The near arm follows the head, in the same order as the far one: forearm, sleeve, hand.
    pic.part(pic.mask().stroke(9, 19.5, 3, 19.5, 1.2), w.skin, soft);
    pic.part(pic.mask().stroke(14, 19, 9, 19.5, 1.8), w.top, soft);
    pic.part(pic.mask().disc(2.5, 19.5, 1.8).rect(1, 20, 3, 2), w.skin, soft);
    pic.set(1, 22, w.skin.dark), pic.set(3, 22, w.skin.dark);
    pic.paint_on(pic.mask().rect(17, 5, 2, 1).rect(11, 22, 2, 1), t::blood.mid);
}

// A tall mummy in bandages, chewing a strip of dried squid.
void otsumamy(Pic& pic) {
    // The coordinates are pixels in a picture 32 wide and 64 high, two cells on top of each other,
    // and no Frame is used.
    const Ramp wrap{{168, 156, 128}, {216, 204, 176}, {240, 232, 212}};
    Mask legs = pic.mask().rect(11, 44, 4, 17).rect(17, 44, 4, 17);
    pic.part(legs, darkened(wrap, 0.1));
    pic.part(pic.mask().stroke(20, 24, 24, 36, 2).disc(24, 37, 2.2), darkened(wrap, 0.15), soft);  // back arm
    Mask body = pic.mask().polygon({{10, 21}, {22, 21}, {23, 45}, {9, 45}}).ellipse(16, 23, 6.5, 3);
    pic.part(body, wrap, deep);
    Mask head = pic.mask().ellipse(15, 13, 7, 8);
    pic.part(head, wrap, deep);
    // Each wrap falls three rows from left to right end to end in the other sense, from y + 2 up
    // to y - 1. The legs below use a slight slope the opposite way.
    for (int y = 6; y < 46; y += 3) {  // the wraps, slanting
        pic.paint_on(pic.mask().line(6, y + 2, 26, y - 1), wrap.dark);
    }
    for (int y = 46; y < 60; y += 3) pic.paint_on(pic.mask().line(10, y, 22, y + 1), wrap.dark);
    pic.part(pic.mask().taper({{20, 8}, {24, 6}, {26, 8}}, 1, 0.7), wrap, soft);  // a loose end
    // Comes after the wraps, so that no bandage line runs across the eyes.
    pic.fill(pic.mask().rect(9, 11, 9, 3), t::ink);  // the gap the eyes look out of
    pic.set(11, 12, t::glow_yellow);
    pic.set(15, 12, t::glow_yellow);
    pic.part(pic.mask().ellipse(12, 62, 3.5, 1.6).ellipse(19, 62, 3.5, 1.6), darkened(wrap, 0.1), soft);
    const Ramp squid{{184, 120, 72}, {224, 168, 112}, {244, 208, 160}};  // dried squid, legs in its mouth
    // Each strip starts half a pixel lower and bends further left than the one before: the third
    // goes from (11, 18) through (6, 21) to (4, 23).
    for (int i = 0; i < 3; ++i) pic.part(pic.mask().path({{11, 17.0 + i * 0.5}, {8.0 - i, 19.0 + i}, {6.0 - i, 22.0 + i * 0.5}}, 0.5), squid, flat_shade);
    pic.part(pic.mask().polygon({{7, 21}, {1, 24}, {2, 32}, {8, 27}}), squid, soft);
    pic.paint_on(pic.mask().line(2, 26, 6, 24).line(3, 29, 7, 26), squid.dark);
    // The near arm and hand come after the squid, so the hand lies over the strips it holds.
    pic.part(pic.mask().stroke(15, 25, 9, 24, 2).disc(7, 22.5, 2.4), wrap, soft);
    pic.fill(pic.mask().rect(9, 16, 4, 2), t::ink);
}

}  // namespace

// ================================================================ round things

namespace {
namespace t = tone;

// はずかっピー and its golden king: a round blob hiding its eyes behind its hands.
void shy_blob(Pic& pic, const Ramp& body, bool crown) {
    // The crowned one sits one pixel lower to make room for the crown. Cheeks, arms, hands and
    // smile are placed from cy and follow; the feet and the sweat drop do not.
    double cy = crown ? 20 : 19;
    pic.part(pic.mask().ellipse(10, 29, 3.5, 2).ellipse(21, 29, 3.5, 2), darkened(body, 0.15), soft);
    pic.part(pic.mask().ellipse(16, cy, 11, 10), body, deep);
    pic.fill(pic.mask().ellipse(9, cy + 3, 2.8, 1.6), t::blush);
    pic.fill(pic.mask().ellipse(19, cy + 3, 2.8, 1.6), t::blush);
    for (int i = 0; i < 3; ++i) pic.set(7 + i * 2, int(cy) + 3, near_white);  // hatched blush
    // A ramp one step lighter than the body, so the hands stand out against it. mix turns pure
    // white into near_white, so the lightest tone cannot become a hole.
    const Ramp palm{body.mid, body.light, mix(body.light, near_white, 0.5)};
    pic.part(pic.mask().stroke(4, cy + 4, 8, cy + 1, 1.6), body, soft);  // arms up to the face
    pic.part(pic.mask().stroke(27, cy + 4, 20, cy + 1, 1.6), body, soft);
    for (double hx : {9.5, 17.5}) {  // hands over the eyes, fingers spread
        pic.part(pic.mask().ellipse(hx, cy - 1, 3.8, 3), palm, soft);
        // Three short dark lines, two pixels apart, divide each hand into fingers.
        for (int i = -1; i <= 1; ++i) pic.set(int(hx) + i * 2, int(cy) - 3, body.dark), pic.set(int(hx) + i * 2, int(cy) - 2, body.dark);
    }
    pic.rows(12, int(cy) + 6, {"o..o", ".oo."}, {{'o', t::ink}});  // a wobbly little smile
    pic.part(pic.mask().polygon({{26, 8}, {28, 11.5}, {26.5, 13}, {24.5, 11.5}}), t::ice, soft);  // sweat drop
    if (crown) {
        // Drawn after the body, so its lower edge at y 11 overlaps the top of the head, which
        // begins at y 10.
        Mask c = pic.mask().polygon({{9, 11}, {9, 4}, {12, 7.5}, {15, 2.5}, {18, 7.5}, {21, 4}, {21, 11}});
        pic.part(c, t::gold, soft);
        pic.fill(pic.mask().rect(14, 7, 2, 2), t::red.mid);
        pic.set(9, 4, near_white), pic.set(21, 4, near_white), pic.set(15, 3, near_white);
    }
}
void hazukappy(Pic& pic) { shy_blob(pic, t::pink, false); }
void super_hazukappy(Pic& pic) { shy_blob(pic, t::gold, true); }

// プチトマ and 鉄トマ: the same cross little tomato, one ripe, one cast in iron.
void tomato(Pic& pic, const Ramp& skin, const Ramp& calyx, bool iron) {
    // Two smaller ellipses widen the top into shoulders. They join the same mask, so the fruit is
    // shaded as one body.
    Mask body = pic.mask().ellipse(16, 20, 12, 9.5).ellipse(11, 18, 7, 7.5).ellipse(21, 18, 7, 7.5);  // two shoulders
    pic.part(body, skin, deep);
    if (iron) {  // plates, seams and rivets
        for (int side : {-1, 1}) {
            pic.paint_on(pic.mask().path({{16 + side * 5.0, 11}, {16 + side * 7.0, 19}, {16 + side * 5.0, 28}}, 0.4), skin.dark);
            for (int y : {14, 19, 24}) {
                // Moves the upper and lower rivets one pixel inwards to follow the curved seam. On
                // the left the three stand at x 11, 10, 11, on the right at 23, 24, 23.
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
    // The calyx lies over the body and the highlight, and the stalk covers the centre of the
    // calyx.
    pic.part(leaves, calyx, soft);
    pic.part(pic.mask().stroke(16, 10, 17, 6, 1), calyx, soft);
    // The second pass, one row lower, makes the brows two pixels thick.
    for (int row = 0; row < 2; ++row) {  // thick, cross brows
        angry_brow(pic, 7, 15 + row, 4, true);
        angry_brow(pic, 14, 15 + row, 4, false);
    }
    eye(pic, 8, 18, 2);
    eye(pic, 14, 18, 2);
    pic.rows(9, 23, {".oooo.", "o....o"}, {{'o', t::ink}});
}
void petit_tomato(Pic& pic) { tomato(pic, t::red, t::leaf, false); }
void iron_tomato(Pic& pic) { tomato(pic, t::metal, t::iron, true); }

// A heart with a face: はぁとふる has little arms, らぶりん angel wings.
void heart_shape(Mask& m, double cx, double cy, double r) {
    // Adds to the caller's mask and paints nothing. The discs reach 1.08 r to either side and the
    // triangle starts at 1.07 r, so the sides run on smoothly. With r 11 the point lies 11.55
    // below the centre.
    m.disc(cx - r * 0.5, cy - r * 0.25, r * 0.58).disc(cx + r * 0.5, cy - r * 0.25, r * 0.58);
    m.polygon({{cx - r * 1.07, cy - r * 0.05}, {cx + r * 1.07, cy - r * 0.05}, {cx, cy + r * 1.05}});
}

// The limbs or wings go first and the heart covers their inner ends. The flag also raises the body
// by one pixel and adds the halo.
void heart_creature(Pic& pic, const Ramp& body, bool wings) {
    if (wings)
        for (int side : {1, -1}) {
            // Mirrors a distance about x 16: x(8) is 24 on the right side and 8 on the left, so
            // one description draws both wings.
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
    // The same one-pixel shift as the heart has, so the face stays in place on it. The highlight
    // above is fixed and does not move.
    double fy = wings ? 15 : 16;
    eye(pic, 11, int(fy) - 2, 2);
    eye(pic, 17, int(fy) - 2, 2);
    pic.rows(11, int(fy) + 3, {"o.....o", ".oommo.", "..omo"}, {{'o', t::ink}, {'m', t::tongue}});
    pic.fill(pic.mask().ellipse(9, fy + 2, 1.5, 1), t::blush);
    pic.fill(pic.mask().ellipse(20, fy + 2, 1.5, 1), t::blush);
    if (wings) {  // and a halo
        // Taking a flatter ellipse out of the larger one leaves a ring that is 2 wide at the sides
        // and 1.2 at front and back.
        Mask halo = pic.mask().ellipse(16, 2.5, 6, 2).minus(pic.mask().ellipse(16, 2.5, 4, 0.8));
        pic.part(halo, t::gold, flat_shade);
    }
}
void heartful(Pic& pic) { heart_creature(pic, t::pink, false); }
void loverin(Pic& pic) { heart_creature(pic, {{200, 56, 96}, {240, 104, 144}, {252, 168, 196}}, true); }

// A sunflower swaying on its stalk, too giddy to stand straight.
void fura_flower(Pic& pic) {
    // The stalk and leaves come first and the petals cover the top of the stalk.
    pic.part(pic.mask().taper({{17, 31}, {19, 25}, {16, 19}, {17, 15}}, 1.4, 1.1), t::leaf, soft);
    pic.part(pic.mask().polygon({{18, 25}, {25, 20}, {28, 22}, {22, 26}}), t::leaf, soft);
    pic.part(pic.mask().polygon({{17, 22}, {9, 20}, {6, 23}, {13, 24}}), t::leaf, soft);
    Mask petals = pic.mask();
    // Twelve petals in steps of 30 degrees, turned by 0.2. They share one mask, so they are
    // outlined as a ring, and the brown centre then covers its middle.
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
    // Fills out the middle of the star, so that the arms grow from a round body.
    star.disc(16, 17, 6.5);
    pic.part(star, t::dark_purple, deep);
    // The seed is fixed, so the speckles are the same in each run. Of 26 tries those that miss the
    // body or hit the outline are dropped, so fewer may show.
    Dice dice(4);
    for (int i = 0; i < 26; ++i) {
        int x = 3 + dice.below(27), y = 3 + dice.below(27);
        if (pic.has(x, y) && !same(pic.get(x, y), t::ink)) pic.set(x, y, t::purple.light);
    }
    pic.part(pic.mask().ellipse(15, 17, 4, 3.5), t::white_cloth, soft);  // one eye, half shut
    pic.fill(pic.mask().ellipse(14, 18, 2, 2), Rgb{232, 200, 48});
    pic.set(14, 18, t::ink);
    // The lid is painted over the white and the iris, rows 13 to 15, with an ink edge at row 16.
    // Painted earlier it would be covered by the eye.
    pic.fill(pic.mask().rect(10, 13, 11, 3), t::dark_purple.mid);
    pic.fill(pic.mask().rect(11, 16, 9, 1), t::ink);
    pic.rows(13, 22, {"oooo"}, {{'o', t::ink}});
}

}  // namespace

// ================================================================ from the sky

namespace {
namespace t = tone;

// うつーじん and its armoured EX: a big-headed little alien with a ray gun.
void alien(Pic& pic, bool ex) {
    // The flag picks ramps and face details, while body, antennae and gun keep the same shapes for
    // both.
    Ramp skin = ex ? t::metal : t::alien;
    Ramp suit = ex ? t::iron : Ramp{{64, 72, 120}, {104, 112, 168}, {152, 160, 208}};
    pic.part(pic.mask().rect(13, 23, 3, 6).rect(18, 23, 3, 6), darkened(suit, 0.1), soft);
    pic.part(pic.mask().ellipse(13.5, 29, 2.5, 1.4).ellipse(19, 29, 2.5, 1.4), suit, soft);
    pic.part(pic.mask().ellipse(17, 20, 5, 5), suit, Shade{});
    if (ex) pic.paint_on(pic.mask().ellipse(16, 19, 2, 2), t::metal.light);
    else pic.fill(pic.mask().rect(15, 19, 4, 1), t::yellow.mid);
    for (double side : {-1.0, 1.0}) {  // antennae with bobbles
        double bx = 15 + side * 4.5;
        // The antennae mirror about x 15 and end in bobbles at x 10.5 and 19.5. The head follows
        // and hides their feet.
        pic.part(pic.mask().stroke(15 + side * 2, 5, bx, 1.5, 0.6), skin, flat_shade);
        pic.part(pic.mask().disc(bx, 1.5, 1.4), ex ? Ramp{{160, 24, 24}, {240, 64, 48}, {255, 160, 144}} : t::yellow, flat_shade);
    }
    pic.part(pic.mask().ellipse(15, 10, 8, 7), skin, deep);
    // The armoured one gets a dark slit with a bright line inside, the other two large eyes with
    // glints and a mouth.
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
    // The arm comes after the gun, so that the hand covers the grip.
    pic.part(pic.mask().stroke(16, 18, 11, 21, 1.4).disc(10.5, 21.5, 1.6), skin, soft);
}
void utsuujin(Pic& pic) { alien(pic, false); }
void utsuujin_ex(Pic& pic) { alien(pic, true); }

// A flying saucer across two cells.
void yuupoo(Pic& pic) {
    // Works in a picture 64 wide and 32 high, centred on x 32. The dome goes first and the wide
    // hull covers its lower edge, then the underside covers part of the hull.
    const Ramp dome{{72, 144, 176}, {136, 208, 232}, {208, 240, 252}};
    pic.part(pic.mask().ellipse(32, 14, 11, 9).rect(20, 14, 24, 4), dome, deep);
    pic.fill(pic.mask().ellipse(27, 10, 3, 2.5), near_white);
    pic.part(pic.mask().ellipse(32, 20, 29, 6.5), t::metal, deep);
    pic.part(pic.mask().ellipse(32, 24, 16, 3.5), t::iron, soft);
    pic.paint_on(pic.mask().rect(3, 19, 58, 1), t::metal.dark);
    // Nine lamps stand at x 8 to 56, six pixels apart, and i % 3 runs through red, yellow and
    // green three times.
    for (int i = 0; i < 9; ++i) {  // the row of lights
        int x = 8 + i * 6;
        Rgb c = i % 3 == 0 ? Rgb{248, 80, 80} : i % 3 == 1 ? t::glow_yellow : Rgb{96, 232, 120};
        pic.fill(pic.mask().rect(x, 21, 2, 2), c);
    }
    pic.fill(pic.mask().ellipse(32, 27, 5, 1.5), t::glow_yellow);
}

}  // namespace

// ================================================================ more people

namespace {
namespace t = tone;

// Draws its own back, near arm and blades in place of person_body and the shared weapon, because
// the stoop does not fit the standard trunk.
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
    // Two units to the left and three down put the head in front of the hunched back; person_head
    // applies the shift.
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
    // The blades start close together at the fist and fan out: their tips begin at y 14.5, 19 and
    // 23.5.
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
    // The horn-coloured ramp is used for the nails of both hands, by person_weapon in front and by
    // the loop below behind.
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
    // The petals reach up to about y -1.5 in figure units. The scale of 0.95 and the shift of 1.5
    // bring that to about 0.1, so the flower fits into the cell.
    person(pic, w, Frame{1, 1.5, 0.95});
}

void ice_man(Pic& pic) {
    Person w;
    w.hair_style = Hair::none;
    w.outfit = Outfit::bare_chest;
    w.skin = t::ice;
    // For a bare chest the shared code takes the far arm from top and the near arm from skin, so
    // both get the ice ramp.
    w.top = t::ice;
    w.bottom = {{96, 144, 208}, {144, 192, 236}, {208, 236, 252}};
    // Copies the ramp set just above, so the two lines have to stay in this order.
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

// The two fairies: ぴろりん waves a star wand, ぴろぴろん blows a party horn.
void fairy(Pic& pic, const Ramp& dress, const Ramp& hair, Held held) {
    // A small figure moved right and down. The offset of 6 leaves room on the left for the wand or
    // the long horn.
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
    // The steps are called one by one because the two fairies need different arms. held is still
    // none during these calls; it is set afterwards, before person_weapon reads it.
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
        // The shared front arm would hang down to (7, 20), away from the lips, so the horn player
        // gets a bent arm of its own, drawn over the horn.
        person_weapon(pic, f, w);
        pic.part(pic.mask().stroke(f.x(12), f.y(16.5), f.x(9), f.y(13), f.r(1.7)), dress, soft);
        pic.part(pic.mask().disc(f.x(8.5), f.y(12.5), 1.4), t::skin, soft);
        for (auto [x, y] : {std::pair{3, 4}, {2, 22}, {9, 3}}) sparkle(pic, x, y, near_white, t::pink.light);
    }
    pic.fill(pic.mask().ellipse(f.x(10), f.y(12.5), 1.2, 0.8), t::blush);
}
void pirorin(Pic& pic) { fairy(pic, t::pink, t::yellow, Held::star_wand); }
void piropiron(Pic& pic) { fairy(pic, t::green, {{184, 80, 40}, {232, 128, 64}, {248, 176, 112}}, Held::horn); }

// The tiny hermit striking a pose, staff held high.
void petit_otokomae(Pic& pic) {
    Person w;
    w.skin = t::skin;
    w.hair_style = Hair::bald_beard;
    w.outfit = Outfit::robe;
    w.top = t::orange;
    w.extra = t::purple;
    w.held = Held::none;
    // Scale 0.78, shifted by (3, 7): the robe's hem at y 30 lands at 30.4, so the small figure
    // still stands at the bottom of the cell.
    Frame f{3, 7, 0.78};
    person_back_arm(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    pic.part(pic.mask().stroke(f.x(12), f.y(16.5), f.x(8), f.y(12), f.r(1.7)), w.top, soft);  // arm thrown up
    // The staff is given in picture pixels and passes the raised hand, which is drawn after it to
    // close over it.
    pic.part(pic.mask().stroke(6, 30, 7, 1, 0.8), t::wood, soft);
    pic.part(pic.mask().disc(7, 1.5, 1.6), t::gold, soft);
    pic.part(pic.mask().disc(f.x(7.5), f.y(11.5), 1.5), w.skin, soft);
    sparkle(pic, 13, 4, near_white, t::yellow.light);
    sparkle(pic, 25, 9, near_white, t::yellow.light);
    pic.set(int(f.x(13)), int(f.y(8)), t::ink);  // a wink
    pic.set(int(f.x(14)), int(f.y(8)), t::ink);
}

// The heroes' dark doubles: the party's looks in black, with red eyes and a shadow clinging to them.
enum class Hero { naftaris, melena, win, otokomae };

// The common dark look is set first, and each case then overrides parts of it. What a case leaves
// alone, such as the black trousers and the red eyes, is shared by the four.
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
    // Each case picks hair, outfit and weapon in the shared vocabulary of Person, so the doubles
    // need no drawing code beyond the bow below.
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
    // The bow uses the same frame as the figure, so it stays on the head if the frame is changed.
    // It is added before the halo and so lies inside the shadow.
    if (hero == Hero::melena)  // her bow, gone blood-red
        pic.part(pic.mask().polygon(f.pts({{16, 3}, {13, 0.5}, {13, 5}})).polygon(f.pts({{16, 3}, {19, 0.5}, {19, 5}})), t::blood, soft);
    pic.halo(Rgb{88, 40, 112});  // the shadow they carry
}
void dark_naftaris(Pic& pic) { dark_double(pic, Hero::naftaris); }
void dark_melena(Pic& pic) { dark_double(pic, Hero::melena); }
void dark_win(Pic& pic) { dark_double(pic, Hero::win); }
void dark_otokomae(Pic& pic) { dark_double(pic, Hero::otokomae); }

// The two tall mages: one in white with a staff of light, one in black with a crooked stick.
struct MageLook {
    // Filled by position by the two callers: four ramps, then hood_up and crooked.
    Ramp robe, trim, staff, gem;
    bool hood_up;
    bool crooked;
};

// A robe figure for a picture 32 wide and 64 high, in plain pixels without Frame. Far arm, robe,
// hood, face, staff and near arm follow from back to front.
void tall_mage(Pic& pic, const MageLook& m) {
    pic.part(pic.mask().stroke(22, 30, 25, 40, 2).disc(25, 41, 2), darkened(m.robe, 0.2), soft);  // back arm
    Mask robe = pic.mask().polygon({{11, 24}, {21, 24}, {27, 62}, {5, 62}}).ellipse(16, 26, 7, 4);
    pic.part(robe, m.robe, deep);
    pic.paint_on(pic.mask().rect(15, 27, 2, 36), m.trim.mid);  // trim down the front
    pic.paint_on(pic.mask().rect(4, 59, 24, 2), m.trim.mid);
    pic.paint_on(pic.mask().rect(8, 37, 16, 2), m.trim.dark);
    pic.part(pic.mask().ellipse(16, 16, 8, 9).polygon({{18, 8}, {26, 14}, {22, 24}}), m.robe, deep);  // hood
    // The hood itself is drawn either way; this flag decides whether darkness and red eyes or a
    // bearded face fill its opening.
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
        // The bent pole ends at (6, 5), where the gem covers its tip. The straight one ends at y
        // 9, inside the pale glow around the star.
        pic.part(pic.mask().path({{6, 63}, {5, 50}, {7, 38}, {4, 26}, {6, 16}, {3, 9}, {6, 5}}, 0.9), m.staff, soft);
        pic.part(pic.mask().disc(7, 5, 2.2), m.gem, soft);
    } else {
        pic.part(pic.mask().stroke(5, 63, 5, 9, 0.9), m.staff, soft);
        pic.fill(pic.mask().disc(5, 6, 5), mix(m.gem.light, near_white, 0.5));
        pic.part(pic.mask().star(5, 6, 4, 1.8, 4, 0.4), m.gem, soft);
    }
    // The near sleeve and hand come after the staff and cover it where it is held.
    pic.part(pic.mask().stroke(13, 28, 7, 33, 1.8), m.robe, soft);
    pic.part(pic.mask().disc(6, 33, 1.8), t::skin, soft);
}
void good_mage(Pic& pic) { tall_mage(pic, {t::white_cloth, t::gold, t::wood, t::gold, false, false}); }
void bad_mage(Pic& pic) { tall_mage(pic, {t::cloth_black, t::blood, t::rust, t::purple, true, true}); }

}  // namespace

// ================================================================ more beasts

namespace {
namespace t = tone;

// A four-legged body under a head drawn by the caller: the lion cub and the dog.
void four_legs(Pic& pic, const Ramp& fur, const std::vector<Point>& tail) {
    // Order gives the depth: tail, darkened far legs, body, then the near legs and paws. The
    // caller must draw the head afterwards, so that it covers the shoulders.
    pic.part(pic.mask().taper(tail, 1.3, 0.9), fur, soft);
    pic.part(pic.mask().rect(12, 22, 3, 8).rect(24, 22, 3, 8), darkened(fur, 0.25), soft);
    pic.part(pic.mask().ellipse(19, 21, 9, 5.5), fur, deep);
    pic.part(pic.mask().rect(9, 23, 3, 7).rect(21, 23, 3, 7), fur, soft);
    pic.part(pic.mask().ellipse(10, 30, 2.5, 1).ellipse(22, 30, 2.5, 1), fur, flat_shade);
}

void wandaho(Pic& pic) {
    four_legs(pic, t::white_fur, {{26, 19}, {29, 14}, {28, 10}});
    // The head follows the body, then the muzzle and the ear lie over the head in turn, which
    // leaves the ear hanging in front.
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
    // Tail, back leg, body, belly, front leg and back glove come first. The head follows, and then
    // the punching arm, so the jab is in front of everything.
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
    // cat_head puts the eyes at x 8 and 13, y 9 for this head, with white glints there. These
    // pixels light the column beside each glint, so black eyes still show in black fur.
    pic.set(int(9.5), 9, t::glow_yellow);
    pic.set(14, 9, t::glow_yellow);
}

void polar_bear(Pic& pic) {
    const Ramp& fur = t::white_fur;
    pic.part(pic.mask().ellipse(20, 29, 4, 2).ellipse(11, 29, 4, 2), fur, soft);
    // The far arm goes up behind the body; the near one is drawn after the face, further down, and
    // may cross it.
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
    // The claws start on the raised paws and are drawn last. The step at the tips is a little
    // wider than at the roots, so they spread.
    for (int i = 0; i < 3; ++i) pic.part(pic.mask().taper({{2.0 + i * 2, 8}, {1.0 + i * 2.2, 4}}, 0.7, 0.3), t::cloth_grey, flat_shade);
    for (int i = 0; i < 3; ++i) pic.part(pic.mask().taper({{25.0 + i * 1.5, 5}, {25.0 + i * 2, 1}}, 0.7, 0.3), t::cloth_grey, flat_shade);
}

// The quadruped dragons of the second rank: 氷竜 and 火竜, two cells wide.
struct DragonLook {
    // The breath ramps are for breath() and the rest for the body. fire chooses between a flame
    // and curls of frost.
    Ramp hide, belly, horn, wing, breath, breath_core;
    bool fire;
};

// (hx, hy) lies towards the front of the skull and s scales the shape about it. The snout reaches
// 9.5 s to the left: x 4.5 for the smaller dragons and 1.8 for the big one, so a larger s needs a
// larger hx.
void dragon_head(Pic& pic, double hx, double hy, double s, const DragonLook& d) {
    pic.part(pic.mask().taper({{hx + 3 * s, hy - 3 * s}, {hx + 7 * s, hy - 6 * s}, {hx + 10 * s, hy - 7 * s}}, 1.3 * s, 0.4 * s), d.horn, soft);
    pic.part(pic.mask().polygon({{hx + 1 * s, hy + 2 * s}, {hx - 8 * s, hy + 3.5 * s}, {hx - 7 * s, hy + 5 * s}, {hx + 3 * s, hy + 4.5 * s}}), darkened(d.hide, 0.15), soft);  // jaw
    // Skull and snout are one mask painted over the jaw, which is why the jaw comes before them;
    // the near horn comes after.
    Mask head = pic.mask().ellipse(hx + 2 * s, hy, 5 * s, 4 * s);
    head.polygon({{hx, hy - 3.2 * s}, {hx - 9 * s, hy - 1.2 * s}, {hx - 9.5 * s, hy + 1.5 * s}, {hx + 2 * s, hy + 2 * s}});
    pic.part(head, d.hide, Shade{int(2 * s), int(2 * s), 1, true, t::ink});
    pic.part(pic.mask().taper({{hx + 5 * s, hy - 2 * s}, {hx + 9 * s, hy - 3 * s}, {hx + 12 * s, hy - 2 * s}}, 1.1 * s, 0.3 * s), d.horn, soft);
    pic.fill(pic.mask().polygon({{hx - 8.5 * s, hy + 2}, {hx + 1 * s, hy + 2.2 * s}, {hx - 6 * s, hy + 3.5 * s}}), t::mouth);
    for (int i = 0; i < 3; ++i) pic.set(int(hx - 7 * s + i * 2.5 * s), int(hy + 2 * s), t::shine);  // teeth
    pic.fill(pic.mask().ellipse(hx, hy - 1.5 * s, 1.5 * s, 0.9 * s), t::glow_yellow);
    // The slit is at least 2 pixels high, so it survives at scale 1, where 1.6 would be cut to a
    // single pixel.
    pic.fill(pic.mask().rect(int(hx), int(hy - 2.2 * s), 1, int(std::max(2.0, 1.6 * s))), t::ink);
    pic.set(int(hx - 8 * s), int(hy - 1 * s), t::ink);  // nostril
    angry_brow(pic, int(hx - 2 * s), int(hy - 3.2 * s), int(3 * s), false);
}

// (x, y) is the point at the mouth, and the breath grows to the left from there. It has to follow
// dragon_head so that it covers the lips.
void breath(Pic& pic, double x, double y, double s, const DragonLook& d) {
    if (d.fire) {
        Mask flame = pic.mask().polygon({{x + 1, y - 1.5 * s}, {x - 5 * s, y - 3 * s}, {x - 8 * s, y + 1 * s}, {x - 5 * s, y + 5 * s}, {x + 1, y + 1.5 * s}});
        pic.part(flame, d.breath, soft);
        pic.fill(pic.mask().polygon({{x, y - 0.5 * s}, {x - 4 * s, y - 1 * s}, {x - 5 * s, y + 1.5 * s}, {x, y + 1 * s}}), d.breath_core.mid);
    } else {  // frost curls
        for (int i = 0; i < 3; ++i) {
            // Each curl lies 1.5 s further left and 2.2 s lower than the one before. Taking a
            // smaller, shifted disc out of it leaves an open crescent.
            double cx = x - 2.5 * s - i * 1.5 * s, cy = y - 1 * s + i * 2.2 * s;
            Mask curl = pic.mask().disc(cx, cy, 2.0 * s).minus(pic.mask().disc(cx + 0.8 * s, cy - 0.5 * s, 1.0 * s));
            pic.part(curl, d.breath, soft);
        }
        sparkle(pic, int(x - 6 * s), int(y - 4 * s), near_white, d.breath.light);
    }
}

// Fills a picture 64 wide and 32 high. Tail, far legs and wing come before the body; spines, neck,
// near legs, head and breath follow it, so the head ends up nearest to the party.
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
    // The spines repeat every four pixels along the back. The test raises the base of the three
    // middle ones by a pixel to follow its curve, and the tips alternate between y 8 and 9.
    for (int i = 0; i < 5; ++i) pic.part(pic.mask().polygon({{29.0 + i * 4, 12.5 - (i > 0 && i < 4)}, {31.0 + i * 4, 8.0 + (i % 2)}, {33.0 + i * 4, 12.5}}), d.horn, flat_shade);
    // the neck and near legs
    pic.part(pic.mask().taper({{27, 18}, {21, 14}, {17, 11}}, 4.5, 3.5), d.hide, deep);
    pic.paint_on(pic.mask().taper({{25, 21}, {20, 17}, {17, 14}}, 1.5, 1.2), d.belly.mid);
    pic.part(pic.mask().rect(25, 22, 5, 8).ellipse(27, 22, 4, 3), d.hide, soft);
    pic.part(pic.mask().rect(44, 22, 5, 8).ellipse(46, 21, 4.5, 3.5), d.hide, soft);
    // Each near foot ends in three light claw pixels on row 31, the last row of the picture.
    for (double cx : {25.0, 44.0}) {  // claws
        pic.part(pic.mask().ellipse(cx + 2, 30, 3.5, 1.3), d.hide, flat_shade);
        for (int i = 0; i < 3; ++i) pic.set(int(cx) + i * 2 - 1, 31, d.horn.light);
    }
    dragon_head(pic, 14, 11, 1, d);
    // The point (7, 13.5) lies on the open mouth of the head drawn at (14, 11); both have to be
    // moved together.
    breath(pic, 7, 13.5, 0.85, d);
}

void ice_dragon(Pic& pic) {
    // One ramp serves as both horn and wing, so the ice dragon's spines and wings match.
    const Ramp horn{{96, 120, 184}, {144, 168, 224}, {200, 216, 248}};
    quad_dragon(pic, {t::ice, t::white_cloth, horn, horn, t::ice, t::white_cloth, false});
}
void fire_dragon(Pic& pic) { quad_dragon(pic, {t::red, t::orange, t::bone, t::blood, t::fire, t::flame_core, true}); }

// A big bat, wings spread over both cells.
void battot(Pic& pic) {
    const Ramp fur{{56, 40, 72}, {88, 64, 104}, {128, 100, 144}};
    const Ramp skin{{72, 40, 80}, {112, 64, 120}, {152, 104, 160}};
    for (int side : {-1, 1}) {
        // Mirrors a distance about x 32, the line between the two cells, so one outline gives both
        // wings.
        auto x = [side](double dx) { return 32 + side * dx; };
        Mask wing = pic.mask().polygon({{x(3), 10}, {x(12), 5}, {x(22), 2}, {x(30), 8}, {x(29), 17}, {x(25), 14}, {x(22), 21}, {x(17), 16}, {x(12), 22}, {x(8), 17}, {x(3), 19}});
        pic.part(wing, skin, soft);
        // Folds run from a point near the shoulder out towards three low points of the wing's
        // edge.
        for (auto [bx, by] : {std::pair{29.0, 16.0}, {22.0, 20.0}, {12.0, 21.0}}) pic.paint_on(pic.mask().line(int(x(6)), 9, int(x(bx)), int(by)), skin.dark);
        pic.part(pic.mask().stroke(x(4), 9, x(22), 2.5, 0.9), fur, flat_shade);  // the arm bone along the top
        pic.part(pic.mask().taper({{x(22), 2.5}, {x(24), 0.5}}, 0.8, 0.3), t::bone, flat_shade);
    }
    // The body is 5.5 wide to each side, while the wings start 3 from the centre, so it hides
    // where they join.
    pic.part(pic.mask().ellipse(32, 17, 5.5, 7), fur, deep);
    pic.part(pic.mask().polygon({{27, 9}, {27, 2}, {31, 8}}).polygon({{37, 9}, {37, 2}, {33, 8}}), fur, soft);  // ears
    pic.part(pic.mask().ellipse(32, 11, 5, 4), fur, deep);
    pic.fill(pic.mask().rect(28, 10, 2, 1).rect(33, 10, 2, 1), t::red_eye);
    pic.rows(29, 13, {"oooooo", "w.ww.w", "....."}, {{'o', t::ink}, {'w', t::shine}});
    pic.part(pic.mask().stroke(30, 23, 29, 27, 0.8).stroke(34, 23, 35, 27, 0.8), skin, flat_shade);  // feet
}

// 風の使い: a spirit sitting on a swirl of wind, feathers caught in it.
void wind_spirit(Pic& pic) {
    const Ramp wind{{64, 152, 104}, {120, 208, 152}, {192, 244, 208}};
    Mask swirl = pic.mask();
    // Closely spaced discs form the spiral: 1.6 turns, with r growing from 3 to 14.4 and the discs
    // from 1.2 to 3.3. The factors 1.9 and 0.9 stretch it across the two cells.
    for (int i = 0; i <= 60; ++i) {
        double a = i / 60.0 * 3.2 * pi;
        double r = 3 + i * 0.19;
        swirl.disc(38 + r * std::cos(a) * 1.9, 20 + r * std::sin(a) * 0.9, 1.2 + i * 0.035);
    }
    swirl.taper({{52, 26}, {40, 29}, {22, 28}, {8, 24}, {2, 19}}, 2.4, 0.6);
    pic.part(swirl, wind, soft);
    auto feather = [&](double x, double y, double a) {
        // The direction and its perpendicular give a thin rhombus that reaches 4 along the feather
        // and 1.5 across it.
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
    // Places a small figure near the middle of the wide picture. The robe goes without legs, and a
    // pointing arm is drawn below in place of the shared front arm.
    Frame f{22, -1, 0.75};
    person_back_hair(pic, f, w);
    person_back_arm(pic, f, w);
    person_body(pic, f, w);
    person_head(pic, f, w);
    pic.part(pic.mask().stroke(f.x(12), f.y(16.5), f.x(5), f.y(13), f.r(1.7)), w.top, soft);  // pointing at the party
    pic.part(pic.mask().disc(f.x(4), f.y(12.5), 1.4), w.skin, soft);
    // The mask is started afresh and painted a second time: the first swirl lies behind the
    // figure, this band in front, so the figure seems to sit in the wind.
    swirl = pic.mask();  // the swirl wraps over its lap
    swirl.taper({{42, 21}, {36, 23}, {28, 22}, {22, 19}}, 1.4, 0.8);
    pic.part(swirl, wind, soft);
}

}  // namespace

// ================================================================ odd things

namespace {
namespace t = tone;

// Legs for the bugs: thin, jointed, each bending out and down.
void bug_legs(Pic& pic, const std::vector<double>& xs, double top, double foot, Rgb colour, bool far) {
    for (double x : xs) {
        // The knee lies 45 percent of the way down. For x 14 with top 20 and foot 30 the far leg
        // bends at (10, 24) and ends at x 11; a near leg bends the other way.
        int knee_x = int(x - 2 + (far ? -1.5 : 1.5)), knee_y = int(top + (foot - top) * 0.45);
        pic.fill(pic.mask().line(int(x), int(top), knee_x, knee_y).line(knee_x, knee_y, int(x - 3), int(foot)), colour);
    }
}

// A long striped insect with far too many legs.
void odd_insect(Pic& pic) {
    const Ramp shell{{120, 88, 24}, {192, 152, 40}, {232, 208, 96}};
    std::vector<double> xs;
    // Nine legs from x 14 to 55.6. The list is kept, because the near row is made from it later.
    for (int i = 0; i < 9; ++i) xs.push_back(14 + i * 5.2);
    bug_legs(pic, xs, 20, 30, Rgb{64, 48, 40}, true);
    Mask body = pic.mask();
    // Ten ellipses five pixels apart overlap into one long body, and the sine lifts and lowers
    // them slightly to give it a wave.
    for (int i = 0; i < 10; ++i) body.ellipse(14 + i * 5, 18 - std::sin(i * 0.7) * 1.5, 3.8, 5);
    body.taper({{61, 16}, {58, 18}}, 1, 2.5);  // a sting at the back
    pic.part(body, shell, deep);
    for (int i = 0; i < 10; ++i) pic.paint_on(pic.mask().rect(15 + i * 5, 10, 2, 14), t::cloth_black.mid);
    // The reference changes the list itself, moving the near legs two pixels to the right so that
    // they do not hide the far row. They come after the body, the far row before it.
    for (double& x : xs) x += 2;
    bug_legs(pic, xs, 21, 31, t::ink, false);
    pic.part(pic.mask().taper({{8, 12}, {5, 5}, {1, 2}}, 0.7, 0.5).taper({{10, 11}, {10, 4}, {7, 0}}, 0.7, 0.5), t::cloth_black, flat_shade);
    pic.part(pic.mask().ellipse(8, 16, 5, 4.5), shell, deep);
    pic.fill(pic.mask().ellipse(5.5, 14.5, 2, 2), Rgb{200, 32, 40});  // a big compound eye
    pic.set(5, 14, t::shine);
    pic.rows(3, 19, {"o.o", "oo."}, {{'o', t::ink}});  // mandibles
}

// A bottle with a burning rag: tall, green glass, and cross about it.
void fire_cocktail(Pic& pic) {
    // Shoulders, neck and the rounded base are joined before painting, so that the glass has one
    // outline. The picture is 32 wide and 64 high.
    Mask bottle = pic.mask().polygon({{12, 26}, {20, 26}, {25, 38}, {25, 60}, {7, 60}, {7, 38}}).rect(12, 18, 8, 10);
    bottle.ellipse(16, 60, 9, 2.5);
    pic.part(bottle, t::glass, deep);
    pic.paint_on(pic.mask().rect(7, 44, 19, 18), Rgb{200, 120, 40});  // the fuel inside
    pic.paint_on(pic.mask().rect(7, 44, 19, 1), Rgb{240, 176, 72});
    // The shine follows the fuel, so that it runs down across both the empty and the filled part
    // of the bottle.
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
    // The lumps overlap in one mask, so the creature is shaded as one mass rather than as separate
    // balls.
    Mask lumps = pic.mask().ellipse(16, 21, 11, 8.5).disc(9, 14, 5.5).disc(19, 11, 6).disc(25, 17, 4.5).disc(11, 26, 4.5);
    pic.part(lumps, t::purple, deep);
    for (auto [x, y, r] : {std::tuple{7, 20, 1.8}, {22, 24, 1.5}, {16, 17, 1.2}}) pic.fill(pic.mask().disc(x, y, r), t::purple.dark);
    for (auto [x, y, big] : {std::tuple{8, 12, true}, {20, 9, false}, {25, 17, false}, {13, 22, true}, {18, 27, false}}) {
        // A big eye has radius 2.4 and a pupil two pixels high, set one to the left; a small one
        // has radius 1.6 and a single pixel in the middle.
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
    // Uses a purple outline instead of ink, because a dark line would hardly show against a body
    // this dark. The arms below repeat the same colour.
    pic.part(body, t::shadow, Shade{2, 2, 1, true, Rgb{72, 40, 96}});
    pic.fill(pic.mask().polygon({{10, 11}, {15, 12}, {14, 14}, {10, 13}}), t::glow_yellow);
    pic.fill(pic.mask().polygon({{17, 12}, {22, 11}, {21, 13}, {17, 14}}), t::glow_yellow);
    pic.set(12, 12, t::ink), pic.set(19, 12, t::ink);
    pic.rows(11, 17, {"owowowo", ".o.o.o."}, {{'o', Rgb{72, 40, 96}}, {'w', t::bone.light}});
    for (int hand = 0; hand < 2; ++hand) {
        // hand 0 is the left one at (7, 19), hand 1 the right one at (24, 20). The signs below
        // send the claws outwards from each.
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
        // c and s point outwards; adding (-2 s, 2 c) steps sideways from that direction. One step
        // to one side and a smaller one back make each spark a zigzag.
        double c = std::cos(a), s = std::sin(a);
        pic.part(pic.mask().path({{16 + 8 * c, 16 + 8 * s}, {16 + 11 * c - 2 * s, 16 + 11 * s + 2 * c}, {16 + 13 * c + 1 * s, 16 + 13 * s - 1 * c}, {16 + 15.5 * c, 16 + 15.5 * s}}, 0.7), bolt, flat_shade);
    }
    // The ball follows the sparks and hides their inner ends. Twelve shallow points, 11 against
    // 8.5, give it a crackling edge.
    pic.part(pic.mask().star(16, 16, 11, 8.5, 12, 0.1), bolt, deep);
    pic.fill(pic.mask().disc(13, 13, 4), bolt.light);
    eye(pic, 11, 13, 2);
    eye(pic, 17, 13, 2);
    angry_brow(pic, 10, 11, 3, true);
    angry_brow(pic, 17, 11, 3, false);
    pic.rows(11, 18, {"ooooooo", "owwwwwo", ".ooooo."}, {{'o', t::ink}, {'w', t::shine}});
}

// A fish that glows gold.
void pika_fish(Pic& pic) {
    Mask fish = pic.mask().ellipse(14, 16, 10, 7).polygon({{21, 16}, {30, 8}, {28, 16}, {30, 24}});
    fish.polygon({{11, 10}, {16, 4}, {20, 10}});
    // The glow is filled before the fish is painted. The fish's mask was built earlier, but
    // building a mask puts nothing on the picture.
    pic.fill(pic.mask().ellipse(15, 16, 14, 11).polygon({{20, 16}, {31, 6}, {31, 26}}), Rgb{252, 240, 176});
    pic.part(fish, t::gold, deep);
    for (int i = 0; i < 3; ++i) pic.paint_on(pic.mask().line(11 + i * 4, 11, 11 + i * 4, 21), t::gold.light);
    pic.part(pic.mask().polygon({{13, 18}, {18, 21}, {13, 23}}), t::gold, soft);
    eye(pic, 7, 13, 2);
    pic.rows(4, 18, {"oo", ".o"}, {{'o', t::ink}});
    for (auto [x, y] : {std::pair{3, 5}, {26, 2}, {2, 27}, {28, 29}}) sparkle(pic, x, y, near_white, t::yellow.light);
}

// A tiny typhoon: a grey swirl of cloud with eyes in its calm middle.
void petit_typhoon(Pic& pic) {
    const Ramp cloud{{120, 128, 144}, {176, 184, 196}, {224, 228, 236}};
    Mask swirl = pic.mask();
    // Overlapping discs draw two full turns outwards, r from 2 to 13.2 and disc radius from 1.1 to
    // about 2.2. The 0.8 flattens the swirl.
    for (int i = 0; i <= 80; ++i) {
        double a = i / 80.0 * 4 * pi;
        double r = 2 + i * 0.14;
        swirl.disc(15.5 + r * std::cos(a), 15 + r * std::sin(a) * 0.8, 1.1 + i * 0.014);
    }
    swirl.taper({{16, 24}, {17, 28}, {15, 31}}, 2.5, 1);
    pic.part(swirl, cloud, soft);
    // Clears a calm patch at the centre of the swirl, on which the face is then drawn.
    pic.fill(pic.mask().ellipse(16, 15, 4.5, 3.5), cloud.light);
    pic.set(14, 14, t::ink), pic.set(14, 15, t::ink), pic.set(18, 14, t::ink), pic.set(18, 15, t::ink);
    pic.rows(15, 17, {"oo"}, {{'o', t::ink}});
    for (auto [x, y] : {std::pair{3, 22}, {28, 6}}) pic.fill(pic.mask().line(x, y, x + 3, y - 1), cloud.dark);
}

// A blue sea creature with eight curling arms.
void sea_creature(Pic& pic) {
    // The loop draws six arms, with roots from x 8 to 28. The sign of sway changes from one to the
    // next and the even ones are darkened, so neighbours can be told apart. The head comes
    // afterwards and covers the roots.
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

// A firework rocket hopping along, sparks spraying from its tail.
void jumping_firework(Pic& pic) {
    double c = std::cos(-0.5), s = std::sin(-0.5);  // tilted, nose up towards the party
    // Converts rocket coordinates, u along the body and v across it, into pixels by turning them
    // -0.5 radians about (17, 15). at(-14, 0), the yellow tip, gives about (4.7, 21.7).
    auto at = [&](double u, double v) { return Point{17 + u * c - v * s, 15 + u * s + v * c}; };
    for (int i = 0; i < 14; ++i) {  // sparks
        // The remainders scatter the sparks without random numbers: u takes five values from 11 to
        // 21 and v runs between -5 and 5. For i 3 the point is (18.5, 5).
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
    // Only the position goes through the rotation; the eye and the mouth are drawn upright.
    Point e = at(-4, -1);
    eye(pic, int(e.first) - 1, int(e.second) - 1, 2);
    Point m = at(-3, 2);
    pic.rows(int(m.first) - 1, int(m.second), {"ooo"}, {{'o', t::ink}});
    pic.part(pic.mask().ellipse(16, 30.5, 6, 1), t::cloth_grey, flat_shade);  // its shadow on the ground
}

void choki_crab(Pic& pic) {
    // Three legs on each side, drawn before the shell so that it hides where they begin.
    for (int i = 0; i < 3; ++i) {  // legs
        pic.part(pic.mask().path({{10.0 + i * 2, 22}, {6.0 + i * 2, 25}, {5.0 + i * 2, 30}}, 0.7), t::red, flat_shade);
        pic.part(pic.mask().path({{21.0 + i * 2, 22}, {25.0 + i * 2, 25}, {26.0 + i * 2, 30}}, 0.7), t::red, flat_shade);
    }
    pic.part(pic.mask().ellipse(17, 20, 10, 6), t::red, deep);
    for (int side : {-1, 1}) {  // arms up, claws open in a V
        double x = 17 + side * 7;
        pic.part(pic.mask().path({{x, 17}, {x + side * 2, 12}, {x + side * 1, 9}}, 1.2), t::red, soft);
        // The two pincers mirror each other about the wrist. Their tips lie 7 pixels apart at y 1,
        // their inner edges just 1 apart at y 7, which forms the open V.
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

// マルコロ: a ball with feet, rolling. Both kinds of it wear exactly this picture.
void marukoro(Pic& pic) {
    const Ramp ball{{48, 96, 168}, {80, 144, 224}, {160, 200, 248}};
    pic.part(pic.mask().ellipse(10, 29, 3.5, 2).ellipse(21, 29, 3.5, 2), t::orange, soft);
    pic.part(pic.mask().disc(16, 16, 12), ball, deep);
    // The band is painted over the shaded ball, with a lighter row along its top edge; the face
    // comes later and stays clear.
    pic.paint_on(pic.mask().rect(3, 14, 27, 4), t::yellow.mid);  // a ball's band
    pic.paint_on(pic.mask().rect(3, 14, 27, 1), t::yellow.light);
    pic.fill(pic.mask().ellipse(10, 8, 3, 2), ball.light);
    eye(pic, 8, 10, 2);
    eye(pic, 14, 10, 2);
    pic.rows(9, 20, {"o..o", ".oo."}, {{'o', t::ink}});
    // Three dashes behind it, 4, 3 and 2 pixels long from top to bottom.
    for (int i = 0; i < 3; ++i) pic.fill(pic.mask().rect(27, 21 + i * 3, 4 - i, 1), t::cloth_grey.mid);  // it rolls
}

// A raw, slimy fish on two legs.
void odd_namamono(Pic& pic) {
    const Ramp raw{{176, 88, 104}, {224, 136, 144}, {244, 192, 192}};
    pic.part(pic.mask().rect(12, 23, 2, 6).rect(18, 23, 2, 6), t::flesh_pink, soft);
    pic.part(pic.mask().ellipse(11, 29.5, 3, 1.2).ellipse(19, 29.5, 3, 1.2), t::flesh_pink, soft);
    // Body, tail and the fin at the back are one mask, painted after the legs so that it hides the
    // hips.
    Mask fish = pic.mask().ellipse(16, 14, 7, 11).polygon({{12, 24}, {20, 24}, {23, 28}, {16, 25}, {9, 28}});
    fish.polygon({{20, 10}, {27, 7}, {25, 16}, {21, 18}});
    pic.part(fish, raw, deep);
    // Light stripes every three rows slope down by one pixel; eye and mouth come later and cover
    // them.
    for (int y = 8; y < 24; y += 3) pic.paint_on(pic.mask().line(11, y, 21, y + 1), raw.light);
    pic.part(pic.mask().disc(12, 8, 3), t::white_cloth, flat_shade);
    pic.fill(pic.mask().disc(11, 8, 1.5), t::ink);
    pic.rows(9, 14, {"oooo", "o..o", ".oo."}, {{'o', t::ink}});
    const Ramp slime{{120, 176, 96}, {168, 216, 136}, {216, 244, 192}};
    for (auto [x, y] : {std::pair{9.0, 18.0}, {22.0, 21.0}, {15.0, 26.0}}) pic.part(pic.mask().ellipse(x, y, 1, 2), slime, flat_shade);
    pic.part(pic.mask().ellipse(16, 31, 5, 1), slime, flat_shade);
}

}  // namespace

// ================================================================ the big ones (BATTLE_ENEMY002)

namespace {
namespace t = tone;

// A big vampire zombie: high-collared cape in tatters, shirt torn open on its ribs, claws out.
void vampire_zombie(Pic& pic) {
    // Fills a 64 x 64 picture in pixels, from the back: cape, legs, far arm, chest, collar, head,
    // near arm. The collar has to lie between chest and head, so it stands up behind the face.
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
    // The opening is a part of its own over the shirt. The ribs are filled into it afterwards, and
    // the belt then closes its lower end.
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
    // The hair is a cap with a peak, from which an ellipse is taken out, so that the forehead and
    // face stay free.
    pic.part(pic.mask().ellipse(32, 10, 9, 6).polygon({{24, 10}, {28, 13}, {30, 8}}).minus(pic.mask().ellipse(28, 16, 7, 7)), t::cloth_black, deep);
    pic.fill(pic.mask().polygon({{23, 13}, {27, 14}, {27, 15}, {23, 15}}), t::red_eye);
    pic.fill(pic.mask().polygon({{30, 14}, {34, 13}, {34, 15}, {30, 15}}), t::red_eye);
    for (int row = 0; row < 2; ++row) angry_brow(pic, 22, 11 + row, 6, true), angry_brow(pic, 29, 11 + row, 6, false);
    pic.rows(23, 19, {"oooooooo", "owo..owo", ".w....w."}, {{'o', t::ink}, {'w', t::shine}});
    pic.fill(pic.mask().rect(33, 6, 2, 1), skin.dark);
    // the front arm reaching at the party, long claws
    pic.part(pic.mask().stroke(24, 28, 12, 33, 2.8), t::white_cloth, soft);
    pic.part(pic.mask().disc(10, 33, 3), skin, soft);
    // Four claws leave the hand two pixels apart and end 3.5 apart, so they fan out as they reach
    // forward.
    for (int i = 0; i < 4; ++i) pic.part(pic.mask().taper({{9, 31.0 + i * 2}, {4, 29.0 + i * 3}, {2, 31.0 + i * 3.5}}, 0.8, 0.4), t::bone, flat_shade);
}

// ウィン, grown by ゴッド's gift: twice his size, a blood-red scythe and a dark fire around him.
void win_powered(Pic& pic) {
    Person w = win_look(true);
    // The scale of 1.88 makes the 32-unit figure about 60 pixels tall, and the shift of 6 leaves
    // space above it for the fire.
    person(pic, w, Frame{1, 6, 1.88});
    // a dark fire clinging to him: rings around his outline, tongues of it rising
    pic.halo(Rgb{56, 24, 80}, 2);
    // A fixed seed repeats the same flames in each run. Adding or removing a draw shifts all the
    // random values after it.
    Dice dice(20);
    Mask tongues = pic.mask();
    for (int i = 0; i < 12; ++i) {
        double x = 6 + i * 4.6 + dice.below(3), base = 28 + dice.below(34);
        // Values in braces are computed from left to right, so the order of the draws is settled
        // by the language. The lower bound of 3 keeps the tips off the top edge.
        tongues.polygon({{x - 4, base}, {x + dice.below(5) - 2, std::max(3.0, base - 14 - dice.below(12))}, {x + 4, base}});
    }
    pic.under(tongues, Rgb{88, 40, 120});
    // A second halo after the tongues, so that it rings the fire as well as the figure.
    pic.halo(Rgb{136, 72, 176});
    for (auto [x, y] : {std::pair{54, 10}, {4, 36}, {60, 44}}) sparkle(pic, x, y, Rgb{200, 136, 248}, Rgb{112, 56, 152});
}

// うさニャン: a big white cat with a rabbit's ears, up on its hind legs with its paws raised.
void usanyan(Pic& pic) {
    const Ramp& fur = t::white_fur;
    pic.part(pic.mask().taper({{46, 50}, {56, 46}, {60, 36}, {56, 30}}, 3, 2), fur, deep);  // tail
    pic.part(pic.mask().ellipse(26, 60, 7, 3.5).ellipse(42, 60, 7, 3.5), fur, soft);  // big feet
    pic.part(pic.mask().stroke(42, 36, 48, 26, 3.5).disc(48, 24, 4.5), darkened(fur, 0.1), soft);  // back paw up
    pic.part(pic.mask().ellipse(35, 44, 13, 15), fur, deep);
    pic.fill(pic.mask().ellipse(32, 46, 7, 10), near_white);
    // The long ears come before the head, which covers their lower ends; this is why cat_head is
    // told to leave out its own.
    for (double x : {28.0, 36.0})  // long ears
        pic.part(pic.mask().ellipse(x, 11, 4, 9.5), fur, deep), pic.fill(pic.mask().ellipse(x - 0.5, 11.5, 2, 7), t::flesh_pink.mid);
    cat_head(pic, {30, 22, 11.5, fur, t::flesh_pink, true, false, false});
    // cat_head puts these eyes at x 22 and 31 with their top row at y 19, so the brows come down
    // onto their upper edge. Two passes make them two pixels thick.
    for (int row = 0; row < 2; ++row) angry_brow(pic, 20, 17 + row, 5, true), angry_brow(pic, 28, 17 + row, 5, false);
    pic.part(pic.mask().stroke(26, 38, 14, 34, 3.5), fur, soft);  // front paw, jabbing
    pic.part(pic.mask().disc(11, 33, 5), fur, deep);
    for (int i = 0; i < 3; ++i) pic.set(7, 31 + i * 2, fur.dark);
    pic.fill(pic.mask().ellipse(11, 34, 2, 1.5), t::flesh_pink.mid);
    for (auto [x, y] : {std::pair{3, 28}, {2, 36}, {4, 42}}) pic.fill(pic.mask().line(x, y, x + 2, y), t::ink);  // speed lines
}

// ごっそおさん: a huge round glutton, napkin tucked in, fork and knife up.
void gossoosan(Pic& pic) {
    const Ramp shirt{{176, 96, 40}, {224, 144, 64}, {244, 192, 120}};
    pic.part(pic.mask().ellipse(22, 61, 7, 3).ellipse(44, 61, 7, 3), t::wood, soft);
    // The far arm and its knife are drawn before the belly, which hides the shoulder.
    pic.part(pic.mask().stroke(52, 34, 58, 22, 3.5).disc(58, 20, 3.5), t::skin, soft);  // back hand, knife
    pic.part(pic.mask().polygon({{56, 18}, {58, 2}, {61, 2}, {61, 18}}), t::metal, soft);
    pic.part(pic.mask().ellipse(34, 40, 25, 20), shirt, deep);
    // The stripes run over the shaded belly before the button, the head and the napkin, which are
    // all meant to lie on top of them.
    for (int i = 0; i < 4; ++i) pic.paint_on(pic.mask().stroke(14 + i * 11, 22, 12 + i * 11, 58, 1), shirt.dark);  // stripes bulging
    pic.part(pic.mask().disc(32, 50, 2), t::gold, flat_shade);  // a straining button
    pic.part(pic.mask().ellipse(31, 13, 9.5, 9), t::skin, deep);
    pic.part(pic.mask().ellipse(33, 6, 8, 4).minus(pic.mask().ellipse(30, 10, 8, 4.5)), t::black_fur, soft);
    // napkin, chequered
    Mask napkin = pic.mask().polygon({{21, 20}, {41, 20}, {31, 38}});
    pic.part(napkin, t::white_cloth, soft);
    // The start moves by 3 on every other row: y 21 begins at x 24, y 24 at x 21. With squares 3
    // wide every 6 pixels this gives a chequer.
    for (int y = 21; y < 38; y += 3)
        for (int x = 21 + (y / 3) % 2 * 3; x < 42; x += 6) pic.paint_on(pic.mask().rect(x, y, 3, 3), t::red.mid);
    pic.fill(pic.mask().rect(24, 11, 3, 1).rect(31, 11, 3, 1), t::ink);  // eyes shut in bliss
    pic.rows(24, 15, {"oooooooo", "ottttttto", ".ooooooo"}, {{'o', t::ink}, {'t', t::tongue}});
    pic.part(pic.mask().ellipse(22, 19, 1, 2), t::ice, flat_shade);  // drool
    pic.fill(pic.mask().ellipse(22, 14, 2, 1.2).ellipse(36, 14, 2, 1.2), t::blush);
    // front hand with the fork raised
    pic.part(pic.mask().stroke(14, 36, 8, 24, 3.5), shirt, soft);
    // The handle, two outer tines and a crossbar form the fork as one part. The hand comes after
    // it and covers the lower handle.
    pic.part(pic.mask().rect(6, 3, 2, 20).rect(3, 3, 1, 6).rect(10, 3, 1, 6).rect(3, 8, 8, 2), t::metal, soft);
    pic.part(pic.mask().disc(7.5, 22, 3.5), t::skin, soft);
}

// レッドラ: the great red dragon, reared up, wings half open.
void red_dragon(Pic& pic) {
    DragonLook d{t::red, t::gold, t::bone, t::blood, t::fire, t::flame_core, true};
    // The first pass draws the far wing, moved by (3, -2) and darkened by 0.3; the second puts the
    // near wing over it at its own place.
    for (int side : {1, 0}) {  // two wings, the far one darker and higher
        double ox = side ? 3 : 0, oy = side ? -2 : 0;
        auto at = [&](double x, double y) { return Point{x + ox, y + oy}; };
        Mask wing = pic.mask().polygon({at(34, 26), at(44, 7), at(56, 3), at(55, 12), at(58, 18), at(53, 22), at(56, 30), at(48, 30), at(46, 38)});
        Ramp r = side ? darkened(d.wing, 0.3) : d.wing;
        pic.part(wing, r, soft);
        Point wrist = at(44, 7);
        // Fold lines run from the wrist to three outer corners of the wing. They use the same
        // at(), so they follow the shift of either wing.
        for (Point tip : {at(55, 12), at(53, 22), at(48, 30)})
            pic.paint_on(pic.mask().line(int(wrist.first), int(wrist.second), int(tip.first), int(tip.second)), r.dark);
        pic.part(pic.mask().stroke(34 + ox, 26 + oy, wrist.first, wrist.second, 1.3).stroke(wrist.first, wrist.second, 56 + ox, 3 + oy, 1), d.hide, flat_shade);
    }
    pic.part(pic.mask().taper({{44, 52}, {53, 56}, {59, 50}, {60, 42}}, 5, 1.5), d.hide, deep);  // tail
    pic.part(pic.mask().polygon({{60, 42}, {61, 35}, {57, 40}}), d.horn, soft);
    pic.part(pic.mask().ellipse(44, 56, 6, 6).rect(40, 56, 8, 6), darkened(d.hide, 0.2), soft);  // far leg
    Mask body = pic.mask().ellipse(36, 42, 12, 15);
    pic.part(body, d.hide, deep);
    // The belly and its bars are painted on the shaded body, and the near leg and arm later cover
    // part of them.
    pic.paint_on(pic.mask().ellipse(31, 44, 6, 12), d.belly.mid);
    for (int y = 34; y < 56; y += 3) pic.paint_on(pic.mask().rect(25, y, 12, 1), d.belly.dark);
    pic.part(pic.mask().taper({{32, 32}, {25, 22}, {22, 16}}, 7, 5.5), d.hide, deep);  // neck
    pic.paint_on(pic.mask().taper({{29, 33}, {22, 24}, {19, 20}}, 2.5, 2), d.belly.mid);
    // Each spine lies 3 to the right and 5 below the last, which follows the slope from neck to
    // back.
    for (int i = 0; i < 4; ++i) pic.part(pic.mask().polygon({{31.0 + i * 3, 18.0 + i * 5}, {36.0 + i * 3, 15.0 + i * 5}, {33.0 + i * 3, 22.0 + i * 5}}), d.horn, flat_shade);
    pic.part(pic.mask().ellipse(34, 56, 8, 7).rect(28, 56, 11, 6), d.hide, deep);  // near leg
    pic.part(pic.mask().ellipse(32, 62, 8, 2), d.hide, flat_shade);
    for (int i = 0; i < 4; ++i) pic.set(25 + i * 3, 63, d.horn.light);
    pic.part(pic.mask().stroke(28, 38, 20, 42, 2.2), d.hide, soft);  // small arm, claws
    for (int i = 0; i < 3; ++i) pic.part(pic.mask().taper({{19, 41.0 + i * 1.5}, {16, 42.0 + i * 2.5}}, 0.8, 0.3), d.horn, flat_shade);
    // The same head and breath as the smaller dragons, at 1.6 and 1.2 times the size. The point
    // (3, 17) lies at the tip of the snout and must move with the head.
    dragon_head(pic, 17, 13, 1.6, d);
    breath(pic, 3, 17, 1.2, d);
}

// イカーン: a giant white squid, its arms reaching out at the party.
void ikaan(Pic& pic) {
    const Ramp hide{{192, 176, 200}, {236, 228, 240}, near_white};
    const Ramp arm{{200, 160, 184}, {236, 208, 224}, {248, 236, 244}};
    for (int i = 0; i < 6; ++i) {  // arms fanned out towards the party, each curling at its tip
        // The arms begin 2 pixels apart, at y 42 to 52, and end 6.5 apart, at 30 to 62.5, so they
        // fan out. The alternating sway bends neighbours in opposite directions.
        double y0 = 42 + i * 2, end_y = 30 + i * 6.5, sway = i % 2 ? 3 : -3;
        Ramp r = i % 2 ? arm : darkened(arm, 0.12);
        pic.part(pic.mask().taper({{36, y0}, {26, (y0 + end_y) / 2 + sway}, {16, end_y - sway}, {9, end_y + 1}, {7, end_y + 4}}, 3.2, 1.1), r, soft);
        // The suckers sit at x 14, 20 and 26; the factor of 1, 0.5 and 0 fades out the sway, so
        // that they keep to the bend of the arm.
        for (int k = 0; k < 3; ++k) pic.fill(pic.mask().disc(14 + k * 6, end_y - sway * (1 - k * 0.5) + 1.5, 0.8), arm.dark);  // suckers
    }
    pic.part(pic.mask().taper({{32, 40}, {20, 26}, {9, 22}, {4, 25}}, 2.6, 1.4), arm, soft);  // the long hunting arm
    pic.part(pic.mask().ellipse(5, 25, 3.5, 2.5), arm, soft);
    // the mantle, pointing up and back, with its fins
    pic.part(pic.mask().polygon({{46, 2}, {62, 10}, {58, 18}, {50, 12}}), hide, soft);
    pic.part(pic.mask().polygon({{30, 8}, {44, 0}, {40, 12}}), hide, soft);
    // The mantle follows the arms and fins and hides where they join the body.
    Mask mantle = pic.mask().ellipse(42, 26, 12, 20).polygon({{34, 10}, {46, 0}, {54, 22}});
    pic.part(mantle, hide, deep);
    for (auto [x, y] : {std::pair{44, 14}, {48, 24}, {40, 30}, {46, 36}, {38, 20}}) pic.fill(pic.mask().disc(x, y, 1.3), Rgb{232, 176, 200});
    pic.part(pic.mask().ellipse(38, 42, 10, 5), hide, Shade{});
    pic.part(pic.mask().ellipse(32, 38, 4.5, 5), t::white_cloth, soft);  // a great eye
    pic.fill(pic.mask().ellipse(31, 38.5, 2.8, 3.5), t::ink);
    pic.set(30, 36, near_white), pic.set(31, 36, near_white);
    // One visible eye takes one brow, with the nose to its left, drawn twice to make it thicker.
    for (int row = 0; row < 2; ++row) angry_brow(pic, 27, 32 + row, 8, false);
}

// 山さん: a walking mountain with a face, snow on its top and boulders for arms.
void yamasan(Pic& pic) {
    pic.part(pic.mask().ellipse(18, 60, 8, 4).ellipse(46, 60, 8, 4), t::rock, deep);  // stone feet
    Mask mountain = pic.mask().polygon({{2, 58}, {22, 14}, {30, 6}, {36, 12}, {42, 8}, {62, 58}});
    pic.part(mountain, t::rock, deep);
    pic.paint_on(pic.mask().polygon({{30, 6}, {18, 58}, {30, 58}}), t::rock.light);  // the lit face
    // The upper points repeat the summit of the mountain, so the snow fits its outline; the points
    // below zigzag to make a ragged lower edge.
    Mask snow = pic.mask().polygon({{17, 24}, {22, 14}, {30, 6}, {36, 12}, {42, 8}, {48, 22}, {43, 19}, {38, 24}, {33, 18}, {28, 24}, {23, 20}});
    pic.paint_on(snow, t::white_fur.mid);
    pic.paint_on(pic.mask().polygon({{22, 14}, {30, 6}, {26, 16}}), near_white);
    for (auto [x, y] : {std::pair{10, 50}, {54, 48}, {50, 54}}) {  // pines on its slopes
        // The pine's corners are computed as doubles around a whole-number position; the casts
        // avoid narrowing inside the braces.
        pic.part(pic.mask().polygon({{x - 3.0, y + 2.0}, {double(x), y - 6.0}, {x + 3.0, y + 2.0}}), t::leaf, flat_shade);
    }
    // the face: big brows, stern eyes, a crack of a mouth
    for (int row = 0; row < 3; ++row) angry_brow(pic, 18, 29 + row, 9, true, t::rock.dark), angry_brow(pic, 32, 29 + row, 9, false, t::rock.dark);
    pic.part(pic.mask().ellipse(22, 36, 3, 3).ellipse(35, 36, 3, 3), t::white_cloth, flat_shade);
    pic.fill(pic.mask().rect(20, 35, 3, 3).rect(33, 35, 3, 3), t::ink);
    pic.fill(pic.mask().path({{20, 47}, {25, 45}, {30, 47}, {35, 45}, {39, 47}}, 0.6), t::ink);
    // rocky arms: boulders on a chain, the near one swinging forward
    pic.part(pic.mask().disc(56, 36, 4).disc(58, 29, 3.5), darkened(t::rock, 0.2), soft);
    // The near arm is three boulders, each painted over the one before, so the raised fist ends up
    // on top.
    pic.part(pic.mask().disc(9, 38, 4.5), t::rock, deep);
    pic.part(pic.mask().disc(6, 30, 4), t::rock, deep);
    pic.part(pic.mask().ellipse(7, 22, 5.5, 5), t::rock, deep);  // its fist raised
    for (int i = 0; i < 3; ++i) pic.set(4 + i * 2, 20, t::rock.dark);
}

// 恋時雨: a tall figure in a kimono under a paper umbrella, rain coming down.
// The three differ only in the kimono's colour.
void koishigure(Pic& pic, const Ramp& kimono) {
    const Ramp paper{{168, 48, 56}, {216, 88, 88}, {240, 152, 136}};
    // The seed does not depend on the colour, so the three figures stand in exactly the same rain.
    // It is drawn first and the figure covers it.
    Dice dice(71);
    for (int i = 0; i < 18; ++i) {  // rain
        int x = dice.below(32), y = 14 + dice.below(48);
        pic.fill(pic.mask().line(x, y, x - 1, y + 3), Rgb{144, 184, 232});
    }
    pic.part(pic.mask().polygon({{14, 40}, {18, 40}, {24, 62}, {8, 62}}), darkened(kimono, 0.2), Shade{});  // the hem behind
    // Head, sleeve and umbrella are laid over this tall narrow body; the darker hem drawn before
    // it shows at the sides near the ground.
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
    // This strip of hair follows the face and covers the top of the forehead.
    pic.part(pic.mask().ellipse(15.5, 15.5, 4.5, 2), t::black_fur, flat_shade);
    pic.set(22, 11, t::red.light);  // a hairpin
    // the umbrella over it all, held by the handle
    pic.part(pic.mask().stroke(8, 40, 13, 6, 0.6), t::wood, flat_shade);
    // Taking away the rows from 9 downwards turns the ellipse into a dome; the strip added next
    // gives it a rim that narrows downwards.
    Mask top = pic.mask().ellipse(15, 8, 13.5, 6).minus(pic.mask().rect(0, 9, 32, 10));
    top.polygon({{1.5, 8}, {28.5, 8}, {26.5, 11}, {3.5, 11}});
    pic.part(top, paper, soft);
    // Seven ribs spread from the tip at (15, 2) to x 3 through 27 at the rim.
    for (int i = 0; i < 7; ++i) pic.paint_on(pic.mask().line(15, 2, 3 + i * 4, 10), paper.dark);
    pic.part(pic.mask().disc(15, 1.5, 1.2), t::wood, flat_shade);
    // The hand is last and closes over the end of the handle, which starts at (8, 40).
    pic.part(pic.mask().disc(7, 40, 1.6), {{216, 200, 208}, {244, 232, 236}, near_white}, soft);
}
void koishigure_green(Pic& pic) { koishigure(pic, t::green); }
void koishigure_yellow(Pic& pic) { koishigure(pic, t::yellow); }
void koishigure_red(Pic& pic) { koishigure(pic, t::red); }

// スカりん: a small, sweet skull with a bow.
void skarin(Pic& pic) {
    pic.part(pic.mask().ellipse(16, 18, 10, 9).rect(9, 20, 14, 8), t::bone, deep);
    for (double ex : {11.5, 19.5}) {
        pic.fill(pic.mask().ellipse(ex, 18, 3, 3.5), t::ink);
        // Three bright pixels in a corner shape give each socket a large glint; they have to
        // follow the dark fill.
        pic.set(int(ex) - 1, 16, near_white), pic.set(int(ex), 16, near_white), pic.set(int(ex) - 1, 17, near_white);
    }
    pic.fill(pic.mask().polygon({{15, 22}, {17, 22}, {16, 24}}), t::ink);
    for (int i = 0; i < 4; ++i) pic.fill(pic.mask().rect(11 + i * 3, 26, 1, 2), t::ink);
    pic.fill(pic.mask().ellipse(8, 23, 1.8, 1).ellipse(24, 23, 1.8, 1), t::blush);
    pic.part(pic.mask().polygon({{14, 8}, {7, 3}, {7, 12}}).polygon({{18, 8}, {25, 3}, {25, 12}}), t::pink, soft);  // the bow
    pic.part(pic.mask().disc(16, 8, 2.2), t::pink, soft);
}

// ゴッド with his new perm: tall in a white robe under a golden halo, curls tight, smug as ever.
void god_perm(Pic& pic) {
    const Ramp robe = t::white_cloth;
    const Ramp perm{{168, 104, 24}, {224, 160, 48}, {248, 212, 104}};
    // Taking out an ellipse 2.5 smaller in both directions leaves a ring of even width. The head
    // and body are painted over it later.
    Mask halo = pic.mask().ellipse(35, 22, 22, 20).minus(pic.mask().ellipse(35, 22, 19.5, 17.5));
    pic.part(halo, t::gold, soft);
    // Twelve rays in steps of 30 degrees, from just inside the ring to 4 pixels closer to the
    // head.
    for (int i = 0; i < 12; ++i) {  // rays between the ring and the head
        double a = 2 * pi * i / 12;
        pic.under(pic.mask().line(int(35 + 19 * std::cos(a)), int(22 + 17 * std::sin(a)), int(35 + 15 * std::cos(a)), int(22 + 13 * std::sin(a))), Rgb{252, 236, 160});
    }
    // robe to the ground, the sash over one shoulder
    pic.part(pic.mask().stroke(44, 44, 50, 60, 3.5).disc(50, 62, 3.5), robe, soft);  // back arm on the hip
    Mask body = pic.mask().polygon({{22, 38}, {46, 38}, {54, 94}, {12, 94}}).ellipse(34, 41, 13, 5);
    pic.part(body, robe, deep);
    // The integer division pulls the folds towards x 33 as they fall: 24 ends at 26, 32 stays, 40
    // ends at 39 and 47 at 44.
    for (int x : {24, 32, 40, 47}) pic.paint_on(pic.mask().line(x, 48, x - (x - 33) / 4, 93), robe.dark);  // folds
    pic.paint_on(pic.mask().polygon({{24, 38}, {30, 38}, {48, 74}, {42, 76}}), t::gold.mid);
    pic.paint_on(pic.mask().polygon({{24, 38}, {26, 38}, {44, 75}, {42, 76}}), t::gold.light);
    pic.paint_on(pic.mask().rect(12, 90, 43, 2), t::gold.mid);
    pic.part(pic.mask().ellipse(26, 94, 6, 2).ellipse(40, 94, 6, 2), t::gold, flat_shade);  // sandals
    // the perm: tight curls, each its own little ball, from the back of the head to the front
    auto curl = [&](double x, double y) {
        // Each curl is a part with its own outline, plus one light and one dark pixel, so order
        // decides how they overlap. Callers therefore go from the back of the head to the front.
        pic.part(pic.mask().disc(x, y, 3.1), perm, soft);
        pic.set(int(x) - 1, int(y) - 1, perm.light);
        pic.set(int(x) + 1, int(y) + 1, perm.dark);
    };
    for (auto [x, y] : {std::pair{44.0, 36.0}, {40.0, 37.0}, {46.0, 30.0}, {44.0, 24.0}, {42.0, 30.0}, {38.0, 32.0}}) curl(x, y);
    for (int i = 0; i < 9; ++i) {
        // Nine curls from 27 degrees, low on the right, over the top to 180 degrees on the left.
        // The face is painted next and hides their inner halves.
        double a = pi * (0.15 - 1.15 * i / 8);
        curl(33 + 12 * std::cos(a), 24 + 12 * std::sin(a));
    }
    pic.part(pic.mask().ellipse(29, 26, 8.5, 10), t::skin, deep);
    // The fringe comes after the face. The tests lower the first curl by 1.5 and raise the third
    // by 0.5, so the row is not straight.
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

// ヘンなムシ: a flat bug in colours that do not go together, with a cannon for a snout.
void odd_bug(Pic& pic) {
    const Ramp shell{{120, 32, 120}, {184, 64, 176}, {232, 128, 224}};
    // Three legs to a side. The far row is drawn before the shell, then the same list is moved by
    // 4 for the near row, drawn after it.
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
    // The muzzle is 10 high against 6 for the barrel, and covers its front end; the dark bore is
    // then filled in at the left edge.
    pic.part(pic.mask().rect(2, 14, 4, 10), t::iron, soft);
    pic.fill(pic.mask().rect(1, 17, 2, 4), t::ink);
    pic.paint_on(pic.mask().rect(7, 16, 1, 6).rect(11, 16, 1, 6), t::iron.dark);
    pic.fill(pic.mask().line(20, 14, 23, 8).line(23, 8, 28, 4).line(18, 14, 16, 7).line(16, 7, 12, 5), t::ink);  // antennae
}

}  // namespace

// ================================================================ assembling the sheets

namespace {

// Position and size count in cells, not pixels. draw is a plain function pointer that gets just
// the Pic, which is why small wrappers such as onezu and koishigure_red fix the other arguments.
struct Entry {
    int cell, w, h;
    void (*draw)(Pic&);
};

void place(Canvas& sheet, std::vector<int>& used, const Entry& e) {
    for (int j = 0; j < e.h; ++j)
        for (int i = 0; i < e.w; ++i) {
            // The index of one covered cell: an entry at 28 with size 2 x 3 takes 28, 29, 38, 39,
            // 48 and 49.
            int c = e.cell + j * 10 + i;
            // The column test stops a wide picture from wrapping into the next row: at cell 9 a
            // second column gives 10 and is refused. c >= 70 has to be tested before used[c] is
            // read, since the list has 70 places.
            if (e.cell % 10 + i >= 10 || c >= 70 || used[size_t(c)]) {
                std::fprintf(stderr, "enemies: cell %d of the picture at %d is taken or off the sheet\n", c, e.cell);
                std::exit(1);
            }
            used[size_t(c)] = 1;
        }
    // Here cell alone is the constant 32, while e.cell is the entry's place. The picture gets
    // exactly the size of its block, so drawing cannot spill into a neighbour.
    Pic pic(e.w * cell, e.h * cell);
    e.draw(pic);
    // Column and row become pixels: cell 28 goes to x 256, y 64.
    pic.stamp(sheet, e.cell % 10 * cell, e.cell / 10 * cell);
}

// The sheet writer keeps colours exact only up to 256 and falls back to a coarse fixed palette beyond,
// which would tint every shade. Seventy enemies bring more tones than that, so the two nearest
// shades are folded together (into the commoner one) until the sheet fits.
void fit_palette(Canvas& sheet, const char* name) {
    // Counts the pixels of each colour, with white and ink included. A map also keeps its keys in
    // order, so the search below visits pairs in the same order in each run.
    std::map<uint32_t, int> count;
    auto key = [](Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; };
    auto rgb = [](uint32_t k) { return Rgb{uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k)}; };
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) ++count[key(sheet.get(x, y))];
    // Maps each colour that was folded away to the one that now stands for it. The sheet is not
    // touched until the folding is finished.
    std::map<uint32_t, uint32_t> into;
    long worst = 0;
    // Each pass removes one colour after comparing all pairs. At most two colours are protected,
    // so with more than 256 there is always a pair left to fold.
    while (count.size() > 256) {
        long best = -1;
        uint32_t from = 0, to = 0;
        for (auto a = count.begin(); a != count.end(); ++a)
            for (auto b = std::next(a); b != count.end(); ++b) {
                Rgb ca = rgb(a->first), cb = rgb(b->first);
                // White must stay as it is, because the mask reads it as empty: folding a shade
                // into it would punch holes, folding it away would fill the background. Ink is
                // kept so that outlines stay sharp.
                if (is_white(ca) || is_white(cb) || same(ca, tone::ink) || same(cb, tone::ink)) continue;
                long d = long(ca.r - cb.r) * (ca.r - cb.r) * 3 + long(ca.g - cb.g) * (ca.g - cb.g) * 4 + long(ca.b - cb.b) * (ca.b - cb.b) * 2;
                if (best < 0 || d < best) {
                    best = d;
                    // The colour with more pixels survives, so that fewer pixels change; on a tie
                    // the one with the lower key is kept.
                    bool keep_a = a->second >= b->second;
                    from = keep_a ? b->first : a->first;
                    to = keep_a ? a->first : b->first;
                }
            }
        worst = std::max(worst, best);
        // The pixels of the vanished shade are added before it is erased, so later passes weigh
        // the merged colour by its full count.
        count[to] += count[from];
        count.erase(from);
        // Redirects earlier folds whose target has just vanished. If A went to B and B now goes to
        // C, A goes to C too, so one lookup per pixel is enough below.
        for (auto& [k, v] : into)
            if (v == from) v = to;
        into[from] = to;
    }
    if (into.empty()) return;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            auto found = into.find(key(sheet.get(x, y)));
            if (found != into.end()) sheet.set(x, y, rgb(found->second));
        }
    // The weights add up to 9, so this turns the weighted square back into an average step per
    // channel: 8 in each channel gives 576, and the root of 576 / 9 is 8.
    double farthest = std::sqrt(worst / 9.0);
    if (farthest > 8)  // a fold this wide shows: time to share more ramps between the pictures
        std::fprintf(stderr, "%s: folded %zu shades, some %.1f apart\n", name, into.size(), farthest);
}

void draw_sheet(const char* folder, const char* name, const std::vector<Entry>& entries) {
    // Starts out white, so cells without an entry stay empty. Seven rows of cells use 224 of the
    // 240 pixel rows, and the 16 below remain blank.
    Canvas sheet(320, 240);
    std::vector<int> used(70, 0);
    for (const Entry& e : entries) place(sheet, used, e);
    // Must come after the last picture is placed and before saving, so that the file keeps exact
    // colours and the mask is made from the final sheet.
    fit_palette(sheet, name);
    save_sheet(folder, name, sheet, true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 1;
    }
    // Has to succeed before the first Canvas is made, because a Canvas asks the platform for its
    // context and bitmap.
    if (!platform_start(Backend::Headless)) return 1;
    // The order of the entries does not matter, since place refuses overlapping cells. An entry
    // that does not fit, or a file that cannot be written, ends the program with status 1 inside
    // this call.
    draw_sheet(argv[1], "BATTLE_ENEMY001",
               {
                   {0, 1, 1, utsuujin_ex},
                   {1, 1, 1, onezu},
                   {2, 1, 1, gaoon},
                   {3, 1, 1, nyaon},
                   {4, 1, 1, dark_starfish},
                   {5, 1, 1, strongman},
                   {6, 1, 1, win_rival},
                   {7, 1, 1, knife_man},
                   {8, 1, 1, little_wizard},
                   {9, 1, 1, utsuujin},
                   {10, 2, 1, yuupoo},
                   {12, 1, 1, fura_flower},
                   {13, 1, 1, hazukappy},
                   {14, 1, 1, skeltone},
                   {15, 1, 1, skull_mage},
                   {16, 1, 1, zombie_man},
                   {17, 1, 2, otsumamy},
                   {18, 1, 1, petit_tomato},
                   {20, 1, 1, pirorin},
                   {21, 1, 1, wandaho},
                   {22, 1, 1, nyandaho},
                   {23, 1, 1, polar_bear},
                   {24, 1, 1, ice_man},
                   {25, 2, 1, ice_dragon},
                   {28, 2, 1, battot},
                   {30, 1, 2, good_mage},
                   {31, 2, 1, wind_spirit},
                   {33, 1, 1, claw_man},
                   {34, 1, 1, heartful},
                   {35, 1, 1, flower_lady},
                   {37, 2, 1, odd_insect},
                   {39, 1, 2, fire_cocktail},
                   {36, 1, 1, iron_tomato},
                   {41, 1, 1, skull_head},
                   {42, 2, 1, fire_dragon},
                   {45, 1, 1, odd_creature},
                   {46, 1, 1, shadow_dweller},
                   {47, 1, 1, thunder_seed},
                   {48, 1, 2, bad_mage},
                   {50, 1, 1, pika_fish},
                   {51, 1, 1, petit_typhoon},
                   {52, 1, 1, sea_creature},
                   {53, 1, 1, jumping_firework},
                   {54, 1, 1, choki_crab},
                   {55, 1, 1, super_hazukappy},
                   {56, 1, 1, marukoro},
                   {57, 1, 1, marukoro},
                   {59, 1, 1, super_knife_man},
                   {60, 1, 1, dark_naftaris},
                   {61, 1, 1, dark_melena},
                   {62, 1, 1, dark_win},
                   {63, 1, 1, dark_otokomae},
                   {64, 1, 1, petit_otokomae},
                   {65, 1, 1, ghost_skeleton},
                   {66, 1, 1, loverin},
                   {67, 1, 1, piropiron},
                   {68, 1, 1, odd_namamono},
                   {69, 1, 1, long_nails_man},
                   {19, 1, 1, chuchu},
                   {44, 1, 1, dark_nezu},
               });
    draw_sheet(argv[1], "BATTLE_ENEMY002",
               {
                   {0, 2, 2, vampire_zombie},
                   {2, 2, 2, win_powered},
                   {4, 2, 2, usanyan},
                   {6, 2, 2, gossoosan},
                   {8, 2, 2, red_dragon},
                   {20, 2, 2, ikaan},
                   {22, 2, 2, yamasan},
                   {24, 1, 2, koishigure_green},
                   {25, 1, 2, koishigure_yellow},
                   {26, 1, 2, koishigure_red},
                   {27, 1, 1, skarin},
                   {28, 2, 3, god_perm},
                   {40, 2, 1, odd_bug},
               });
    // Both sheets were local to draw_sheet, so their contexts and bitmaps have been released by
    // the time the platform stops.
    platform_stop();
    return 0;
}
