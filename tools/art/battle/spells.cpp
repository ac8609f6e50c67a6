// Spells and marks: fire, ice, thunder, water and wind, light and dark, guards and auras, and the
// signs a skill leaves.
#include "art/battle/effects.h"
#include "art/battle/pieces.h"
#include "art/palette.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace battle_art {

namespace {

// Paints battle spell effects and skill marks onto a Canvas the caller supplies. The functions use
// fixed pixel coordinates, often centred on (16, 16), and paint back to front, so a later call
// covers an earlier one. Shared shapes such as aura, beam, disc and sparkle take a ramp of tones,
// which lets one layout serve several colours. Nothing is kept between calls. The feather helper
// serves wind_feathers: it turns and scales a 16-unit outline, lays a near-white upper half over a
// bluish whole, and finishes with the quill.
void feather(Canvas& c, double x, double y, double angle, double length) {
    Frame f{x, y, angle};
    double k = length / 16;
    auto at = [&](double u, double v) { return f.at(u * k, v * k); };
    polygon(c, {at(-8, 0), at(-6, -1.6), at(-2, -2.7), at(3, -2.7), at(8, -0.6), at(7.5, 0.8), at(3, 2.3), at(0, 2.5), at(-1, 1.3),
                at(-3, 2.3), at(-6, 1.5)},
            Rgb{216, 220, 236});
    polygon(c, {at(-8, 0), at(-6, -1.6), at(-2, -2.7), at(3, -2.7), at(8, -0.6), at(8, 0)}, near_white);
    // The quill starts at u -11 while the vane starts at -8, so a bare shaft sticks out behind; it
    // is drawn last to stay visible.
    auto a0 = at(-11, 0.4), a1 = at(7, 0);
    stroke(c, a0.first, a0.second, a1.first, a1.second, 0.5, palette::stone_shade);
}

}  // namespace

void speech_dots(Canvas& c) {
    c.fill_ellipse(16, 13, 13, 9, near_white);
    polygon(c, {{8, 19}, {14, 20}, {5, 28}}, near_white);
    // This grey ellipse reaches down to y 21 and the near-white one after it to y 19, which leaves
    // a thin shaded band along the bubble's lower edge.
    c.fill_ellipse(16, 15, 12, 6, Rgb{224, 228, 240});
    c.fill_ellipse(16, 12, 12, 7, near_white);
    for (int x : {9, 15, 21}) c.fill_rect(x, 12, 3, 3, palette::outline);
}

void one_moon(Canvas& c, double x, double y, double r) {
    // The crescents shrink and shift up and left, leaving the darker tones at the lower right.
    // With r = 10 the radii are 10, 8.8 and 6.6; the shifts of 0.7 and 1.2 do not scale with r.
    crescent(c, x, y, r, r * 0.55, -r * 0.3, r * 0.85, moonlight.dark);
    crescent(c, x - 0.7, y - 0.3, r * 0.88, r * 0.55, -r * 0.3, r * 0.85, moonlight.mid);
    crescent(c, x - 1.2, y - 0.6, r * 0.66, r * 0.45, -r * 0.3, r * 0.75, moonlight.light);
}

void vortex(Canvas& c, const Ramp& ramp) {
    spiral(c, 16, 16, 14, 1.3, 2.4, ramp, 0);
    // The second arm starts half a turn after the first, so the two interlock.
    spiral(c, 16, 16, 14, 1.3, 2.4, ramp, pi);
    disc(c, 16, 16, 2.8, ramp.light);
    disc(c, 16, 16, 1.4, ramp.core);
}

void drain_swirl(Canvas& c) {
    vortex(c, heal);
    // The first element names std::pair to give the list its element type; the bare braces after
    // it convert to that type.
    for (auto [x, y] : {std::pair{4.0, 4.0}, {28.0, 27.0}}) heart(c, x, y, 2.2, rose);
}

void power_aura(Canvas& c) {
    aura(c, red);
    arrow_up(c, 10, 12, 4, thunder);
    arrow_up(c, 16, 8, 5, thunder);
    arrow_up(c, 22, 12, 4, thunder);
}

void wind_feathers(Canvas& c) {
    for (double y : {31.0, 53.0}) {
        // The bright sweep is thinner and spans 0.6 pi against 0.7 pi, so its ends stay inside
        // those of the broad one.
        sweep(c, 14, y, 26, -pi * 0.85, -pi * 0.15, 1.5, wind.mid);
        sweep(c, 14, y - 0.4, 26, -pi * 0.8, -pi * 0.2, 0.6, wind.core);
    }
    feather(c, 15, 15, -0.35, 20);
    feather(c, 25, 25, 0.4, 11);
}

void guard_aura(Canvas& c, const Ramp& ramp, const Ramp& emblem) {
    aura(c, ramp);
    shield(c, 16, 13, 5, emblem, holy);
}

void heart_aura(Canvas& c) {
    aura(c, pink);
    heart(c, 16, 14, 5.5, rose);
}

void magic_guard_aura(Canvas& c) {
    aura(c, purple);
    // Both stars keep nearly the same ratio of inner to outer radius (3.2 / 7 and 1.8 / 4), so the
    // smaller leaves an even rim.
    polygon(c, star_points(16, 14, 7, 3.2, 6, 0), purple.light);
    polygon(c, star_points(16, 14, 4, 1.8, 6, 0), purple.core);
}

void face_laser(Canvas& c) {
    beam(c, 16, 4.5, 26, red);
    ring(c, 5, 16, 6, 1, red.light, 1.3);
    sparkle(c, 27, 16, 5, red);
}

void star_shower(Canvas& c) {
    for (auto [x, y, r] : {std::tuple{23.0, 8.0, 5.5}, {9.0, 9.0, 4.5}, {23.0, 24.0, 5.0}, {10.0, 24.0, 4.5}, {16.5, 16.0, 3.0}}) {
        // The streak goes first, so the star covers its near end. For the star at (23, 8) with r
        // 5.5 it runs from (14.75, 1.95) to (18.6, 4.7).
        stroke(c, x - r * 1.5, y - r * 1.1, x - r * 0.8, y - r * 0.6, 0.5, moonlight.light);
        star(c, x, y, r, moonlight);
    }
}

void freezing_mist(Canvas& c) {
    for (auto [x, y, r] : {std::tuple{8.0, 18.0, 6.0}, {16.0, 13.0, 7.5}, {24.0, 18.0, 6.0}, {15.0, 21.0, 6.0}})
        puff(c, x, y, r, mist.mid, mist.light);
    snowflake(c, 9, 7, 3, ice.mid);
    snowflake(c, 26, 8, 3, ice.mid);
    snowflake(c, 22, 27, 2.5, ice.mid);
}

void blizzard(Canvas& c) {
    // Each streak starts further right and is longer than the last: the first runs from (1, 4) to
    // (14, 8), the fourth from (10, 25) to (29, 29).
    for (int i = 0; i < 4; ++i) stroke(c, 1 + i * 3, 4 + i * 7, 14 + i * 5, 8 + i * 7, 0.8, mist.mid);
    for (auto [x, y, r] : {std::tuple{20.0, 7.0, 4.0}, {10.0, 15.0, 3.0}, {25.0, 18.0, 4.5}, {14.0, 26.0, 3.5}, {5.0, 24.0, 2.5}})
        snowflake(c, x, y, r, ice.light);
}

void ice_beam(Canvas& c) {
    beam(c, 16, 3, 24, ice);
    // The sign of dy flips the shard: -1 puts the long tip at y 7 and the blunt end at y 17, +1
    // puts them at 25 and 15.
    for (auto [x, dy] : {std::pair{7.0, -1.0}, {13.0, 1.0}, {19.0, -1.0}})
        polygon(c, {{x, 16 + dy * 9}, {x + 2.5, 16.0}, {x, 16.0 - dy}, {x - 2.5, 16.0}}, ice.light);
    polygon(c, star_points(26, 16, 6, 2.5, 6, 0), ice.light);
    disc(c, 26, 16, 2, ice.core);
}

void fire_breath(Canvas& c) {
    // Each tone gets a full pass of its own, because a large dark disc drawn later would cover the
    // lighter centre of its neighbour. The shared sin(i * 2.1) keeps the layers in line; t runs
    // from 0 to 1, so the dark radius grows from 2 to 7.5.
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        disc(c, 3 + t * 22, 16 + std::sin(i * 2.1) * 2, 2 + t * 5.5, fire.dark);
    }
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        disc(c, 3 + t * 22, 16 + std::sin(i * 2.1) * 2, 1.2 + t * 3.8, fire.mid);
    }
    for (int i = 0; i < 6; ++i) {
        double t = i / 5.0;
        disc(c, 2 + t * 20, 16 + std::sin(i * 2.1) * 1.5, 0.6 + t * 2.2, fire.light);
    }
    disc(c, 3, 16, 1.2, fire.core);
}

void fireball(Canvas& c) {
    polygon(c, {{2, 10}, {20, 8}, {20, 24}, {2, 22}, {8, 16}}, fire.dark);
    polygon(c, {{6, 12.5}, {20, 10}, {20, 22}, {6, 19.5}, {11, 16}}, fire.mid);
    glow(c, 21, 16, 8.5, fire);
    polygon(c, {{12, 14}, {21, 12}, {21, 20}, {12, 18}}, fire.light);
    disc(c, 20, 15, 3, fire.core);
}

void explosion(Canvas& c) {
    for (auto [x, y] : {std::pair{4.0, 5.0}, {28.0, 4.0}, {3.0, 28.0}, {29.0, 27.0}, {16.0, 1.5}}) {  // flung embers
        disc(c, x, y, 1.6, fire.mid);
        c.set(int(x), int(y), fire.core);
    }
    // The burst follows the embers, so it wins wherever the two overlap.
    burst(c, 16, 16, 15, 9, fire, 0.1);
    disc(c, 16, 16, 4.5, fire.core);
}

// Only the width and the stroke follow scale; the heights stay at 1 to 31. With x = 16 and scale 1
// the corners lie at x 20, 13, 19, 12, 17 and 13.
void thunderbolt(Canvas& c, double x, double scale) {
    bolt(c, {{x + 4 * scale, 1}, {x - 3 * scale, 11}, {x + 3 * scale, 14}, {x - 4 * scale, 24}, {x + 1 * scale, 25}, {x - 3 * scale, 31}}, 3.2 * scale,
         thunder);
}

void tsunami(Canvas& c) {
    polygon(c, {{0, 31}, {0, 20}, {6, 12}, {14, 6}, {22, 4}, {29, 7}, {31, 13}, {26, 10}, {21, 12}, {20, 18}, {24, 24}, {31, 24}, {31, 31}},
            water.mid);
    polygon(c, {{0, 31}, {0, 25}, {8, 22}, {16, 23}, {24, 27}, {31, 27}, {31, 31}}, water.dark);
    polygon(c, {{3, 17}, {9, 11}, {16, 7}, {22, 6}, {16, 10}, {10, 15}}, water.light);
    for (auto [x, y, r] : {std::tuple{22.0, 5.0, 2.2}, {27.0, 6.0, 2.0}, {30.0, 10.0, 1.6}, {17.0, 6.0, 1.6}, {29.0, 23.5, 1.5}})
        disc(c, x, y, r, water.core);
}

void eruption(Canvas& c) {
    polygon(c, {{2, 31}, {12, 18}, {20, 18}, {30, 31}}, palette::rock_shade);
    polygon(c, {{6, 31}, {12, 20}, {16, 20}, {14, 31}}, palette::rock);
    flame(c, 16, 19, 5, 16, fire);
    for (auto [x, y] : {std::pair{6.0, 8.0}, {26.0, 6.0}, {24.0, 14.0}, {8.0, 16.0}}) {
        // The lava disc is smaller and shifted up and left, so the rock rim stays thickest at the
        // lower right.
        disc(c, x, y, 2.3, palette::rock_shade);
        disc(c, x - 0.5, y - 0.5, 1.3, palette::lava);
    }
}

void slime_splash(Canvas& c) {
    // The discs share one flat tone, so they merge into a single puddle without seams.
    for (auto [x, y, r] : {std::tuple{16.0, 18.0, 7.0}, {10.0, 21.0, 4.5}, {22.0, 21.0, 4.5}, {15.0, 24.0, 4.0}}) disc(c, x, y, r, slime.mid);
    for (auto [x, y, r] : {std::tuple{5.0, 10.0, 2.5}, {26.0, 8.0, 2.8}, {16.0, 5.0, 2.0}, {28.0, 17.0, 1.8}, {4.0, 27.0, 1.8}}) {
        disc(c, x, y, r, slime.mid);
        c.set(int(x - 1), int(y - 1), slime.core);
    }
    disc(c, 13, 15, 2.5, slime.light);
    disc(c, 12, 14, 1, slime.core);
}

void tornado(Canvas& c) {
    for (int i = 0; i < 6; ++i) {
        // Both values change with i to form the funnel: radius 13 at y 5 for the first ring, 3.5
        // at y 28 for the last.
        double y = 5 + i * 4.6, r = 13 - i * 1.9;
        double x = 16 + std::sin(i * 1.1) * 2;
        ring(c, x, y, r, 1.3, i % 2 ? wind.mid : wind.dark, 0.3);
        ring(c, x, y - 0.5, r, 0.5, wind.light, 0.3);
    }
    disc(c, 5, 10, 1.5, palette::wood);
    disc(c, 28, 18, 1.4, palette::grass_shade);
}

void magic_ripple(Canvas& c) {
    // The list holds the ramps by address, so binding an element copies a pointer rather than a
    // ramp.
    for (auto [r, ramp] : {std::pair{13.0, &purple}, {9.0, &cyan}, {5.0, &purple}}) {
        ring(c, 16, 16, r, 1.4, ramp->mid, 0.9);
        ring(c, 16, 16, r, 0.5, ramp->light, 0.9);
    }
    disc(c, 16, 16, 2, cyan.core);
}

void thin_beam(Canvas& c) {
    beam(c, 16, 1.6, 27, cyan);
    ring(c, 27, 16, 3.5, 0.8, cyan.light, 1.4);
    sparkle(c, 27, 16, 4, cyan);
}

void gold_rain(Canvas& c) {
    for (auto [x, y, tilt] : {std::tuple{8.0, 7.0, 1.0}, {21.0, 6.0, 0.5}, {14.0, 16.0, 0.8}, {26.0, 17.0, 1.0}, {7.0, 25.0, 0.6},
                              {20.0, 26.0, 1.0}})
        coin(c, x, y, 4, tilt);
    sparkle(c, 28, 4, 3, holy);
}

void divine_laser(Canvas& c) {
    // Four columns share the centre line x 16, with widths 12, 8, 4 and 2. They must go from
    // widest to narrowest, and the ellipses then hide their lower ends.
    c.fill_rect(10, 0, 12, 28, holy.dark);
    c.fill_rect(12, 0, 8, 29, holy.mid);
    c.fill_rect(14, 0, 4, 30, holy.light);
    c.fill_rect(15, 0, 2, 30, holy.core);
    c.fill_ellipse(16, 28, 14, 3, holy.mid);
    c.fill_ellipse(16, 28, 9, 2, holy.core);
    sparkle(c, 5, 12, 3, holy);
    sparkle(c, 27, 18, 3, holy);
}

void holy_finish(Canvas& c) {
    // The flare lies under the blade, and the guard comes last so that it crosses the blade.
    sparkle(c, 16, 24, 12, holy);
    polygon(c, {{13.5, 1}, {18.5, 1}, {18.5, 20}, {16, 25}, {13.5, 20}}, holy.light);
    polygon(c, {{15, 2}, {17, 2}, {17, 20}, {16, 23}, {15, 20}}, holy.core);
    c.fill_rect(9, 5, 14, 3, palette::gold);
    c.fill_rect(9, 5, 14, 1, holy.light);
}

void divine_orbs(Canvas& c) {
    const Ramp* ramps[6] = {&red, &holy, &heal, &cyan, &blue, &purple};
    for (int i = 0; i < 6; ++i) {
        // Starting at -pi / 2 puts the first orb at the top, (16, 6); y grows downwards, so the
        // others follow clockwise in steps of 60 degrees.
        double a = -pi / 2 + i * pi / 3;
        orb(c, 16 + 10 * std::cos(a), 16 + 10 * std::sin(a), 4.2, *ramps[i]);
    }
    sparkle(c, 16, 16, 4, holy);
}

void skull(Canvas& c) {
    // A dot leaves the canvas as it is. Each letter used must be in the legend, since a missing
    // one ends the program in legend_colour.
    c.sprite(5, 4,
             {"....bbbbbbbbbbb....",
              "..bbwwwwwwwwwwwbb..",
              ".bwwwwwwwwwwwwwwwb.",
              "bwwwwwwwwwwwwwwwwwb",
              "bwwwwwwwwwwwwwwwwwb",
              "bwwwdddddwwwdddddwb",
              "bwwdddddddwdddddddb",
              "bwwdddddddwdddddddb",
              "bwwwdddddwwwdddddwb",
              "bwwwwwwwwwdwwwwwwwb",
              ".bwwwwwwwdddwwwwwb.",
              "..bbwwwwwdwdwwwwbb.",
              "...bwwwwwwwwwwwwb..",
              "...bwdwdwdwdwdwwb..",
              "...bwdwdwdwdwdwwb..",
              "....bbwwwwwwwwbb...",
              "......bbbbbbbb....."},
             {{'b', bone.dark}, {'w', bone.mid}, {'d', Rgb{56, 24, 48}}});
    disc(c, 10, 8, 1.4, bone.core);
}

void perfect_barrier(Canvas& c) {
    std::vector<Point> hex, inner;
    // Both outlines use the same angles, so their corners line up. The first angle of 30 degrees
    // puts a corner at the bottom, (16, 30), and one at the top.
    for (int i = 0; i < 6; ++i) {
        double a = pi / 6 + i * pi / 3;
        hex.push_back({16 + 14 * std::cos(a), 16 + 14 * std::sin(a)});
        inner.push_back({16 + 11 * std::cos(a), 16 + 11 * std::sin(a)});
    }
    polygon(c, hex, holy.dark);
    polygon(c, inner, Rgb{255, 240, 176});
    // Three lines are enough, since each joins two opposite corners of the inner hexagon.
    for (int i = 0; i < 3; ++i) {
        double a = pi / 6 + i * pi / 3;
        stroke(c, 16 - 11 * std::cos(a), 16 - 11 * std::sin(a), 16 + 11 * std::cos(a), 16 + 11 * std::sin(a), 0.5, holy.mid);
    }
    sparkle(c, 11, 10, 4, holy);
}

void water_drops(Canvas& c) {
    for (auto [x, y, r] : {std::tuple{10.0, 11.0, 3.0}, {22.0, 9.0, 2.5}, {16.0, 22.0, 3.5}, {26.0, 24.0, 2.2}, {5.0, 25.0, 2.0}})
        drop(c, x, y, r, water);
    sparkle(c, 27, 14, 3, cyan);
}

void starlight(Canvas& c) {
    star(c, 16, 15, 7, moonlight);
    star(c, 6, 8, 3.5, cyan, 0.3);
    star(c, 26, 25, 3.5, cyan, -0.3);
    sparkle(c, 26, 6, 3.5, moonlight);
    sparkle(c, 7, 24, 3, heal);
}

void dandy_charm(Canvas& c) {
    heart(c, 10, 11, 5.5, rose);
    heart(c, 22, 20, 4.5, pink);
    heart(c, 24, 7, 3, rose);
    sparkle(c, 8, 24, 4, holy);
    sparkle(c, 17, 4, 3, holy);
}

void question_marks(Canvas& c) {
    const std::vector<std::string> mark = {
        ".xxxx.",
        "xx..xx",
        "....xx",
        "...xx.",
        "..xx..",
        "..xx..",
        "......",
        "..xx..",
    };
    // One set of rows serves four marks: magnify 2 makes a 6 x 8 mark 12 x 16 pixels, magnify 1
    // keeps it small.
    c.sprite(2, 4, mark, {{'x', palette::cloth_yellow}}, 2);
    c.sprite(17, 2, mark, {{'x', pink.mid}}, 2);
    c.sprite(12, 18, mark, {{'x', cyan.mid}}, 1);
    c.sprite(22, 20, mark, {{'x', heal.mid}}, 1);
}

}  // namespace battle_art
