// ETC001: the cursors, the digits, the gravestone, the VS banner, the arrows and the command bar.
#include "art/colour.h"
#include "art/interface/lettering.h"
#include "art/interface/pieces.h"
#include "art/interface/sheets.h"
#include "art/palette.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace interface_art {

namespace {

// Paints one sheet of small screen pieces at fixed places, with draw_etc as the single way in.
// Simple pieces go straight onto the sheet from letter maps or pixel loops. The sword, gravestone,
// banner and down arrow are first built on scratch canvases, where white means empty, and then
// copied across, so ringing or turning them cannot touch their neighbours. The four arrows share
// one drawing and the two bars share one routine. The regions do not overlap, so the order of the
// calls in draw_etc is free.
void draw_glove_cursor(Canvas& c, int x, int y) {
    static const Rows glove = {
        "....ooooooooo...............",
        "...owwwwwwwwwo..............",
        "oooowwwwwwwwwwoooooooooooo..",
        "oCCowwwwwwwwwwwwwwwwwwwwwwo.",
        "ocCowwwwwwwwwwwwwwwwwwwwwwwo",
        "occowwwwwwwwwwwssssssssssswo",
        "occowwwwwwwwwwsoooooooooooo.",
        "occowwwwwwwwwwwwwwwwwso.....",
        "occowwwwwwwwwwwwwwwwwwo.....",
        "occowwwwwwwwwwsssssssso.....",
        "occowwwwwwwwwsoooooooo......",
        "occowwwwwwwwwwwwwwwwso......",
        "occowwwwwwwwwwwwwwwwwo......",
        "occoswwwwwwwwssssssso.......",
        "oooosswwwwwwsooooooo........",
        "....ossssssssssssso.........",
        ".....oooooooooooooo.........",
    };
    c.sprite(x, y, rectangle(glove),
             {{'o', palette::outline}, {'w', near_white}, {'s', glove_shade}, {'c', palette::cloth_blue},
              {'C', palette::sea_light}});
}

// A small sword pointing right, its blade on row cy.
void draw_title_cursor(Canvas& c, int x, int y, int cy) {
    // cy counts rows inside this scratch cell, not on the sheet. The guard reaches from cy - 6 to
    // cy + 6, so cy must leave that much room above and below, plus some for the outline. draw_etc
    // passes 16 with y at 96, which puts the middle of the blade on sheet row 112.
    Canvas s(32, 32);
    for (int px = 12; px <= 30; ++px)
        for (int dy = -2; dy <= 2; ++dy) {
            // Columns 12 to 28 keep all five rows, column 29 loses dy -2 and 2, and column 30
            // keeps only dy 0, so the blade narrows 5, 3, 1.
            if (px > 27 && std::abs(dy) > 30 - px) continue;  // the point
            Rgb colour = dy == -2 ? near_white : dy < 1 ? palette::metal : palette::metal_shade;
            if (dy == 0 && px >= 13 && px <= 23) colour = palette::metal_shade;  // the fuller
            s.set(px, cy + dy, colour);
        }
    // The guard ends at column 10 and the blade starts at 12; the empty column 11 leaves room for
    // the outline to part gold from steel.
    s.fill_rect(8, cy - 6, 3, 13, palette::gold);
    s.fill_rect(10, cy - 6, 1, 13, palette::gold_shade);
    s.set(8, cy - 6, pale_gold), s.set(8, cy - 5, pale_gold);
    s.fill_rect(4, cy - 1, 4, 3, palette::wood);
    for (int dy = -1; dy <= 1; ++dy) s.set(5, cy + dy, palette::gold);
    disc(s, 3, cy, 2, palette::cloth_red);
    s.set(2, cy - 1, pink);
    outline_shapes(s, palette::outline);
    c.paste(s, 0, 0, 32, 32, x, y);
}

// Pixel digits; 'X' is ink.
const Rows small_digits[11] = {
    {".XXX.", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", ".XXX."},
    {"..XX.", ".XXX.", "..XX.", "..XX.", "..XX.", "..XX.", "..XX.", ".XXXX"},
    {".XXX.", "XX.XX", "...XX", "..XX.", ".XX..", "XX...", "XX...", "XXXXX"},
    {"XXXX.", "...XX", "...XX", ".XXX.", "...XX", "...XX", "XX.XX", ".XXX."},
    {"...XX", "..XXX", ".XXXX", "XX.XX", "XX.XX", "XXXXX", "...XX", "...XX"},
    {"XXXXX", "XX...", "XX...", "XXXX.", "...XX", "...XX", "XX.XX", ".XXX."},
    {".XXX.", "XX...", "XX...", "XXXX.", "XX.XX", "XX.XX", "XX.XX", ".XXX."},
    {"XXXXX", "...XX", "...XX", "..XX.", "..XX.", ".XX..", ".XX..", ".XX.."},
    {".XXX.", "XX.XX", "XX.XX", ".XXX.", "XX.XX", "XX.XX", "XX.XX", ".XXX."},
    {".XXX.", "XX.XX", "XX.XX", "XX.XX", ".XXXX", "...XX", "...XX", ".XXX."},
    {"....X", "...XX", "...X.", "..XX.", ".XX..", ".X...", "XX...", "X...."},
};

// Each glyph is 6 wide and 12 tall and is looked up by the digit itself, so the order of the
// entries matters.
const Rows large_digits[10] = {
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX",
     ".XXXX."},
    {"..XX..", ".XXX..", "XXXX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..", "..XX..",
     "XXXXXX"},
    {".XXXX.", "XX..XX", "XX..XX", "....XX", "....XX", "...XX.", "..XX..", ".XX...", "XX....", "XX....", "XX....",
     "XXXXXX"},
    {".XXXX.", "XX..XX", "....XX", "....XX", "....XX", "..XXX.", "....XX", "....XX", "....XX", "....XX", "XX..XX",
     ".XXXX."},
    {"....XX", "...XXX", "..XXXX", ".XX.XX", "XX..XX", "XX..XX", "XXXXXX", "....XX", "....XX", "....XX", "....XX",
     "....XX"},
    {"XXXXXX", "XX....", "XX....", "XX....", "XXXXX.", "....XX", "....XX", "....XX", "....XX", "....XX", "XX..XX",
     ".XXXX."},
    {"..XXX.", ".XX...", "XX....", "XX....", "XXXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX",
     ".XXXX."},
    {"XXXXXX", "....XX", "....XX", "....XX", "...XX.", "...XX.", "..XX..", "..XX..", "..XX..", ".XX...", ".XX...",
     ".XX..."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX",
     ".XXXX."},
    {".XXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXXX", "....XX", "....XX", "....XX", "...XX.",
     ".XXX.."},
};

void draw_digits(Canvas& c) {
    // Cells are 8 pixels wide: small digit d goes in cell d + 4 and large digit d in cell d + 16,
    // so d = 9 lands at x 105 and 201. The added 1 leaves a column for the outline on the left,
    // and a 6-wide glyph then leaves one on the right as well.
    for (int d = 0; d < 10; ++d) {
        outlined_glyph(c, 8 * (d + 4) + 1, 16 + 4, small_digits[d], near_white, Rgb{208, 216, 240}, palette::outline);
        outlined_glyph(c, 8 * (d + 16) + 1, 0 + 2, large_digits[d], near_white, Rgb{232, 224, 200}, deep_red);
        outlined_glyph(c, 8 * (d + 16) + 1, 16 + 2, large_digits[d], Rgb{176, 248, 144}, Rgb{96, 216, 104},
                       Rgb{16, 64, 32});
    }
    // Entry 10 is the slash. It goes in cell 15, which leaves cell 14, just after the 9, empty.
    outlined_glyph(c, 120 + 1, 16 + 4, small_digits[10], near_white, Rgb{208, 216, 240}, palette::outline);
}

void draw_gravestone(Canvas& c, int x, int y) {
    Canvas g(32, 32);
    disc(g, 16, 27, 12, palette::grass_shade);  // the mound, cut flat at the cell's foot
    // The mound's disc is centred on row 27, so wiping rows 28 to 31 to white gives it a flat
    // base. This has to come before outline_shapes for the ring to follow the cut.
    g.fill_rect(0, 28, 32, 4, white);
    disc(g, 16, 11, 8, palette::stone);         // the stone, its right side in shade
    // The disc and this block both span columns 8 to 24, so the round top runs into the straight
    // sides without a step.
    g.fill_rect(8, 11, 17, 16, palette::stone);
    // Only pixels that are still plain stone are darkened, which spares the mound and the empty
    // corners beside the round top.
    for (int yy = 3; yy < 27; ++yy)
        for (int xx = 20; xx < 25; ++xx)
            if (same(g.get(xx, yy), palette::stone)) g.set(xx, yy, palette::stone_shade);
    g.fill_rect(10, 5, 3, 2, Rgb{200, 200, 212});  // lit top-left edge
    g.fill_rect(9, 6, 2, 7, Rgb{200, 200, 212});
    g.fill_rect(15, 8, 3, 13, palette::shadow);  // the carved cross
    g.fill_rect(12, 11, 9, 3, palette::shadow);
    // Repainting the cross one pixel shorter and narrower leaves the dark colour only along its
    // right and lower edges, so it looks cut into the stone.
    g.fill_rect(15, 8, 2, 12, palette::stone_shade);
    g.fill_rect(12, 11, 8, 2, palette::stone_shade);
    g.fill_rect(6, 26, 21, 2, palette::grass);   // grass at its foot
    for (int xx : {7, 11, 22}) g.set(xx, 25, palette::grass_light);
    for (int xx : {9, 25}) g.set(xx, 25, palette::grass);
    outline_shapes(g, palette::outline);
    c.paste(g, 0, 0, 32, 32, x, y);
}

void draw_vs_banner(Canvas& c, int x, int y) {
    Canvas b(64, 64);
    // A jagged burst behind the letters.
    auto burst = [&b](double outer, double inner, Rgb colour, double turn) {
        for (int py = 0; py < 64; ++py)
            for (int px = 0; px < 64; ++px) {
                // 31.5 is the exact middle of 64 pixels, so the burst is centred between pixels
                // and dx and dy are never 0.
                double dx = px - 31.5, dy = py - 31.5;
                double a = std::atan2(dy, dx) + turn;
                // This gives twelve points, one every 30 degrees. At angle 0 fmod returns 0.5, so
                // spike is 0 and r is outer; at 15 degrees the sum is 101, fmod returns 0, spike
                // is 1 and r is inner. The 100.5 also keeps the sum positive, as fmod of a
                // negative number would come out negative.
                double spike = std::fabs(std::fmod(a / (2 * pi) * 12 + 100.5, 1.0) - 0.5) * 2;  // 0 at a point
                double r = inner + (outer - inner) * (1 - spike);
                if (dx * dx + dy * dy <= r * r) b.set(px, py, colour);
            }
    };
    // Largest first, since each burst covers the middle of the one before. A turn of 0.26 is about
    // 15 degrees, half the gap between points, so the inner points fall between the outer ones.
    burst(31, 22, palette::cloth_red_shade, 0.0);
    burst(28, 19, palette::cloth_red, 0.0);
    burst(20, 12, palette::lava, 0.26);
    burst(14, 8, palette::lava_light, 0.26);
    outline_shapes(b, palette::outline);
    Glyphs vs = glyphs_of(26, "VS");
    Lettering style{{Rgb{255, 240, 168}, palette::gold, palette::gold, palette::gold_shade},
                    near_white, Rgb{160, 96, 16}, palette::outline, Rgb{72, 16, 24}, 2, 2};
    // The 1 taken off balances the drop shadow, which reaches 2 pixels further right and down. The
    // letters follow outline_shapes because draw_lettering gives them an outline of their own.
    draw_lettering(b, 32 - vs.width / 2 - 1, 32 - vs.height / 2 - 1, vs, style);
    c.paste(b, 0, 0, 64, 64, x, y);
}

// The arrow above the actor, pointing down; the others are this one turned.
void draw_arrow_down(Canvas& c) {
    static const Rows half = {
        "oooooooooo",
        "oyyyyyyyyy",
        ".oylllllll",
        ".oylllllll",
        "..oyllllll",
        "..oyllllll",
        "...oylllll",
        "...oyyllll",
        "....oyylll",
        ".....oyyll",
        "......oyyl",
        ".......oyy",
        "........oy",
        ".........o",
    };
    // The half is 10 wide, so the whole arrow is 20 and sits 6 pixels in from either side. The
    // string pairs letters for the mirrored side, l with y and y with Y, which is why Y has a
    // colour though the rows never use it.
    c.sprite(6, 2, symmetric(half, "lyyY"),
             {{'o', palette::outline}, {'y', palette::lava_light}, {'Y', palette::lava}, {'l', Rgb{255, 240, 160}}});
}

void draw_arrows(Canvas& c) {
    Canvas down(32, 32);
    draw_arrow_down(down);
    // quarter turns: 0 as drawn, 1 clockwise, 3 anticlockwise, 2 half
    auto place = [&c, &down](int turns, int x, int y) {
        for (int py = 0; py < 32; ++py)
            for (int px = 0; px < 32; ++px) {
                Rgb colour = down.get(px, py);
                if (is_white(colour)) continue;
                int tx = px, ty = py;
                // One clockwise quarter turn: (6, 2), a corner of the flat end, goes to (29, 6),
                // so the arrow then points left. The pair is built from the old values before tie
                // assigns them; setting tx first and then ty would mix old and new.
                for (int t = 0; t < turns; ++t) std::tie(tx, ty) = std::pair<int, int>{31 - ty, tx};
                c.set(x + tx, y + ty, colour);
            }
    };
    place(0, 128, 32);  // above, pointing down
    place(3, 128, 64);  // left, pointing right
    place(1, 160, 32);  // right, pointing left
    place(2, 160, 64);  // below, pointing up
}

// A glowing line under the feet of the member who is choosing; the second look is brighter and its
// sparkles have moved on.
void draw_command_bar(Canvas& c, int y, bool bright) {
    // The bright look uses the same scale of golds moved up one step.
    const std::vector<Rgb> core = bright ? std::vector<Rgb>{palette::gold, pale_gold, near_white}
                                         : std::vector<Rgb>{palette::gold_shade, palette::gold, pale_gold};
    for (int x = 0; x < 128; ++x) {
        double t = x / 127.0;
        // fade falls from 6 at x 0 to 1 at x 5. The rows beside the middle need it below 3, so
        // columns 0 to 3 show only the middle row between the outlines.
        int fade = x < 6 ? 6 - x : 0;  // the left end thins away
        c.set(x, y + 8, palette::outline);
        c.set(x, y + 12, palette::outline);
        // The lighter colour starts at x 64 on this row and already at x 45 on the middle row, so
        // the glow gathers towards the right.
        if (fade < 3) c.set(x, y + 9, t > 0.5 ? core[1] : core[0]);
        c.set(x, y + 10, t > 0.35 ? core[2] : core[1]);
        if (fade < 3) c.set(x, y + 11, core[0]);
    }
    // The bright bar has sparkles at 10, 42, 74 and 106, the other at 26, 58, 90 and 122: half a
    // step apart, so they seem to travel when the looks alternate.
    for (int k = bright ? 10 : 26; k < 124; k += 32) sparkle(c, k, y + 10, 2, pale_gold);
    c.fill_rect(126, y + 8, 2, 5, palette::outline);
}

}  // namespace

void draw_etc(Canvas& etc) {
    draw_glove_cursor(etc, 1, 12);
    draw_digits(etc);
    draw_gravestone(etc, 208, 0);
    draw_vs_banner(etc, 0, 32);
    draw_arrows(etc);
    draw_title_cursor(etc, 0, 96, 16);
    // The bar begins 8 rows below the y it is given, so these two fill rows 136 to 140 and 152 to
    // 156.
    draw_command_bar(etc, 128, false);
    draw_command_bar(etc, 144, true);
}

}  // namespace interface_art
