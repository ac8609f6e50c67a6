// BATTLE_BG001: the battle backgrounds, each a 64 x 64 tile that wraps onto itself.
#include "art/battle/sheets.h"
#include "art/battle/shapes.h"
#include "art/colour.h"
#include "art/dice.h"
#include "art/palette.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace battle_art {
namespace {

// Paints five seamless battle grounds and pastes them onto the sheet. Two scenes start from a flat
// fill with specks and tufts; the other three take per-pixel cell data from plates and choose a
// colour by distance from the cell edge. Loose details are scattered on top afterwards. Anything
// wider than one pixel goes through tiled or wrap_set, or is measured around the edges as in
// plates, because a plain draw would leave a seam. Each scene takes its draws in sequence from its
// own Dice, so an added draw shifts the details after it.
constexpr int tile = 64;

// Calls draw at the nine offsets that make a shape leaving one edge come back at the other.
void tiled(const std::function<void(int, int)>& draw) {
    for (int dy : {-tile, 0, tile})
        for (int dx : {-tile, 0, tile}) draw(dx, dy);
}

// In C++ the remainder of a negative number is negative, hence the second step: x = -1 gives -1,
// then 63, and x = 64 gives 0.
void wrap_set(Canvas& t, int x, int y, Rgb colour) { t.set(((x % tile) + tile) % tile, ((y % tile) + tile) % tile, colour); }

// Two dots may land on one pixel, so count is an upper limit. The list needs at least one colour,
// since its size is the range of the draw.
void speckle(Canvas& t, Dice& dice, int count, std::initializer_list<Rgb> colours) {
    // An initializer_list cannot be indexed, so the colours are copied first.
    std::vector<Rgb> pick(colours);
    for (int i = 0; i < count; ++i) t.set(dice.below(tile), dice.below(tile), pick[size_t(dice.below(int(pick.size())))]);
}

// A clump of blades: dark roots, light tips.
void tuft(Canvas& t, int x, int y, Rgb shade_colour, Rgb light) {
    // At x = 60 the seven columns reach 66; the copy shifted by -64 starts at -4 and puts the last
    // three on columns 0 to 2.
    tiled([&](int dx, int dy) {
        t.sprite(x + dx, y + dy,
                 {".l...l.",
                  ".s.l.s.",
                  "..sls..",
                  "..sss.."},
                 {{'l', light}, {'s', shade_colour}});
    });
}

void grass_field(Canvas& t) {
    t.fill_rect(0, 0, tile, tile, palette::grass);
    Dice dice(11);
    speckle(t, dice, 220, {palette::grass_shade, mix(palette::grass, palette::grass_light, 0.5)});
    // Tufts go over the specks, and the flowers below go over both.
    for (int i = 0; i < 14; ++i) tuft(t, dice.below(tile), dice.below(tile), palette::grass_shade, palette::grass_light);
    for (int i = 0; i < 4; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        Rgb petal = i % 2 ? palette::cloth_yellow : Rgb{240, 236, 220};
        // Petals form a plus around the middle; for a flower at x = 0 the left petal lands on
        // column 63.
        for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) wrap_set(t, x + dx, y + dy, petal);
        wrap_set(t, x, y, palette::gold_shade);
    }
}

// Plates of a wrapping cell pattern: which plate a pixel lies on, how far it is from the plate's
// edge and which way it lies from the plate's middle. Seeds sit on a jittered grid so plates are even.
struct Plates {
    // All four arrays are indexed row first, [y][x]. The owner is the seed's index, from 0 to
    // per_side * per_side - 1.
    int owner[tile][tile];
    double edge[tile][tile];
    // Pixel minus seed, so negative values lie left of or above the seed, taken the short way
    // round the tile.
    double dx[tile][tile], dy[tile][tile];
};

// Compares each pixel with every seed and keeps the two nearest. per_side must be at least 2: a
// lone seed would leave second at its huge starting value.
Plates plates(Dice& dice, int per_side) {
    std::vector<Point> seeds;
    double step = double(tile) / per_side;
    // Jitter keeps a seed within the middle 60 percent of its grid cell. With four per side the
    // second column's x lies between 19.2 and 28.8.
    for (int gy = 0; gy < per_side; ++gy)
        for (int gx = 0; gx < per_side; ++gx)
            seeds.push_back({(gx + 0.2 + 0.6 * dice.unit()) * step, (gy + 0.2 + 0.6 * dice.unit()) * step});
    Plates p{};
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            double best = 1e9, second = 1e9;
            for (size_t i = 0; i < seeds.size(); ++i) {
                double ox = x + 0.5 - seeds[i].first, oy = y + 0.5 - seeds[i].second;
                // Moves the offset to the nearest wrapped copy of the seed. Pixel 1 and seed 60
                // give -58.5, which rounds to one tile and becomes 5.5.
                ox -= tile * std::round(ox / tile);
                oy -= tile * std::round(oy / tile);
                double d = std::hypot(ox, oy);
                if (d < best) {
                    // The old nearest must move down to second before best is overwritten.
                    second = best;
                    best = d;
                    p.owner[y][x] = int(i);
                    p.dx[y][x] = ox;
                    p.dy[y][x] = oy;
                } else if (d < second) {
                    second = d;
                }
            }
            // Exact on the line between the two seeds: distances 5 and 9 give 2. Elsewhere it
            // falls short of the true distance, so edge bands widen towards the corners.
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
            double e = p.edge[y][x];
            bool lit = p.dx[y][x] + p.dy[y][x] < 0;  // dried plates curl up; their top-left rims catch the light
            // Crack, then rim, then face, by distance from the edge. Owners 0, 3, 6 and so on get
            // a slightly darker face.
            Rgb c = e < 0.8 ? crack : e < 1.8 ? (lit ? ground_light : ground_dark) : (p.owner[y][x] % 3 == 0 ? mix(ground, ground_dark, 0.3) : ground);
            t.set(x, y, c);
        }
    for (int i = 0; i < 160; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        // The limit of 2 lies beyond the rim's 1.8, so grains stay off rims and cracks. The colour
        // is drawn only for accepted spots, so changing the limit also moves the stones and tufts.
        if (p.edge[y][x] > 2) t.set(x, y, dice.below(2) ? ground_dark : ground_light);
    }
    for (int i = 0; i < 5; ++i) {
        int x = dice.below(tile), y = dice.below(tile), r = 1 + dice.below(2);
        tiled([&](int dx, int dy) {
            // The shade goes first and one pixel lower, so it shows as a rim under the stone.
            t.fill_ellipse(x + dx, y + dy + 1, r + 1, r, palette::rock_shade);
            t.fill_ellipse(x + dx, y + dy, r + 1, r, palette::rock);
            t.set(x + dx - 1, y + dy - 1, palette::rock_light);
        });
    }
    for (int i = 0; i < 4; ++i) tuft(t, dice.below(tile), dice.below(tile), Rgb{144, 112, 56}, Rgb{200, 176, 96});
}

void night_meadow(Canvas& t) {
    Rgb base{40, 84, 88}, low{30, 64, 72}, high{56, 108, 104};
    t.fill_rect(0, 0, tile, tile, base);
    Dice dice(37);
    speckle(t, dice, 240, {low, high});
    for (int i = 0; i < 14; ++i) tuft(t, dice.below(tile), dice.below(tile), Rgb{24, 56, 64}, Rgb{88, 144, 128});
    for (int i = 0; i < 6; ++i) {  // blossoms that glow in the dark
        int x = dice.below(tile), y = dice.below(tile);
        // Blossoms 0 and 3 are blue, the other four yellow.
        Rgb glow = i % 3 ? Rgb{232, 232, 160} : Rgb{168, 216, 248};
        for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) wrap_set(t, x + dx, y + dy, mix(glow, base, 0.35));
        wrap_set(t, x, y, glow);
    }
    for (int i = 0; i < 5; ++i) t.set(dice.below(tile), dice.below(tile), Rgb{200, 240, 120});
}

void cave_floor(Canvas& t) {
    Rgb joint{72, 68, 80}, moss{72, 108, 68};
    Dice dice(41);
    Plates p = plates(dice, 4);
    std::vector<Rgb> faces;
    // One face for each of the 4 x 4 plates. A larger per_side above needs more faces, or the
    // owner would index past the end.
    for (int i = 0; i < 16; ++i) faces.push_back(mix(palette::stone_shade, palette::stone, 0.25 + 0.6 * dice.unit()));
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            double e = p.edge[y][x];
            Rgb face = faces[size_t(p.owner[y][x])];
            double facing = -(p.dx[y][x] + p.dy[y][x]);  // rounded cobbles: lit towards the top left
            Rgb c = e < 1.1 ? joint : e < 2.4 ? (facing > 0 ? mix(face, palette::rock_light, 0.35) : mix(face, joint, 0.45)) : face;
            t.set(x, y, c);
        }
    for (int i = 0; i < 120; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        if (p.edge[y][x] > 2.4) t.set(x, y, mix(faces[size_t(p.owner[y][x])], joint, 0.25));
    }
    for (int i = 0; i < 40; ++i) {  // moss grows in the joints
        int x = dice.below(tile), y = dice.below(tile);
        // Same limit as the joint colour above, so moss stays off the cobbles.
        if (p.edge[y][x] < 1.1) t.set(x, y, moss);
    }
}

void lava_veins(Canvas& t) {
    Rgb crust{52, 22, 36}, low{38, 14, 28}, high{76, 34, 52}, glow{136, 36, 32}, ember{96, 28, 36};
    Dice dice(53);
    Plates p = plates(dice, 3);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            double e = p.edge[y][x];
            // Colour depends on distance alone, so a vein looks alike from both of its sides,
            // hottest in the middle.
            Rgb c = e < 0.45 ? palette::lava_light : e < 1.0 ? palette::lava : e < 1.7 ? glow : e < 2.6 ? ember : crust;
            t.set(x, y, c);
        }
    for (int i = 0; i < 320; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        if (p.edge[y][x] > 2.6) t.set(x, y, dice.below(2) ? low : high);
    }
    for (int i = 0; i < 10; ++i) {
        int x = dice.below(tile), y = dice.below(tile);
        // Sparks keep well inside the crust, clear of the glowing bands.
        if (p.edge[y][x] > 4) t.set(x, y, Rgb{255, 144, 64});
    }
}

}  // namespace

// The scenes fill three cells above and two below, so the sheet must be at least 192 x 128.
void draw_backgrounds(Canvas& sheet) {
    struct Scene {
        int x, y;
        void (*draw)(Canvas&);
    };
    for (Scene scene : {Scene{0, 0, grass_field}, Scene{64, 0, wasteland}, Scene{128, 0, night_meadow},
                        Scene{0, 64, cave_floor}, Scene{64, 64, lava_veins}}) {
        // A canvas per scene cuts the overhanging copies made by tiled at the cell's border; drawn
        // straight onto the sheet they would run into the neighbours.
        Canvas cell(tile, tile);
        scene.draw(cell);
        sheet.paste(cell, 0, 0, tile, tile, scene.x, scene.y);
    }
}

}  // namespace battle_art
