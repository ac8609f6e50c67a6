// Ground and water; see ground.h.
#include "art/terrain/ground.h"

#include "art/palette.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace terrain_art {

// Paints ground and water surfaces into one 32 x 32 cell, using coordinates that wrap at the
// cell's edges. The three basic surfaces begin by filling the whole cell, so they must run before
// anything else is drawn there. The richer ones call a basic surface first and lay cracks,
// ripples, pools or a spiral over it.
void field(const Tile& t, const Ground& g) {
    t.fill(g.base);
    static const int tufts[][2] = {{3, 4}, {19, 2}, {11, 12}, {27, 10}, {4, 21}, {20, 19}, {13, 27}, {28, 28}};
    for (size_t i = 0; i < std::size(tufts); ++i) {
        auto [x, y] = tufts[i];
        if (i % 2)
            t.pixels(x, y, {"l..", "s.s", ".s."}, {{'s', g.shade}, {'l', g.light}});
        else
            t.pixels(x, y, {".l.l", "s.s.", ".s.."}, {{'s', g.shade}, {'l', g.light}});
    }
}

void grains(const Tile& t, const Ground& g) {
    t.fill(g.base);
    static const int dark[][2] = {{5, 3}, {22, 6}, {13, 15}, {29, 18}, {3, 26}, {18, 27}, {9, 9}, {25, 24}};
    static const int bright[][2] = {{6, 2}, {14, 14}, {26, 23}, {10, 22}, {30, 11}};
    for (auto [x, y] : dark) t.dot(x, y, g.shade);
    for (auto [x, y] : bright) t.dot(x, y, g.light);
}

void rock_floor(const Tile& t, const Ground& g) {
    grains(t, g);
    t.line(4, 8, 9, 10, g.shade);
    t.line(9, 10, 11, 14, g.shade);
    t.line(20, 21, 26, 20, g.shade);
    t.line(26, 20, 28, 22, g.shade);
    for (auto [x, y] : {std::pair{24, 7}, {8, 25}}) {
        t.rect(x, y, 2, 1, g.light);
        t.rect(x, y + 1, 2, 1, g.dark);
    }
}

void dunes(const Tile& t) {
    grains(t, sand_field);
    // Wind ripples: long shallow arcs, lit on top, that run off both sides.
    for (int ridge : {6, 17, 27}) {
        int shift = ridge * 3;
        for (int x = 0; x < tile_size; ++x) {
            // One full sine period spans the 32 columns, so the ripple leaves the right edge at
            // the height where it enters on the left. The swing rounds to at most 2 rows, so ridge
            // 27 with its two shade rows ends at row 31.
            int y = ridge + int(std::lround(2.2 * std::sin((x + shift) * 2 * std::numbers::pi / tile_size)));
            t.dot(x, y, sand_field.light);
            t.dot(x, y + 1, sand_field.shade);
            if ((x + shift) % 32 > 8 && (x + shift) % 32 < 24) t.dot(x, y + 2, sand_field.shade);
        }
    }
}

void marsh(const Tile& t) {
    field(t, marsh_field);
    Rgb water{64, 96, 104}, water_light{112, 148, 152};
    // Halving is integer division: radius 3 gives water 3 x 1 inside a rim 4 x 2. A radius below 2
    // would lose its water, since disc draws nothing for a zero radius.
    for (auto [x, y, r] : {std::tuple{9, 8, 4}, {24, 22, 5}, {6, 26, 3}}) {
        t.disc(x, y, r + 1, r / 2 + 1, marsh_field.dark);
        t.disc(x, y, r, r / 2, water);
        t.rect(x - r / 2, y - 1, r, 1, water_light);
    }
    for (auto [x, y] : {std::pair{16, 6}, {18, 7}, {28, 12}, {14, 19}, {3, 16}, {30, 29}}) {
        t.rect(x, y, 1, 4, marsh_field.dark);
        t.dot(x, y - 1, palette::trunk);
        t.dot(x, y - 2, palette::trunk);
    }
}

void water(const Tile& t, const Water& w) {
    t.fill(w.base);
    static const int crests[][2] = {{3, 5}, {19, 13}, {8, 23}, {25, 28}};
    for (size_t i = 0; i < std::size(crests); ++i) {
        auto [x, y] = crests[i];
        t.pixels(x, y, {".lll.", "l...l"}, {{'l', w.light}});
        t.pixels(x + 1, y + 2, {"ddd"}, {{'d', w.deep}});
        // Comes after the crest because it recolours the middle pixel of its top row.
        if (i % 2 == 0) t.dot(x + 2, y, w.glint);
    }
}

void whirlpool(const Tile& t) {
    water(t, open_sea);
    t.disc(16, 16, 14, 12, palette::sea_deep);
    t.disc(16, 16, 12, 10, open_sea.base);
    // About 2.3 turns, squashed to 0.8 in height. The radius ends near 13.8, where a step of 0.05
    // moves less than one pixel, so the arm has no gaps.
    for (double a = 0; a < 4.6 * std::numbers::pi; a += 0.05) {
        double r = 1.5 + a * 0.85;
        int x = 16 + int(std::lround(r * std::cos(a))), y = 16 + int(std::lround(r * 0.8 * std::sin(a)));
        t.dot(x, y, a > 3.0 ? palette::sea_light : palette::sea_deep);
        t.dot(x + 1, y, a > 9.5 ? near_white : palette::sea_light);
    }
    // Drawn last to cover the crowded start of the spiral.
    t.disc(16, 16, 2, 2, palette::sea_deep);
}

}  // namespace terrain_art
