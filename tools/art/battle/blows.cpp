// Blows: fists, paws, claws and fangs, swings, weights and chains.
#include "art/battle/effects.h"
#include "art/battle/pieces.h"
#include "art/palette.h"

#include <tuple>
#include <utility>

namespace battle_art {

// Draws the physical skill effects, one function to a picture, from fixed coordinates on the
// caller's canvas. The functions share no state and do not call each other, so each can be changed
// alone. Within one, order is depth: later shapes cover earlier ones, so wakes and speed lines
// come first and highlights, knots and sparks last. Shading comes mostly from laying a lighter or
// darker tone of the same colour ramp over part of a shape.
void fist(Canvas& c) {
    speed_lines(c, 8, 10, 22, 4, 7, steel.light);
    c.fill_rect(6, 12, 6, 9, palette::cloth_blue);
    c.fill_rect(6, 12, 6, 2, blue.light);
    disc(c, 16, 16, 7, palette::skin);
    c.fill_rect(14, 9, 10, 14, palette::skin);
    disc(c, 23, 12, 2.6, palette::skin);
    disc(c, 23, 19, 2.6, palette::skin);
    for (int y : {12, 15, 18}) c.fill_rect(19, y, 6, 1, palette::skin_shade);
    c.fill_rect(12, 20, 9, 3, palette::skin_shade);
    c.fill_rect(12, 19, 8, 1, palette::skin);
    c.fill_rect(15, 10, 6, 1, Rgb{252, 228, 200});
    sparkle(c, 28, 7, 3.5, thunder);
}

void paw_punches(Canvas& c) {
    paw(c, 2, 2, rose);
    paw(c, 17, 7, rose);
    paw(c, 5, 18, rose);
    burst(c, 25, 26, 4.5, 5, thunder);
}

void power_swing(Canvas& c) {
    // Both wake arcs turn about the same corner point, 2, 30, as the big sweep. With y growing
    // downwards, -pi / 2 points straight up and 0.1 just below level right.
    for (double r : {9.0, 14.0}) sweep(c, 2, 30, r, -pi / 2, 0.1, 1.2, orange.light);  // the swing's wake
    layered_sweep(c, 2, 30, 23, -pi / 2 - 0.05, 0.1, 6.5, orange);
    burst(c, 25, 26, 6, 6, thunder);
}

void insect_sting(Canvas& c) {
    speed_lines(c, 10, 9, 23, 4, 8, steel.light);
    polygon(c, {{9, 10}, {20, 12}, {30, 16}, {20, 20}, {9, 22}}, Rgb{48, 40, 40});
    for (int x : {11, 16}) polygon(c, {{double(x), 10.6}, {x + 2.5, 11.0}, {x + 2.5, 21.0}, {double(x), 21.4}}, palette::cloth_yellow);
    // Shares the body's end point at 30, 16, so the steel covers the tapered tip.
    polygon(c, {{21, 13.5}, {30, 16}, {21, 18}}, steel.mid);
    drop(c, 27, 25, 2, purple);
}

void binding_ropes(Canvas& c) {
    // Only the first entry spells out std::pair; the others take their type from it. The tilt
    // changes sign from loop to loop.
    for (auto [y, tilt] : {std::pair{6.0, 0.1}, {15.0, -0.1}, {24.0, 0.1}}) rope_loop(c, 14, y, 12, 4.2, tilt);
    stroke(c, 27, 16, 29, 23, 1.3, wood.mid);
    stroke(c, 27, 16, 25, 25, 1.3, wood.light);
    // The knot comes after the loose ends to hide where they meet.
    disc(c, 27, 16, 2.6, wood.light);
    disc(c, 27.5, 16.5, 1.2, wood.mid);
}

void charging_impact(Canvas& c) {
    speed_lines(c, 14, 6, 26, 6, 13, orange.light);
    burst(c, 22, 16, 10, 8, orange);
}

void vampire_fangs(Canvas& c) {
    crescent(c, 16, 14, 13, 0, -6, 12, Rgb{120, 24, 48});
    crescent(c, 16, 13, 11, 0, -6, 11, Rgb{176, 40, 64});
    for (double x : {9.5, 22.5}) {
        polygon(c, {{x - 3, 17}, {x + 3, 17}, {x, 28}}, bone.mid);
        // Lights the left half of the fang: for x = 9.5 that is 6.5 to 9.5. Stopping at 27 leaves
        // the tip at 28 in the darker tone.
        polygon(c, {{x - 3, 17}, {x, 17}, {x, 27}}, bone.core);
    }
    drop(c, 22.5, 29, 1.3, blood);
}

void crushing_weight(Canvas& c) {
    for (int x : {5, 27}) c.fill_rect(x, 1, 1, 7, iron.light);
    ring(c, 16, 6, 3.2, 1.1, iron.mid);
    polygon(c, {{7, 9}, {25, 9}, {29, 26}, {3, 26}}, iron.mid);
    // The light left strip and dark right strip follow the slanted sides of the block, making it
    // look solid.
    polygon(c, {{7, 9}, {11, 9}, {7, 26}, {3, 26}}, iron.light);
    polygon(c, {{22, 9}, {25, 9}, {29, 26}, {26, 26}}, iron.dark);
    c.text(10, 12, 10, "重", iron.core);
    for (auto [x1, x2] : {std::pair{6.0, 2.0}, {16.0, 16.0}, {26.0, 30.0}}) stroke(c, x1, 28, x2, 31, 0.6, earth.mid);
}

void devil_claw(Canvas& c) {
    // Borrows its two deep tones from the dark ramp and its two bright ones from purple.
    const Ramp devil{dark.mid, dark.mid, purple.light, purple.core};
    claws(c, 3, 14, 2, 28, 6.5, 6, 2.8, devil);
    for (auto [x, y] : {std::pair{27.0, 4.0}, {30.0, 10.0}}) disc(c, x, y, 1.2, red.mid);
}

void scale_rend(Canvas& c) {
    slash(c, cyan, 5.5);
    for (auto [x, y] : {std::pair{6.0, 24.0}, {11.0, 27.0}, {25.0, 6.0}, {28.0, 12.0}}) {
        crescent(c, x, y, 2.8, 0, 1.6, 2.6, palette::cloth_green);
        c.set(int(x), int(y - 2), palette::grass_light);
    }
}

void dark_blow(Canvas& c) {
    burst(c, 16, 16, 14, 7, dark, 0.3);
    polygon(c, star_points(16, 16, 9, 4, 7, 0.6), purple.mid);
    disc(c, 16, 16, 3.5, purple.core);
    // These strokes come after the disc, so they run out from its middle, over it.
    stroke(c, 16, 16, 3, 27, 0.5, purple.light);
    stroke(c, 16, 16, 29, 26, 0.5, purple.light);
}

void dark_chains(Canvas& c) {
    for (int i = 0; i < 5; ++i) chain_link(c, 3 + i * 6.5, 4 + i * 6, pi / 4 + 0.05, i % 2 == 1, chain_metal);
    // Mirrors the first chain; both have link 2 at 16, 16. The flag is true for even links here
    // and odd ones above, so the two links at the crossing differ.
    for (int i = 0; i < 5; ++i) chain_link(c, 29 - i * 6.5, 4 + i * 6, -pi / 4 - 0.05, i % 2 == 0, chain_metal);
}

void over_break(Canvas& c) {
    burst(c, 16, 16, 15, 10, red, 0.0);
    // Three cracks of two strokes each: the second stroke starts where the first ends, as at 22,
    // 9.
    for (auto [x1, y1, x2, y2] : {std::tuple{16.0, 16.0, 22.0, 9.0}, {22.0, 9.0, 24.0, 4.0}, {16.0, 16.0, 8.0, 19.0}, {8.0, 19.0, 3.0, 18.0},
                                  {16.0, 16.0, 18.0, 25.0}, {18.0, 25.0, 14.0, 30.0}})
        stroke(c, x1, y1, x2, y2, 0.8, thunder.core);
    disc(c, 16, 16, 3, thunder.core);
}
void bear_claws(Canvas& c) { claws(c, 4, 12, 3, 25, 5, 2, 2.4, blood); }

}  // namespace battle_art
