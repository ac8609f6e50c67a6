// The battle effects' colours and shapes: four-shade ramps, and shapes filled on a small canvas,
// sampling pixel centres.
#pragma once

#include "art/canvas.h"
#include "art/palette.h"

#include <utility>
#include <vector>

namespace battle_art {

// Four shades of one effect colour, darkest first; `core` is the hot centre.
struct Ramp {
    Rgb dark, mid, light, core;
};

inline const Ramp fire{{176, 40, 24}, palette::lava, palette::lava_light, {255, 240, 168}};
inline const Ramp ice{{48, 104, 192}, {104, 176, 240}, {176, 224, 252}, {232, 244, 252}};
inline const Ramp thunder{{184, 136, 24}, {240, 208, 48}, {255, 244, 120}, {255, 252, 224}};
inline const Ramp holy{palette::gold_shade, palette::gold, {255, 232, 128}, {255, 250, 224}};
inline const Ramp heal{{40, 136, 56}, {88, 200, 88}, {168, 240, 136}, {232, 255, 216}};
inline const Ramp red{palette::cloth_red_shade, palette::cloth_red, {248, 120, 104}, {255, 208, 192}};
inline const Ramp blood{{96, 16, 24}, {168, 24, 40}, {224, 64, 64}, {255, 160, 150}};
inline const Ramp blue{palette::cloth_blue_shade, palette::cloth_blue, {128, 168, 248}, {216, 232, 255}};
inline const Ramp cyan{{24, 120, 160}, {56, 192, 224}, {144, 232, 248}, {224, 252, 255}};
inline const Ramp purple{palette::cloth_purple_shade, palette::cloth_purple, {192, 136, 232}, {240, 216, 255}};
inline const Ramp pink{{176, 64, 120}, {232, 112, 168}, {248, 176, 208}, {255, 228, 240}};
inline const Ramp dark{{24, 16, 32}, {56, 40, 72}, {104, 72, 128}, {168, 128, 192}};
inline const Ramp steel{palette::metal_shade, palette::metal, {216, 224, 236}, near_white};
inline const Ramp water{palette::sea_deep, palette::sea, palette::sea_light, {200, 228, 252}};
inline const Ramp slime{{40, 112, 32}, {104, 192, 48}, {176, 232, 96}, {228, 252, 184}};
inline const Ramp earth{palette::rock_shade, palette::rock, palette::rock_light, {216, 204, 188}};
inline const Ramp wood{palette::wood_shade, palette::wood, {200, 144, 88}, {232, 192, 136}};
inline const Ramp orange{{176, 88, 24}, {240, 144, 40}, {255, 200, 96}, {255, 236, 184}};

using Point = std::pair<double, double>;

// Even-odd fill of a polygon given at run time, sampling pixel centres.
void polygon(Canvas& c, const std::vector<Point>& points, Rgb colour);

void disc(Canvas& c, double cx, double cy, double r, Rgb colour);

// A line with a round pen.
void stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb colour);

// A band along a circle that swells in the middle and tapers to points at both ends: a slash.
void sweep(Canvas& c, double cx, double cy, double radius, double from, double to, double half_width, Rgb colour);

void layered_sweep(Canvas& c, double cx, double cy, double radius, double from, double to, double width, const Ramp& ramp);

// Disc minus an offset disc.
void crescent(Canvas& c, double cx, double cy, double r, double ox, double oy, double r2, Rgb colour);

void ring(Canvas& c, double cx, double cy, double r, double half_width, Rgb colour, double squash = 1.0);
std::vector<Point> star_points(double cx, double cy, double outer, double inner, int points, double turn);

}  // namespace battle_art
