// Terrain sheets: 32 x 32 tiles, ten per row, code c at (32 * (c % 10), 32 * (c / 10)).
// Unlisted cells stay pure white.
//
// BG001 (world map)            BG002 (towns, fortress, ending)   BG003 (dungeons)
//  0 grass                      0 grass                           0 blue cave floor
//  1 grass with a tree          1 weeds                           1 brick floor
//  2 bushes                     2 bushes                          2 red rock floor
//  3 green hills                3 red brick paving                3 snow floor
//  4 sand                       4 sand                           30 water
//  5 sand dunes                 6 red carpet with an ornament    40 blue cobble wall
//  6 bridge, east-west          7 blue floor tiles               41 blue boulder
//  7 bridge, north-south        8 flower bed                     42 brick wall
//  8 cliff edge over grass      9 night sky with a star          43 red cobble wall
//  9 forest                    10 purple chequered floor         44 red boulder
// 10 autumn grass              11 blue shelves                   45 ice crags
// 11 autumn tree               12 blue tiled floor               46 dead tree in snow
// 12 autumn bushes             13 white cloud                    47 flames over lava
// 13 autumn hills              14 blue pillar                    48 floor strewn with embers
// 14 marsh                     15 green emblem floor             49 pale blue block
// 15 marsh tree                16 black                          50 cloud
// 16 marsh bushes              17 stair pattern (the ending)
// 17 marsh hills               30 water
// 19 autumn forest             40 wooden fence
// 20 snow                      41 log palisade
// 21 snow tree                 42 brick wall
// 22 snow forest               43 tree
// 23 snow hills                44 brick wall with a torch
// 30 sea                       45 barrels
// 31 cliff edge over the sea   46 statue
// 32 deep sea                  47 well
// 40 brown mountains           48 blue counter
// 41 grey mountains            49 purple panelled wall
// 42 rock cliff                50 black
// 43 whirlpool
// 44 brick wall
// 50 autumn mountains
// 60 snow mountains
//
// Ground that covers large areas is drawn on a 32-pixel torus (every shape wraps inside its
// cell), so it tiles with itself; things standing on ground are drawn over that same ground,
// so a tree tile meets plain grass without a seam.
#include "art/canvas.h"
#include "art/generator.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Points = std::initializer_list<std::pair<int, int>>;
using Legend = std::initializer_list<std::pair<char, Rgb>>;

constexpr int tile_size = 32;

// In C++ the remainder of a negative number is negative, hence the second step: -1 gives -1, then
// 31. 32 gives 0.
int wrap(int v) { return ((v % tile_size) + tile_size) % tile_size; }

// One cell of a sheet; every drawing call wraps around the cell's edges.
struct Tile {
    // A reference, so the canvas must outlive the tile. The drawing methods are const because they
    // change the canvas and not the tile itself.
    Canvas& canvas;
    int left, top;

    // The coordinate is wrapped before the cell's corner is added, so a shape that runs off one
    // side comes back on the other and can't spill into the neighbouring cell. The other shapes
    // plot through here and get this for free; fill covers exactly the cell and needs no wrapping.
    void dot(int x, int y, Rgb c) const { canvas.set(left + wrap(x), top + wrap(y), c); }
    void fill(Rgb c) const { canvas.fill_rect(left, top, tile_size, tile_size, c); }
    // A width or height of zero or less draws nothing.
    void rect(int x, int y, int w, int h, Rgb c) const {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) dot(x + i, y + j, c);
    }
    // The extra half pixel on the radii rounds the shape off while keeping its four extreme
    // pixels, so a disc is 2 * rx + 1 wide and 2 * ry + 1 high: a radius of 3 covers 7 pixels. A
    // radius of zero or less draws nothing at all, not even the centre.
    void disc(int cx, int cy, int rx, int ry, Rgb c) const {
        if (rx <= 0 || ry <= 0) return;
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (x * x / ((rx + 0.5) * (rx + 0.5)) + y * y / ((ry + 0.5) * (ry + 0.5)) <= 1.0)
                    dot(cx + x, cy + y, c);
    }
    void line(int x0, int y0, int x1, int y1, Rgb c) const {
        // Counting steps along the longer axis moves at most one pixel each way per step, so the
        // line has no gaps. Both end points are drawn.
        int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            // When both ends are the same point there are no steps to divide by, and t stays 0 for
            // the single dot.
            double t = steps ? double(i) / steps : 0.0;
            dot(int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)), c);
        }
    }
    // Fills by scanning rows: find where the edges cross the middle of the row, sort the
    // crossings, and fill between them in pairs. A pixel belongs when its centre lies inside, so
    // right and bottom edges are left out: a square with corners at 0 and 4 fills pixels 0 to 3
    // both ways. Shapes drawn with disc or line do include their last pixel, which matters when
    // the two are lined up.
    void polygon(Points points, Rgb c) const {
        std::vector<std::pair<int, int>> p(points);
        // The range starts inside out, so an empty list of points gives a loop that never runs.
        int low = 1 << 20, high = -(1 << 20);
        for (auto& [x, y] : p) low = std::min(low, y), high = std::max(high, y);
        for (int y = low; y <= high; ++y) {
            std::vector<double> crossings;
            // Corners are whole numbers and the scan height ends in a half, so a row never passes
            // exactly through a corner and the crossings come out even in number.
            double scan = y + 0.5;
            for (size_t i = 0; i < p.size(); ++i) {
                auto [x0, y0] = p[i];
                auto [x1, y1] = p[(i + 1) % p.size()];
                // An edge counts when its ends lie on opposite sides of the scan height. That also
                // drops horizontal edges, whose y1 - y0 would be a zero divisor.
                if ((y0 <= scan) != (y1 <= scan)) crossings.push_back(x0 + (scan - y0) * double(x1 - x0) / (y1 - y0));
            }
            std::sort(crossings.begin(), crossings.end());
            // Written as i + 1 < size because size is unsigned, and size - 1 would be huge for a
            // row without crossings.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                for (int x = int(std::ceil(crossings[i] - 0.5)); x <= int(std::floor(crossings[i + 1] - 0.5)); ++x)
                    dot(x, y, c);
        }
    }
    // Pixel art, wrapped; '.' is left alone.
    void pixels(int x, int y, const std::vector<std::string>& rows, Legend legend) const {
        // Characters index these tables directly, so legends and rows must keep to plain ASCII,
        // codes 0 to 127.
        Rgb colours[128];
        bool known[128] = {};
        for (auto& [key, colour] : legend) colours[int(key)] = colour, known[int(key)] = true;
        for (size_t j = 0; j < rows.size(); ++j)
            for (size_t i = 0; i < rows[j].size(); ++i) {
                char key = rows[j][i];
                if (key == '.') continue;
                // A character the legend lacks ends the whole run with status 1, so a slip in the
                // art shows up at once instead of as an odd pixel. The '.' is skipped before this
                // test and needs no legend entry.
                if (!known[int(key)]) {
                    std::fprintf(stderr, "terrain: no colour for '%c'\n", key);
                    std::exit(1);
                }
                dot(x + int(i), y + int(j), colours[int(key)]);
            }
    }
};

// The tens digit picks the row and the units digit the column: code 47 starts at x 224, y 128. The
// result is a small handle that owns nothing, so calling this twice with one code draws twice on
// the same cell.
Tile cell(Canvas& canvas, int code) { return Tile{canvas, tile_size * (code % 10), tile_size * (code / 10)}; }

// Four tones of one material, darkest first.
struct Shades {
    // The constants below fill this by position, and the order differs between the structs here:
    // Shades starts with the outline, while Ground and Water start with the base. Swapped values
    // still compile and just look wrong.
    Rgb outline, shade, base, light;
};

// A rounded lump lit from the top left: a highlight up left, a crescent of shade down right.
void lit_blob(const Tile& t, int cx, int cy, int rx, int ry, const Shades& s) {
    // The loops reach one pixel beyond the radii to leave room for the outline. With radii 11 and
    // 10 the lump is 25 pixels wide and 23 high in all.
    for (int y = -ry - 1; y <= ry + 1; ++y)
        for (int x = -rx - 1; x <= rx + 1; ++x) {
            // Two ellipses share a centre: the larger one, a pixel wider on each side, decides
            // what is drawn, and what falls outside the smaller one keeps the outline colour. Both
            // radii must be above zero, since they are divisors.
            double ox = double(x) / (rx + 1), oy = double(y) / (ry + 1);
            if (ox * ox + oy * oy > 1.0) continue;
            double nx = double(x) / rx, ny = double(y) / ry;
            Rgb c = s.outline;
            if (nx * nx + ny * ny <= 1.0) {
                // The highlight is a circle of radius 0.4, in units of the lump's own radii,
                // centred up and to the left. For radii 11 and 10 its middle lies about 4 pixels
                // left of and 4 above the centre.
                double hx = nx + 0.38, hy = ny + 0.42;
                if (hx * hx + hy * hy < 0.16) c = s.light;
                else if ((nx - 0.45) * (nx - 0.45) + (ny - 0.5) * (ny - 0.5) > 1.0 && nx + ny > 0.2) c = s.shade;
                else c = s.base;
            }
            t.dot(cx + x, cy + y, c);
        }
}

// ---- Ground ------------------------------------------------------------------------------

struct Ground {
    // base covers the cell and shade and light make the detail on it. dark is for what must stand
    // out against the ground: a mound's outline, the rims of pools, pebbles and the shadow under a
    // boulder.
    Rgb base, shade, light, dark;
};

constexpr Ground meadow{palette::grass, palette::grass_shade, palette::grass_light, {40, 100, 48}};
constexpr Ground autumn_field{{200, 156, 72}, {164, 112, 48}, {228, 192, 104}, {120, 72, 40}};
constexpr Ground marsh_field{{112, 132, 80}, {84, 104, 64}, {144, 160, 96}, {56, 72, 48}};
// The light tone is near_white, since pure white is what marks a cell with nothing in it.
constexpr Ground snow_field{palette::snow, {208, 220, 244}, near_white, {160, 176, 216}};
constexpr Ground sand_field{palette::sand, palette::sand_shade, {244, 228, 176}, {168, 132, 80}};
constexpr Ground cave_floor{{80, 92, 136}, {64, 72, 112}, {100, 112, 156}, {48, 56, 88}};
constexpr Ground red_rock_floor{{156, 84, 60}, {124, 62, 46}, {180, 110, 80}, {92, 44, 36}};
constexpr Ground dungeon_snow{{232, 238, 250}, {200, 212, 240}, near_white, {168, 184, 224}};

// Grass-like ground: a calm base with a few small tufts, spread evenly so no seam shows.
void field(const Tile& t, const Ground& g) {
    // This paints over the whole cell, so field has to come before anything that stands on the
    // ground. Nothing here is random: two calls with the same Ground give the same pixels, which
    // is why a tree tile matches the plain tile beside it.
    t.fill(g.base);
    // Places with an even index get the four-pixel tuft and odd ones the three-pixel tuft. The
    // tufts all end inside the cell; the last covers columns and rows 28 to 30.
    static const int tufts[][2] = {{3, 4}, {19, 2}, {11, 12}, {27, 10}, {4, 21}, {20, 19}, {13, 27}, {28, 28}};
    for (size_t i = 0; i < std::size(tufts); ++i) {
        auto [x, y] = tufts[i];
        if (i % 2)
            t.pixels(x, y, {"l..", "s.s", ".s."}, {{'s', g.shade}, {'l', g.light}});
        else
            t.pixels(x, y, {".l.l", "s.s.", ".s.."}, {{'s', g.shade}, {'l', g.light}});
    }
}

// Sand and stone floors: a base with scattered grains.
void grains(const Tile& t, const Ground& g) {
    // Fills the cell like field does, so it also has to be the first thing drawn.
    t.fill(g.base);
    static const int dark[][2] = {{5, 3}, {22, 6}, {13, 15}, {29, 18}, {3, 26}, {18, 27}, {9, 9}, {25, 24}};
    // The first three of these sit one pixel up and to the right of a dark grain, such as (6, 2)
    // by (5, 3), so the pair looks like a small raised grain; the other two stand alone.
    static const int bright[][2] = {{6, 2}, {14, 14}, {26, 23}, {10, 22}, {30, 11}};
    for (auto [x, y] : dark) t.dot(x, y, g.shade);
    for (auto [x, y] : bright) t.dot(x, y, g.light);
}

// Stone floor: grains and a couple of hairline cracks and pebbles.
void rock_floor(const Tile& t, const Ground& g) {
    grains(t, g);
    // Two cracks of two segments each. The second segment starts where the first ends, at (9, 10)
    // and at (26, 20), so a crack bends without breaking.
    t.line(4, 8, 9, 10, g.shade);
    t.line(9, 10, 11, 14, g.shade);
    t.line(20, 21, 26, 20, g.shade);
    t.line(26, 20, 28, 22, g.shade);
    // A pebble is two light pixels over two dark ones. One element of such a list has to name its
    // type, here std::pair, for the compiler to work out the type of the bare braces after it; the
    // lists further on do the same.
    for (auto [x, y] : {std::pair{24, 7}, {8, 25}}) {
        t.rect(x, y, 2, 1, g.light);
        t.rect(x, y + 1, 2, 1, g.dark);
    }
}

void dunes(const Tile& t) {
    grains(t, sand_field);
    // Wind ripples: long shallow arcs, lit on top, that run off both sides.
    for (int ridge : {6, 17, 27}) {
        // Moves the start of the wave, so the three ridges don't bend at quite the same column.
        int shift = ridge * 3;
        for (int x = 0; x < tile_size; ++x) {
            // The sine goes through one full turn in 32 columns, so the ripple leaves on the right
            // at the height it enters on the left. It swings by two rows at most: the lowest
            // ridge, 27, reaches row 29, and its deepest shade row 31, the last of the cell.
            int y = ridge + int(std::lround(2.2 * std::sin((x + shift) * 2 * std::numbers::pi / tile_size)));
            t.dot(x, y, sand_field.light);
            t.dot(x, y + 1, sand_field.shade);
            // The shade is two rows deep where the ripple climbs from its lowest row, at phase 8,
            // to its highest, at phase 24, and one row deep elsewhere.
            if ((x + shift) % 32 > 8 && (x + shift) % 32 < 24) t.dot(x, y + 2, sand_field.shade);
        }
    }
}

void marsh(const Tile& t) {
    // Fills the cell, so a tree or bushes on marsh are drawn after this and stand among the pools.
    field(t, marsh_field);
    Rgb water{64, 96, 104}, water_light{112, 148, 152};
    for (auto [x, y, r] : {std::tuple{9, 8, 4}, {24, 22, 5}, {6, 26, 3}}) {
        // The dark rim goes down first and the water covers all but its edge. A pool is about half
        // as high as it is wide, to look flat: for r = 4 the rim has radii 5 and 3 and the water 4
        // and 2.
        t.disc(x, y, r + 1, r / 2 + 1, marsh_field.dark);
        t.disc(x, y, r, r / 2, water);
        t.rect(x - r / 2, y - 1, r, 1, water_light);
    }
    // A stem is four pixels tall and has a brown head of two pixels on top. The last one starts at
    // row 29, so its foot wraps to row 0 and is completed by the marsh tile below.
    for (auto [x, y] : {std::pair{16, 6}, {18, 7}, {28, 12}, {14, 19}, {3, 16}, {30, 29}}) {
        t.rect(x, y, 1, 4, marsh_field.dark);
        t.dot(x, y - 1, palette::trunk);
        t.dot(x, y - 2, palette::trunk);
    }
}

// ---- Water -------------------------------------------------------------------------------

struct Water {
    Rgb base, deep, light, glint;
};

constexpr Water open_sea{palette::sea, palette::sea_deep, palette::sea_light, near_white};
// The glint is the ordinary light sea blue here and not near_white, so deep water looks duller
// than the open sea.
constexpr Water deep_sea{palette::sea_deep, {16, 40, 112}, {40, 84, 176}, palette::sea_light};
constexpr Water pond{{56, 112, 208}, {32, 72, 160}, {112, 168, 236}, near_white};
constexpr Water cave_water{{40, 72, 152}, {24, 44, 104}, {72, 112, 192}, {152, 184, 232}};

// Fills the cell first, so bridges, cliffs and the whirlpool start from it. A wave is a light
// crest of two rows with a short dark trough beneath.
void water(const Tile& t, const Water& w) {
    t.fill(w.base);
    static const int crests[][2] = {{3, 5}, {19, 13}, {8, 23}, {25, 28}};
    for (size_t i = 0; i < std::size(crests); ++i) {
        auto [x, y] = crests[i];
        t.pixels(x, y, {".lll.", "l...l"}, {{'l', w.light}});
        t.pixels(x + 1, y + 2, {"ddd"}, {{'d', w.deep}});
        // The first and third waves get a glint, on the middle pixel of the crest: (5, 5) for the
        // wave at (3, 5).
        if (i % 2 == 0) t.dot(x + 2, y, w.glint);
    }
}

void whirlpool(const Tile& t) {
    water(t, open_sea);
    // The second disc is two pixels smaller each way, which leaves a dark ring around the pool.
    t.disc(16, 16, 14, 12, palette::sea_deep);
    t.disc(16, 16, 12, 10, open_sea.base);
    // The arm makes 2.3 turns while its radius grows from 1.5 to about 13.8, squeezed to 11
    // vertically, so it stays within the outer disc. At the widest point a step of 0.05 moves it
    // about 0.7 of a pixel, small enough to leave no gaps; a larger step or radius needs checking
    // against that.
    for (double a = 0; a < 4.6 * std::numbers::pi; a += 0.05) {
        double r = 1.5 + a * 0.85;
        int x = 16 + int(std::lround(r * std::cos(a))), y = 16 + int(std::lround(r * 0.8 * std::sin(a)));
        // Colour follows the angle: dark near the middle, lighter from 3.0 on, and with white foam
        // beside it from 9.5, about one and a half turns out.
        t.dot(x, y, a > 3.0 ? palette::sea_light : palette::sea_deep);
        t.dot(x + 1, y, a > 9.5 ? near_white : palette::sea_light);
    }
    // Comes last to cover the start of the arm with a dark eye.
    t.disc(16, 16, 2, 2, palette::sea_deep);
}

// ---- Plants ------------------------------------------------------------------------------

struct Leaves {
    Rgb outline, dark, mid, light;
};

constexpr Leaves green_leaves{{20, 56, 36}, palette::tree_shade, palette::tree, {80, 152, 72}};
constexpr Leaves autumn_leaves{{96, 40, 24}, {156, 60, 28}, {208, 104, 36}, {240, 164, 64}};
constexpr Leaves marsh_leaves{{36, 52, 36}, {56, 76, 44}, {80, 104, 56}, {112, 136, 72}};
// The light tone is plain snow, because pine uses light for what lies on its branches.
constexpr Leaves snowy_pine{{20, 48, 48}, {32, 80, 72}, {48, 112, 88}, palette::snow};

// A leafy crown: a cluster of lumps under one outline, each lump lit from the top left and
// darkened along its lower rim, so the lumps read as clumps of leaves.
void crown(const Tile& t, int cx, int cy, int r, const Leaves& l) {
    // Centres of the five lumps as fractions of r, top one first, so the lower lumps overlap the
    // upper ones.
    const double lumps[][2] = {{0, -0.45}, {-0.5, -0.08}, {0.5, -0.08}, {-0.27, 0.4}, {0.3, 0.42}};
    // Cut down to a whole number: r = 11 gives lumps of radius 6, r = 7 gives 4.
    int rad = int(r * 0.58);
    auto at = [r](double f) { return int(std::lround(f * r)); };
    // The outlines of all five lumps are laid before any leaves. Outlining the lumps one at a time
    // would draw dark rings across those already painted, and the crown would fall apart into
    // separate balls.
    for (auto& [fx, fy] : lumps) t.disc(cx + at(fx), cy + at(fy), rad + 1, rad + 1, l.outline);
    for (auto& [fx, fy] : lumps) {
        int lx = cx + at(fx), ly = cy + at(fy);
        for (int y = -rad; y <= rad; ++y)
            for (int x = -rad; x <= rad; ++x) {
                // The same half-pixel rounding as in disc, so the leaves fit the outline disc with
                // one pixel to spare.
                double nx = x / (rad + 0.5), ny = y / (rad + 0.5);
                if (nx * nx + ny * ny > 1.0) continue;
                Rgb c = l.mid;
                // The lower rim is tested before the highlight. A lump is dark where it faces down
                // or away to the lower right, and light in a small circle up and to the left of
                // its middle.
                if (ny > 0.45 || nx + ny > 0.85) c = l.dark;
                else if ((nx + 0.3) * (nx + 0.3) + (ny + 0.35) * (ny + 0.35) < 0.12) c = l.light;
                t.dot(lx + x, ly + y, c);
            }
    }
}

// A conifer of three tiers, snow lying along each tier's west slope and lower rim.
void pine(const Tile& t, int cx, int base, int height, const Leaves& l) {
    // The trunk comes first; the lowest tier then hides its upper end.
    t.rect(cx - 1, base - 3, 3, 4, palette::trunk);
    t.dot(cx + 1, base - 3, palette::wood_shade);
    int tier = height / 3;
    // Tiers go from the bottom up, each overlapping the one below. For base 29 and height 27 they
    // end at rows 26, 20 and 13 with half widths 10, 7 and 4. The top one starts at row 1 and its
    // outline at row 0, so that is the tallest tree that fits above that base without wrapping.
    for (int k = 0; k < 3; ++k) {
        int bottom = base - 3 - k * tier * 3 / 4, top = bottom - tier - 3, half = (3 - k) * height / 9 + 1;
        t.polygon({{cx, top - 1}, {cx + half + 1, bottom + 1}, {cx - half - 1, bottom + 1}}, l.outline);
        // The dark tone fills the whole tier and the middle tone then covers the west half, which
        // leaves the east side in shade.
        t.polygon({{cx, top}, {cx + half, bottom}, {cx - half, bottom}}, l.dark);
        t.polygon({{cx, top}, {cx, bottom}, {cx - half + 1, bottom}}, l.mid);
        t.line(cx, top, cx - half + 1, bottom - 1, l.light);
        t.line(cx + 1, top + 1, cx - half + 3, bottom - 1, l.light);
        // Snow on the lower rim comes in dabs, two pixels on and one off.
        for (int x = cx - half + 1; x < cx + half - 1; x += 3) t.rect(x, bottom - 1, 2, 1, l.light);
    }
}

// The disc is five rows high whatever its width, so shadows lie flat on the ground.
void shadow_under(const Tile& t, int cx, int cy, int rx, const Ground& g) { t.disc(cx, cy, rx, 2, g.shade); }

// Doesn't fill the cell: the ground has to be there already, or the tree stands on blank white.
// The shadow is one pixel right of centre because the light comes from the left.
void round_tree(const Tile& t, const Ground& g, const Leaves& l) {
    shadow_under(t, 17, 28, 9, g);
    t.rect(14, 19, 5, 10, l.outline);
    // One row shorter than the outline behind it, so a dark line remains at the foot of the trunk.
    t.rect(15, 19, 3, 9, palette::trunk);
    t.rect(17, 19, 1, 9, palette::wood_shade);
    // The crown comes last and covers the top of the trunk.
    crown(t, 16, 12, 11, l);
}

void bushes(const Tile& t, const Ground& g, const Leaves& l) {
    // The two bushes at the back come first and the front one partly covers them. Each shadow is
    // laid just before its own bush. As with round_tree, the ground must already be drawn.
    for (auto [x, y, r] : {std::tuple{9, 11, 7}, {23, 13, 7}, {14, 22, 7}}) {
        shadow_under(t, x + 1, y + r / 2 + 1, r, g);
        crown(t, x, y, r, l);
    }
}

// Dense canopy: staggered crowns on the torus, trunks peeking out between them.
void forest(const Tile& t, const Leaves& l, bool pines) {
    // Covers the cell, so the colour seen between the crowns is this one: the dark leaf tone for
    // pines, the outline tone for round trees.
    t.fill(pines ? l.dark : l.outline);
    // Trees stand 16 apart and the second row is shifted by 8, so both rows run on into the next
    // tile. The crown at column 0 is half on each side of the cell and relies on wrapping. The
    // back row comes first so that the front row overlaps it.
    const int crowns[][2] = {{8, 2}, {24, 2}, {0, 18}, {16, 18}};
    for (auto [x, y] : crowns) {
        if (pines) {
            pine(t, x, y + 14, 19, l);
        } else {
            t.rect(x - 1, y + 8, 3, 6, palette::trunk);
            crown(t, x, y + 2, 10, l);
        }
    }
}

// A grassy dome: outlined top, a lit band along its upper left, shade down its right side.
void mound(const Tile& t, int cx, int base, int rx, int ry, const Ground& g) {
    // y stops at 0, so only the upper half of the ellipse is drawn and the dome gets a flat foot
    // on row base.
    for (int y = -ry - 1; y <= 0; ++y)
        for (int x = -rx - 1; x <= rx + 1; ++x) {
            // The outer ellipse is one pixel larger than the inner one, and the rim between them
            // keeps the dark tone.
            double ox = x / (rx + 1.5), oy = y / (ry + 1.5);
            if (ox * ox + oy * oy > 1.0) continue;
            double nx = x / (rx + 0.5), ny = y / (ry + 0.5);
            Rgb c = g.dark;
            if (nx * nx + ny * ny <= 1.0) {
                // Distance from a point slightly up and left of the centre; far from it, and not
                // too far right, lies the lit band. The shade on the right is tested first and
                // wins where both would apply.
                double inner = (nx + 0.15) * (nx + 0.15) + (ny + 0.1) * (ny + 0.1);
                if (nx > 0.35 && nx * nx + ny * ny > 0.45) c = g.shade;
                else if (inner > 0.62 && nx < 0.3) c = g.light;
                else c = g.base;
            }
            t.dot(cx + x, base + y, c);
        }
    t.rect(cx - rx, base + 1, 2 * rx + 1, 1, g.shade);
    // Two small tufts placed in proportion to the dome, so they stay on it when its size changes.
    t.pixels(cx - rx / 3, base - ry / 2, {"s.s", ".s."}, {{'s', g.shade}});
    t.pixels(cx + rx / 4, base - ry / 4, {"s.s", ".s."}, {{'s', g.shade}});
}

void hills(const Tile& t, const Ground& g) {
    field(t, g);
    // The taller mound stands behind and is drawn first; the smaller one then overlaps its lower
    // right.
    mound(t, 11, 19, 10, 10, g);
    mound(t, 23, 28, 8, 8, g);
}

// ---- Rock and mountains ------------------------------------------------------------------

constexpr Shades cliff_rock{{64, 52, 52}, palette::rock_shade, palette::rock, palette::rock_light};

// A cliff face between rows y0 and y1: jagged crevices run down the rock, each with a lit
// ridge on its west side and a shaded facet on its east; short ledges branch off them. The
// crevices wrap round, so a tall cliff has no seam.
void cliff_face(const Tile& t, int y0, int y1, const Shades& s) {
    // Covers rows y0 up to but not including y1 and leaves the others alone, so cliff_edge can lay
    // it over finished water or grass.
    t.rect(0, y0, tile_size, y1 - y0, s.base);
    // Pluses and minuses alternate, eight of each, so a crevice strays at most one column from its
    // start and is back there after 32 rows. There are 31 characters, and index 31 reads the
    // closing zero, which counts as no move. An edited string must keep its length and balance, or
    // the read runs past its end or the seam opens.
    static const char* drift = "0+0-+00-0+-00+0-+0-0+00-+0-0+-0";  // the sideways wander of a crevice
    const int crevices[][2] = {{3, 0}, {10, 9}, {16, 4}, {23, 14}, {28, 21}};
    for (auto [x0, phase] : crevices) {
        int x = x0;
        for (int y = y0; y < y1; ++y) {
            char d = drift[(y + phase) % 32];
            // The step is taken even in rows where nothing is drawn, so a crevice resumes in the
            // right column after its gap.
            x += d == '+' ? 1 : d == '-' ? -1 : 0;
            if ((y + phase) % 32 >= 23) continue;  // crevices end, so the rock breaks into blocks
            t.dot(x - 1, y, s.light);
            t.dot(x, y, s.outline);
            t.rect(x + 1, y, 2, 1, s.shade);
        }
    }
    // Column, row below y0, and width. Rows past the height asked for are skipped: a face 16 rows
    // high keeps four of the seven and drops those at 24, 18 and 28.
    const int ledges[][3] = {{4, 4, 6}, {11, 13, 6}, {17, 24, 7}, {24, 7, 5}, {29, 18, 6}, {6, 28, 5}, {19, 1, 4}};
    for (auto [x, y, w] : ledges) {
        if (y >= y1 - y0) continue;
        t.rect(x, y0 + y, w, 1, s.light);
        t.rect(x + 1, y0 + y + 1, w, 1, s.outline);
    }
}

// Upper half rock, lower half what lies below it, with a dark foot where the two meet.
void cliff_edge(const Tile& t, bool over_sea) {
    // What lies below is drawn over the whole cell first, and the rock then covers rows 0 to 15.
    if (over_sea) water(t, open_sea);
    else field(t, meadow);
    cliff_face(t, 0, 16, cliff_rock);
    for (int x = 0; x < tile_size; ++x) {
        // The foot sits on row 15, one lower where x is a multiple of 5 and one lower where x % 11
        // is 3, so it looks uneven. Column 25 meets both conditions and reaches row 17.
        int foot = 15 + (x * 7 % 5 == 0 ? 1 : 0) + (x % 11 == 3 ? 1 : 0);
        t.rect(x, foot, 1, 1, cliff_rock.outline);
        if (over_sea) {
            // Foam follows the uneven foot: white in every third column, light blue between, with
            // some drops one row further down.
            t.dot(x, foot + 1, x % 3 ? palette::sea_light : near_white);
            if (x % 5 == 1) t.dot(x, foot + 2, palette::sea_light);
        } else {
            t.rect(x, foot + 1, 1, 2, meadow.shade);
        }
    }
}

struct Mountain {
    Shades rock;
    Rgb cap;
    bool capped;
};

// The empty braces are a cap colour that peak doesn't read, because capped is false.
constexpr Mountain brown_mountain{{{72, 48, 32}, {124, 84, 52}, {164, 116, 68}, {204, 160, 104}}, {}, false};
constexpr Mountain grey_mountain{
    {{52, 52, 68}, palette::stone_shade, palette::stone, {196, 196, 204}}, palette::snow, true};
constexpr Mountain autumn_mountain{{{96, 40, 24}, {156, 72, 40}, {196, 108, 52}, {228, 156, 84}}, {}, false};
// Not capped, since its lightest tone is already snow.
constexpr Mountain snow_mountain{{{80, 96, 136}, palette::snow_shade, {216, 226, 246}, palette::snow}, {}, false};

// One peak: the lit west face and the shaded east face meet along a ridge from the summit.
void peak(const Tile& t, int x, int summit, int left, int right, int base, const Mountain& m) {
    // The outline is a triangle one pixel larger on each side. The shaded face then fills the
    // peak, and the lit face covers its western part.
    t.polygon({{x, summit - 1}, {right + 1, base + 1}, {left - 1, base + 1}}, m.rock.outline);
    t.polygon({{x, summit}, {right, base}, {left, base}}, m.rock.shade);
    // The ridge comes down a third of the way into the east side, which turns the peak a little
    // towards the viewer. For the main peak, 15 + (33 - 15) / 3 gives column 21.
    int ridge = x + (right - x) / 3;
    t.polygon({{x, summit}, {ridge, base}, {left, base}}, m.rock.base);
    t.line(x - 1, summit + 2, left + (x - left) / 3, base - 2, m.rock.light);
    t.line(x + 1, summit + 4, ridge + 1, base - 1, m.rock.outline);
    int cap_depth = (base - summit) / 3;
    if (m.capped) {
        // How far the slopes have spread at the cap's lower edge, from similar triangles. The main
        // peak runs from row 2 to 31, so the cap is 9 deep and spans columns 10 to 20 at row 11.
        // The division needs base to be greater than summit.
        int cl = x - (x - left) * cap_depth / (base - summit), cr = x + (right - x) * cap_depth / (base - summit);
        // The two points in the middle of the hem lie above and below its ends, which gives the
        // snow a ragged edge.
        t.polygon({{x, summit}, {cr, summit + cap_depth}, {x + 1, summit + cap_depth - 2},
                   {x - 1, summit + cap_depth + 1}, {cl, summit + cap_depth}},
                  m.cap);
    }
}

void mountains(const Tile& t, const Ground& g, const Mountain& m) {
    field(t, g);
    // The main peak goes first and the two lower ones stand in front of it. Their feet run past
    // the cell, from -6 to 35, and wrap round, so mountain tiles side by side join into a range.
    peak(t, 15, 2, -2, 33, 31, m);
    peak(t, 25, 15, 14, 35, 31, m);
    peak(t, 5, 17, -6, 15, 31, m);
}

// ---- Built things ------------------------------------------------------------------------

// One brick or tile with its joint on the right and bottom: lit top, shaded bottom right.
void brick_block(const Tile& t, int x, int y, int w, int h, const Shades& s) {
    // Paints all but the last column and row, which keep whatever lies beneath as the joint. The
    // caller must therefore fill the cell with the joint colour first.
    t.rect(x, y, w - 1, h - 1, s.base);
    t.rect(x, y, w - 1, 1, s.light);
    // The shade runs down the right side and along the bottom, just inside the joint.
    t.rect(x + w - 2, y + 1, 1, h - 2, s.shade);
    t.rect(x + 1, y + h - 2, w - 2, 1, s.shade);
}

// Running bond bricks for walls.
void bricks(const Tile& t, int w, int h, const Shades& s) {
    t.fill(s.outline);
    // Odd rows shift by half a brick, and the last brick of such a row wraps round to fill the gap
    // on the left. For the bond to carry on into the next tile, w and h must divide 32 and the
    // number of rows must be even: 8 by 4 gives eight rows, 16 by 8 gives four.
    for (int row = 0; row < tile_size / h; ++row)
        for (int col = 0; col < tile_size / w; ++col) brick_block(t, col * w + (row % 2) * (w / 2), row * h, w, h, s);
}

// Basket weave for paved floors: pairs of bricks turning a quarter in every 8-pixel square.
void basket_weave(const Tile& t, const Shades& s) {
    t.fill(s.outline);
    for (int by = 0; by < 4; ++by)
        for (int bx = 0; bx < 4; ++bx) {
            int x = bx * 8, y = by * 8;
            for (int k = 0; k < 2; ++k) {
                // Squares alternate like a chessboard between two upright bricks side by side and
                // two flat ones stacked. With four squares each way the pattern carries on into
                // the next tile.
                if ((bx + by) % 2) brick_block(t, x + 4 * k, y, 4, 8, s);
                else brick_block(t, x, y + 4 * k, 8, 4, s);
            }
        }
}

// Square floor tiles; with a second set of shades they alternate as a chequer.
void floor_tiles(const Tile& t, int size, const Shades& a, const Shades* b = nullptr) {
    // The joints take a's outline even when b is given. The two purple sets share that colour, so
    // the joints suit both.
    t.fill(a.outline);
    for (int y = 0; y < tile_size; y += size)
        for (int x = 0; x < tile_size; x += size) {
            // Without b all the tiles use a. At size 8 there are four tiles each way, an even
            // number, so the chequer continues across cells.
            const Shades& s = b && (x / size + y / size) % 2 ? *b : a;
            brick_block(t, x, y, size, size, s);
            // Lights the left edge as well, which brick_block leaves plain.
            t.rect(x, y, 1, size - 1, s.light);
            // Tiles of 16 pixels or more also get a short gleam in the corner; smaller ones have
            // no room for it.
            if (size >= 16) t.line(x + 2, y + 4, x + 4, y + 2, s.light);
        }
}

// A round upright thing (log, pillar, barrel stave) lit from the west: outline, light, body, shade.
void shaded_column(const Tile& t, int x, int y, int w, int h, const Shades& s) {
    for (int i = 0; i < w; ++i) {
        // The middle of the strip as a fraction of the width. For w = 6 the strips are outline,
        // light at 0.25, base at 0.42 and 0.58, shade at 0.75, outline. The two edges are tested
        // first, so a narrow column keeps its outline.
        double u = (i + 0.5) / w;
        Rgb c = i == 0 || i == w - 1 ? s.outline : u < 0.3 ? s.light : u > 0.7 ? s.shade : s.base;
        t.rect(x + i, y, 1, h, c);
    }
}

// Rounded stones in four courses of uneven widths and heights, mortar between.
void cobbles(const Tile& t, const Shades& s, Rgb mortar) {
    t.fill(mortar);
    struct Course { int height, shift; int widths[3]; };
    // Heights add up to 32, as do the three widths in each course, so the courses fill the cell
    // exactly. The shift staggers the upright joints, and the last stone wraps round. A change to
    // one number must be balanced by another in the same set.
    const Course courses[] = {{7, 0, {10, 12, 10}}, {9, 5, {9, 11, 12}}, {7, 2, {12, 10, 10}}, {9, 7, {8, 12, 12}}};
    int y = 0;
    for (const Course& c : courses) {
        int x = c.shift, h = c.height;
        for (int w : c.widths) {
            // Two crossed rectangles, one wide and one tall, leave out the four corner pixels,
            // which rounds the stone. The mortar shows there and in the last column and row.
            t.rect(x + 1, y, w - 3, h - 1, s.base);
            t.rect(x, y + 1, w - 1, h - 3, s.base);
            t.rect(x + 1, y, w - 3, 1, s.light);
            t.rect(x, y + 1, 1, h - 3, s.light);
            t.rect(x + 1, y + h - 2, w - 3, 1, s.shade);
            t.rect(x + w - 2, y + 1, 1, h - 3, s.shade);
            t.rect(x + 2, y + 2, 2, 1, s.light);
            x += w;
        }
        y += h;
    }
}

void boulder(const Tile& t, const Shades& s, const Ground& g) {
    // Floor, shadow, large stone, small stone: each step covers part of the one before. The cracks
    // come last because they run over the finished stones.
    rock_floor(t, g);
    t.disc(17, 27, 13, 3, g.dark);
    lit_blob(t, 14, 16, 11, 10, s);
    lit_blob(t, 23, 22, 7, 5, s);
    t.line(11, 13, 14, 17, s.outline);
    t.line(14, 17, 13, 22, s.outline);
    t.line(19, 8, 22, 11, s.shade);
    t.line(18, 20, 21, 24, s.shade);
}

// East-west deck over water; the north-south one is the same deck with x and y swapped.
void bridge(const Tile& t, bool north_south) {
    water(t, open_sea);
    // Takes sizes as for the east-west bridge and swaps both position and size for the other one,
    // so the two can't drift apart. The light and dark sides swap with it.
    auto put = [&](int x, int y, int w, int h, Rgb c) {
        if (north_south) t.rect(y, x, h, w, c);
        else t.rect(x, y, w, h, c);
    };
    // The shadow the bridge throws on the water, just below the lower rail.
    put(0, 27, 32, 2, palette::sea_deep);
    put(0, 8, 32, 16, palette::wood);
    // A dark joint in columns 3, 7, 11 and so on, followed by a light edge in the next column,
    // makes boards of four pixels. 32 is a multiple of 4, so bridge tiles placed end to end show
    // no break.
    for (int x = 3; x < tile_size; x += 4) put(x, 8, 1, 16, palette::wood_shade);
    for (int x = 0; x < tile_size; x += 4) put(x, 8, 1, 16, Rgb{188, 132, 80});
    for (int y : {5, 24}) {
        // The rail is three rows of outline with light and wood over the first two, which leaves
        // the third as its dark underside.
        put(0, y, 32, 3, palette::outline);
        put(0, y, 32, 1, Rgb{188, 132, 80});
        put(0, y + 1, 32, 1, palette::wood);
        // Posts stand 16 apart, so the spacing stays even from tile to tile. They come after the
        // rail because they cross it.
        for (int x : {4, 20}) {
            put(x, y - 1, 3, 5, palette::outline);
            put(x, y - 1, 2, 4, palette::wood_shade);
            put(x, y - 1, 1, 1, Rgb{188, 132, 80});
        }
    }
}

// ---- Towns ------------------------------------------------------------------------------

constexpr Shades wood_shades{{72, 44, 28}, palette::wood_shade, palette::wood, {196, 140, 88}};
constexpr Shades stone_shades{{64, 64, 80}, palette::stone_shade, palette::stone, {196, 196, 208}};
constexpr Shades town_brick{{96, 48, 44}, palette::brick_shade, palette::brick, {212, 120, 88}};
constexpr Shades paving_brick{{120, 64, 52}, {160, 76, 56}, {192, 100, 72}, {220, 140, 104}};
constexpr Shades big_blue_tile{{40, 56, 128}, {64, 88, 176}, {88, 124, 208}, {144, 176, 236}};
constexpr Shades small_blue_tile{{64, 80, 128}, {96, 112, 160}, {120, 140, 188}, {160, 176, 216}};
constexpr Shades purple_light{{64, 40, 96}, {120, 80, 156}, {144, 100, 180}, {176, 136, 208}};
// Has the same outline as purple_light, so the joints of the chequered floor match.
constexpr Shades purple_dark{{64, 40, 96}, {72, 44, 108}, {92, 60, 132}, {116, 80, 156}};
constexpr Shades blue_wood{{28, 36, 88}, {48, 64, 144}, {72, 96, 184}, {120, 148, 224}};
constexpr Shades cloud_shades{{168, 180, 220}, {204, 212, 238}, {232, 236, 250}, near_white};

void weeds(const Tile& t) {
    field(t, meadow);
    for (auto [x, y] : {std::pair{3, 4}, {19, 2}, {10, 15}, {25, 13}, {2, 24}, {18, 25}}) {
        // The shadow lies on the row below the five rows of leaves and is drawn before them.
        t.rect(x, y + 5, 5, 1, palette::grass_shade);
        t.pixels(x, y, {"l...l", "d.l.d", "d.d.d", ".ddd.", "..d.."},
                 {{'d', palette::tree}, {'l', palette::grass_light}});
    }
}

void carpet(const Tile& t) {
    t.fill(palette::cloth_red);
    // Dots on the top and left edges alone: the tiles to the right and below supply the other two
    // sides, so the border isn't doubled where carpets meet.
    for (int i = 0; i < tile_size; i += 2) t.dot(i, 0, palette::cloth_red_shade), t.dot(0, i, palette::cloth_red_shade);
    // Diamonds inside one another, from the outside in; each smaller one leaves a band of the
    // last.
    t.polygon({{16, 6}, {26, 16}, {16, 26}, {6, 16}}, palette::gold_shade);
    t.polygon({{16, 8}, {24, 16}, {16, 24}, {8, 16}}, palette::gold);
    t.polygon({{16, 11}, {21, 16}, {16, 21}, {11, 16}}, palette::cloth_red_shade);
    t.rect(15, 15, 2, 2, palette::gold);
    // Centred on the corner of the cell, so wrapping puts a quarter in each corner, and four
    // carpet tiles together show a whole diamond.
    t.polygon({{0, -3}, {3, 0}, {0, 3}, {-3, 0}}, palette::gold_shade);
    t.dot(0, 0, palette::gold);
}

void flower_bed(const Tile& t) {
    Rgb soil{104, 68, 44}, soil_dark{80, 52, 36};
    t.fill(soil);
    for (auto [x, y] : {std::pair{2, 2}, {13, 6}, {27, 3}, {6, 13}, {21, 17}, {11, 26}, {29, 24}})
        t.rect(x, y, 2, 1, soil_dark);
    const Rgb petals[] = {palette::cloth_red, palette::cloth_yellow, {240, 144, 184}, near_white};
    int k = 0;
    // Flowers stand 8 apart, and every second row starts 4 further right, at column 5 in place of
    // 1. The last one there covers columns 29 to 31 and just fits.
    for (int y = 1; y < tile_size; y += 8)
        for (int x = (y / 8 % 2) * 4 + 1; x < tile_size; x += 8, ++k)
            t.pixels(x, y, {".p.", "pcp", "gpg", "g.g"},
                     {{'p', petals[(k + y / 8) % 4]}, {'c', palette::gold}, {'g', palette::cloth_green}});
}

void night_sky(const Tile& t) {
    t.fill(Rgb{24, 24, 64});
    for (auto [x, y] : {std::pair{4, 5}, {27, 3}, {9, 24}, {29, 19}, {15, 29}, {3, 15}}) t.dot(x, y, Rgb{96, 96, 152});
    t.pixels(16, 8, {"...y...", "...y...", "..yWy..", "yyWWWyy", "..yWy..", "...y...", "...y..."},
             {{'y', Rgb{232, 216, 144}}, {'W', near_white}});
}

// The books' spines are lit and shaded by a mix that truncates rather than rounds.
Rgb mix_truncated(Rgb a, Rgb b, double t) {
    // The cast to a byte drops the fraction: 208 mixed 0.3 of the way to 0 is 145.6 and becomes
    // 145. t has to stay between 0 and 1, or the result may not fit a byte.
    return Rgb{uint8_t(a.r + (b.r - a.r) * t), uint8_t(a.g + (b.g - a.g) * t), uint8_t(a.b + (b.b - a.b) * t)};
}

void shelves(const Tile& t) {
    const Shades& s = blue_wood;
    t.fill(s.outline);
    t.rect(1, 0, 30, 32, s.base);
    t.rect(1, 0, 1, 32, s.light);
    t.rect(30, 0, 1, 32, s.shade);
    const Rgb spines[] = {palette::cloth_red, palette::cloth_green, palette::cloth_yellow, palette::cloth_purple,
                          {200, 120, 72}};
    // Runs on from the top shelf to the bottom one, so the two don't repeat: the bottom shelf
    // starts at book 9.
    int k = 0;
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Each shelf takes ten rows, with a hollow of eight and then the board. The hollows start
        // at rows 2, 12 and 22.
        int top = 2 + shelf * 10;
        t.rect(3, top, 26, 8, Rgb{24, 28, 64});
        t.rect(2, top + 8, 28, 1, s.light);
        // The middle shelf holds three round metal pieces instead of books, and the continue
        // leaves k untouched.
        if (shelf == 1) {
            for (int x : {5, 13, 21}) {
                t.disc(x + 2, top + 5, 2, 2, palette::metal_shade);
                t.dot(x + 1, top + 4, palette::metal);
                t.rect(x + 1, top + 1, 3, 2, palette::wood_shade);
            }
            continue;
        }
        // x moves on inside the loop by the width of the book. Widths alternate between 2 and 3,
        // with a gap of two after every fourth book, which ends the top shelf's row at column 28,
        // the edge of the hollow.
        for (int x = 3; x < 28; ++k) {
            int w = 2 + k % 2, h = 5 + (k * 3) % 3;
            Rgb c = spines[k % 5];
            // Measured up from the board at top + 8, so a book stands on it whatever its height.
            t.rect(x, top + 8 - h, w, h, c);
            t.rect(x, top + 8 - h, w, 1, mix_truncated(c, near_white, 0.4));
            t.rect(x + w - 1, top + 9 - h, 1, h - 1, mix_truncated(c, black, 0.3));
            x += w + (k % 4 == 3 ? 2 : 0);
        }
    }
}

// Puffs of cloud piled on the torus; the whole cell is cloud, so a field of them is one bank.
void clouds(const Tile& t) {
    const Shades& s = cloud_shades;
    t.fill(s.shade);
    const int puffs[][3] = {{4, 4, 7}, {19, 2, 8}, {28, 13, 6}, {10, 17, 8}, {23, 24, 7}, {2, 27, 6}, {15, 30, 5}};
    // In list order, later puffs over earlier ones. Those near an edge wrap round and join up with
    // the next cell.
    for (auto [x, y, r] : puffs) {
        // The dark disc is shifted down and to the right, so a thin crescent of it stays visible
        // as the puff's shaded rim. The radii here are at least 5, which keeps r / 3 at 1 or more;
        // below 3 the highlight would vanish.
        t.disc(x + 1, y + 2, r, r - 1, s.outline);
        t.disc(x, y, r, r - 1, s.base);
        t.disc(x - 2, y - 2, r / 2, r / 3, s.light);
    }
}

void pillar(const Tile& t) {
    floor_tiles(t, 8, small_blue_tile);
    const Shades s{{32, 40, 96}, {56, 80, 160}, {96, 128, 208}, {160, 184, 240}};
    // The shadow on the floor, to the right of the column as the light is from the left.
    t.rect(23, 8, 3, 21, small_blue_tile.shade);
    shaded_column(t, 9, 6, 14, 21, s);
    for (int x : {13, 17}) t.rect(x, 8, 1, 17, s.shade);
    // The top and foot blocks come after the column, cover its ends and stand out three pixels on
    // either side.
    for (int y : {1, 26}) {
        t.rect(6, y, 20, 5, s.outline);
        t.rect(7, y + 1, 18, 3, s.base);
        t.rect(7, y + 1, 18, 1, s.light);
        t.rect(7, y + 3, 18, 1, s.shade);
    }
}

void emblem_floor(const Tile& t) {
    const Shades s{{24, 64, 44}, {40, 88, 60}, {52, 108, 76}, {76, 136, 100}};
    t.fill(s.base);
    // Lines on the top and left alone; the neighbouring tiles close the other two sides. The light
    // row and column inside them make the slab look raised.
    t.rect(0, 0, 32, 1, s.outline);
    t.rect(0, 0, 1, 32, s.outline);
    t.rect(1, 1, 31, 1, s.light);
    t.rect(1, 1, 1, 31, s.light);
    // Each disc covers the middle of the last, leaving a thin dark ring, a green band and a dark
    // centre for the star.
    t.disc(16, 16, 10, 10, s.shade);
    t.disc(16, 16, 9, 9, Rgb{152, 176, 88});
    t.disc(16, 16, 7, 7, s.shade);
    t.polygon({{16, 8}, {18, 14}, {24, 16}, {18, 18}, {16, 24}, {14, 18}, {8, 16}, {14, 14}}, palette::gold_shade);
    t.polygon({{16, 10}, {17, 15}, {22, 16}, {17, 17}, {16, 22}, {15, 17}, {10, 16}, {15, 15}}, palette::gold);
}

void stairs(const Tile& t) {
    const Shades s{{72, 64, 120}, {120, 112, 168}, {184, 176, 216}, {232, 224, 248}};
    // A step is eight rows: one light, four body, two shade, one outline. Four steps fill the
    // cell, so stair tiles stack without a break.
    for (int step = 0; step < 4; ++step) {
        int y = step * 8;
        t.rect(0, y, 32, 1, s.light);
        t.rect(0, y + 1, 32, 4, s.base);
        t.rect(0, y + 5, 32, 2, s.shade);
        t.rect(0, y + 7, 32, 1, s.outline);
        // The joint changes sides from step to step, so the slabs look staggered like bricks.
        int joint = step % 2 ? 8 : 24;
        t.rect(joint, y + 1, 1, 4, s.shade);
    }
}

void fence(const Tile& t) {
    field(t, meadow);
    // Rails first, posts after, because the posts stand in front. Each rail also throws a line of
    // shade on the grass below it.
    for (int y : {11, 19}) {
        t.rect(0, y + 3, 32, 1, palette::grass_shade);
        t.rect(0, y - 1, 32, 4, wood_shades.outline);
        t.rect(0, y, 32, 1, wood_shades.light);
        t.rect(0, y + 1, 32, 1, wood_shades.base);
    }
    // 16 apart, so posts stay evenly spaced along a fence of several tiles.
    for (int x : {3, 19}) {
        t.rect(x + 1, 27, 6, 1, palette::grass_shade);
        shaded_column(t, x, 8, 6, 19, wood_shades);
        t.rect(x, 7, 6, 1, wood_shades.outline);
        t.rect(x + 1, 8, 4, 1, wood_shades.light);
        t.rect(x, 26, 6, 1, wood_shades.outline);
    }
}

void palisade(const Tile& t) {
    field(t, meadow);
    for (int x = 0; x < tile_size; x += 8) {
        // Four logs of eight pixels fill the width. The body starts on row 4 and the pointed tops
        // take rows 0 to 3; grass shows beside the points.
        shaded_column(t, x, 4, 8, 28, wood_shades);
        t.pixels(x, 0, {"...oo...", "..olbo..", ".olbbso.", "olbbbbso"},
                 {{'o', wood_shades.outline}, {'l', wood_shades.light}, {'b', wood_shades.base},
                  {'s', wood_shades.shade}});
        // Moves the marks down three rows per log, to 10, 13, 16 and 19, so they don't line up.
        t.rect(x + 3, 10 + x / 8 * 3, 2, 1, wood_shades.shade);
        t.rect(x + 4, 24 - x / 8 * 2, 2, 1, wood_shades.shade);
    }
    // The binding runs across the logs, so it comes after them.
    t.rect(0, 17, 32, 1, palette::sand);
    t.rect(0, 18, 32, 1, palette::sand_shade);
}

void torch(const Tile& t, int x, int y) {
    // Drawn over a finished wall: the dots leave the bricks in view around the flame and bracket.
    t.pixels(x, y,
             {"....y.....", "...yy.....", "...yYy....", "..yYYy....", "..yYWYy...", ".yYWWYy...", ".yYWWWYy..",
              ".yYWWWYy..", "..yYWYy...", "oooooooo..", "oMMMMMMo..", ".oMMMMo...", "..oBBo....", "..oBBo....",
              "..oBBo....", "..oBBo....", ".oMMMMo...", ".oooooo..."},
             {{'y', palette::lava}, {'Y', palette::lava_light}, {'W', Rgb{255, 240, 168}}, {'o', palette::outline},
              {'M', palette::metal_shade}, {'B', palette::wood_shade}});
}

void barrel(const Tile& t, int x, int y, int w, int h) {
    const Shades hoop{palette::outline, palette::metal_shade, palette::metal, {216, 220, 232}};
    // The body starts three rows down to leave room for the round lid, which is drawn later and
    // overlaps it.
    shaded_column(t, x, y + 3, w, h - 3, wood_shades);
    t.rect(x + 1, y + h - 1, w - 2, 1, wood_shades.outline);
    // The hoops go through shaded_column with metal tones, so their light and dark fall in the
    // same columns as on the staves.
    for (int hy : {y + 6, y + h - 5}) shaded_column(t, x, hy, w, 2, hoop);
    t.disc(x + w / 2, y + 3, w / 2 - 1, 2, wood_shades.outline);
    t.disc(x + w / 2, y + 3, w / 2 - 2, 1, wood_shades.shade);
    t.rect(x + 3, y + 2, w - 7, 1, wood_shades.base);
}

void barrels(const Tile& t) {
    floor_tiles(t, 8, small_blue_tile);
    t.rect(3, 29, 28, 2, small_blue_tile.shade);
    // Both are 15 wide and together cover columns 1 to 30.
    barrel(t, 1, 6, 15, 23);
    barrel(t, 16, 6, 15, 23);
}

void statue(const Tile& t) {
    field(t, meadow);
    const Shades& s = stone_shades;
    t.rect(6, 30, 23, 2, palette::grass_shade);
    // The plinth comes before the figure, whose bottom row falls on row 21 and merges with the
    // plinth's upper outline.
    t.rect(5, 21, 22, 9, s.outline);
    t.rect(6, 22, 20, 7, s.base);
    t.rect(6, 22, 20, 2, s.light);
    t.rect(6, 27, 20, 2, s.shade);
    t.pixels(8, 2,
             {"......oooo......", ".....oLLbbo.....", ".....oLbbbo.....", ".....obbbso.....", "......osso......",
              "....ooLbbsoo....", "...oLLbbbbbso...", "..oLbbbbbbbbso..", "..oLbooLLoobso..", "..oLboLbbsobso..",
              "..oLbbooooobso..", "...oLbbbbbbso...", "...oLbbbbbbso...", "...oLbbbbbbbso..", "..oLbbbbbbbbso..",
              "..oLbbsbbsbbso..", "..oLbbsbbsbbbso.", ".oLbbbsbbsbbbso.", ".oLbbbsbbsbbbso.", ".oooooooooooooo."},
             {{'o', s.outline}, {'L', s.light}, {'b', s.base}, {'s', s.shade}});
}

void well(const Tile& t) {
    field(t, meadow);
    const Shades& s = stone_shades;
    t.disc(17, 24, 13, 6, palette::grass_shade);
    // Built from the ground up: stone ring, lit rim, dark mouth, water. Each disc is smaller or
    // higher than the last, so the front wall of the ring stays in view below.
    t.disc(16, 21, 13, 8, s.outline);
    t.disc(16, 21, 12, 7, s.base);
    t.disc(16, 19, 12, 5, s.light);
    t.disc(16, 20, 8, 4, s.outline);
    t.disc(16, 20, 7, 3, palette::window_blue);
    t.rect(12, 19, 5, 1, palette::window_blue_light);
    // The comparison adds 1 for the two inner joints, which puts them one row lower, following the
    // curve of the wall.
    for (int x : {6, 12, 20, 26}) t.rect(x, 24 + (x == 12 || x == 20), 1, 3, s.shade);
    // The posts come after the ring so that they stand in front of it; the beam then covers their
    // tops.
    for (int x : {3, 26}) shaded_column(t, x, 3, 4, 18, wood_shades);
    t.rect(2, 1, 29, 4, wood_shades.outline);
    t.rect(3, 2, 27, 1, wood_shades.light);
    t.rect(3, 3, 27, 1, wood_shades.base);
    t.rect(16, 5, 1, 8, palette::trunk);
    // The bucket hides the end of the rope. The wood starts on the same row as its outline, so the
    // sides and bottom are edged and the top isn't.
    t.rect(14, 12, 5, 4, palette::outline);
    t.rect(15, 12, 3, 3, wood_shades.base);
}

void counter(const Tile& t) {
    const Shades& s = blue_wood;
    t.fill(s.outline);
    t.rect(0, 1, 32, 10, Rgb{120, 148, 220});
    t.rect(0, 1, 32, 1, Rgb{176, 196, 244});
    t.rect(0, 9, 32, 2, s.light);
    // Starts on row 12; row 11 keeps the fill colour as a dark line under the counter top.
    t.rect(0, 12, 32, 20, s.base);
    for (int x : {2, 18}) {
        // The lighter face is set one pixel in from the left and top, and the strip of shade left
        // there makes the panel look sunk.
        t.rect(x, 15, 12, 14, s.shade);
        t.rect(x + 1, 16, 11, 12, s.base);
        t.rect(x + 1, 27, 11, 1, s.light);
    }
    t.rect(0, 30, 32, 2, s.outline);
}

void panelled_wall(const Tile& t) {
    const Shades& s = purple_light;
    t.fill(s.base);
    t.rect(0, 0, 32, 2, s.light);
    t.rect(0, 2, 32, 1, s.outline);
    for (int x : {2, 18}) {
        // Dark on the left and top, light on the right and bottom: with light from the top left
        // that reads as a recess, the reverse of brick_block.
        t.rect(x, 6, 12, 22, s.outline);
        t.rect(x + 1, 7, 11, 21, s.shade);
        t.rect(x + 2, 8, 9, 19, s.base);
        t.rect(x + 1, 27, 12, 1, s.light);
        t.rect(x + 13, 6, 1, 22, s.light);
    }
}

// ---- Dungeons ----------------------------------------------------------------------------

constexpr Shades blue_stone{{40, 48, 88}, {72, 88, 136}, {104, 120, 168}, {152, 168, 208}};
constexpr Shades red_stone{{80, 32, 28}, {128, 56, 44}, {168, 84, 60}, {204, 124, 92}};
constexpr Shades dungeon_brick{{52, 40, 40}, {100, 68, 52}, {136, 92, 68}, {172, 124, 92}};
constexpr Shades brown_paving{{72, 56, 48}, {116, 84, 64}, {148, 112, 84}, {180, 144, 108}};
constexpr Shades ice{{64, 104, 168}, {120, 168, 220}, {168, 212, 240}, {220, 240, 252}};

// Shards of ice crowded together: pointed prisms, lit west face, shaded east face.
void ice_crags(const Tile& t) {
    field(t, dungeon_snow);
    // Middle column, foot row, half width and height. The back row of three comes first and the
    // front row overlaps it.
    const int shards[][4] = {{5, 13, 4, 13},  {15, 10, 3, 11}, {25, 15, 5, 15},
                             {11, 30, 5, 16}, {21, 31, 4, 12}, {30, 29, 4, 13}};
    for (auto [x, base, w, h] : shards) {
        t.disc(x + 2, base + 1, w + 2, 1, dungeon_snow.dark);
        // As far below the tip as the shard is wide from its middle, so the upper edges slope at
        // 45 degrees. The first shard has its tip on row 0 and its shoulders on row 4. The height
        // must exceed the half width, or no upright sides remain.
        int shoulder = base - h + w;
        t.polygon({{x - w - 1, base + 1}, {x - w - 1, shoulder}, {x, base - h - 1}, {x + w + 1, shoulder},
                   {x + w + 1, base + 1}},
                  ice.outline);
        t.polygon({{x - w, base}, {x - w, shoulder}, {x, base - h}, {x + w, shoulder}, {x + w, base}}, ice.shade);
        // Covers the west half of the shaded prism, so the two faces meet along the middle line.
        t.polygon({{x - w, base}, {x - w, shoulder}, {x, base - h}, {x, base}}, ice.base);
        t.line(x - w, shoulder, x, base - h, ice.light);
        t.line(x - w + 1, shoulder + 2, x - w + 1, base - 2, near_white);
        t.line(x, base - h + 1, x, base - 1, ice.light);
    }
}

void dead_tree(const Tile& t) {
    field(t, dungeon_snow);
    const Shades bark{{56, 48, 52}, {84, 72, 72}, {112, 100, 96}, {148, 136, 128}};
    t.disc(17, 29, 9, 2, dungeon_snow.dark);
    t.polygon({{11, 30}, {14, 10}, {19, 10}, {22, 30}}, bark.outline);
    t.polygon({{12, 29}, {15, 11}, {18, 11}, {21, 29}}, bark.base);
    t.line(14, 13, 13, 28, bark.light);
    t.line(19, 14, 20, 28, bark.shade);
    // The last three are twigs that start on branches listed before them, such as (10, 7) on the
    // line from (15, 12) to (7, 4). If a branch moves, its twig has to move too.
    const int branches[][4] = {{15, 12, 7, 4},  {16, 11, 18, 1}, {18, 16, 28, 7}, {14, 19, 4, 13},
                               {23, 12, 26, 3}, {10, 7, 6, 2},   {7, 15, 4, 9}};
    for (auto [x0, y0, x1, y1] : branches) {
        // The two dark lines are offset down and to the right and come before the wood, so they
        // show as its underside. Snow then settles on the tip.
        t.line(x0, y0 + 1, x1, y1 + 1, bark.outline);
        t.line(x0 + 1, y0 + 1, x1 + 1, y1 + 1, bark.outline);
        t.line(x0, y0, x1, y1, bark.base);
        t.dot(x1, y1 - 1, near_white);
        t.dot(x1 - 1, y1, near_white);
    }
    t.rect(14, 10, 6, 1, near_white);
}

// Molten rock: bright currents winding through darker crust, tongues of flame rising off it.
void lava_flames(const Tile& t) {
    Rgb crust{176, 48, 24}, pale{255, 236, 160};
    t.fill(palette::lava);
    for (int x = 0; x < tile_size; ++x) {
        // The currents turn a whole number of times in 32 columns, one for a and two for b, so
        // they meet themselves at the cell's edge. A factor that isn't a whole number of turns
        // would leave a step there.
        int a = 8 + int(std::lround(3 * std::sin(x * 2 * std::numbers::pi / tile_size)));
        int b = 24 + int(std::lround(3 * std::sin((x + 11) * 4 * std::numbers::pi / tile_size)));
        t.rect(x, a - 1, 1, 3, palette::lava_light);
        t.dot(x, a, pale);
        t.rect(x, b - 1, 1, 2, palette::lava_light);
        int c = 16 + int(std::lround(2 * std::sin((x + 5) * 2 * std::numbers::pi / tile_size)));
        t.rect(x, c, 1, 3, crust);
        // Crumbs of crust below the main band and near the top, in some columns only, break up the
        // even lines.
        if (x % 7 < 3) t.dot(x, c + 3, crust);
        if (x % 9 < 4) t.dot(x, 2 + (x % 3), crust);
    }
    // The flames come after the currents because they rise in front of them.
    for (auto [x, y] : {std::pair{20, 1}, {4, 15}}) {
        t.pixels(x, y,
                 {"....r.....", "....rr....", "...ryr....", "...ryyr...", "..ryyyr...", "..ryyWyr..", ".ryyWWyr..",
                  ".ryWWWyyr.", "ryyWWWWyr.", "ryyWWWyyr.", ".ryyyyyr..", "..rrrrr..."},
                 {{'r', Rgb{216, 60, 24}}, {'y', palette::lava_light}, {'W', pale}});
    }
}

void embers(const Tile& t) {
    rock_floor(t, red_rock_floor);
    for (auto [x, y] : {std::pair{5, 5}, {20, 3}, {12, 13}, {26, 16}, {4, 22}, {17, 26}, {28, 28}}) {
        // A cinder is a dark ring around four glowing pixels, two of each colour set crosswise.
        // The last, at (28, 28), just fits the cell.
        t.pixels(x, y, {".cc.", "cryc", "cyrc", ".cc."},
                 {{'c', Rgb{72, 32, 28}}, {'r', palette::lava}, {'y', palette::lava_light}});
    }
    for (auto [x, y] : {std::pair{10, 4}, {24, 9}, {8, 29}, {30, 22}}) t.dot(x, y, palette::lava_light);
}

void ice_block(const Tile& t) {
    const Shades& s = ice;
    t.fill(s.outline);
    // The squares overlap so that strips two pixels wide are left: light on the top and left,
    // shade on the right and bottom. The base covers columns and rows 3 to 28.
    t.rect(1, 1, 30, 30, s.shade);
    t.rect(1, 1, 28, 28, s.light);
    t.rect(3, 3, 26, 26, s.base);
    // Three parallel gleams, three columns and one row apart, the middle one brightest.
    for (int k = 0; k < 3; ++k) t.line(5 + k * 3, 12 - k, 12 + k * 3, 5 - k, k == 1 ? near_white : s.light);
    t.line(17, 26, 26, 17, s.light);
    t.dot(26, 5, near_white);
}

}  // namespace

namespace {

// Order matters within a cell: field, grains, marsh, water and the like paint the whole cell,
// while round_tree, bushes, pine and torch add to what is there. The ground must be the same
// Ground that is passed to the plant, or its shadow won't match. Different cells can be drawn in
// any order.
void draw_world(Canvas& sheet) {
    field(cell(sheet, 0), meadow);
    field(cell(sheet, 1), meadow);
    round_tree(cell(sheet, 1), meadow, green_leaves);
    field(cell(sheet, 2), meadow);
    bushes(cell(sheet, 2), meadow, green_leaves);
    hills(cell(sheet, 3), meadow);
    grains(cell(sheet, 4), sand_field);
    dunes(cell(sheet, 5));
    bridge(cell(sheet, 6), false);
    bridge(cell(sheet, 7), true);
    cliff_edge(cell(sheet, 8), false);
    field(cell(sheet, 9), meadow);
    forest(cell(sheet, 9), green_leaves, false);

    field(cell(sheet, 10), autumn_field);
    field(cell(sheet, 11), autumn_field);
    round_tree(cell(sheet, 11), autumn_field, autumn_leaves);
    field(cell(sheet, 12), autumn_field);
    bushes(cell(sheet, 12), autumn_field, autumn_leaves);
    hills(cell(sheet, 13), autumn_field);
    marsh(cell(sheet, 14));
    marsh(cell(sheet, 15));
    round_tree(cell(sheet, 15), marsh_field, marsh_leaves);
    marsh(cell(sheet, 16));
    bushes(cell(sheet, 16), marsh_field, marsh_leaves);
    hills(cell(sheet, 17), marsh_field);
    forest(cell(sheet, 19), autumn_leaves, false);

    field(cell(sheet, 20), snow_field);
    field(cell(sheet, 21), snow_field);
    // pine draws no shadow of its own, unlike round_tree, so it is laid here, between the snow and
    // the tree.
    shadow_under(cell(sheet, 21), 17, 29, 8, snow_field);
    pine(cell(sheet, 21), 16, 29, 27, snowy_pine);
    forest(cell(sheet, 22), snowy_pine, true);
    hills(cell(sheet, 23), snow_field);

    water(cell(sheet, 30), open_sea);
    cliff_edge(cell(sheet, 31), true);
    water(cell(sheet, 32), deep_sea);

    mountains(cell(sheet, 40), meadow, brown_mountain);
    mountains(cell(sheet, 41), meadow, grey_mountain);
    // All 32 rows are rock, so no ground is needed beneath, and the crevices join up from tile to
    // tile.
    cliff_face(cell(sheet, 42), 0, 32, cliff_rock);
    whirlpool(cell(sheet, 43));
    // Smaller bricks than in the towns, 8 by 4, with tones given in the order of Shades: outline,
    // shade, base, light.
    bricks(cell(sheet, 44), 8, 4, {palette::brick_shade, {148, 64, 48}, palette::brick, {208, 112, 80}});
    mountains(cell(sheet, 50), autumn_field, autumn_mountain);
    mountains(cell(sheet, 60), snow_field, snow_mountain);
}

void draw_towns(Canvas& sheet) {
    field(cell(sheet, 0), meadow);
    weeds(cell(sheet, 1));
    field(cell(sheet, 2), meadow);
    bushes(cell(sheet, 2), meadow, green_leaves);
    basket_weave(cell(sheet, 3), paving_brick);
    grains(cell(sheet, 4), sand_field);
    carpet(cell(sheet, 6));
    floor_tiles(cell(sheet, 7), 16, big_blue_tile);
    flower_bed(cell(sheet, 8));
    night_sky(cell(sheet, 9));
    // The second set of shades turns the plain tiles into a chequer.
    floor_tiles(cell(sheet, 10), 8, purple_light, &purple_dark);
    shelves(cell(sheet, 11));
    floor_tiles(cell(sheet, 12), 8, small_blue_tile);
    clouds(cell(sheet, 13));
    pillar(cell(sheet, 14));
    emblem_floor(cell(sheet, 15));
    cell(sheet, 16).fill(black);
    stairs(cell(sheet, 17));
    water(cell(sheet, 30), pond);
    fence(cell(sheet, 40));
    palisade(cell(sheet, 41));
    bricks(cell(sheet, 42), 16, 8, town_brick);
    field(cell(sheet, 43), meadow);
    round_tree(cell(sheet, 43), meadow, green_leaves);
    // The same wall as cell 42, so a torch can hang anywhere along it without a visible join.
    bricks(cell(sheet, 44), 16, 8, town_brick);
    torch(cell(sheet, 44), 12, 5);
    barrels(cell(sheet, 45));
    statue(cell(sheet, 46));
    well(cell(sheet, 47));
    counter(cell(sheet, 48));
    panelled_wall(cell(sheet, 49));
    cell(sheet, 50).fill(black);
}

void draw_dungeons(Canvas& sheet) {
    rock_floor(cell(sheet, 0), cave_floor);
    basket_weave(cell(sheet, 1), brown_paving);
    rock_floor(cell(sheet, 2), red_rock_floor);
    field(cell(sheet, 3), dungeon_snow);
    water(cell(sheet, 30), cave_water);
    // The mortar is darker than the stone's own outline tone, which cobbles doesn't use.
    cobbles(cell(sheet, 40), blue_stone, Rgb{28, 32, 60});
    // Takes the same floor as cell 0, so the boulder stands on the cave floor without a seam.
    boulder(cell(sheet, 41), blue_stone, cave_floor);
    bricks(cell(sheet, 42), 16, 8, dungeon_brick);
    cobbles(cell(sheet, 43), red_stone, Rgb{56, 24, 24});
    boulder(cell(sheet, 44), red_stone, red_rock_floor);
    ice_crags(cell(sheet, 45));
    dead_tree(cell(sheet, 46));
    lava_flames(cell(sheet, 47));
    embers(cell(sheet, 48));
    ice_block(cell(sheet, 49));
    clouds(cell(sheet, 50));
}

}  // namespace

int main(int argc, char** argv) {
    // The lambda gets the output folder and makes the three sheets one after another, each from
    // its own drawing function; what run_generator returns becomes the exit status.
    return run_generator(argc, argv, [](const std::string& folder) {
        make_sheet(folder, "BG001", draw_world, false);
        make_sheet(folder, "BG002", draw_towns, false);
        make_sheet(folder, "BG003", draw_dungeons, false);
    });
}
