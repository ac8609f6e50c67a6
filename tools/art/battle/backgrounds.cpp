// BATTLE_BG001: the battle backgrounds, each a 64 x 64 tile that wraps onto itself. Which one shows
// depends on who has joined, not on where the battle is, so none of them is a place: each is a calm
// pattern in dim tones that sits as well under a cave as under snow, a town or a volcano, and lets
// the fighters stand out in front of it.
#include "art/battle/sheets.h"
#include "art/colour.h"
#include "art/dice.h"

#include <cmath>

namespace battle_art {
namespace {

// Paints five seamless battle grounds and pastes them onto the sheet. Two scenes start from a flat
// fill with specks and tufts; the other three take per-pixel cell data from plates and choose a
// colour by distance from the cell edge. Loose details are scattered on top afterwards. Anything
// wider than one pixel goes through tiled or wrap_set, or is measured around the edges as in
// plates, because a plain draw would leave a seam. Each scene takes its draws in sequence from its
// own Dice, so an added draw shifts the details after it.
constexpr int tile = 64;

// A motif gives every pixel a value from 0 to 1 that repeats across the tile's edges.
using Motif = double (*)(int x, int y);

double fraction(double v) { return v - std::floor(v); }

double diamonds(int x, int y) { return (std::abs(x % 16 - 7.5) + std::abs(y % 16 - 7.5)) / 15.0; }
double waves(int x, int y) { return fraction((y + 3 * std::sin(x * 2 * pi / 32)) / 16); }
double lattice(int x, int y) { return std::min(fraction((x + y) / 16.0), fraction((x - y + tile) / 16.0)) * 2; }
double rings(int x, int y) { return fraction(std::hypot(x % 32 - 15.5, y % 32 - 15.5) / 8); }
double rays(int x, int y) {
    double a = std::atan2(y % 32 - 15.5, x % 32 - 15.5);
    return fraction(a * 6 / (2 * pi) + std::hypot(x % 32 - 15.5, y % 32 - 15.5) / 64);
}

struct Ground {
    int x, y;  // the cell on the sheet
    Motif motif;
    Rgb deep, base, light;
    unsigned seed;
};

// The motif in three bands, a thin lit edge on each, and a sprinkle of dust over the whole.
void draw_ground(Canvas& cell, const Ground& g) {
    Dice dice(g.seed);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            double v = g.motif(x, y);
            Rgb c = v < 0.1 ? g.light : v < 0.55 ? g.base : g.deep;
            if (dice.below(9) == 0) c = mix(c, v < 0.55 ? g.deep : g.base, 0.5);
            cell.set(x, y, c);
        }
}

}  // namespace

void draw_backgrounds(Canvas& sheet) {
    // (0, 0) always, then one more for each who joins, and (64, 64) for the story's own battles.
    const Ground grounds[] = {
        {0, 0, diamonds, {44, 52, 84}, {64, 76, 116}, {104, 120, 168}, 11},
        {64, 0, waves, {60, 44, 80}, {86, 64, 112}, {136, 108, 164}, 23},
        {128, 0, lattice, {32, 64, 72}, {48, 90, 98}, {88, 140, 140}, 37},
        {0, 64, rings, {68, 60, 52}, {96, 86, 74}, {144, 130, 110}, 41},
        {64, 64, rays, {64, 20, 40}, {100, 32, 56}, {168, 64, 80}, 53},
    };
    for (const Ground& g : grounds) {
        Canvas cell(tile, tile);
        draw_ground(cell, g);
        sheet.paste(cell, 0, 0, tile, tile, g.x, g.y);
    }
}

}  // namespace battle_art
