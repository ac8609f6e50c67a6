// BATTLE_SKILL001: the skill effects, one per cell, each with its outline colour.
#include "art/battle/sheets.h"
#include "art/battle/effects.h"
#include "art/battle/pieces.h"
#include "art/battle/shapes.h"
#include "art/palette.h"
#include "art/sheet_grid.h"

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace battle_art {
namespace {

using Draw = std::function<void(Canvas&)>;

// Holds a table of effects, each a cell number, a drawing function and an outline colour, and
// turns it into the finished skill sheet. For each entry the drawing runs on a fresh 32 x 32
// canvas, the result is outlined, and only then is it pasted into the cell its number selects.
// Simple effects are composed in place from the shared pieces, and the others are named functions
// with the same signature. Inside a drawing, later calls paint over earlier ones.
struct Effect {
    int cell;
    Draw draw;
    // Entries that give no third value get the standard outline; a few dark effects pass a shade
    // of purple instead.
    Rgb rim = palette::outline;
};

// The cell number decides the place on the sheet, not the position in the list, so entries can be
// reordered. Numbers must stay unique, or a later effect is pasted onto the same cell as an
// earlier one.
std::vector<Effect> effects() {
    return {
        {1, [](Canvas& c) { shield(c, 16, 13, 11, blue, holy); sparkle(c, 26, 5, 3.5, holy); }},
        {2, fist},
        {3, [](Canvas& c) { slash(c, steel, 5); sparkle(c, 25, 8, 4, ice); }},
        {4, [](Canvas& c) { speed_lines(c, 10, 10, 22, 4, 9, steel.light); knife(c, Frame{11, 16, 0}, 19, steel); }},
        {5, [](Canvas& c) { sweep(c, 0, 34, 28, -pi / 2, 0.1, 1.6, steel.light); scythe(c, steel); }},
        {6, [](Canvas& c) { staff(c, blue); burst(c, 24, 7, 5, 6, thunder); orb(c, 22, 8, 3, blue); }},
        {7, [](Canvas& c) { slash(c, holy, 5); sparkle(c, 24, 6, 4.5, holy); sparkle(c, 9, 14, 3, holy); }},
        {8, [](Canvas& c) {
             const Ramp* bands[6] = {&red, &orange, &thunder, &heal, &blue, &purple};
             // Radii step from 29 down to 18 by 2.2, the same as the half width, so each band
             // covers the inner half of the one before and a 2.2-pixel stripe of each outer colour
             // remains.
             for (int i = 0; i < 6; ++i) sweep(c, 1, 31, 29 - i * 2.2, -pi / 2 - 0.05, 0.05, 2.2, bands[i]->mid);
             // A thin shine on top of the bands, starting later and ending sooner than they do.
             sweep(c, 1, 31, 23.5, -pi / 2 + 0.2, -0.2, 0.8, near_white);
             sparkle(c, 24, 7, 4, holy);
         }},
        {9, [](Canvas& c) {
             sparkle(c, 12, 12, 7, heal);
             sparkle(c, 23, 20, 5, heal);
             sparkle(c, 24, 6, 3.5, heal);
             sparkle(c, 7, 25, 3.5, heal);
             // Two plus signs, 5 pixels across, centred on (18, 26) and (4, 6).
             for (auto [x, y] : {std::pair{18, 26}, {4, 6}}) {
                 c.fill_rect(x - 2, y, 5, 1, heal.mid);
                 c.fill_rect(x, y - 2, 1, 5, heal.mid);
             }
         }},
        {10, [](Canvas& c) {
             claws(c, 3, 18, 1, 17, 5, 1.5, 2.0, red);
             for (double side : {-1.0, 1.0})  // bite marks: two arcs of punctures
                 for (int k = 0; k < 4; ++k) {
                     // Gives 36, 72, 108 and 144 degrees; side = 1 is the lower arc, as y grows
                     // downwards, and -1 mirrors it above.
                     double a = side * pi * (0.2 + 0.2 * k);
                     // The last term moves the two arcs 1.5 towards each other, like closing jaws:
                     // the first punctures lie at about y = 23.7 below and 20.3 above.
                     disc(c, 10 + 8 * std::cos(a), 22 + 5.5 * std::sin(a) - side * 1.5, 1.5, blood.mid);
                 }
         }},
        {11, [](Canvas& c) {
             for (int i = 0; i < 8; ++i) {
                 // The extra pi / 8 turns the eight rays so that none points straight up or
                 // sideways.
                 double a = i * pi / 4 + pi / 8;
                 polygon(c, {{16 + 3 * std::cos(a - 0.4), 16 + 3 * std::sin(a - 0.4)}, {16 + 15 * std::cos(a), 16 + 15 * std::sin(a)},
                             {16 + 3 * std::cos(a + 0.4), 16 + 3 * std::sin(a + 0.4)}},
                         holy.light);
             }
             // Has to follow the rays: its radius of 9 hides their bases, which start 3 from the
             // centre, and leaves the tips at 15 showing.
             glow(c, 16, 16, 9, holy);
             sparkle(c, 16, 16, 6, holy);
         }},
        {12, speech_dots},
        {13, [](Canvas& c) {
             beam(c, 16, 7.5, 20, cyan);
             // Arcs of radius 9, 13 and 17 around (16, 16), open to the left and laid over the
             // beam. The middle of the widest passes the right edge of the cell at x = 33.
             for (double r : {5.0, 9.0, 13.0}) sweep(c, 16, 16, r + 4, -pi * 0.42, pi * 0.42, 1.6, cyan.light);
         }},
        {14, [](Canvas& c) {
             // A negative angle points the blade up and right. Its tip comes to about (20, 12),
             // just short of the sparkle.
             knife(c, Frame{9, 23, -pi / 4}, 16, steel);
             sparkle(c, 22, 9, 8, ice);
             stroke(c, 3, 29, 27, 4, 0.5, ice.core);
         }},
        {15, [](Canvas& c) {
             // The trail comes first so that the scythe lies on top of it.
             sweep(c, 0, 34, 28, -pi / 2, 0.1, 2.0, blood.light);
             scythe(c, blood);
             drop(c, 25, 27, 1.6, blood);
             drop(c, 19, 29, 1.2, blood);
         }},
        {16, [](Canvas& c) {
             staff(c, holy);
             for (int i = 0; i < 8; ++i) {
                 // Short rays around the staff's gem at (22, 8), from 6 to 9 pixels out, clear of
                 // the ring that ends at 5.3.
                 double a = i * pi / 4;
                 stroke(c, 22 + 6 * std::cos(a), 8 + 6 * std::sin(a), 22 + 9 * std::cos(a), 8 + 9 * std::sin(a), 0.6, holy.light);
             }
             // Painted last, so it covers the gem and much of its ring with light.
             glow(c, 22, 8, 4.5, holy);
         }},
        {17, [](Canvas& c) {
             bolt(c, {{20, 6}, {13, 14}, {19, 16}, {12, 26}}, 2.2, thunder);
             for (auto [x, y] : {std::pair{8.0, 9.0}, {25.0, 12.0}, {22.0, 24.0}}) sparkle(c, x, y, 3, thunder);
         }},
        {18, paw_punches},
        {19, [](Canvas& c) { burst(c, 16, 16, 14, 5, thunder, 0.0); }},
        {20, power_swing},
        {21, [](Canvas& c) { one_moon(c, 15, 16, 12); sparkle(c, 26, 8, 3, moonlight); }},
        {22, [](Canvas& c) { one_moon(c, 10, 11, 8.5); one_moon(c, 21, 21, 8.5); }},
        {23, drain_swirl},
        {24, insect_sting},
        {25, power_aura},
        {26, wind_feathers},
        {27, [](Canvas& c) { guard_aura(c, blue, blue); }},
        {28, magic_guard_aura},
        {29, heart_aura},
        {30, face_laser},
        {31, binding_ropes},
        {32, [](Canvas& c) { star(c, 16, 17, 14, moonlight); }},
        {33, star_shower},
        {34, freezing_mist},
        {35, blizzard},
        {36, ice_beam},
        {37, fire_breath},
        {38, fireball},
        {39, [](Canvas& c) { for (int i = 0; i < 3; ++i) flame(c, 6 + i * 10, 24, 4, 14 - (i % 2) * 3, fire); }},
        {40, explosion},
        {41, [](Canvas& c) { thunderbolt(c, 16, 1.0); }},
        {42, [](Canvas& c) { thunderbolt(c, 9, 0.8); thunderbolt(c, 23, 0.8); }},
        {43, tsunami},
        {44, eruption},
        {45, slime_splash},
        {46, [](Canvas& c) {
             // The outer two lean inwards, as the sign of the sway sets the direction, and their
             // tips curl back outwards. The shorter purple one is drawn last and stands in front.
             tentacle(c, 7, 5, 26, pink);
             tentacle(c, 24, -5, 28, pink);
             tentacle(c, 16, 3, 18, purple);
         }},
        {47, tornado},
        {48, charging_impact},
        {49, magic_ripple},
        {50, thin_beam},
        {51, [](Canvas& c) {
             vortex(c, purple);
             for (auto [x, y] : {std::pair{3.0, 4.0}, {29.0, 6.0}, {28.0, 28.0}, {4.0, 27.0}}) sparkle(c, x, y, 2.5, cyan);
         }},
        {52, vampire_fangs},
        {53, bear_claws},
        {54, crushing_weight},
        {55, devil_claw, purple.dark},
        {56, gold_rain},
        {57, scale_rend},
        {58, divine_laser},
        {59, holy_finish},
        {60, dark_blow, purple.light},
        {61, dark_chains, purple.mid},
        {62, divine_orbs},
        {63, [](Canvas& c) { c.fill_ellipse(16, 14, 14, 13, dark.mid); skull(c); }, purple.light},
        {64, perfect_barrier},
        {65, water_drops},
        {66, starlight},
        {67, dandy_charm},
        {68, question_marks},
        {69, over_break},
    };
}

}  // namespace

void draw_skills(Canvas& sheet) {
    // The returned list is a temporary, but the loop keeps it alive until it ends, so the
    // references stay valid.
    for (const Effect& effect : effects()) {
        // A new canvas for each effect keeps one drawing, and the outline made from it, apart from
        // its neighbours on the sheet.
        Canvas cell(32, 32);
        effect.draw(cell);
        // Runs after the drawing is complete, so the outline follows the combined shape and not
        // the separate pieces.
        outline_shapes(cell, effect.rim);
        sheet.paste(cell, 0, 0, 32, 32, cells_32.x(effect.cell), cells_32.y(effect.cell));
    }
}

}  // namespace battle_art
