// Battle pictures: the backgrounds, the party's battle looks and the skill effects.
//
// BATTLE_BG001, 64 x 64 cells, each tiled over the whole battle screen (so each wraps onto itself):
//   (0, 0)    grass field in daylight (every random battle can use it)
//   (64, 0)   dry wasteland: cracked earth, pebbles, dead tufts
//   (128, 0)  meadow at night: blue-green grass and glowing blossoms
//   (0, 64)   cave floor: worn flagstones with moss
//   (64, 64)  dark ground split by glowing lava veins, for scripted and boss battles
//
// BATTLE_CHAR001, 32 x 32 cells (column = cell mod 10, row = cell / 10), all facing right at the enemies:
//   1  よろい: the swordsman in a steel breastplate and red cape
//   2  衣: long-haired girl in a rose dress-robe, knife in hand
//   3  ベスト: bandana and green vest, scythe over the shoulder
//   4  ローブ: hooded purple robe with a staff
//   5  服 and 鉄のよろい: the swordsman in dark iron plate with an open helm
//   6  聖なる衣: the dress-robe in white and gold with a circlet
//   7  鉄のベスト: the vest as an iron plate with rivets
//   8  良いローブ: the hooded robe in midnight blue with gold trim and stars
//
// BATTLE_SKILL001, 32 x 32 cells 1..69 as listed in src/data/skill_sheet_cells.md. Every effect is drawn
// as if flying from the party on the left to the enemies on the right (enemies get a mirrored copy).

#include "art/canvas.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------- colour helpers

Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](uint8_t x, uint8_t y) { return uint8_t(std::clamp(x + (y - x) * t + 0.5, 0.0, 255.0)); };
    Rgb c{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
    if (c.r == 255 && c.g == 255 && c.b == 255) return near_white;
    return c;
}

bool is_white(Rgb c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// Four shades of one effect colour, darkest first; `core` is the hot centre.
struct Ramp {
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
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                auto [xi, yi] = points[i];
                auto [xj, yj] = points[j];
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) c.set(x, y, colour);
        }
}

void disc(Canvas& c, double cx, double cy, double r, Rgb colour) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) c.set(x, y, colour);
}

// A line with a round pen.
void stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb colour) {
    int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0) * 2));
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        disc(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, colour);
    }
}

void path(Canvas& c, const std::vector<Point>& points, double r, Rgb colour) {
    for (size_t i = 1; i < points.size(); ++i)
        stroke(c, points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, r, colour);
}

// A band along a circle that swells in the middle and tapers to points at both ends: a slash.
void sweep(Canvas& c, double cx, double cy, double radius, double from, double to, double half_width, Rgb colour) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double angle = std::atan2(dy, dx);
            while (angle < from) angle += 2 * pi;
            if (angle > to) continue;
            double t = (angle - from) / (to - from);
            double w = half_width * std::sin(pi * t);
            if (std::abs(std::hypot(dx, dy) - radius) <= w) c.set(x, y, colour);
        }
}

void layered_sweep(Canvas& c, double cx, double cy, double radius, double from, double to, double width, const Ramp& ramp) {
    sweep(c, cx, cy, radius, from, to, width, ramp.dark);
    sweep(c, cx, cy, radius, from, to, width * 0.72, ramp.mid);
    sweep(c, cx, cy, radius + width * 0.15, from, to, width * 0.42, ramp.light);
    sweep(c, cx, cy, radius + width * 0.2, from + 0.1, to - 0.1, width * 0.18, ramp.core);
}

// Disc minus an offset disc.
void crescent(Canvas& c, double cx, double cy, double r, double ox, double oy, double r2, Rgb colour) {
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

std::vector<Point> star_points(double cx, double cy, double outer, double inner, int points, double turn) {
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i) {
        double a = turn + pi * i / points - pi / 2;
        double r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// A dark rim around everything drawn, so an effect reads on bright and dark backgrounds alike.
void outline(Canvas& c, Rgb colour) {
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (!is_white(c.get(x, y))) continue;
            bool touches = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < c.width() && ny < c.height() && !is_white(c.get(nx, ny))) touches = true;
            }
            if (touches) rim.push_back({x, y});
        }
    for (auto [x, y] : rim) c.set(x, y, colour);
}

// Small deterministic noise, so every run draws the same pictures.
struct Dice {
    uint32_t state;
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 1) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int n) { return int(next() % uint32_t(n)); }
    double unit() { return (next() % 10000) / 10000.0; }
};

// The sheet writer keeps colours exact only up to 256; past that it falls back to a coarse fixed
// palette. A median cut over the used colours (pure white kept apart) keeps the shading instead.
void limit_colours(Canvas& c, size_t limit = 255) {
    std::map<uint32_t, long> counts;
    auto key = [](Rgb v) { return uint32_t(v.r) << 16 | uint32_t(v.g) << 8 | v.b; };
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (Rgb v = c.get(x, y); !is_white(v)) ++counts[key(v)];
    if (counts.size() <= limit) return;
    struct Entry {
        int ch[3];
        long n;
        uint32_t k;
    };
    std::vector<std::vector<Entry>> boxes(1);
    for (auto [k, n] : counts) boxes[0].push_back({{int(k >> 16 & 255), int(k >> 8 & 255), int(k & 255)}, n, k});
    while (boxes.size() < limit) {
        size_t widest = 0;
        int widest_range = -1, widest_channel = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].size() < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                auto [lo, hi] = std::minmax_element(boxes[b].begin(), boxes[b].end(),
                                                    [ch](const Entry& a, const Entry& e) { return a.ch[ch] < e.ch[ch]; });
                if (hi->ch[ch] - lo->ch[ch] > widest_range) {
                    widest_range = hi->ch[ch] - lo->ch[ch];
                    widest = b;
                    widest_channel = ch;
                }
            }
        }
        if (widest_range <= 0) break;
        auto& box = boxes[widest];
        std::sort(box.begin(), box.end(), [widest_channel](const Entry& a, const Entry& e) { return a.ch[widest_channel] < e.ch[widest_channel]; });
        long total = 0, half = 0;
        for (auto& e : box) total += e.n;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.size(); ++i) {
            half += box[i].n;
            cut = i + 1;
            if (half * 2 >= total) break;
        }
        std::vector<Entry> upper(box.begin() + long(cut), box.end());
        box.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::map<uint32_t, Rgb> replace;
    for (auto& box : boxes) {
        double sum[3] = {0, 0, 0};
        long total = 0;
        for (auto& e : box) {
            for (int ch = 0; ch < 3; ++ch) sum[ch] += double(e.ch[ch]) * e.n;
            total += e.n;
        }
        Rgb mean{uint8_t(sum[0] / total + 0.5), uint8_t(sum[1] / total + 0.5), uint8_t(sum[2] / total + 0.5)};
        if (is_white(mean)) mean = near_white;
        for (auto& e : box) replace[e.k] = mean;
    }
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (Rgb v = c.get(x, y); !is_white(v)) c.set(x, y, replace[key(v)]);
}

}  // namespace
