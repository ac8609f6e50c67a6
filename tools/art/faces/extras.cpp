// Extras drawn around the busts; see extras.h.
#include "art/faces/extras.h"

#include "art/colour.h"
#include "art/palette.h"

#include <cmath>
#include <utility>

namespace face_art {

// Call it after draw_bust and with the same Look: the band is cut to look.hair.mass, so it follows
// the hair that was drawn and vanishes where there is none. The tails and the knot are not cut, so
// they can hang outside the hair.
void draw_headband(Pen& pen, const Look& look, const Ramp& band, Knot knot, double lift) {
    double y = -lift;
    // Two copies of one curve, the second 5 lower, leave a band 5 high. Subtracting lift moves it
    // up: with lift 3 the middle runs from 27 to 32 instead of 30 to 35.
    Region strip = below({{20, 36 + y}, {35, 31 + y}, {50, 30 + y}, {65, 31 + y}, {80, 36 + y}}) -
                   below({{20, 41 + y}, {35, 36 + y}, {50, 35 + y}, {65, 36 + y}, {80, 41 + y}});
    Region tails = polygon({{27, 36 + y}, {14, 40 + y}, {8, 53 + y}, {16, 46 + y}, {26, 40 + y}}) |
                   polygon({{27, 38 + y}, {12, 50 + y}, {10, 60 + y}, {18, 52 + y}, {28, 41 + y}});
    Region tie = ellipse(27, 38 + y, 3, 3);
    if (knot == Knot::Right) tails = mirrored(tails), tie = mirrored(tie);
    pen.tone(tails, band, {1, 2, 0, 0});
    pen.tone(look.hair.mass & strip, band, {0, 2, 0, 1});
    // The knot goes on last to cover the place where the tails meet the band.
    pen.tone(tie, band, {1, 1, 0, 0});
}

void draw_sparkle(Pen& pen, int x, int y) {
    pen.sprite(x, y, sparkle_rows, {{'o', palette::gold_shade}, {'y', palette::gold}, {'h', light_yellow}});
}

// The coordinates are fixed, so the bow fits only a head whose ponytail is tied near (66, 26).
// Both loops and the tails meet there, and the round knot is painted last over the join.
void draw_ribbon(Pen& pen, const Ramp& colour) {  // メレナ's big bow where her ponytail is tied
    pen.tone(polygon({{66, 26}, {56, 14}, {54, 28}}), colour, {2, 2, 0, 0});
    pen.tone(polygon({{66, 26}, {80, 16}, {80, 32}}), colour, {2, 2, 0, 0});
    pen.tone(polygon({{66, 27}, {62, 38}, {66, 36}, {68, 40}, {70, 30}}), colour, {1, 1, 0, 0});
    pen.tone(ellipse(66, 26, 3.5, 3.5), colour, {1, 1, 1, 1});
}

// Runs after draw_bust and paints from back to front: tufts, beard, moustache, brows, then the
// mouth. Left halves are drawn once and mirrored, so an edit to one side changes both.
void draw_hermit_hair(Pen& pen, const Look& look, const Ramp& hair, bool smiling) {
    const Head& h = look.head;
    // Side tufts, the great beard and the brows that hide his eyes when he is not winking.
    Region tuft = curly(28, 60, 7, 10, 6, 2);
    pen.tone(tuft | mirrored(tuft), hair, {2, 2, 0, 0});
    Region beard = polygon({{30, 62}, {38, 72}, {50, 74}, {62, 72}, {70, 62}, {72, 80}, {68, 96}, {60, 108},
                            {54, 119}, {50, 114}, {46, 119}, {40, 108}, {32, 96}, {28, 80}});
    pen.tone(beard, hair, {3, 2, 0, 0});
    // Four strands that draw together towards the tip: they start at x = 40, 47, 54, 61 and end at
    // 42, 47, 52, 57, with every other one set lower.
    for (int i = 0; i < 4; ++i) pen.line(40 + i * 7, 82 + (i % 2) * 4, 42 + i * 5, 100 + (i % 2) * 6, hair.dark);
    Region mustache = polygon({{50, 70}, {42, 69}, {34, 76}, {30, 84}, {38, 78}, {46, 76}, {50, 74}});
    pen.tone(mustache | mirrored(mustache), hair, {2, 2, 0, 0});
    Region brow = polygon({{47, 48}, {36, 44}, {28, 47}, {21, 56}, {31, 51}, {40, 52}, {47, 52}});
    pen.tone(brow | mirrored(brow), hair, {2, 2, 0, 0});
    // The beard has covered the mouth draw_bust painted, so one is drawn again on top. It follows
    // the smiling flag, not look.mouth, and is centred by the width of its first row: a row of 9
    // at cx 50 starts at 50 - 4 = 46.
    const auto& mouth = mouth_rows(smiling ? Mouth::Grin : Mouth::Gentle);
    pen.sprite(int(h.cx) - int(mouth[0].size()) / 2, 75, mouth,
               {{'o', outline}, {'m', mouth_inside}, {'t', tongue}, {'w', near_white}});
    pen.fill(ellipse(38, 36, 6, 4), look.skin.light);  // the shine on his scalp
}

// The hilt sits at fixed heights near the top of the cell and only the blade stretches to
// head_top, so head_top must lie well below the guard, which ends at 15. For 28 the blade runs
// from 14 to 31.
void draw_sword_in_head(Pen& pen, double cx, double head_top) {  // the legendary sword, hilt up
    Ramp blade = tones(palette::metal, palette::metal_shade);
    Ramp gold = tones(palette::gold, palette::gold_shade);
    pen.tone(box(cx - 4.5, 14, cx + 4.5, head_top + 3), blade, {2, 0, 1, 0});
    pen.line(int(cx), 15, int(cx), int(head_top), near_white);
    pen.tone(box(cx - 2.5, 3, cx + 2.5, 11), tones(Rgb{96, 56, 136}), {1, 0, 0, 0});
    pen.tone(ellipse(cx, 3, 3.5, 3), gold, {1, 1, 0, 0});
    pen.tone(polygon({{cx - 15, 9}, {cx - 4, 11}, {cx + 4, 11}, {cx + 15, 9}, {cx + 12, 15}, {cx - 12, 15}}), gold, {1, 2, 0, 1});
    pen.tone(ellipse(cx, 12.5, 2.2, 2.2), tones(palette::cloth_red, palette::cloth_red_shade), {1, 1, 0, 0});
    // Drawn last, across the sunken end of the blade, to mark where it enters the head.
    pen.line(int(cx) - 8, int(head_top) + 2, int(cx) + 7, int(head_top) + 2, outline);
}

// Every point is relative to (cx, head_top), so the knife moves as one piece. The handle reaches
// 24 above head_top; a smaller head_top would push it past the top edge.
void draw_knife_in_head(Pen& pen, double cx, double head_top) {
    Ramp blade = tones(palette::metal, palette::metal_shade);
    pen.tone(polygon({{cx + 3, head_top - 7}, {cx + 9, head_top - 3}, {cx + 2, head_top + 3}}), blade, {1, 1, 0, 0});
    pen.tone(polygon({{cx + 7, head_top - 10}, {cx + 11, head_top - 7}, {cx + 24, head_top - 20}, {cx + 20, head_top - 24}}),
             tones(palette::wood, palette::wood_shade), {1, 1, 0, 0});
    pen.tone(polygon({{cx + 4, head_top - 11}, {cx + 7, head_top - 14}, {cx + 14, head_top - 4}, {cx + 11, head_top - 1}}),
             tones(palette::metal, palette::metal_shade), {1, 1, 0, 0});
    pen.tone(polygon({{cx - 1, head_top + 1}, {cx + 3, head_top}, {cx + 1, head_top + 16}, {cx - 1, head_top + 20}}),
             tones(blood), {1, 1, 0, 0});
}

// Three solid flame shapes, each smaller and set 6 lower than the one before, go from dark to
// pale. They must be painted before the bust, or they would cover it.
void draw_aura(Pen& pen, Rgb colour, int cx, int cy) {  // flames rising behind a powered-up fighter
    Region outer = spiky(cx, cy, 40, 46, {{-150, 12, 10}, {-125, 16, 9}, {-100, 20, 9}, {-78, 18, 9}, {-55, 16, 9},
                                          {-30, 12, 10}, {-175, 8, 10}, {-5, 8, 10}, {160, 6, 12}, {20, 6, 12}});
    Region inner = spiky(cx, cy + 6, 32, 38, {{-140, 10, 10}, {-112, 14, 9}, {-88, 16, 9}, {-64, 14, 9}, {-36, 10, 10}});
    pen.fill(outer, mix(colour, shadow_tint, 0.3));
    pen.fill(inner, colour);
    pen.fill(spiky(cx, cy + 12, 26, 30, {{-120, 10, 10}, {-90, 12, 9}, {-60, 10, 10}}), mix(colour, near_white, 0.45));
}

void draw_sun_halo(Pen& pen, int cx, int cy) {  // ゴッド's disc of light
    pen.fill(star(cx, cy, 32, 44, 16), mix(palette::gold, near_white, 0.55));
    // The disc of radius 33 overlaps the rays' inner radius of 32, so no gap shows between them;
    // the disc of 29 then leaves a deeper gold ring 4 wide.
    pen.fill(ellipse(cx, cy, 33, 33), mix(palette::gold, near_white, 0.3));
    pen.fill(ellipse(cx, cy, 29, 29), mix(palette::gold, near_white, 0.55));
}

void draw_laurel(Pen& pen) {
    Ramp leaf = tones(palette::grass, palette::grass_shade);
    for (int i = 0; i < 5; ++i) {
        // The leaves climb from (30, 40) to (46, 27.2) and are repeated at 100 - x, which leaves
        // the wreath just open at x = 50.
        double x = 30 + i * 4, y = 40 - i * 3.2;
        pen.tone(ellipse(x, y, 3.5, 2), leaf, {1, 1, 0, 0});
        pen.tone(ellipse(100 - x, y, 3.5, 2), leaf, {1, 1, 0, 0});
    }
}

// Legs go first because they all start at the centre, where the body then hides their hips.
// Lengths scale with size, which must not be negative because of the square roots.
void draw_spider(Pen& pen, double cx, double cy, double size, bool asleep) {
    Ramp body = tones(Rgb{112, 64, 152}, Rgb{64, 40, 104});
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            double a = (-50 + i * 30) * pi / 180;  // legs fan from the upper side to the lower
            Point hip{cx, cy}, knee{cx + side * size * (16 + 4 * std::cos(a)), cy + size * (-6 + 14 * std::sin(a))};
            // Asleep, each foot is 4 * size higher, which tucks the legs in.
            Point foot{cx + side * size * (26 - i * 1.5), cy + size * ((asleep ? -2 : 2) + i * 3)};
            // A wide outline pass and then a narrower coloured one leave a dark edge on both
            // sides. The square root keeps legs from thickening as fast as the body grows: size
            // 1.5 widens them about 1.22 times.
            for (auto [width, colour] : {std::pair{2.6, outline}, {1.4, body.dark}}) {
                pen.fill(stroke(hip, knee, width * std::sqrt(size)), colour);
                pen.fill(stroke(knee, foot, width * std::sqrt(size)), colour);
            }
        }
    pen.tone(ellipse(cx, cy + 4 * size, 13 * size, 11 * size), body, {3, 3, 2, 2});
    pen.tone(ellipse(cx, cy - 9 * size, 9 * size, 7 * size), body, {2, 2, 1, 1});
    double m = size;
    // The waist offset of 0.5 is not scaled, so it stays 1 wide at any size.
    Region hourglass = polygon({{cx - 4 * m, cy}, {cx + 4 * m, cy}, {cx + 0.5, cy + 5 * m}, {cx + 4 * m, cy + 10 * m},
                                {cx - 4 * m, cy + 10 * m}, {cx - 0.5, cy + 5 * m}});
    pen.tone(hourglass, tones(palette::cloth_red, palette::cloth_red_shade), {1, 1, 0, 0});
    // The eye sprites are 5 wide, so 2 is taken off to centre them: at cx 42 and size 1 the left
    // one starts at 35 and is centred on 37.
    int left_eye = int(cx - 5 * size) - 2, right_eye = int(cx + 5 * size) - 2, ey = int(cy - 11 * size);
    if (asleep) {
        for (int x : {left_eye - 1, right_eye + 1}) pen.sprite(x, ey, {"o...o", ".ooo."}, {{'o', outline}});
        pen.sprite(int(cx) - 1, ey + 4, {".o.", "o.o", ".o."}, {{'o', outline}});
    } else {
        for (int x : {left_eye, right_eye})
            pen.sprite(x, ey - 1, {"o...o", ".o.o.", "..o..", ".o.o.", "o...o"}, {{'o', near_white}});
    }
}

}  // namespace face_art
