// Key items worn: the power bands, the feather and boots, the wings, the swim ring, the warrior's set.
#include "art/interface/items.h"
#include "art/interface/pieces.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>

namespace interface_art {

namespace {

// Draws the worn key items, each on a 32 x 32 canvas that place_icon in items.cpp supplies and
// afterwards outlines. That step takes plain white as empty, so bright parts here use near_white.
// Shapes are laid from back to front, and a later call covers an earlier one. The wristband and
// gauntlet share draw_band, the glove and gauntlet share draw_fist, and both pairs of wings share
// draw_wings. The shield, helmet and armour are letter maps of a left half, mirrored and coloured
// through one legend.
constexpr Rgb power_red{216, 48, 40}, power_red_shade{144, 24, 32}, power_red_light{248, 120, 96};

// A banded cylinder standing upright: the power wristband and the gauntlet's bracer.
void draw_band(Canvas& c, double cx, int top, int bottom, double rx, double ry) {
    auto inside = [](double dx, double dy) { return dx * dx + dy * dy <= 1.0; };
    for (int y = top; y <= bottom + int(ry) + 1; ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            double dx = (x - cx) / rx;
            // Rows down to bottom are filled right across; below that only the lower half of an
            // ellipse is, so the front edge bulges downwards.
            bool body = y <= bottom || inside(dx, (y - bottom) / ry);
            if (!body) continue;
            double t = (x - (cx - rx)) / (2 * rx);
            Rgb colour = t < 0.2 ? power_red_light : t < 0.7 ? power_red : power_red_shade;
            // Tests whether the pixel two rows down would fall outside the band, which picks the
            // lowest two rows of each column. The wristband's middle column ends at row 23, so
            // rows 22 and 23 turn gold.
            if (!inside(dx, (y + 2 - bottom) / ry) && y + 2 > bottom) colour = t < 0.7 ? palette::gold : palette::gold_shade;
            c.set(x, y, colour);
        }
    // This has to follow the cylinder, because the front half of the rim lies across the
    // cylinder's first rows.
    for (int y = top - int(ry) - 1; y <= top + int(ry) + 1; ++y)  // the open top: a gold rim round the hole
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            double dx = (x - cx) / rx, dy = (y - top) / ry;
            if (!inside(dx, dy)) continue;
            // The hole has smaller radii than the rim and sits 0.4 higher, so the gold is thicker
            // at the front. rx must stay above 1.6 and ry above 1.2; the gauntlet's ry of 2.5
            // leaves 1.3.
            bool hole = inside((x - cx) / (rx - 1.6), (y - top + 0.4) / (ry - 1.2));
            c.set(x, y, hole ? deep_red : palette::gold);
        }
}

void draw_fist(Canvas& c, int x, int y) {
    static const Rows fist = {
        "..ll.ll.ll.ll...",
        ".lrrlrrlrrlrrR..",
        ".rrrrrrrrrrrrRR.",
        "lrrrRrrRrrRrrrR.",
        "lrrrRrrRrrRrrrRR",
        "lrrrrrrrrrrrrrRR",
        "lrlllllllrrrrrRR",
        "lrrrrrrrRlrrrrRR",
        ".RRRRRRRRrrrrRR.",
        ".rrrrrrrrrrrrRR.",
        "..rrrrrrrrrrRR..",
        "..ggggggggggGG..",
        "..gyyyyyyyyyGG..",
        "..ggggggggggGG..",
    };
    // The map is 14 rows tall and ends in its own gold cuff, so a fist at y 9 fills rows 9 to 22.
    // Callers place the next part from that.
    c.sprite(x, y, fist,
             {{'r', power_red}, {'R', power_red_shade}, {'l', power_red_light}, {'g', palette::gold},
              {'G', palette::gold_shade}, {'y', pale_gold}});
}

// Filled by position in the callers' braces, so the order of the fields matters.
struct WingLook {
    Rgb feather, feather_shade, covert;
};

// A pair of raised wings: each rises from the middle to a tip at the top outside, with a band of
// coverts along its leading edge and long feathers down to a trailing edge that slants back in.
void draw_wings(Canvas& c, const WingLook& look, int y) {
    for (int side = -1; side <= 1; side += 2) {
        // u is the distance out from the middle. The extra 1 on the right puts the mirror line
        // between columns 15 and 16: u = 1 gives 15 and 16, u = 14 gives 2 and 29.
        auto X = [side](double u) { return int(std::lround(16 + side * u - (side > 0 ? 1 : 0))); };
        c.fill_polygon({{X(1), y + 6}, {X(5), y + 2}, {X(10), y}, {X(14), y - 2}, {X(14), y + 2}, {X(13), y + 6},
                        {X(11), y + 10}, {X(8), y + 13}, {X(5), y + 15}, {X(1), y + 16}},
                       look.feather);
        for (int k = 1; k <= 4; ++k) {  // lines between the feathers
            // As t grows, the upper end moves out along the leading edge while the lower end moves
            // in and down the trailing edge, so the strokes fan. For k = 1 the ends are at u 4.2
            // and 12.1, for k = 4 at 10.8 and 4.9.
            double t = k / 5.0;
            double pu = 2 + 11 * t, pv = y + 6 - 7 * t;
            double qu = 14 - 12 * t + 0.5, qv = y + 3 + 13 * t;
            stroke(c, X(pu), pv + 3, X(qu), qv, 0.45, look.feather_shade);
        }
        // The coverts come after the feather lines so that they lie over any line running beneath
        // them.
        c.fill_polygon({{X(1), y + 6}, {X(5), y + 2}, {X(10), y}, {X(14), y - 2}, {X(13), y + 2}, {X(9), y + 4},
                        {X(5), y + 7}, {X(1), y + 9}},
                       look.covert);
        // Four overlapping discs, stepping out 3 and up 1.6 each time, give the band a scalloped
        // lower edge.
        for (int k = 0; k < 4; ++k) disc(c, X(2.5 + 3 * k), y + 7.5 - 1.6 * k, 1.6, look.covert);
    }
}

// The ring's eight stripes are counted with pi cut to 15 places, which puts the column straight
// above the hole in the white stripe before the red one.
constexpr double pi_short = 3.14159265358979;

// Shared by the three warrior pieces. Small letters are the lit colours and capitals their shades,
// which the pair strings given to symmetric rely on; k has no shade and looks the same on both
// sides.
const Legend warrior_legend = {{'m', palette::metal},       {'M', palette::metal_shade}, {'w', near_white},
                               {'b', palette::cloth_blue},  {'B', palette::cloth_blue_shade}, {'g', palette::gold},
                               {'G', palette::gold_shade},  {'r', palette::cloth_red}, {'R', palette::cloth_red_shade},
                               {'k', palette::outline}};

}  // namespace

void draw_wristband(Canvas& c) {
    draw_band(c, 16, 12, 20, 11, 3.5);
    // The studs sit on row 18, clear of the rim, which ends at row 15 in the middle, and of the
    // gold lower edge. The pale pixel goes on after the disc to light its top.
    for (int x : {10, 16, 22}) disc(c, x, 18, 1.2, palette::gold), c.set(x, 17, pale_gold);
}

void draw_glove(Canvas& c) {
    draw_fist(c, 8, 9);
    // The fist ends at row 22, so this longer cuff carries straight on from row 23.
    c.fill_rect(10, 23, 12, 5, palette::gold);
    c.fill_rect(18, 23, 4, 5, palette::gold_shade);
    c.fill_rect(10, 25, 12, 1, palette::gold_shade);
    sparkle(c, 5, 6, 2, pale_gold);
}

void draw_gauntlet(Canvas& c) {
    draw_band(c, 16, 18, 26, 6.5, 2.5);
    // The fist must follow the band: it ends at row 17 while the rim starts at row 16, so it hides
    // the back of the opening and seems to rise out of the bracer.
    draw_fist(c, 8, 4);
    for (int x : {13, 19}) disc(c, x, 22, 1.1, palette::gold);
    sparkle(c, 27, 4, 2, pale_gold);
    sparkle(c, 4, 12, 1, pale_gold);
}

void draw_feather(Canvas& c) {
    const Rgb vane{224, 240, 248}, vane_shade{160, 200, 232};
    c.fill_polygon({{6, 26}, {9, 16}, {15, 9}, {22, 4}, {27, 3}, {24, 10}, {17, 18}, {10, 23}}, vane);
    c.fill_polygon({{8, 25}, {12, 24}, {18, 20}, {24, 12}, {26, 5}, {20, 14}, {13, 20}}, vane_shade);
    stroke(c, 4, 28, 26, 4, 0.5, Rgb{136, 160, 200});  // the shaft
    // The notches are painted dark and not cut out, so the feather's silhouette, and the ring
    // drawn round it later, stay whole.
    c.set(13, 12, palette::shadow), c.set(14, 11, palette::shadow);    // notches in the vane
    c.set(20, 15, palette::shadow), c.set(21, 14, palette::shadow);
    c.set(11, 15, near_white), c.set(12, 14, near_white), c.set(18, 8, near_white), c.set(19, 7, near_white);
    sparkle(c, 26, 20, 2, palette::sea_light, near_white);
}

void draw_wing_boot(Canvas& c) {
    c.fill_rect(12, 6, 9, 15, palette::trunk);          // shaft
    c.fill_rect(18, 6, 3, 15, palette::wood_shade);
    c.fill_rect(11, 5, 11, 3, palette::wood);           // cuff
    c.fill_rect(11, 5, 11, 1, palette::sand_shade);
    c.fill_rect(12, 19, 12, 6, palette::trunk);          // foot
    disc(c, 23, 23, 4, palette::trunk);
    c.fill_rect(20, 22, 7, 3, palette::wood_shade);
    // The sole follows the toe's disc, which reaches down to row 27, and so flattens the boot's
    // underside.
    c.fill_rect(11, 26, 18, 2, palette::wood_shade);    // sole
    c.fill_rect(11, 25, 17, 1, palette::hair_black);
    c.fill_rect(13, 9, 2, 10, palette::wood);           // lit edge
    // a little wing at the ankle
    c.fill_polygon({{12, 12}, {2, 6}, {4, 10}, {1, 12}, {5, 15}, {3, 17}, {12, 17}}, near_white);
    c.fill_polygon({{12, 14}, {4, 12}, {6, 15}, {5, 17}, {12, 17}}, palette::snow_shade);
    c.set(6, 8, palette::snow_shade), c.set(7, 9, palette::snow_shade);
    sparkle(c, 27, 9, 2, palette::sea_light, near_white);
}

void draw_angel_wings(Canvas& c) {
    // With y at 11 the wing tips reach row 9, clear of the halo, which ends at row 6.
    draw_wings(c, {Rgb{224, 232, 248}, Rgb{152, 176, 216}, near_white}, 11);
    for (int x = 10; x <= 22; ++x) {
        double dx = (x - 16) / 6.0;
        // Half the halo's height in this column: 0 at x 10 and 22, 2 in the middle, so the ring
        // spans rows 2 to 6. The max keeps the square root's argument from dropping below 0.
        int h = int(std::lround(2 * std::sqrt(std::max(0.0, 1 - dx * dx))));
        c.set(x, 4 - h, palette::gold), c.set(x, 4 + h, palette::gold_shade);
    }
    // At both ends h is 0, so the two writes above hit the same pixel and the shade wins; this
    // puts the left end back to gold.
    c.set(10, 4, palette::gold), c.set(22, 4, palette::gold_shade);
}

void draw_goddess_wings(Canvas& c) {
    draw_wings(c, {palette::cloth_yellow, palette::gold_shade, pale_gold}, 8);
    ball(c, 16, 15, 3.5, {near_white, pink, palette::cloth_red, palette::cloth_red_shade});
    sparkle(c, 16, 27, 2, pale_gold);
    sparkle(c, 4, 25, 1, pale_gold);
    sparkle(c, 28, 25, 1, pale_gold);
}

void draw_swim_ring(Canvas& c) {
    const double cx = 16, cy = 19, rx = 13, ry = 8.5, hx = 5.5, hy = 3.2;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double ox = (x - cx) / rx, oy = (y - cy) / ry;
            double ix = (x - cx) / hx, iy = (y - cy) / hy;
            // Keeps what lies inside the outer ellipse but outside the hole; both share one
            // centre.
            if (ox * ox + oy * oy > 1.0 || ix * ix + iy * iy <= 1.0) continue;
            // ox and oy are already divided by the radii, so the stripes are equal parts of the
            // ellipse as if it were a circle.
            double angle = std::atan2(oy, ox);
            // Eighths are numbered from the left side over the top, and even ones are red.
            // Straight above the hole the quotient falls just short of 2, giving stripe 1, white.
            // Straight left, atan2 returns pi and the number is 8, which is even and so matches
            // stripe 0.
            bool red = int(std::floor((angle + pi_short) / (pi_short / 4))) % 2 == 0;
            double shade = oy + 0.3 * ox;  // light from the top left
            Rgb colour = red ? (shade > 0.35 ? palette::cloth_red_shade : shade < -0.55 ? pink : palette::cloth_red)
                             : (shade > 0.35 ? palette::snow_shade : near_white);
            c.set(x, y, colour);
        }
    // int(19 - 3.2) is row 15, the ring's last row above the hole, which starts at row 16.
    for (int x = 12; x <= 20; ++x) c.set(x, int(cy - hy), palette::cloth_red_shade);  // the hole's far rim
    // a halo above, for it belongs to a god
    for (int x = 10; x <= 22; ++x) {
        double dx = (x - 16) / 6.0;
        int h = int(std::lround(2 * std::sqrt(std::max(0.0, 1 - dx * dx))));
        c.set(x, 5 - h, palette::gold), c.set(x, 5 + h, palette::gold_shade);
    }
    // As with the angel's halo, the ends collapse to one pixel and the left one must be set back
    // to gold.
    c.set(10, 5, palette::gold), c.set(22, 5, palette::gold_shade);
}

void draw_shield(Canvas& c) {
    static const Rows half = {
        "mmmmmmmmmmmm",
        "mwwmmmmmmmmm",
        "mwbbbbbbbbgg",
        "mmbbbbbbbbgg",
        "mmbbbbbbbbgg",
        "mmbbbbbbbbgg",
        "mmbbbbbbbbgg",
        "mmbggggggggg",
        "mmbggggggggg",
        "mmbBBBBBBBgg",
        "mmbbbbbbbbgg",
        "mmbbbbbbbbgg",
        ".mmbbbbbbbgg",
        ".mmbbbbbbbgg",
        ".mmbbbbbbbgg",
        "..mmbbbbbbgg",
        "..mmBbbbbbgg",
        "...mmBbbbbgg",
        "....mmBbbbgg",
        ".....mmBbbgg",
        "......mmBbgg",
        ".......mmMgg",
        "........mmMM",
    };
    // The pairs turn w to m, m to M, b to B and g to G on the right half, so the light seems to
    // come from the left. Two halves of 12 fill columns 4 to 27.
    c.sprite(4, 4, symmetric(half, "wmmMbBgG"), warrior_legend);
}

void draw_helmet(Canvas& c) {
    static const Rows half = {
        "..........rr",
        ".........rrr",
        ".........rrr",
        "........rrrr",
        "......mmmrrr",
        "....mmmmmmRg",
        "...mmwmmmmmg",
        "..mmwmmmmmmg",
        "..mwmmmmmmmg",
        ".mmwmmmmmmmg",
        ".mwmmmmmmmmg",
        ".mmmmmmmmmmg",
        ".ggggggggggg",
        ".mmkkkkkkkkk",
        ".mmkkkkkkkkk",
        ".mmmmmmmmmmg",
        ".mmmmmmkmmmg",
        ".mmmmmmmmmmg",
        ".mmmmmmkmmmg",
        "..mmmmmmmmmg",
        "..MMMMMMMMMG",
    };
    // k is not among the pairs, so the dark slit keeps one colour right across.
    c.sprite(4, 5, symmetric(half, "wmmMgGrR"), warrior_legend);
}

void draw_armour(Canvas& c) {
    static const Rows half = {
        ".mmmmm......",
        "mmwwmmmm....",
        "mwwmmmmmm...",
        "mwmmmmmmmm..",
        "mmmmmmmmmmmm",
        "MMmmmmwmmmmm",
        "MMMmmwmmmmmm",
        ".M.mmwmmmmmm",
        "...mwmmmmmmm",
        "...mmmmmmmmm",
        "...mmmmmmmmm",
        "....mmmmmmmm",
        "....mmmmmmmm",
        "....gggggggg",
        "....GGGGGGgg",
        "....mmmmmMmm",
        "...mmmMmmmMm",
        "...mmmMmmmMm",
        "...MMMMMMMMM",
    };
    // Only the metal letters are paired here, so the belt's golds are the same on both sides.
    c.sprite(4, 6, symmetric(half, "wmmM"), warrior_legend);
    // The belt is rows 13 and 14 of the map, which land on 19 and 20 with the sprite at y 6;
    // moving the sprite means moving this too. Columns 14 to 17 straddle the seam.
    c.fill_rect(14, 19, 4, 2, palette::cloth_red);  // the buckle's jewel
    c.fill_rect(14, 6, 4, 1, palette::outline);     // the collar's edge
}

}  // namespace interface_art
