// TITLE001: the night sky, the castle and the meadow, the roses, the title and the menu lines.
#include "art/interface/lettering.h"
#include "art/interface/pieces.h"
#include "art/interface/sheets.h"
#include "art/palette.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace interface_art {

namespace {

// Paints the title picture back to front on one canvas, 320 wide and 240 high, with this row as
// the line between sky and meadow. draw_title is the entry point, and its order of calls decides
// what hides what: scenery first, then roses and fireflies, then the lettering. The canvas is the
// only thing the steps share. Random details come from a Scatter with a fixed seed in each
// function that needs one, so the picture is the same on each run and a change to one scatter
// leaves the others alone.
constexpr int horizon = 128;

void draw_sky(Canvas& c) {
    dithered_gradient(c, 0, 0, 320, horizon,
                      {Rgb{16, 16, 48}, Rgb{32, 24, 80}, Rgb{64, 40, 112}, Rgb{120, 56, 128}, Rgb{184, 88, 128},
                       Rgb{232, 136, 112}, Rgb{248, 184, 120}});
    Scatter scatter{7};
    for (int i = 0; i < 90; ++i) {
        // Each star takes exactly three numbers: x, y, then colour. Another draw inside the loop
        // would move all the stars after it.
        int x = scatter.next(320), y = scatter.next(80);
        c.set(x, y, scatter.next(3) == 0 ? pale_gold : Rgb{200, 200, 240});
    }
    for (auto [x, y] : {std::pair{24, 14}, {300, 20}, {196, 8}, {70, 100}, {122, 6}}) sparkle(c, x, y, 2, Rgb{200, 200, 240});
}

void draw_moon(Canvas& c) {
    const double cx = 298, cy = 16, r = 10;
    for (int y = 0; y < 40; ++y)
        for (int x = 270; x < 320; ++x) {
            double d = std::hypot(x - cx, y - cy);
            // A crescent: inside the moon's disc but outside a second disc of radius 9 centred 5
            // left and 3 up. What remains is lit at the lower right, with a darker rim beyond 8.5;
            // the rest keeps the sky.
            if (d <= r && std::hypot(x - cx + 5, y - cy + 3) > r - 1) c.set(x, y, d > r - 1.5 ? Rgb{240, 208, 152} : Rgb{252, 236, 184});
        }
}

void draw_mountains(Canvas& c) {
    // The base lies at row 140, below the horizon, so the meadow can cover its straight lower
    // edge.
    c.fill_polygon({{0, 112}, {30, 92}, {52, 104}, {86, 80}, {112, 100}, {140, 88}, {176, 108}, {210, 94},
                    {240, 110}, {280, 98}, {320, 106}, {320, 140}, {0, 140}},
                   Rgb{112, 64, 128});
    // lit ridges facing the glow
    c.line(0, 112, 30, 92, Rgb{168, 96, 144});
    // These ridge lines reuse neighbouring corners of the polygon above, from a dip up to a peak.
    // Move a corner and its line together.
    c.line(52, 104, 86, 80, Rgb{168, 96, 144});
    c.line(112, 100, 140, 88, Rgb{168, 96, 144});
    c.line(176, 108, 210, 94, Rgb{168, 96, 144});
    c.fill_polygon({{0, 124}, {40, 112}, {90, 120}, {140, 110}, {190, 122}, {230, 116}, {320, 124}, {320, 140}, {0, 140}},
                   Rgb{72, 44, 100});
}

constexpr Rgb castle_dark{40, 28, 72}, castle_lit{64, 44, 96}, window_light{248, 208, 112};

void draw_tower(Canvas& c, int x, int top, int width, int bottom) {
    c.fill_rect(x, top, width, bottom - top, castle_dark);
    c.fill_rect(x, top, 2, bottom - top, castle_lit);
    // The roof rises width + 4 above the wall and the pole 5 more: a tower 12 wide with top 98 has
    // its roof tip at 82 and its pole tip at 77.
    c.fill_polygon({{x - 2, top}, {x + width / 2, top - width - 4}, {x + width + 1, top}}, Rgb{88, 40, 88});
    c.line(x + width / 2, top - width - 4, x + width / 2, top - width - 9, castle_dark);
    c.fill_rect(x + width / 2 + 1, top - width - 9, 4, 2, palette::cloth_red);
    c.fill_rect(x + width / 2 - 1, top + 5, 2, 3, window_light);
}

void draw_castle(Canvas& c) {
    c.fill_polygon({{196, 140}, {222, 124}, {256, 118}, {290, 126}, {316, 140}}, Rgb{48, 36, 72});  // its hill
    // Walls and gate both end at row 127, the last row above the meadow.
    c.fill_rect(228, 110, 52, 18, castle_dark);  // walls
    for (int x = 228; x < 280; x += 6) c.fill_rect(x, 107, 3, 3, castle_dark);
    c.fill_rect(249, 116, 10, 12, Rgb{24, 16, 40});  // gate
    c.fill_polygon({{249, 116}, {254, 111}, {259, 116}}, Rgb{24, 16, 40});
    draw_tower(c, 221, 104, 9, 128);
    draw_tower(c, 279, 104, 9, 128);
    // The inner towers stop at 112, just below the wall top at 110, so they seem to rise from
    // behind the battlements; the two outer ones reach the horizon.
    draw_tower(c, 248, 98, 12, 112);
    draw_tower(c, 237, 106, 7, 112);
    draw_tower(c, 265, 106, 7, 112);
    for (int x : {233, 243, 266, 274}) c.fill_rect(x, 118, 2, 3, window_light);
}

// Round trees standing dark against the glow on the far left.
void draw_far_trees(Canvas& c) {
    constexpr Rgb dark{36, 28, 64};
    for (auto [x, r] : {std::pair{8, 7}, {20, 9}, {33, 6}, {44, 8}, {58, 5}, {150, 5}, {160, 7}, {171, 5}}) {
        // Centring the crown at 128 - r rests its lowest point on the horizon whatever its size: r
        // = 7 spans rows 114 to 128.
        disc(c, x, 128 - r, r, dark);
        c.fill_rect(x - 1, 124, 3, 8, dark);
    }
    c.fill_rect(0, 124, 64, 8, dark);
}

void draw_meadow(Canvas& c) {
    dithered_gradient(c, 0, horizon, 320, 240 - horizon,
                      {Rgb{48, 56, 88}, Rgb{32, 44, 72}, Rgb{24, 32, 56}, Rgb{16, 20, 40}});
    // the road winding up to the castle gate
    for (int y = horizon; y < 240; ++y) {
        double t = double(y - horizon) / (240 - horizon);
        // At the horizon t is 0, so the road covers columns 251 to 255, inside the gate at 249 to
        // 258. The sine first swings it right, then the squared term pulls it left, to a centre
        // near 134 and a half width of about 28 on the last row.
        double centre = 253 - 120 * t * t + 30 * std::sin(t * 3.2);
        double half = 2 + 26 * t;
        for (int x = int(centre - half); x <= int(centre + half); ++x)
            c.set(x, y, (x + y) % 2 == 0 ? Rgb{72, 68, 96} : Rgb{56, 56, 84});
    }
    Scatter scatter{11};
    for (int i = 0; i < 260; ++i) {
        // Starts four rows below the horizon, giving y from 132 to 239. Tufts come after the road,
        // so some fall on it.
        int x = scatter.next(320), y = horizon + 4 + scatter.next(240 - horizon - 4);
        Rgb tuft = y < 170 ? Rgb{64, 80, 104} : Rgb{40, 56, 72};
        c.set(x, y, tuft);
        c.set(x - 1, y + 1, tuft);
        c.set(x + 1, y + 1, tuft);
    }
}

// A rose seen from above, its petals curling in.
void draw_rose(Canvas& c, int x, int y, Rgb petal, Rgb petal_shade, Rgb petal_light) {
    static const Rows rose = {
        "...sRRs....",
        "..sRpprRs..",
        ".sRprrrpRs.",
        "sRprRRRrpRs",
        "sRprRppRrRs",
        "sRrpRrrpRRs",
        ".sRrppprRs.",
        "..sRRRRRs..",
        "...sssss...",
    };
    // One 11 by 9 shape serves both kinds of rose; only the three petal colours change, while the
    // dark outline is fixed.
    c.sprite(x, y, rectangle(rose), {{'s', Rgb{64, 16, 40}}, {'R', petal_shade}, {'p', petal_light}, {'r', petal}});
}

void draw_leaf(Canvas& c, int x, int y, bool flip) {
    static const Rows leaf = {
        "...ll",
        ".lLLl",
        "lLLl.",
        "ll...",
    };
    c.sprite(x, y, rectangle(leaf), {{'l', palette::cloth_green_shade}, {'L', palette::cloth_green}}, 1, flip);
}

// Climbing roses framing a lower corner of the picture (mirror for the right-hand corner).
void draw_rose_corner(Canvas& c, bool right) {
    // Mirrors a single column: 0 becomes 319. A sprite placed by its left edge also needs its
    // width less one taken off.
    auto fx = [right](int x) { return right ? 319 - x : x; };
    const std::vector<std::pair<int, int>> vine = {{0, 150}, {10, 170}, {16, 190}, {30, 206}, {52, 218}, {80, 226},
                                                   {110, 236}};
    for (size_t i = 0; i + 1 < vine.size(); ++i)
        stroke(c, fx(vine[i].first), vine[i].second, fx(vine[i + 1].first), vine[i + 1].second, 1.0, palette::tree_shade);
    // Side stems go down before the leaves and blooms, which then hide where they join and end.
    stroke(c, fx(14), 186, fx(34), 178, 0.6, palette::tree_shade);
    stroke(c, fx(40), 212, fx(44), 196, 0.6, palette::tree_shade);
    stroke(c, fx(70), 224, fx(82), 212, 0.6, palette::tree_shade);
    // The mirrored column is where the leaf's right edge belongs, hence the 4 for a leaf 5 wide: x
    // = 18 covers 18 to 22 on the left and 297 to 301 on the right.
    for (auto [x, y] : {std::pair{4, 158}, {18, 176}, {26, 198}, {46, 206}, {62, 222}, {92, 224}, {36, 184}})
        draw_leaf(c, fx(x) - (right ? 4 : 0), y, right);
    struct Bloom {
        int x, y;
        bool pink_one;
    };
    for (Bloom b : {Bloom{2, 166, false}, Bloom{12, 196, true}, Bloom{30, 178, false}, Bloom{38, 212, false},
                    Bloom{42, 194, true}, Bloom{66, 216, false}, Bloom{82, 208, true}, Bloom{100, 228, false}}) {
        Rgb petal = b.pink_one ? pink : palette::cloth_red;
        Rgb shade = b.pink_one ? Rgb{184, 72, 112} : palette::cloth_red_shade;
        Rgb light = b.pink_one ? Rgb{252, 200, 216} : Rgb{240, 112, 112};
        // The same shift for a bloom 11 wide. Roses are moved but not flipped, so their petals
        // look alike in both corners.
        draw_rose(c, fx(b.x) - (right ? 10 : 0), b.y - 1, petal, shade, light);
    }
}

// The title's reading in small outlined capitals, between two short rules.
void draw_reading(Canvas& c, int y) {
    static const std::vector<std::pair<char, Rows>> capitals = {
        {'R', {"XXXX.", "XX.XX", "XX.XX", "XXXX.", "XX.XX", "XX.XX", "XX.XX"}},
        {'O', {".XXX.", "XX.XX", "XX.XX", "XX.XX", "XX.XX", "XX.XX", ".XXX."}},
        {'S', {".XXXX", "XX...", "XX...", ".XXX.", "...XX", "...XX", "XXXX."}},
        {'A', {".XXX.", "XX.XX", "XX.XX", "XXXXX", "XX.XX", "XX.XX", "XX.XX"}},
        {'I', {"XXXX", ".XX.", ".XX.", ".XX.", ".XX.", ".XX.", "XXXX"}},
        {'E', {"XXXXX", "XX...", "XX...", "XXXX.", "XX...", "XX...", "XXXXX"}},
        {'N', {"XX..XX", "XXX.XX", "XXXXXX", "XX.XXX", "XX..XX", "XX..XX", "XX..XX"}},
    };
    auto shape = [](char letter) -> const Rows& {
        for (const auto& [name, rows] : capitals)
            if (name == letter) return rows;
        // A letter without a shape ends the program, so a changed word needs its capitals in the
        // table first.
        std::exit(1);
    };
    const std::string word = "ROSARIEN";
    // Starting at -3 cancels the gap counted after the last letter. The eight letters are 40
    // pixels wide and seven gaps add 21, so width is 61 and x starts at 130.
    int width = -3;
    for (char letter : word) width += int(shape(letter)[0].size()) + 3;
    int x = 160 - width / 2;
    for (int side = -1; side <= 1; side += 2) {
        // Both rules are 36 long and stay 8 pixels clear of the word: columns 86 to 121 on the
        // left, from 199 on the right. The thicker knob sits at the end nearest the word.
        int from = side < 0 ? x - 44 : x + width + 8;
        c.fill_rect(from, y + 3, 36, 1, Rgb{88, 24, 56});
        c.fill_rect(from + (side < 0 ? 30 : 0), y + 2, 6, 3, Rgb{88, 24, 56});
        c.set(from + (side < 0 ? 33 : 3), y + 3, pale_gold);
    }
    for (char letter : word) {
        const Rows& rows = shape(letter);
        outlined_glyph(c, x, y, rows, Rgb{255, 244, 200}, pale_gold, Rgb{88, 24, 56});
        x += int(rows[0].size()) + 3;
    }
}

// Fireflies over the meadow.
void draw_fireflies(Canvas& c) {
    Scatter scatter{23};
    for (int i = 0; i < 14; ++i) {
        int x = scatter.next(300) + 10, y = 136 + scatter.next(70);
        // Skipped only after both numbers are drawn, so changing this clear area does not move the
        // other fireflies.
        if (x > 84 && x < 240 && y < 196) continue;  // keep the menu lines clear
        c.set(x, y, pale_gold);
        c.set(x - 1, y, Rgb{120, 120, 72}), c.set(x + 1, y, Rgb{120, 120, 72});
        c.set(x, y - 1, Rgb{120, 120, 72}), c.set(x, y + 1, Rgb{120, 120, 72});
    }
}

void draw_title_lettering(Canvas& c) {
    Glyphs title = glyphs_of(40, "ろざりえん");
    Lettering style{{Rgb{255, 240, 176}, Rgb{248, 216, 112}, palette::gold, Rgb{232, 160, 48}, Rgb{208, 112, 40}},
                    near_white, Rgb{160, 72, 32}, Rgb{80, 16, 40}, Rgb{24, 12, 40}, 3, 4};
    // Uses the measured ink size to centre the letters on (160, 50). The sparkles and the reading
    // hang off the same corner, so they follow if the title moves or its size changes.
    int x = 160 - title.width / 2, y = 50 - title.height / 2;
    draw_lettering(c, x, y, title, style);
    sparkle(c, x + 4, y + 2, 4, pale_gold);
    sparkle(c, x + title.width - 6, y + title.height - 4, 3, pale_gold);
    // The 14 rows leave room for the 3-pixel outline and the 4-pixel shadow under the ink.
    draw_reading(c, y + title.height + 14);
}

void draw_menu_lines(Canvas& c) {
    constexpr Rgb menu_text{222, 222, 255};  // the game's own text colour
    constexpr int cursor_row_centre = 135 + 16;  // the title cursor is drawn at y 135 and 165
    constexpr int menu_size = 16;
    for (int i = 0; i < 2; ++i) {
        const char* line = i == 0 ? "はじめから挑戦" : "つづきから挑戦";
        // Centres the ink on rows 151 and 181. The step of 30 must match the distance between the
        // two cursor positions.
        auto [x, y] = centred_pen(menu_size, line, 160, cursor_row_centre + 30 * i);
        c.text(x, y, menu_size, line, menu_text);
    }
}

}  // namespace

void draw_title(Canvas& t) {
    draw_sky(t);
    draw_moon(t);
    draw_mountains(t);
    draw_far_trees(t);
    draw_castle(t);
    // Must follow the mountains, trees and castle: it overwrites from row 128 down and so trims
    // their lower edges to the horizon.
    draw_meadow(t);
    draw_rose_corner(t, false);
    draw_rose_corner(t, true);
    draw_fireflies(t);
    draw_title_lettering(t);
    draw_menu_lines(t);
}

}  // namespace interface_art
