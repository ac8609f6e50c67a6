// Battle pictures: the backgrounds, the party's battle looks and the skill effects.
//
// BATTLE_BG001, 64 x 64 cells, each tiled over the whole battle screen (so each wraps onto itself):
//   (0, 0)    grass field in daylight (always among the choices)
//   (64, 0)   dry wasteland: cracked earth, pebbles, dead tufts
//   (128, 0)  meadow at night: blue-green grass and glowing blossoms
//   (0, 64)   cave floor: grey cobbles with moss in the joints
//   (64, 64)  dark ground split by glowing lava veins, for scripted and boss battles
//
// BATTLE_CHAR001, 32 x 32 cells (column = cell mod 10, row = cell / 10), all facing right at the enemies:
//   1  よろい: the swordsman in a steel breastplate and red cape
//   2  衣: blonde girl, ponytail tied with a red bow, in a rose dress-robe, knife in hand
//   3  ベスト: dark hair and a red headband, green vest over a shirt, scythe held upright
//   4  ローブ: the bald, white-bearded old master in a purple robe with a staff
//   5  服 and 鉄のよろい (both use it): the swordsman in dark iron plate and an open-faced helm
//   6  聖なる衣: the dress-robe in white and gold with a circlet
//   7  鉄のベスト: the vest as an iron plate with rivets
//   8  良いローブ: the same robe in midnight blue with gold trim and stars
//
// BATTLE_SKILL001, 32 x 32 cells 1..69 as listed in src/data/skill_sheet_cells.md. Every effect is drawn
// as if flying from the party on the left to the enemies on the right (enemies get a mirrored copy).

#include "art/canvas.h"
#include "art/generator.h"
#include "art/colour.h"
#include "art/dice.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- effect colours

// Four shades of one effect colour, darkest first; `core` is the hot centre.
struct Ramp {
    // The ramps below are filled in by position, so the order of these fields matters. The shape
    // functions paint from dark to core, each layer smaller than the last, so a later layer covers
    // the middle of an earlier one and leaves its edge showing.
    Rgb dark, mid, light, core;
};

const Ramp fire{{176, 40, 24}, palette::lava, palette::lava_light, {255, 240, 168}};
const Ramp ice{{48, 104, 192}, {104, 176, 240}, {176, 224, 252}, {232, 244, 252}};
const Ramp thunder{{184, 136, 24}, {240, 208, 48}, {255, 244, 120}, {255, 252, 224}};
const Ramp holy{palette::gold_shade, palette::gold, {255, 232, 128}, {255, 250, 224}};
const Ramp heal{{40, 136, 56}, {88, 200, 88}, {168, 240, 136}, {232, 255, 216}};
const Ramp red{palette::cloth_red_shade, palette::cloth_red, {248, 120, 104}, {255, 208, 192}};
const Ramp blood{{96, 16, 24}, {168, 24, 40}, {224, 64, 64}, {255, 160, 150}};
const Ramp blue{palette::cloth_blue_shade, palette::cloth_blue, {128, 168, 248}, {216, 232, 255}};
const Ramp cyan{{24, 120, 160}, {56, 192, 224}, {144, 232, 248}, {224, 252, 255}};
const Ramp purple{palette::cloth_purple_shade, palette::cloth_purple, {192, 136, 232}, {240, 216, 255}};
const Ramp pink{{176, 64, 120}, {232, 112, 168}, {248, 176, 208}, {255, 228, 240}};
const Ramp dark{{24, 16, 32}, {56, 40, 72}, {104, 72, 128}, {168, 128, 192}};
const Ramp steel{palette::metal_shade, palette::metal, {216, 224, 236}, near_white};
const Ramp water{palette::sea_deep, palette::sea, palette::sea_light, {200, 228, 252}};
const Ramp slime{{40, 112, 32}, {104, 192, 48}, {176, 232, 96}, {228, 252, 184}};
const Ramp earth{palette::rock_shade, palette::rock, palette::rock_light, {216, 204, 188}};
const Ramp wood{palette::wood_shade, palette::wood, {200, 144, 88}, {232, 192, 136}};
const Ramp orange{{176, 88, 24}, {240, 144, 40}, {255, 200, 96}, {255, 236, 184}};

// ---------------------------------------------------------------- shapes on a small canvas

using Point = std::pair<double, double>;

// Even-odd fill of a polygon given at run time, sampling pixel centres.
void polygon(Canvas& c, const std::vector<Point>& points, Rgb colour) {
    // Visits each pixel of the canvas and none outside it, so the points may lie beyond the edges.
    // Concave outlines work too, which the wave and the flames rely on.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            // j trails i by one and starts at the last point, so the closing edge is tested as
            // well and callers need not repeat their first point. With an empty list the loop is
            // not entered and nothing is drawn.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                auto [xi, yi] = points[i];
                auto [xj, yj] = points[j];
                // Counts the edges that a ray to the right of the pixel centre crosses; an odd
                // count means inside. Comparing both ends with the same strict test counts a
                // shared corner once and skips level edges, so yj - yi is never zero in the
                // division.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) c.set(x, y, colour);
        }
}

// A pixel is painted when its centre lies within r. A centre at (16, 16) is 0.707 from the four
// nearest pixel centres, so r = 0.5 there paints nothing, while r = 0.8 paints at least one pixel
// wherever the disc lies; hence the lower limits of 0.8 and more on small highlights. The box is
// not clipped, so c.set also receives coordinates off the canvas.
void disc(Canvas& c, double cx, double cy, double r, Rgb colour) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) c.set(x, y, colour);
}

// A line with a round pen.
void stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb colour) {
    // Two discs for each pixel of length keep the line closed: a length of 10 gives 20 steps and
    // 21 discs half a pixel apart. At least one step is needed, since with none t would be 0 / 0
    // when both ends coincide.
    int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0) * 2));
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        disc(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, colour);
    }
}



// A band along a circle that swells in the middle and tapers to points at both ends: a slash.
void sweep(Canvas& c, double cx, double cy, double radius, double from, double to, double half_width, Rgb colour) {
    // Angles follow the canvas, where y grows downwards: -pi / 2 points up, 0 to the right and pi
    // / 2 down. `to` must be greater than `from`, because the arc is divided by their difference.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // atan2 gives -pi to pi, and whole turns are added until the angle reaches `from`.
            // Angles are only raised, never lowered, so an arc should not start below -pi or part
            // of it would be missed.
            double angle = std::atan2(dy, dx);
            while (angle < from) angle += 2 * pi;
            if (angle > to) continue;
            // t runs from 0 to 1 along the arc, and the sine makes the taper: with a half width of
            // 5 the band reaches 5 to each side at t = 0.5, 2.5 at t = 1/6 and nothing at the
            // ends.
            double t = (angle - from) / (to - from);
            double w = half_width * std::sin(pi * t);
            if (std::abs(std::hypot(dx, dy) - radius) <= w) c.set(x, y, colour);
        }
}

// Four bands on one centre, painted from wide to narrow. With width 5 they reach 5, 3.6, 2.1 and
// 0.9 to each side of their own radius.
void layered_sweep(Canvas& c, double cx, double cy, double radius, double from, double to, double width, const Ramp& ramp) {
    sweep(c, cx, cy, radius, from, to, width, ramp.dark);
    sweep(c, cx, cy, radius, from, to, width * 0.72, ramp.mid);
    // The two bright bands sit further out, so the highlight lies nearer the outer edge of the
    // slash. At width 5 this one is centred 0.75 out and ends 2.85 out, still inside the mid
    // band's 3.6. The core is also cut short by 0.1 radian at each end.
    sweep(c, cx, cy, radius + width * 0.15, from, to, width * 0.42, ramp.light);
    sweep(c, cx, cy, radius + width * 0.2, from + 0.1, to - 0.1, width * 0.18, ramp.core);
}

// Disc minus an offset disc.
void crescent(Canvas& c, double cx, double cy, double r, double ox, double oy, double r2, Rgb colour) {
    // The offset (ox, oy) says where the second disc bites, so what is left lies on the opposite
    // side. In vampire_fangs the bite is 6 higher, which leaves a lower lip 7 pixels thick: the
    // outer disc ends at 14 + 13 = 27 and the bite at 8 + 12 = 20.
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool in_a = (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
            bool in_b = (px - cx - ox) * (px - cx - ox) + (py - cy - oy) * (py - cy - oy) <= r2 * r2;
            if (in_a && !in_b) c.set(x, y, colour);
        }
}

void ring(Canvas& c, double cx, double cy, double r, double half_width, Rgb colour, double squash = 1.0) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / squash;
            if (std::abs(std::hypot(dx, dy) - r) <= half_width) c.set(x, y, colour);
        }
}

// Returns the corners in order for polygon, outer and inner by turns. Five points make ten corners
// 36 degrees apart. With turn = 0 the first tip points straight up, because of the -pi / 2; a
// positive turn moves it clockwise on the canvas.
std::vector<Point> star_points(double cx, double cy, double outer, double inner, int points, double turn) {
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i) {
        double a = turn + pi * i / points - pi / 2;
        double r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}



}  // namespace

namespace {

// ---------------------------------------------------------------- backgrounds

constexpr int tile = 64;

// Calls draw at the nine offsets that make a shape leaving one edge come back at the other.
void tiled(const std::function<void(int, int)>& draw) {
    // draw runs nine times for one shape, so it must draw the same thing at each offset. Callers
    // roll their dice before calling this; a roll inside draw would give every copy a different
    // shape and the edges would no longer meet.
    for (int dy : {-tile, 0, tile})
        for (int dx : {-tile, 0, tile}) draw(dx, dy);
}

// C++ keeps the sign in %, so one % is not enough for points left of or above the tile: -1 % 64 is
// -1, plus 64 is 63. At the other side 64 becomes 0.
void wrap_set(Canvas& t, int x, int y, Rgb colour) { t.set(((x % tile) + tile) % tile, ((y % tile) + tile) % tile, colour); }

// Single pixels inside the tile need no wrapping. The list is copied to a vector because an
// initializer_list cannot be indexed, and it must not be empty. A pixel hit twice keeps the later
// colour.
void speckle(Canvas& t, Dice& dice, int count, std::initializer_list<Rgb> colours) {
    std::vector<Rgb> pick(colours);
    for (int i = 0; i < count; ++i) t.set(dice.below(tile), dice.below(tile), pick[size_t(dice.below(int(pick.size())))]);
}

// A clump of blades: dark roots, light tips.
void tuft(Canvas& t, int x, int y, Rgb shade_colour, Rgb light) {
    // The clump is 7 pixels wide and 4 high. One that starts at x = 60 covers 60 to 66, and the
    // copy shifted by -64 fills columns 0 to 2, so it continues on the other edge.
    tiled([&](int dx, int dy) {
        t.sprite(x + dx, y + dy,
                 {".l...l.",
                  ".s.l.s.",
                  "..sls..",
                  "..sss.."},
                 {{'l', light}, {'s', shade_colour}});
    });
}

// The layers go on from the ground up: speckles, then tufts, then flowers on top of both. They
// share one Dice, so adding or removing a roll in an early layer also moves what the later layers
// draw.
void grass_field(Canvas& t) {
    t.fill_rect(0, 0, tile, tile, palette::grass);
    Dice dice(11);
    speckle(t, dice, 220, {palette::grass_shade, mix(palette::grass, palette::grass_light, 0.5)});
    for (int i = 0; i < 14; ++i) tuft(t, dice.below(tile), dice.below(tile), palette::grass_shade, palette::grass_light);
    for (int i = 0; i < 4; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        // Flowers 0 and 2 are pale, 1 and 3 yellow. The petals go through wrap_set because they
        // lie one pixel around the middle: a flower at x = 0 has its left petal at 63.
        Rgb petal = i % 2 ? palette::cloth_yellow : Rgb{240, 236, 220};
        for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) wrap_set(t, x + dx, y + dy, petal);
        wrap_set(t, x, y, palette::gold_shade);
    }
}

// Plates of a wrapping cell pattern: which plate a pixel lies on, how far it is from the plate's
// edge and which way it lies from the plate's middle. Seeds sit on a jittered grid so plates are even.
struct Plates {
    // The arrays are indexed [y][x]. owner is the seed's number, counted row by row from the top
    // left, so it runs from 0 to per_side * per_side - 1. The struct takes over 100 KB and lives
    // on the callers' stack.
    int owner[tile][tile];
    double edge[tile][tile];
    double dx[tile][tile], dy[tile][tile];
};

// Gives each pixel to the seed nearest to it, with distances measured around the tile's edges, and
// records the results that the floor scenes turn into colours. per_side must be at least 1; a
// larger value makes smaller plates.
Plates plates(Dice& dice, int per_side) {
    std::vector<Point> seeds;
    double step = double(tile) / per_side;
    // One seed goes into each square of the grid and keeps clear of the outer fifth on each side,
    // for rolls between 0 and 1. With four per side a square is 16 wide and its seed lies 3.2 to
    // 12.8 into it, so seeds of neighbouring squares stay at least 6.4 apart.
    for (int gy = 0; gy < per_side; ++gy)
        for (int gx = 0; gx < per_side; ++gx)
            seeds.push_back({(gx + 0.2 + 0.6 * dice.unit()) * step, (gy + 0.2 + 0.6 * dice.unit()) * step});
    Plates p{};
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            double best = 1e9, second = 1e9;
            for (size_t i = 0; i < seeds.size(); ++i) {
                double ox = x + 0.5 - seeds[i].first, oy = y + 0.5 - seeds[i].second;
                // Picks the nearest of the seed's repeated copies: an offset of 50 rounds to one
                // tile and becomes -14. Both offsets so stay within -32 to 32, and plates cut by
                // one edge of the tile go on at the opposite edge.
                ox -= tile * std::round(ox / tile);
                oy -= tile * std::round(oy / tile);
                double d = std::hypot(ox, oy);
                if (d < best) {
                    // The old nearest must move to second before best is overwritten, or the
                    // distance to the neighbouring plate would be lost. Owner and offsets are
                    // replaced along with it, so after the loop they belong to the nearest seed;
                    // on a tie the earlier seed keeps the pixel.
                    second = best;
                    best = d;
                    p.owner[y][x] = int(i);
                    p.dx[y][x] = ox;
                    p.dy[y][x] = oy;
                } else if (d < second) {
                    second = d;
                }
            }
            // Zero on the border between two plates and growing inwards. Straight between two
            // seeds 16 apart, a pixel 5 from one is 11 from the other, giving 3, which is its
            // distance from the border at 8. Away from that line the value is smaller than the
            // true distance.
            p.edge[y][x] = (second - best) / 2;
        }
    return p;
}

void wasteland(Canvas& t) {
    Rgb ground{196, 160, 108}, ground_dark{172, 136, 88}, ground_light{216, 184, 132}, crack{136, 100, 68};
    Dice dice(23);
    Plates p = plates(dice, 4);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            // The edge value alone sorts a pixel into crack, rim or face. Cracks take values below
            // 0.8 from the plates on both sides, so they come out about 1.6 pixels wide, and the
            // rim is the next 1.0 inwards.
            double e = p.edge[y][x];
            bool lit = p.dx[y][x] + p.dy[y][x] < 0;  // dried plates curl up; their top-left rims catch the light
            // Plates whose number divides by three get a slightly different ground: 0, 3, 6, 9, 12
            // and 15 of the sixteen. This breaks up the floor without another roll of the dice.
            Rgb c = e < 0.8 ? crack : e < 1.8 ? (lit ? ground_light : ground_dark) : (p.owner[y][x] % 3 == 0 ? mix(ground, ground_dark, 0.3) : ground);
            t.set(x, y, c);
        }
    // The limit of 2 keeps the grains off the cracks and rims, which end at 1.8. A roll that lands
    // there is dropped and not repeated, so 160 is the most there can be.
    for (int i = 0; i < 160; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        if (p.edge[y][x] > 2) t.set(x, y, dice.below(2) ? ground_dark : ground_light);
    }
    // Position and size are rolled before tiled is called, so that the nine copies agree. Each
    // pebble is a darker ellipse one pixel lower, the stone over it and a single lit pixel at the
    // upper left; the order leaves the dark one showing only below.
    for (int i = 0; i < 5; ++i) {
        int x = dice.below(tile), y = dice.below(tile), r = 1 + dice.below(2);
        tiled([&](int dx, int dy) {
            t.fill_ellipse(x + dx, y + dy + 1, r + 1, r, palette::rock_shade);
            t.fill_ellipse(x + dx, y + dy, r + 1, r, palette::rock);
            t.set(x + dx - 1, y + dy - 1, palette::rock_light);
        });
    }
    for (int i = 0; i < 4; ++i) tuft(t, dice.below(tile), dice.below(tile), Rgb{144, 112, 56}, Rgb{200, 176, 96});
}

// Built in the same order as grass_field, with its own colours and dice, and with single bright
// pixels last so that nothing covers them.
void night_meadow(Canvas& t) {
    Rgb base{40, 84, 88}, low{30, 64, 72}, high{56, 108, 104};
    t.fill_rect(0, 0, tile, tile, base);
    Dice dice(37);
    speckle(t, dice, 240, {low, high});
    for (int i = 0; i < 14; ++i) tuft(t, dice.below(tile), dice.below(tile), Rgb{24, 56, 64}, Rgb{88, 144, 128});
    for (int i = 0; i < 6; ++i) {  // blossoms that glow in the dark
        int x = dice.below(tile), y = dice.below(tile);
        // Blossoms 0 and 3 of the six are blue, the other four yellow. Their petals are the same
        // colour mixed with the ground, so the middle stays the brightest pixel.
        Rgb glow = i % 3 ? Rgb{232, 232, 160} : Rgb{168, 216, 248};
        for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) wrap_set(t, x + dx, y + dy, mix(glow, base, 0.35));
        wrap_set(t, x, y, glow);
    }
    for (int i = 0; i < 5; ++i) t.set(dice.below(tile), dice.below(tile), Rgb{200, 240, 120});
}

// Uses the same plates as the wasteland but reads them as cobbles: the offsets from the seed
// choose the lit or shaded side of each stone's rim.
void cave_floor(Canvas& t) {
    Rgb joint{72, 68, 80}, moss{72, 108, 68};
    Dice dice(41);
    Plates p = plates(dice, 4);
    // One shade for each cobble, looked up by owner. The 16 must match the 4 x 4 seeds asked for
    // above: with more plates and no more shades, the lookup would run past the end of this
    // vector.
    std::vector<Rgb> faces;
    for (int i = 0; i < 16; ++i) faces.push_back(mix(palette::stone_shade, palette::stone, 0.25 + 0.6 * dice.unit()));
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            double e = p.edge[y][x];
            Rgb face = faces[size_t(p.owner[y][x])];
            double facing = -(p.dx[y][x] + p.dy[y][x]);  // rounded cobbles: lit towards the top left
            // Reads from the outside in: joint below 1.1, rim up to 2.4, flat face beyond. Only
            // the rim depends on facing, so each stone has a light edge towards the top left and a
            // dark one towards the bottom right.
            Rgb c = e < 1.1 ? joint : e < 2.4 ? (facing > 0 ? mix(face, palette::rock_light, 0.35) : mix(face, joint, 0.45)) : face;
            t.set(x, y, c);
        }
    // Starts where the rim ends, at 2.4, so the flecks do not break the shading. The moss below
    // uses 1.1, the limit of the joint. If the limits in the colour choice change, these two must
    // change with them.
    for (int i = 0; i < 120; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        if (p.edge[y][x] > 2.4) t.set(x, y, mix(faces[size_t(p.owner[y][x])], joint, 0.25));
    }
    for (int i = 0; i < 40; ++i) {  // moss grows in the joints
        int x = dice.below(tile), y = dice.below(tile);
        if (p.edge[y][x] < 1.1) t.set(x, y, moss);
    }
}

// Three seeds per side give nine large plates, about 21 pixels across, so the borders between them
// read as a few long veins and not as a net of small cracks.
void lava_veins(Canvas& t) {
    Rgb crust{52, 22, 36}, low{38, 14, 28}, high{76, 34, 52}, glow{136, 36, 32}, ember{96, 28, 36};
    Dice dice(53);
    Plates p = plates(dice, 3);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            double e = p.edge[y][x];
            // The tests run from the hottest to the coolest, so each needs only its upper limit.
            // The light lava is a thread about one pixel wide on the border itself, and the dark
            // reds up to 2.6 fade it into the crust.
            Rgb c = e < 0.45 ? palette::lava_light : e < 1.0 ? palette::lava : e < 1.7 ? glow : e < 2.6 ? ember : crust;
            t.set(x, y, c);
        }
    for (int i = 0; i < 320; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        if (p.edge[y][x] > 2.6) t.set(x, y, dice.below(2) ? low : high);
    }
    // Sparks need an edge value above 4, well beyond the 2.6 where the ember tone ends, so that
    // they stand alone on dark crust. Rolls nearer a vein are dropped.
    for (int i = 0; i < 10; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        if (p.edge[y][x] > 4) t.set(x, y, Rgb{255, 144, 64});
    }
}

// Pairs each scene with the place of its cell on the sheet and draws them one at a time.
void draw_backgrounds(Canvas& sheet) {
    struct Scene {
        int x, y;
        void (*draw)(Canvas&);
    };
    for (Scene scene : {Scene{0, 0, grass_field}, Scene{64, 0, wasteland}, Scene{128, 0, night_meadow},
                        Scene{0, 64, cave_floor}, Scene{64, 64, lava_veins}}) {
        // Each scene gets a canvas of its own because its wrapping counts from 0 to 63 and its
        // nine copies reach over the edges. Drawn straight onto the sheet, a scene would land in
        // the first cell and spill into its neighbours.
        Canvas cell(tile, tile);
        scene.draw(cell);
        sheet.paste(cell, 0, 0, tile, tile, scene.x, scene.y);
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- effect families

// Local coordinates turned by an angle: u along the object, v across it.
struct Frame {
    // With y growing downwards, a positive angle turns clockwise on the canvas. At angle 0, u runs
    // to the right and v down; at -pi / 4, u runs up to the right.
    double x, y, angle;
    Point at(double u, double v) const {
        return {x + u * std::cos(angle) - v * std::sin(angle), y + u * std::sin(angle) + v * std::cos(angle)};
    }
};

// Four-pointed twinkle.
void sparkle(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    // Two thin diamonds, one lying and one standing. The waist is r / 3.5 but at least 1, so a
    // radius of 7 gives 2, and anything up to 3.5 gives 1; a thinner arm could slip between pixel
    // centres and break up.
    double w = std::max(1.0, r / 3.5);
    polygon(c, {{x - r, y}, {x, y - w}, {x + r, y}, {x, y + w}}, ramp.light);
    polygon(c, {{x, y - r}, {x + w, y}, {x, y + r}, {x - w, y}}, ramp.light);
    disc(c, x, y, std::max(1.0, w), ramp.core);
}

void star(Canvas& c, double x, double y, double r, const Ramp& ramp, double turn = 0) {
    // The lighter star inside is shifted up and left, so a wider edge of the mid tone stays
    // visible at the lower right. The glint is at least 0.8 in radius, enough to hit a pixel even
    // on a small star.
    polygon(c, star_points(x, y, r, r * 0.45, 5, turn), ramp.mid);
    polygon(c, star_points(x - r * 0.08, y - r * 0.1, r * 0.62, r * 0.28, 5, turn), ramp.light);
    disc(c, x - r * 0.15, y - r * 0.2, std::max(0.8, r * 0.16), ramp.core);
}

// Soft ball of light in rings, darkest outside.
void glow(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    // The four radii for r = 9 are 9, 7.0, 4.7 and 2.3. The brighter discs move only slightly to
    // the upper left, so the rings stay nearly even; orb shifts them much further and looks solid.
    disc(c, x, y, r, ramp.dark);
    disc(c, x, y, r * 0.78, ramp.mid);
    disc(c, x - r * 0.08, y - r * 0.08, r * 0.52, ramp.light);
    disc(c, x - r * 0.12, y - r * 0.12, r * 0.26, ramp.core);
}

// Shiny sphere lit from the top left.
void orb(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    // Each smaller disc moves further towards the top left but stays inside the one below it, so
    // the dark disc remains as a thin line there and a thick shadow at the lower right. The
    // smallest highlight is held at 0.9 so that it does not vanish on small orbs.
    disc(c, x, y, r, ramp.dark);
    disc(c, x - r * 0.12, y - r * 0.12, r * 0.8, ramp.mid);
    disc(c, x - r * 0.3, y - r * 0.3, r * 0.4, ramp.light);
    disc(c, x - r * 0.38, y - r * 0.38, std::max(0.9, r * 0.16), ramp.core);
}

// A flame licking upwards from a round base at (x, y).
void flame(Canvas& c, double x, double y, double w, double h, const Ramp& ramp) {
    // One closed outline: the loop goes round the lower half from right to left, then the five
    // points climb the left side, reach the tip slightly right of the middle and come down the
    // right.
    auto tongue = [&](double scale, Rgb colour) {
        double ww = w * scale, hh = h * scale;
        std::vector<Point> p;
        for (int i = 0; i <= 16; ++i) {  // a teardrop: round below, pointed and slightly bent above
            double a = pi * i / 16;
            p.push_back({x + ww * std::cos(a), y + ww * 0.6 * std::sin(a)});
        }
        p.push_back({x - ww * 0.9, y - hh * 0.3});
        p.push_back({x - ww * 0.4, y - hh * 0.6});
        p.push_back({x + ww * 0.1, y - hh});
        p.push_back({x + ww * 0.3, y - hh * 0.55});
        p.push_back({x + ww * 0.9, y - hh * 0.35});
        polygon(c, p, colour);
    };
    // The layers shrink towards (x, y), at the bottom of the flame, and not towards its middle, so
    // the hottest colours sit low. With h = 16 the tips stand 16, 12.5, 8.3 and 4.2 above the
    // base.
    tongue(1.0, ramp.dark);
    tongue(0.78, ramp.mid);
    tongue(0.52, ramp.light);
    tongue(0.26, ramp.core);
}

// A spiky burst: the impact of a blow.
void burst(Canvas& c, double x, double y, double r, int points, const Ramp& ramp, double turn = 0.2) {
    // The first two stars share their angle, so the dark one shows as an even border. The light
    // one is turned by 0.3 more, which puts its spikes out of line with the others and makes the
    // burst look less regular.
    polygon(c, star_points(x, y, r, r * 0.55, points, turn), ramp.dark);
    polygon(c, star_points(x, y, r * 0.8, r * 0.45, points, turn), ramp.mid);
    polygon(c, star_points(x, y, r * 0.55, r * 0.32, points, turn + 0.3), ramp.light);
    disc(c, x, y, r * 0.22, ramp.core);
}

// A horizontal beam from the left edge to x_end with a bright core and a flared tip.
void beam(Canvas& c, double y, double half, double x_end, const Ramp& ramp) {
    // Each bar starts at x = 0, so the beam enters from the cell's left edge, and ends in a disc a
    // quarter wider than the bar. For half = 4.5 the four bars are 9, 6, 4 and 2 rows high; max
    // keeps even the thinnest beam at one row.
    auto bar = [&](double h, Rgb colour) {
        c.fill_rect(0, int(std::lround(y - h)), int(x_end), std::max(1, int(std::lround(2 * h))), colour);
        disc(c, x_end, y, h * 1.25, colour);
    };
    bar(half, ramp.dark);
    bar(half * 0.72, ramp.mid);
    bar(half * 0.45, ramp.light);
    bar(std::max(0.5, half * 0.2), ramp.core);
}

// Lines trailing behind something that moves to the right.
void speed_lines(Canvas& c, double x, double top, double bottom, int count, double length, Rgb colour) {
    // The lines are spread evenly from top to bottom, both included: 10 to 22 with four lines
    // gives 10, 14, 18 and 22. Every second line is 60 percent as long, and they share their right
    // end at x. A single line goes midway, which also avoids dividing by zero.
    for (int i = 0; i < count; ++i) {
        double y = top + (bottom - top) * (count > 1 ? double(i) / (count - 1) : 0.5);
        double len = length * (i % 2 ? 0.6 : 1.0);
        c.fill_rect(int(x - len), int(y), int(len), 1, colour);
    }
}

// A slash from the top left down to the right.
void slash(Canvas& c, const Ramp& ramp, double width) { layered_sweep(c, 1, 31, 26, -pi / 2 - 0.05, 0.05, width, ramp); }

void heart(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    // The box is 1.3 times r because the curve reaches outside the unit circle: u = 1, v = 1 lies
    // exactly on it.
    for (int py = int(y - r * 1.3); py <= int(y + r * 1.3); ++py)
        for (int px = int(x - r * 1.3); px <= int(x + r * 1.3); ++px) {
            // v is turned over because canvas y grows downwards; without the minus sign the heart
            // would stand on its lobes. The 0.1 moves the shape down a little around (x, y).
            double u = (px + 0.5 - x) / r, v = -(py + 0.5 - y) / r + 0.1;
            double q = u * u + v * v - 1;
            // The test is the heart curve (u² + v² - 1)³ = u²v³, with pixels inside or on it
            // painted. At u = 0 it leaves v from -1 to 1, so the notch is at the top and the point
            // at the bottom.
            if (q * q * q - u * u * v * v * v <= 0) c.set(px, py, ramp.mid);
        }
    disc(c, x - r * 0.5, y - r * 0.35, std::max(0.8, r * 0.3), ramp.light);
    c.set(int(x - r * 0.55), int(y - r * 0.45), ramp.core);
}

void drop(Canvas& c, double x, double y, double r, const Ramp& ramp) {
    // A triangle whose tip is 2.2 r above the centre, with a disc as the belly. The dark disc and
    // the smaller mid one laid over it nearly cancel, and what is left is a crescent of shade at
    // the lower right.
    polygon(c, {{x, y - r * 2.2}, {x - r * 0.9, y - r * 0.3}, {x + r * 0.9, y - r * 0.3}}, ramp.mid);
    disc(c, x, y, r, ramp.mid);
    disc(c, x + r * 0.15, y + r * 0.2, r * 0.6, ramp.dark);
    disc(c, x + r * 0.05, y + r * 0.05, r * 0.45, ramp.mid);
    disc(c, x - r * 0.4, y - r * 0.3, std::max(0.8, r * 0.28), ramp.core);
}

// Zigzag bolt through the given corners, thick at the top.
void bolt(Canvas& c, const std::vector<Point>& corners, double width, const Ramp& ramp) {
    // Goes through the whole zigzag in one colour before the next colour starts. Finishing one
    // segment at a time would lay the dark pen of a new segment over the bright end of the last
    // one.
    auto trace = [&](double w, Rgb colour) {
        for (size_t i = 1; i < corners.size(); ++i) {
            // Thins the pen from corner to corner: with six corners the first segment has the full
            // width and the last 0.6 of it. The floor of 0.6 keeps the thin core unbroken. Fewer
            // than two corners draw nothing.
            double t = double(i) / corners.size();
            stroke(c, corners[i - 1].first, corners[i - 1].second, corners[i].first, corners[i].second, std::max(0.6, w * (1.1 - 0.6 * t)), colour);
        }
    };
    trace(width, ramp.dark);
    trace(width * 0.65, ramp.light);
    trace(width * 0.3, ramp.core);
}

// A halo of light around a figure, with tongues rising from it, and an emblem in the middle.
// A halo of light flaring up around a figure, hollow, with an emblem drawn in it afterwards.
// A flickering halo in the colour of the boost, with an emblem drawn in its middle afterwards.
void aura(Canvas& c, const Ramp& ramp) {
    std::vector<Point> flare;
    // Even steps are the 14 tips and odd steps the notches between them. sin(a) is negative above
    // the middle, so radii there grow by up to 18 percent and shrink by as much below; the highest
    // tips end about one pixel under the cell's top edge.
    for (int i = 0; i < 28; ++i) {  // tongues taller above than below, as if rising
        double a = 2 * pi * i / 28;
        double r = (i % 2 ? 10.5 : 14.0) * (1 - 0.18 * std::sin(a));
        flare.push_back({16 + r * std::cos(a) * 0.95, 17 + r * std::sin(a)});
    }
    polygon(c, flare, ramp.mid);
    // These discs fill the middle, so a caller must draw its emblem after aura, or the emblem
    // would be hidden. The 7.5 radius of the inner one is the bright ground the emblem stands on.
    disc(c, 16, 17, 10, ramp.light);
    disc(c, 16, 17, 7.5, ramp.core);
}

void arrow_up(Canvas& c, double x, double y, double s, const Ramp& ramp) {
    // One outline of seven corners: the head from y - s down to y, then a shaft 0.7 s wide down to
    // y + s. The small bright triangle stays inside the head.
    polygon(c, {{x, y - s}, {x + s * 0.9, y}, {x + s * 0.35, y}, {x + s * 0.35, y + s}, {x - s * 0.35, y + s}, {x - s * 0.35, y}, {x - s * 0.9, y}},
            ramp.light);
    polygon(c, {{x, y - s * 0.6}, {x + s * 0.45, y - s * 0.1}, {x, y - s * 0.1}}, ramp.core);
}

void shield(Canvas& c, double x, double y, double s, const Ramp& face, const Ramp& rim) {
    // k shrinks the outline towards (x, y). It is drawn at full size in the rim colour and at 0.78
    // in the face colour, so the rim is what the second one leaves uncovered.
    auto outline_shape = [&](double k, Rgb colour) {
        polygon(c, {{x - s * k, y - s * k}, {x + s * k, y - s * k}, {x + s * k, y + s * 0.2 * k}, {x + s * 0.5 * k, y + s * 0.85 * k},
                    {x, y + s * 1.15 * k}, {x - s * 0.5 * k, y + s * 0.85 * k}, {x - s * k, y + s * 0.2 * k}},
                colour);
    };
    outline_shape(1.0, rim.mid);
    outline_shape(0.78, face.mid);
    // Lights the left half of the face. Its corners are the outline's own multiplied by 0.78, such
    // as 0.5 to 0.39 and 0.2 to 0.16, so they must be worked out again if that factor changes.
    polygon(c, {{x - s * 0.78, y - s * 0.78}, {x, y - s * 0.78}, {x, y + s * 0.9}, {x - s * 0.39, y + s * 0.66}, {x - s * 0.78, y + s * 0.16}},
            face.light);
    // The two bars of the cross are at least one pixel thick: s = 5 gives 1 and s = 11 gives 3.
    c.fill_rect(int(x - s * 0.12), int(y - s * 0.7), std::max(1, int(s * 0.24 + 0.5)), int(s * 1.55), rim.light);
    c.fill_rect(int(x - s * 0.6), int(y - s * 0.25), int(s * 1.2 + 0.5), std::max(1, int(s * 0.24 + 0.5)), rim.light);
}

// Archimedean spiral drawn with a pen that thins towards the centre.
void spiral(Canvas& c, double x, double y, double r, double turns, double width, const Ramp& ramp, double phase = 0) {
    auto trace = [&](double w, Rgb colour) {
        // Runs from the outer end at t = 0 to the centre at t = 1, with 120 discs a turn, or 3
        // degrees apart. For the 14-pixel radius used here that leaves gaps of about 0.7 pixels at
        // the rim, which the pen covers. turns must be large enough for at least one step.
        int steps = int(turns * 120);
        for (int i = 0; i <= steps; ++i) {
            double t = double(i) / steps;
            double a = phase + t * turns * 2 * pi;
            double rr = r * (1 - t);
            // The height is pressed to 0.9 of the width, and the pen falls to 30 percent at the
            // centre: a width of 2.4 ends at 0.72. The floor of 0.5 applies to the thinner light
            // pass.
            disc(c, x + rr * std::cos(a), y + rr * std::sin(a) * 0.9, std::max(0.5, w * (1 - 0.7 * t)), colour);
        }
    };
    trace(width, ramp.dark);
    trace(width * 0.55, ramp.light);
}

void snowflake(Canvas& c, double x, double y, double r, Rgb colour) {
    // Each line passes through the middle, so three lines at 0, 60 and 120 degrees make six arms.
    for (int i = 0; i < 3; ++i) {
        double a = pi * i / 3;
        stroke(c, x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), 0.5, colour);
    }
    c.set(int(x), int(y), near_white);
}

void puff(Canvas& c, double x, double y, double r, Rgb base, Rgb light) {
    disc(c, x, y, r, base);
    disc(c, x - r * 0.3, y - r * 0.3, r * 0.55, light);
}

// Scratches from top right to bottom left, each a tapering stroke.
void claws(Canvas& c, int count, double x, double y, double length, double spacing, double bend, double width, const Ramp& ramp) {
    for (int i = 0; i < count; ++i) {
        // Each further scratch starts one spacing to the right and a quarter of that lower, so the
        // starts form a slanted row.
        double ox = x + i * spacing, oy = y + i * spacing * 0.25;
        auto trace = [&](double w, Rgb colour) {
            for (int s = 0; s <= 40; ++s) {
                double t = s / 40.0;
                // While the scratch falls by its whole length it moves left by half of it: with a
                // length of 25 it ends 12.5 to the left. The sine adds a bow to the right that is
                // greatest halfway and gone at both ends.
                double px = ox - length * 0.5 * t + bend * std::sin(pi * t), py = oy + length * t;
                // The pen sine runs from 0.1 pi to 0.9 pi and not from 0 to pi, so the ends keep
                // about 31 percent of the width and look torn, not needle-sharp.
                disc(c, px, py, std::max(0.5, w * std::sin(pi * (0.1 + 0.8 * t))), colour);
            }
        };
        trace(width, ramp.dark);
        trace(width * 0.55, ramp.light);
    }
}

void paw(Canvas& c, int x, int y, const Ramp& ramp) {
    c.sprite(x, y,
             {"...xx...xx...",
              "..xlxx.xlxx..",
              "..xxxx.xxxx..",
              "...xx...xx...",
              "xx.........xx",
              "lxx..xxx..lxx",
              "xxx.xlxxx.xxx",
              ".x.xlxxxxx.x.",
              "..xxxxxxxxx..",
              "..xxxxxxxxx..",
              "...xxx.xxx..."},
             {{'x', ramp.mid}, {'l', ramp.light}});
}

void coin(Canvas& c, double x, double y, double r, double tilt) {
    // tilt narrows only the width, as if the coin turned about its upright axis: radius 4 at 0.5
    // is 2 wide and 4 high. The brighter ellipses lie one pixel up and left, leaving a dark edge
    // at the lower right, and max keeps a narrow coin at least one pixel in radius.
    c.fill_ellipse(int(x), int(y), int(r * tilt + 0.5), int(r), palette::gold_shade);
    c.fill_ellipse(int(x - 1), int(y - 1), std::max(1, int(r * tilt - 0.5)), int(r - 1), palette::gold);
    c.fill_ellipse(int(x - 1), int(y - 1), std::max(1, int(r * tilt * 0.45)), std::max(1, int(r * 0.5)), holy.light);
    c.set(int(x - 2), int(y - 2), holy.core);
}

// Rope seen as a flattened loop, twisted in light and dark segments.
void rope_loop(Canvas& c, double x, double y, double rx, double ry, double tilt) {
    // Places 160 discs around an ellipse, then turns each point by tilt about (x, y). The colour
    // changes after every six discs, which makes the strands of the twist.
    for (int i = 0; i < 160; ++i) {
        double a = 2 * pi * i / 160;
        double px = rx * std::cos(a), py = ry * std::sin(a);
        double qx = x + px * std::cos(tilt) - py * std::sin(tilt), qy = y + px * std::sin(tilt) + py * std::cos(tilt);
        disc(c, qx, qy, 1.3, (i / 6) % 2 ? wood.mid : wood.light);
    }
}

void chain_link(Canvas& c, double x, double y, double angle, bool edge_on, const Ramp& ramp) {
    Frame f{x, y, angle};
    // Seen from the side, the link is a short bar with a light line half a pixel higher. This case
    // returns early; the loop below draws the link face on as an open oval.
    if (edge_on) {
        auto a = f.at(-3.5, 0), b = f.at(3.5, 0);
        stroke(c, a.first, a.second, b.first, b.second, 1.6, ramp.mid);
        stroke(c, a.first, a.second - 0.5, b.first, b.second - 0.5, 0.6, ramp.light);
        return;
    }
    for (int i = 0; i < 80; ++i) {
        double t = 2 * pi * i / 80;
        auto p = f.at(4.2 * std::cos(t), 2.6 * std::sin(t));
        // The half with negative v gets the lighter metal. Because v turns with the frame, the
        // light follows the link and not the canvas, unlike in the bar above.
        disc(c, p.first, p.second, 1.1, std::sin(t) < 0 ? ramp.light : ramp.mid);
    }
}

// A sickle blade on a long handle, tilted so the blade cuts towards the right.
void scythe(Canvas& c, const Ramp& blade) {
    // The thin light stroke over the thick dark one leaves dark edges on both sides of the handle.
    // The blade comes next, and the small disc last, to cover the place where blade and handle
    // meet.
    stroke(c, 6, 29, 17, 4, 1.4, palette::wood_shade);
    stroke(c, 6, 28, 17, 4, 0.7, wood.light);
    // The bite lies to the lower left, so the blade is what remains at the upper right of each
    // disc. The three crescents use slightly smaller discs in turn, so the darkest one keeps
    // showing along the back.
    crescent(c, 22, 13, 10, -3.5, 4.5, 9.5, blade.dark);
    crescent(c, 22, 13, 9, -3.5, 4.5, 9.0, blade.mid);
    crescent(c, 22, 12, 8.5, -3.0, 4.5, 8.6, blade.light);
    disc(c, 17, 4.5, 2, palette::metal_shade);
}

// The frame's origin is the guard: the blade runs to u = length and the grip back to u = -9. Only
// the blade grows with length; guard and grip keep their size. The guard is drawn after the blade
// to cover its root.
void knife(Canvas& c, Frame f, double length, const Ramp& blade) {
    polygon(c, {f.at(0, -2.6), f.at(length * 0.75, -2.6), f.at(length, 0.4), f.at(0, 2.6)}, blade.mid);
    polygon(c, {f.at(0, -2.6), f.at(length * 0.75, -2.6), f.at(length * 0.95, -0.4), f.at(0, -0.5)}, blade.light);
    polygon(c, {f.at(-1.5, -4.5), f.at(1.0, -4.5), f.at(1.0, 4.5), f.at(-1.5, 4.5)}, palette::gold_shade);
    polygon(c, {f.at(-9, -1.8), f.at(-1.5, -1.8), f.at(-1.5, 1.8), f.at(-9, 1.8)}, palette::wood);
    polygon(c, {f.at(-9, -1.8), f.at(-1.5, -1.8), f.at(-1.5, -0.5), f.at(-9, -0.5)}, wood.light);
}

// Always puts the gem at (22, 8). The effects that add light to the staff repeat these
// coordinates, so moving the head here means moving their bursts, rays and orbs too.
void staff(Canvas& c, const Ramp& gem) {
    stroke(c, 4, 29, 20, 10, 1.5, palette::wood_shade);
    stroke(c, 4, 28, 20, 10, 0.7, wood.light);
    ring(c, 22, 8, 4.2, 1.1, palette::gold);
    orb(c, 22, 8, 3.2, gem);
}

// Tentacle rising from the bottom edge, curling at the tip, with suckers on its inner side.
void tentacle(Canvas& c, double x, double sway, double height, const Ramp& ramp) {
    std::vector<Point> spine;
    for (int i = 0; i <= 30; ++i) {
        double t = i / 30.0;
        // Nothing happens to the curl before 70 percent of the height. From there it rises to 1
        // and is squared where it is used, so the bend begins without a kink.
        double curl = t > 0.7 ? (t - 0.7) / 0.3 : 0;
        // The tip turns back against the sway, by up to 5 pixels sideways and 3 down. t = 0 lies
        // at y = 32, just under the last row, so the tentacle seems to come from outside the cell.
        spine.push_back({x + sway * std::sin(t * pi * 0.9) + curl * curl * 5 * (sway > 0 ? -1 : 1), 32 - height * t + curl * curl * 3});
    }
    // The spine is walked three times, once per layer; in a single walk each new mid disc would
    // cover the light stripe of the one before. The radius falls from 3.4 at the base to 0.85 at
    // the tip.
    for (size_t i = 0; i < spine.size(); ++i) disc(c, spine[i].first, spine[i].second, 3.4 * (1 - 0.75 * i / 30.0), ramp.mid);
    for (size_t i = 0; i < spine.size(); ++i) disc(c, spine[i].first - 0.8, spine[i].second, 1.6 * (1 - 0.75 * i / 30.0), ramp.light);
    // Five suckers, at points 3, 7, 11, 15 and 19. They end well before the curl and stay on the
    // right of the spine whichever way it sways, moving closer to it as the arm thins.
    for (size_t i = 3; i < 22; i += 4) disc(c, spine[i].first + 1.6 * (1 - i / 40.0), spine[i].second, 0.9, ramp.core);
}

// ---------------------------------------------------------------- the effects, one per cell

using Draw = std::function<void(Canvas&)>;

// cell is the number on the sheet and decides where the picture goes; the order in the list does
// not. rim has a default, so an entry may leave it out; some dark effects name a purple so that
// their shape stands out.
struct Effect {
    int cell;
    Draw draw;
    Rgb rim = palette::outline;
};

const Ramp moonlight{{184, 152, 56}, {240, 216, 112}, {255, 240, 176}, {255, 252, 232}};
const Ramp rose{{160, 40, 72}, {224, 72, 112}, {248, 144, 168}, {255, 216, 224}};
const Ramp mist{{136, 176, 208}, {184, 216, 240}, {216, 236, 248}, {240, 248, 252}};
const Ramp wind{{112, 176, 168}, {168, 224, 208}, {208, 244, 232}, {236, 252, 248}};
const Ramp bone{{168, 160, 136}, {224, 216, 192}, {240, 236, 220}, {248, 248, 240}};
const Ramp iron{{56, 56, 72}, {96, 96, 112}, {144, 144, 160}, {192, 192, 208}};
const Ramp chain_metal{{24, 20, 32}, {64, 56, 80}, {120, 104, 144}, {168, 152, 192}};

void fist(Canvas& c) {
    speed_lines(c, 8, 10, 22, 4, 7, steel.light);
    c.fill_rect(6, 12, 6, 9, palette::cloth_blue);
    c.fill_rect(6, 12, 6, 2, blue.light);
    disc(c, 16, 16, 7, palette::skin);
    c.fill_rect(14, 9, 10, 14, palette::skin);
    disc(c, 23, 12, 2.6, palette::skin);
    disc(c, 23, 19, 2.6, palette::skin);
    // Three one-pixel creases divide the block of 14 rows into four fingers.
    for (int y : {12, 15, 18}) c.fill_rect(19, y, 6, 1, palette::skin_shade);
    c.fill_rect(12, 20, 9, 3, palette::skin_shade);
    c.fill_rect(12, 19, 8, 1, palette::skin);
    c.fill_rect(15, 10, 6, 1, Rgb{252, 228, 200});
    sparkle(c, 28, 7, 3.5, thunder);
}

void speech_dots(Canvas& c) {
    c.fill_ellipse(16, 13, 13, 9, near_white);
    polygon(c, {{8, 19}, {14, 20}, {5, 28}}, near_white);
    // The grey ellipse is then covered by a white one three pixels higher, so only a band of shade
    // along the bottom of the bubble is left.
    c.fill_ellipse(16, 15, 12, 6, Rgb{224, 228, 240});
    c.fill_ellipse(16, 12, 12, 7, near_white);
    for (int x : {9, 15, 21}) c.fill_rect(x, 12, 3, 3, palette::outline);
}

void paw_punches(Canvas& c) {
    paw(c, 2, 2, rose);
    paw(c, 17, 7, rose);
    paw(c, 5, 18, rose);
    burst(c, 25, 26, 4.5, 5, thunder);
}

void power_swing(Canvas& c) {
    // The wake shares the centre (2, 30) with the main swing of radius 23, so the three arcs run
    // parallel.
    for (double r : {9.0, 14.0}) sweep(c, 2, 30, r, -pi / 2, 0.1, 1.2, orange.light);  // the swing's wake
    layered_sweep(c, 2, 30, 23, -pi / 2 - 0.05, 0.1, 6.5, orange);
    burst(c, 25, 26, 6, 6, thunder);
}

void one_moon(Canvas& c, double x, double y, double r) {
    // The bite goes to the upper right and every size scales with r, so the same moon serves at 12
    // for one and at 8.5 for the pair.
    crescent(c, x, y, r, r * 0.55, -r * 0.3, r * 0.85, moonlight.dark);
    crescent(c, x - 0.7, y - 0.3, r * 0.88, r * 0.55, -r * 0.3, r * 0.85, moonlight.mid);
    crescent(c, x - 1.2, y - 0.6, r * 0.66, r * 0.45, -r * 0.3, r * 0.75, moonlight.light);
}

// Two arms winding into the middle: something being drawn in.
void vortex(Canvas& c, const Ramp& ramp) {
    // The two spirals differ only by half a turn of phase, so their arms lie opposite each other.
    // The discs at the end hide the spot where they meet.
    spiral(c, 16, 16, 14, 1.3, 2.4, ramp, 0);
    spiral(c, 16, 16, 14, 1.3, 2.4, ramp, pi);
    disc(c, 16, 16, 2.8, ramp.light);
    disc(c, 16, 16, 1.4, ramp.core);
}

void drain_swirl(Canvas& c) {
    vortex(c, heal);
    for (auto [x, y] : {std::pair{4.0, 4.0}, {28.0, 27.0}}) heart(c, x, y, 2.2, rose);
}

void insect_sting(Canvas& c) {
    speed_lines(c, 10, 9, 23, 4, 8, steel.light);
    polygon(c, {{9, 10}, {20, 12}, {30, 16}, {20, 20}, {9, 22}}, Rgb{48, 40, 40});
    // x comes from a list of ints, and braces do not allow an int variable to narrow into a double
    // point; hence the double(x). The sums with 2.5 are doubles already.
    for (int x : {11, 16}) polygon(c, {{double(x), 10.6}, {x + 2.5, 11.0}, {x + 2.5, 21.0}, {double(x), 21.4}}, palette::cloth_yellow);
    polygon(c, {{21, 13.5}, {30, 16}, {21, 18}}, steel.mid);
    drop(c, 27, 25, 2, purple);
}

void power_aura(Canvas& c) {
    aura(c, red);
    arrow_up(c, 10, 12, 4, thunder);
    arrow_up(c, 16, 8, 5, thunder);
    arrow_up(c, 22, 12, 4, thunder);
}

void feather(Canvas& c, double x, double y, double angle, double length) {
    Frame f{x, y, angle};
    // The outline is written for a feather 16 long, from u = -8 to 8, and k scales it: length 20
    // gives 1.25. The quill sticks out to -11, so the whole is longer than length.
    double k = length / 16;
    auto at = [&](double u, double v) { return f.at(u * k, v * k); };
    polygon(c, {at(-8, 0), at(-6, -1.6), at(-2, -2.7), at(3, -2.7), at(8, -0.6), at(7.5, 0.8), at(3, 2.3), at(0, 2.5), at(-1, 1.3),
                at(-3, 2.3), at(-6, 1.5)},
            Rgb{216, 220, 236});
    // Covers the half with negative v in near white, leaving the greyer colour on the other half;
    // the quill then goes over the line between them.
    polygon(c, {at(-8, 0), at(-6, -1.6), at(-2, -2.7), at(3, -2.7), at(8, -0.6), at(8, 0)}, near_white);
    auto a0 = at(-11, 0.4), a1 = at(7, 0);
    stroke(c, a0.first, a0.second, a1.first, a1.second, 0.5, palette::stone_shade);
}

void wind_feathers(Canvas& c) {
    // The circles have their centres far down, and only their upper arcs show: with radius 26 the
    // tops lie at y = 5 and y = 27.
    for (double y : {31.0, 53.0}) {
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
    polygon(c, star_points(16, 14, 7, 3.2, 6, 0), purple.light);
    polygon(c, star_points(16, 14, 4, 1.8, 6, 0), purple.core);
}

void face_laser(Canvas& c) {
    beam(c, 16, 4.5, 26, red);
    ring(c, 5, 16, 6, 1, red.light, 1.3);
    sparkle(c, 27, 16, 5, red);
}

void binding_ropes(Canvas& c) {
    // The tilt changes sign from loop to loop, so the ropes do not lie parallel. The loops come
    // first, then the two loose ends, and the knot at (27, 16) last, to cover where the ends
    // begin.
    for (auto [y, tilt] : {std::pair{6.0, 0.1}, {15.0, -0.1}, {24.0, 0.1}}) rope_loop(c, 14, y, 12, 4.2, tilt);
    stroke(c, 27, 16, 29, 23, 1.3, wood.mid);
    stroke(c, 27, 16, 25, 25, 1.3, wood.light);
    disc(c, 27, 16, 2.6, wood.light);
    disc(c, 27.5, 16.5, 1.2, wood.mid);
}

void star_shower(Canvas& c) {
    for (auto [x, y, r] : {std::tuple{23.0, 8.0, 5.5}, {9.0, 9.0, 4.5}, {23.0, 24.0, 5.0}, {10.0, 24.0, 4.5}, {16.5, 16.0, 3.0}}) {
        // The tail starts 1.5 r to the left and above and stops at 0.8 r, close to the star. It is
        // drawn first so that the star covers its end.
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
    for (int i = 0; i < 4; ++i) stroke(c, 1 + i * 3, 4 + i * 7, 14 + i * 5, 8 + i * 7, 0.8, mist.mid);
    for (auto [x, y, r] : {std::tuple{20.0, 7.0, 4.0}, {10.0, 15.0, 3.0}, {25.0, 18.0, 4.5}, {14.0, 26.0, 3.5}, {5.0, 24.0, 2.5}})
        snowflake(c, x, y, r, ice.light);
}

void ice_beam(Canvas& c) {
    beam(c, 16, 3, 24, ice);
    // dy is 1 or -1 and picks the side: the long tip reaches 9 pixels below or above the beam's
    // middle, the short one only 1 to the other side, so the shards point up and down by turns.
    for (auto [x, dy] : {std::pair{7.0, -1.0}, {13.0, 1.0}, {19.0, -1.0}})
        polygon(c, {{x, 16 + dy * 9}, {x + 2.5, 16.0}, {x, 16.0 - dy}, {x - 2.5, 16.0}}, ice.light);
    polygon(c, star_points(26, 16, 6, 2.5, 6, 0), ice.light);
    disc(c, 26, 16, 2, ice.core);
}

void fire_breath(Canvas& c) {
    // Six discs from x = 3 to 25 grow from radius 2 to 7.5, and the sine moves them up and down so
    // the edge looks uneven. The colours go in separate loops; otherwise the next dark disc would
    // cover the bright middle of the last. The divisor 5 belongs to the six steps.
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
    // The tail's outline has a notch at (8, 16) that splits it into two tongues. glow comes after
    // it as the ball, and the light wedge after that, to join ball and tail; drawn sooner, the
    // ball would hide it.
    polygon(c, {{2, 10}, {20, 8}, {20, 24}, {2, 22}, {8, 16}}, fire.dark);
    polygon(c, {{6, 12.5}, {20, 10}, {20, 22}, {6, 19.5}, {11, 16}}, fire.mid);
    glow(c, 21, 16, 8.5, fire);
    polygon(c, {{12, 14}, {21, 12}, {21, 20}, {12, 18}}, fire.light);
    disc(c, 20, 15, 3, fire.core);
}

void explosion(Canvas& c) {
    // The embers go first so that the burst lies over any that its spikes reach.
    for (auto [x, y] : {std::pair{4.0, 5.0}, {28.0, 4.0}, {3.0, 28.0}, {29.0, 27.0}, {16.0, 1.5}}) {  // flung embers
        disc(c, x, y, 1.6, fire.mid);
        c.set(int(x), int(y), fire.core);
    }
    burst(c, 16, 16, 15, 9, fire, 0.1);
    disc(c, 16, 16, 4.5, fire.core);
}

void thunderbolt(Canvas& c, double x, double scale) {
    // scale changes the width of the zigzag and of the pen but not the heights, so a bolt at 0.8
    // still runs from row 1 to row 31 and two fit side by side.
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
    // The flame stands in the crater, one pixel below its rim, and is drawn over the cone; its tip
    // reaches y = 3. The flung rocks follow so that the flame does not cover them.
    flame(c, 16, 19, 5, 16, fire);
    for (auto [x, y] : {std::pair{6.0, 8.0}, {26.0, 6.0}, {24.0, 14.0}, {8.0, 16.0}}) {
        disc(c, x, y, 2.3, palette::rock_shade);
        disc(c, x - 0.5, y - 0.5, 1.3, palette::lava);
    }
}

void slime_splash(Canvas& c) {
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
        // From the top ring to the last, y goes from 5 to 28 and the radius from 13 to 3.5, which
        // forms the funnel. The sine shifts each ring sideways so that it seems to sway.
        double y = 5 + i * 4.6, r = 13 - i * 1.9;
        double x = 16 + std::sin(i * 1.1) * 2;
        ring(c, x, y, r, 1.3, i % 2 ? wind.mid : wind.dark, 0.3);
        ring(c, x, y - 0.5, r, 0.5, wind.light, 0.3);
    }
    disc(c, 5, 10, 1.5, palette::wood);
    disc(c, 28, 18, 1.4, palette::grass_shade);
}

void charging_impact(Canvas& c) {
    speed_lines(c, 14, 6, 26, 6, 13, orange.light);
    burst(c, 22, 16, 10, 8, orange);
}

void magic_ripple(Canvas& c) {
    // The list holds pointers, so the rings can alternate between two shared ramps without copying
    // them.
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

void vampire_fangs(Canvas& c) {
    crescent(c, 16, 14, 13, 0, -6, 12, Rgb{120, 24, 48});
    crescent(c, 16, 13, 11, 0, -6, 11, Rgb{176, 40, 64});
    for (double x : {9.5, 22.5}) {
        // The whole fang first, then its left half in a lighter tone. Both come after the lips so
        // that the teeth stand in front of them.
        polygon(c, {{x - 3, 17}, {x + 3, 17}, {x, 28}}, bone.mid);
        polygon(c, {{x - 3, 17}, {x, 17}, {x, 27}}, bone.core);
    }
    drop(c, 22.5, 29, 1.3, blood);
}

void bear_claws(Canvas& c) { claws(c, 4, 12, 3, 25, 5, 2, 2.4, blood); }

void crushing_weight(Canvas& c) {
    for (int x : {5, 27}) c.fill_rect(x, 1, 1, 7, iron.light);
    ring(c, 16, 6, 3.2, 1.1, iron.mid);
    polygon(c, {{7, 9}, {25, 9}, {29, 26}, {3, 26}}, iron.mid);
    polygon(c, {{7, 9}, {11, 9}, {7, 26}, {3, 26}}, iron.light);
    polygon(c, {{22, 9}, {25, 9}, {29, 26}, {26, 26}}, iron.dark);
    c.text(10, 12, 10, "重", iron.core);
    for (auto [x1, x2] : {std::pair{6.0, 2.0}, {16.0, 16.0}, {26.0, 30.0}}) stroke(c, x1, 28, x2, 31, 0.6, earth.mid);
}

void devil_claw(Canvas& c) {
    // claws uses only the dark and light entries of its ramp. The first entry is therefore the mid
    // tone of `dark`, a little brighter than its darkest one.
    const Ramp devil{dark.mid, dark.mid, purple.light, purple.core};
    claws(c, 3, 14, 2, 28, 6.5, 6, 2.8, devil);
    for (auto [x, y] : {std::pair{27.0, 4.0}, {30.0, 10.0}}) disc(c, x, y, 1.2, red.mid);
}

void gold_rain(Canvas& c) {
    for (auto [x, y, tilt] : {std::tuple{8.0, 7.0, 1.0}, {21.0, 6.0, 0.5}, {14.0, 16.0, 0.8}, {26.0, 17.0, 1.0}, {7.0, 25.0, 0.6},
                              {20.0, 26.0, 1.0}})
        coin(c, x, y, 4, tilt);
    sparkle(c, 28, 4, 3, holy);
}

void scale_rend(Canvas& c) {
    slash(c, cyan, 5.5);
    for (auto [x, y] : {std::pair{6.0, 24.0}, {11.0, 27.0}, {25.0, 6.0}, {28.0, 12.0}}) {
        crescent(c, x, y, 2.8, 0, 1.6, 2.6, palette::cloth_green);
        c.set(int(x), int(y - 2), palette::grass_light);
    }
}

void divine_laser(Canvas& c) {
    // Four bars around x = 16, each narrower than the last: 12, 8, 4 and 2 pixels. The ellipses
    // come after them and spread over their lower ends as the pool of light where the beam lands.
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
    // The twinkle goes behind the sword, whose point is at (16, 25). The crossguard is drawn after
    // the blade so that it lies over it.
    sparkle(c, 16, 24, 12, holy);
    polygon(c, {{13.5, 1}, {18.5, 1}, {18.5, 20}, {16, 25}, {13.5, 20}}, holy.light);
    polygon(c, {{15, 2}, {17, 2}, {17, 20}, {16, 23}, {15, 20}}, holy.core);
    c.fill_rect(9, 5, 14, 3, palette::gold);
    c.fill_rect(9, 5, 14, 1, holy.light);
}

void dark_blow(Canvas& c) {
    burst(c, 16, 16, 14, 7, dark, 0.3);
    polygon(c, star_points(16, 16, 9, 4, 7, 0.6), purple.mid);
    disc(c, 16, 16, 3.5, purple.core);
    stroke(c, 16, 16, 3, 27, 0.5, purple.light);
    stroke(c, 16, 16, 29, 26, 0.5, purple.light);
}

void dark_chains(Canvas& c) {
    // Face-on and edge-on links alternate, and the second chain starts with the other kind. Both
    // have link 2 at (16, 16), so where they cross, an edge-on link lies over an open one.
    for (int i = 0; i < 5; ++i) chain_link(c, 3 + i * 6.5, 4 + i * 6, pi / 4 + 0.05, i % 2 == 1, chain_metal);
    for (int i = 0; i < 5; ++i) chain_link(c, 29 - i * 6.5, 4 + i * 6, -pi / 4 - 0.05, i % 2 == 0, chain_metal);
}

void divine_orbs(Canvas& c) {
    const Ramp* ramps[6] = {&red, &holy, &heal, &cyan, &blue, &purple};
    for (int i = 0; i < 6; ++i) {
        // Starts at the top and goes clockwise in steps of 60 degrees, which fits exactly the six
        // ramps in the array.
        double a = -pi / 2 + i * pi / 3;
        orb(c, 16 + 10 * std::cos(a), 16 + 10 * std::sin(a), 4.2, *ramps[i]);
    }
    sparkle(c, 16, 16, 4, holy);
}

void skull(Canvas& c) {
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
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts a corner at the top and at the bottom, with upright sides
        // left and right. The inner hexagon uses the same angles at 11 instead of 14, so the rim
        // is even all round.
        double a = pi / 6 + i * pi / 3;
        hex.push_back({16 + 14 * std::cos(a), 16 + 14 * std::sin(a)});
        inner.push_back({16 + 11 * std::cos(a), 16 + 11 * std::sin(a)});
    }
    polygon(c, hex, holy.dark);
    polygon(c, inner, Rgb{255, 240, 176});
    // Opposite corners share a line through the centre, so three strokes divide the inside into
    // six facets.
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
    c.sprite(2, 4, mark, {{'x', palette::cloth_yellow}}, 2);
    c.sprite(17, 2, mark, {{'x', pink.mid}}, 2);
    c.sprite(12, 18, mark, {{'x', cyan.mid}}, 1);
    c.sprite(22, 20, mark, {{'x', heal.mid}}, 1);
}

void over_break(Canvas& c) {
    burst(c, 16, 16, 15, 10, red, 0.0);
    // Each crack is two strokes that share a corner: the first leads from the centre to (22, 9),
    // the next from there to (24, 4). The disc drawn last covers where the three cracks start.
    for (auto [x1, y1, x2, y2] : {std::tuple{16.0, 16.0, 22.0, 9.0}, {22.0, 9.0, 24.0, 4.0}, {16.0, 16.0, 8.0, 19.0}, {8.0, 19.0, 3.0, 18.0},
                                  {16.0, 16.0, 18.0, 25.0}, {18.0, 25.0, 14.0, 30.0}})
        stroke(c, x1, y1, x2, y2, 0.8, thunder.core);
    disc(c, 16, 16, 3, thunder.core);
}

// Each number from 1 to 69 stands here once. A number used twice would put the later picture over
// the earlier one. Effects that need only a canvas are named directly; lambdas supply the
// arguments for the others.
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
             // The radii step inwards by 2.2 from 29 to 18, and each band is up to 2.2 wide on
             // both sides. So each covers the inner half of the one before, and the six colours
             // meet without gaps.
             for (int i = 0; i < 6; ++i) sweep(c, 1, 31, 29 - i * 2.2, -pi / 2 - 0.05, 0.05, 2.2, bands[i]->mid);
             sweep(c, 1, 31, 23.5, -pi / 2 + 0.2, -0.2, 0.8, near_white);
             sparkle(c, 24, 7, 4, holy);
         }},
        {9, [](Canvas& c) {
             sparkle(c, 12, 12, 7, heal);
             sparkle(c, 23, 20, 5, heal);
             sparkle(c, 24, 6, 3.5, heal);
             sparkle(c, 7, 25, 3.5, heal);
             for (auto [x, y] : {std::pair{18, 26}, {4, 6}}) {
                 c.fill_rect(x - 2, y, 5, 1, heal.mid);
                 c.fill_rect(x, y - 2, 1, 5, heal.mid);
             }
         }},
        {10, [](Canvas& c) {
             claws(c, 3, 18, 1, 17, 5, 1.5, 2.0, red);
             for (double side : {-1.0, 1.0})  // bite marks: two arcs of punctures
                 for (int k = 0; k < 4; ++k) {
                     // side chooses the lower or the upper arc, with marks at 36, 72, 108 and 144
                     // degrees. Taking off side * 1.5 moves both arcs towards each other, like
                     // closing jaws.
                     double a = side * pi * (0.2 + 0.2 * k);
                     disc(c, 10 + 8 * std::cos(a), 22 + 5.5 * std::sin(a) - side * 1.5, 1.5, blood.mid);
                 }
         }},
        {11, [](Canvas& c) {
             for (int i = 0; i < 8; ++i) {
                 // The extra pi / 8 turns the rays so that none points straight up or sideways.
                 // The glow of radius 9 drawn next hides their blunt inner ends, leaving only the
                 // tips, which reach 15.
                 double a = i * pi / 4 + pi / 8;
                 polygon(c, {{16 + 3 * std::cos(a - 0.4), 16 + 3 * std::sin(a - 0.4)}, {16 + 15 * std::cos(a), 16 + 15 * std::sin(a)},
                             {16 + 3 * std::cos(a + 0.4), 16 + 3 * std::sin(a + 0.4)}},
                         holy.light);
             }
             glow(c, 16, 16, 9, holy);
             sparkle(c, 16, 16, 6, holy);
         }},
        {12, speech_dots},
        {13, [](Canvas& c) {
             beam(c, 16, 7.5, 20, cyan);
             for (double r : {5.0, 9.0, 13.0}) sweep(c, 16, 16, r + 4, -pi * 0.42, pi * 0.42, 1.6, cyan.light);
         }},
        {14, [](Canvas& c) {
             // At -pi / 4 the blade points up to the right: from the guard at (9, 23) its tip
             // comes to about (20.6, 12). The thin stroke after it follows a similar direction
             // across the cell.
             knife(c, Frame{9, 23, -pi / 4}, 16, steel);
             sparkle(c, 22, 9, 8, ice);
             stroke(c, 3, 29, 27, 4, 0.5, ice.core);
         }},
        {15, [](Canvas& c) {
             sweep(c, 0, 34, 28, -pi / 2, 0.1, 2.0, blood.light);
             scythe(c, blood);
             drop(c, 25, 27, 1.6, blood);
             drop(c, 19, 29, 1.2, blood);
         }},
        {16, [](Canvas& c) {
             staff(c, holy);
             // Rays from 6 to 9 pixels around the gem's place at (22, 8). The glow of 4.5 then
             // covers the gem but ends before the rays begin.
             for (int i = 0; i < 8; ++i) {
                 double a = i * pi / 4;
                 stroke(c, 22 + 6 * std::cos(a), 8 + 6 * std::sin(a), 22 + 9 * std::cos(a), 8 + 9 * std::sin(a), 0.6, holy.light);
             }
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
             // The outer two have sways of opposite sign and lean towards the middle. The short
             // one in another colour comes last and so stands in front.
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

void draw_skills(Canvas& sheet) {
    for (const Effect& effect : effects()) {
        // outline_shapes needs the finished picture, so it runs after draw, and on a cell of its
        // own, so that no neighbouring effect touches the shapes it outlines.
        Canvas cell(32, 32);
        effect.draw(cell);
        outline_shapes(cell, effect.rim);
        // % and / and * run from left to right here, so the cell number is split into column and
        // row first: cell 69 goes to (288, 192) and cell 10 to (0, 32).
        sheet.paste(cell, 0, 0, 32, 32, effect.cell % 10 * 32, effect.cell / 10 * 32);
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- the party's battle looks

using Rows = std::vector<std::string>;
using Legend = std::map<char, Rgb>;

// Each look is a 32 x 32 picture; a row may stop early, the rest is empty.
void look(Canvas& sheet, int cell, const Rows& rows, Legend legend) {
    // Both size checks come before the first pixel is set. A longer row or a 33rd line would run
    // into the next cell of the sheet, so the program stops with a message that names the cell.
    if (rows.size() > 32) {
        std::fprintf(stderr, "look %d: %zu rows\n", cell, rows.size());
        std::exit(1);
    }
    for (const std::string& row : rows)
        if (row.size() > 32) {
            std::fprintf(stderr, "look %d: row of %zu pixels\n", cell, row.size());
            std::exit(1);
        }
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            char key = rows[y][x];
            // Empty characters leave the sheet as it is, which lets a second call for the same
            // cell lay a helm, ribbon or rivets over the look already there.
            if (key == '.' || key == ' ') continue;
            // A character with no colour ends the program, so a typing error in a picture cannot
            // pass as a missing pixel. '_' has no special meaning here either; it must be in the
            // legend like any other key.
            auto found = legend.find(key);
            if (found == legend.end()) {
                std::fprintf(stderr, "look %d: no colour for '%c'\n", cell, key);
                std::exit(1);
            }
            sheet.set(cell % 10 * 32 + int(x), cell / 10 * 32 + int(y), found->second);
        }
}

// A legend with some colours changed: the special armours recolour the normal looks.
Legend with(Legend base, const Legend& changes) {
    // base is a copy, so the legend passed in stays as it was. A key it already has gets the new
    // colour and a new key is added, which is how the legends of whole figures grow from the few
    // colours they share.
    for (auto [key, colour] : changes) base[key] = colour;
    return base;
}

// The swordsman: spiky hair, breastplate over a tunic, cape behind, sword held up in front.
const Rows swordsman = {
    "",
    "",
    "...........o.o..o",
    "..........ohohoohoo",
    ".........ohhhhhhhhho",
    "........ohhhlhhhhhhho",
    "........ohHhhllhhhhhho",
    ".......ohHhhhhhhhhhhhho.....oo",
    ".......oHHhhhhhhhhlhhhho...obBo",
    ".......oHhhhhhhhhshhhshho..obBo",
    ".......oHHhhhhhsshsssshso..obBo",
    ".......oHhhhhhSssssssesso..obBo",
    "........oHhhhSSssssssesso..obBo",
    "........oHHhSSssssssssso...obBo",
    ".........oHoSSSsssssSoo....obBo",
    "........occoooSSssooo......obBo",
    ".......occcoLLaaaoLLLo....oobBoo",
    "......occcoLaaaaoLLaaLo.ogggggGo",
    "......occcoLaaaaoLaaaAo..oooGooo",
    ".....occcCoaaaaaoaaaAAooosssso",
    ".....occcCoAaaaaaoAAAottttssSo",
    ".....occcCooAAaaaaooottttooSo",
    "....occccCooggggggggoooo.oo",
    "....occcCCottTttttTtto",
    "....occcCCottTtttTTtto",
    "....occcCCoottTooTTtoo",
    ".....oocCCo.okkko.okko",
    ".......oooo.okkko.okkko",
    "...........okkkKo.okkkKo",
    "..........okkkKKo.okkkKKo",
    "..........oooooo..ooooooo",
};

// The iron helm over the swordsman's hair, with a visor slit and a crest: '_' clears.
const Rows iron_helm = {
    "",
    "",
    "...........______",
    "..........__ooooo__",
    ".........oommmmmmmoo",
    "........ommmmlmmmmmmo",
    "........omMmmllmmmmmmo",
    ".......omMmmmmmmmmmmmmo",
    ".......oMMmmmmmmmmmmmmmo",
    ".......oMmmmmmmmMoooooooo",
    ".......oMMmmmmmmoo",
    ".......oMmmmmmmmo",
    "........oMmmmmmo",
    "........oMMmmmo",
    ".........oMmmo",
};

// The girl: hair tied high at the back and falling behind, a dress-robe with a sash, a knife held low in front.
const Rows dress = {
    "",
    "",
    "..........ooooo",
    "........oohhhhhoo",
    ".......ohhhhlhhhhho",
    "......ohhhhlllhhhhho",
    "......ohHhhhhhhhhhhho",
    "..oHhhoHhhhhhhhhhhhhho",
    ".oHhhhoHhhhhhhhhhhhhhho",
    ".oHhhhoHhhhhhhhhshhshho",
    ".oHhhhoHhhhhhhsshsssshho",
    "oHHhhhoHhhhhhSssssssesho",
    "oHhhhhoHhhhhSSssssssesso",
    "oHHhhhoHhhhhSSsssssssso",
    ".oHHhhhhhhhhoSSssssSoo",
    "..oHHhhhhhhhooSSssoo",
    "...oHHhhhhhoddwwwdddo",
    "..oHHhhhhhodddwwwddddo",
    "..oHhhhhhhoddddwdddddDo",
    "..oHHhhhhodddddwddddDDoo",
    "..oHhhhhhoDdddddddddoossSgooooo",
    "...oHHhhoDDddddddddoossssgbbbbbo",
    "...oHhhooDDggggggggdooosogBBBBo",
    "....oHHoDDddddddddddDo...ooooo",
    ".....ooDDDdddddddddDDo",
    ".....oDDDddddddddddDDDo",
    "....oDDDdddddddddddDDDo",
    "....oDDdddwwwwwwwwwdDDDo",
    "....owwwwwwWwwwWwwwwwwwo",
    ".....oooookkoooookkooooo",
    "..........okko...okkoo",
    "..........oooo...oooo",
};

// The reaper: dark hair swept back over a red headband, shirt under an open vest, loose trousers, a scythe held upright in front.
const Rows vest = {
    "",
    "........................oooo",
    "........oo..oo.........owmmmmoo",
    ".....oooHhooHhoo.......owoMMmmmo",
    "...ooHHhhhhhhhhhoooo...owo.oMmmo",
    "..oHHhhhhhhhhhhhhhhhoo.owo..oMmo",
    "....oHhhhhhhhhlllhhhho.owo...omo",
    "..ooorrrrrrrrrrrrrrrro.owo....o",
    ".orrRoRRRRRRRRRRRRRRRo.owo",
    "orrRoohhhhhhhhhshhhsho.owo",
    ".oRRooHhhhhhhhsshssssho.owo",
    "..oRooHHhhhhhSssssssesoowo",
    "...o..oHhhhhSSssssssesoowo",
    "......oHHhhhSSsssssssoowo",
    ".......oHhhhoSSsssssoo.owo",
    "........oooooiSSssooo..owo",
    ".......ovvvviiiiivvvo..owo",
    "......ovvVvviiiiivvvvoowwo",
    "......ovVvvviiiiivvvVossso",
    ".....ovVVvvvviiivvvVoisssoo",
    ".....ovVvvvvviiivvvoiiosswo",
    ".....oVVvvvvviiivvoiiioowwo",
    "......oVVvvvvvvvvvoooo.owo",
    "......okkkkkkkkkkkkko..owo",
    "......opppppppppppPo...owo",
    ".....oppppPpopppppPPo..owo",
    ".....opppPPo.oppppPo...owo",
    ".....oPppPo..oPpppPo...owo",
    "......okkko...okkkko...owo",
    ".....okkkKo...okkkKKo..owo",
    ".....oooooo...ooooooo..ooo",
};

// The hermit: a shining bald head, brows and beard like snow, a long robe with trimmed hems, a staff with a gem.
const Rows hermit_robe = {
    "",
    "........................ooo",
    "...........oooooo......ojjjo",
    ".........ooLLssssooo..ojJjjjo",
    "........osLLsssssssso.ojjjJjo",
    ".......oSLsssssssssssooojjjoo",
    ".......oSssssssssssssoofwwfo",
    "......obbSsssssbbbbbbooowwo",
    "......obbBSssssBbbbbbboowwo",
    "......obBBSSsssssseesboowwo",
    "......oBbBSsssssssssssoowwo",
    ".......oBBSssbbbbbbbbboowwo",
    "....oooooSSSbbbbbbbbbboowwo",
    "...oUUuuuuobbbBbbbBbbboowwo",
    "..oUUuuuuuobbBbbbBbbbbooWwo",
    "..oUUuuuuuuobBbbbBbbbboosswo",
    "..oUUuuuuuuobBbbbBbbousssso",
    "..oUUuuuuuqqobBbbBbouuossSo",
    "..oUuuuuuqquobBbBbbouuufoowo",
    "..oUUuuuuuuuuobBbBboffffooWo",
    "..oUUuuuuuuuuobbBbooooooowwo",
    "...oUuuuuuuuuuobbouo...owwo",
    "...oUUuuuugggggoouuo...owwo",
    "...oUUuuuuuuufuuuuuo...owwo",
    "...oUUuuuuuuufuuuuuuo..owwo",
    "..oUUUuuuuuuufuuuuuuo..owwo",
    "..oUUuuuuuuuufuuuuuuuo.owWo",
    "..oUUuuuuuuuufuuuuuuuo.owwo",
    "..offfffffffffffffffffoowwo",
    "...oooookkkoooookkkooo.owwo",
    ".......oooo....oooo....oooo",
    "",
};


// メレナ's red bow where her ponytail is tied.
const Rows ribbon = {
    "", "", "",
    "....oo...oo",
    "...orro.orro",
    "...orrRoRrro",
    "...orrRrRrro",
    "....ooRoRoo",
};

// Additions drawn over a recoloured look.
const Rows circlet = {
    "", "", "", "", "", "", "",
    "......ogggggggggggggo",
    ".......ooooooooojoo",
};

// Only the rivets themselves are given; the empty strings at the start move them down to the vest.
// Adding or removing one shifts each rivet by a row.
const Rows rivets = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "",
    ".........l",
    "........l.......l",
    "",
    ".........l.......l",
    "",
    "........l......l",
};

// Two of the stars are crosses of five pixels and three are single pixels. They lie over the robe
// of cell 8 only, with a legend that has no colour but 'f'.
const Rows robe_stars = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "........f",
    ".......fff..........",
    "........f",
    "",
    "",
    ".....f...........f",
    "....fff",
    ".....f.......f",
    "",
    "...........f",
};

// Builds each figure's legend once, paints the normal look with it and the special armours with a
// changed copy. Calls for the same cell must stay in order, since the later one covers the
// earlier.
void draw_looks(Canvas& sheet) {
    namespace p = palette;
    // The keys shared by the four figures. Other letters mean different things from one figure to
    // the next: 'b' is a blade for the swordsman and the girl but a beard for the hermit, so a
    // picture works only with its own legend.
    const Legend people{{'o', p::outline}, {'s', p::skin}, {'S', p::skin_shade}, {'e', Rgb{40, 32, 64}}};
    const Legend hero = with(people, {{'h', p::hair_brown}, {'H', Rgb{96, 56, 32}}, {'l', Rgb{184, 120, 64}}, {'a', p::metal}, {'A', p::metal_shade},
                                      {'L', Rgb{220, 228, 240}}, {'c', p::cloth_red}, {'C', p::cloth_red_shade}, {'t', p::cloth_blue},
                                      {'T', p::cloth_blue_shade}, {'k', p::wood}, {'K', p::wood_shade}, {'b', Rgb{224, 232, 244}},
                                      {'B', p::metal_shade}, {'g', p::gold}, {'G', p::gold_shade}});
    look(sheet, 1, swordsman, hero);
    look(sheet, 5, swordsman,
         with(hero, {{'a', Rgb{104, 108, 128}}, {'A', Rgb{64, 64, 84}}, {'L', Rgb{160, 164, 184}}, {'c', Rgb{88, 72, 64}},
                     {'C', Rgb{56, 44, 44}}, {'t', Rgb{80, 80, 96}}, {'T', Rgb{56, 56, 72}}, {'g', p::metal_shade}}));
    // Goes over the recoloured swordsman. '_' paints white over the hair that would stick out
    // around the helm; a '.' there would leave it visible. The changed 'l' affects only the helm,
    // as the body has been painted already.
    look(sheet, 5, iron_helm, with(hero, {{'m', Rgb{120, 124, 144}}, {'M', Rgb{72, 72, 92}}, {'l', Rgb{176, 180, 200}}, {'_', white}}));

    const Legend girl = with(people, {{'h', p::hair_blond}, {'H', Rgb{192, 144, 48}}, {'l', Rgb{252, 232, 152}}, {'d', Rgb{224, 104, 144}},
                                      {'D', Rgb{168, 64, 104}}, {'w', Rgb{240, 228, 212}}, {'W', Rgb{208, 192, 176}}, {'g', p::gold},
                                      {'k', p::wood_shade}, {'b', Rgb{224, 232, 244}}, {'B', p::metal_shade}});
    const Legend bow{{'o', p::outline}, {'r', p::cloth_red}, {'R', p::cloth_red_shade}};
    look(sheet, 2, dress, girl);
    look(sheet, 2, ribbon, bow);
    // The same rows with new colours: 'd' and 'D' are the robe, 'w' and 'W' its trim and 'g' the
    // sash. Hair, skin and knife are not in the list and stay as they were.
    look(sheet, 6, dress,
         with(girl, {{'d', Rgb{236, 232, 240}}, {'D', Rgb{184, 184, 208}}, {'w', p::gold}, {'W', p::gold_shade}, {'g', Rgb{96, 152, 232}}}));
    look(sheet, 6, circlet, {{'o', p::outline}, {'g', p::gold}, {'j', Rgb{96, 152, 232}}});
    // The bow follows the circlet because the two overlap in one row behind the forehead; the
    // other way round the gold band would run across the bow.
    look(sheet, 6, ribbon, bow);

    const Legend reaper = with(people, {{'h', p::hair_black}, {'H', Rgb{32, 24, 40}}, {'l', Rgb{96, 88, 128}}, {'r', p::cloth_red}, {'R', p::cloth_red_shade},
                                        {'v', p::cloth_green}, {'V', p::cloth_green_shade}, {'i', Rgb{236, 228, 204}}, {'k', p::wood_shade}, {'K', Rgb{80, 52, 32}},
                                        {'p', Rgb{120, 96, 72}}, {'P', Rgb{88, 68, 52}}, {'w', p::wood}, {'W', p::wood_shade},
                                        {'m', Rgb{216, 224, 236}}, {'M', p::metal_shade}});
    look(sheet, 3, vest, reaper);
    // The vest becomes metal, and the shirt 'i' under it dark grey, so that it reads as part of
    // the plate. The rivets come after it or they would be painted over.
    look(sheet, 7, vest, with(reaper, {{'v', p::metal}, {'V', p::metal_shade}, {'i', Rgb{96, 96, 112}}}));
    look(sheet, 7, rivets, {{'l', Rgb{232, 236, 244}}});

    const Legend hermit = with(people, {{'u', p::cloth_purple}, {'U', p::cloth_purple_shade}, {'q', Rgb{176, 120, 208}}, {'f', p::gold},
                                        {'b', Rgb{232, 232, 240}}, {'B', Rgb{176, 176, 200}}, {'L', Rgb{252, 236, 216}}, {'j', Rgb{96, 208, 232}}, {'J', Rgb{216, 248, 252}}, {'w', p::wood},
                                        {'W', p::wood_shade}, {'g', p::cloth_yellow}, {'k', p::wood_shade}});
    look(sheet, 4, hermit_robe, hermit);
    // The new colours leave out 'b', 'B' and 'w', so beard and staff match cell 4, while the gem
    // 'j' changes with the robe.
    look(sheet, 8, hermit_robe, with(hermit, {{'u', Rgb{48, 56, 136}}, {'U', Rgb{32, 32, 88}}, {'q', Rgb{96, 112, 200}}, {'g', p::gold},
                                         {'j', Rgb{248, 120, 160}}, {'J', Rgb{255, 224, 232}}}));
    look(sheet, 8, robe_stars, {{'f', p::gold}});

}

}  // namespace

// The sheets do not depend on each other, so their order is free. The last argument is false only
// for the backgrounds, whose scenes fill their cells; effects and looks leave pixels empty around
// their shapes.
int main(int argc, char** argv) {
    return run_generator(argc, argv, [](const std::string& folder) {
        make_sheet(folder, "BATTLE_BG001", draw_backgrounds, false);
        make_sheet(folder, "BATTLE_SKILL001", draw_skills, true);
        make_sheet(folder, "BATTLE_CHAR001", draw_looks, true);
    });
}
