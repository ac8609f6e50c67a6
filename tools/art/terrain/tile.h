// One 32 x 32 tile of a sheet, whose drawing wraps around its edges, and four-tone shades.
#pragma once

#include "art/canvas.h"
#include "art/sheet_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace terrain_art {

using Points = std::initializer_list<std::pair<int, int>>;
constexpr int tile_size = 32;
inline int wrap(int v) { return ((v % tile_size) + tile_size) % tile_size; }

// One cell of a sheet; every drawing call wraps around the cell's edges.
struct Tile {
    Canvas& canvas;
    int left, top;

    void dot(int x, int y, Rgb c) const { canvas.set(left + wrap(x), top + wrap(y), c); }
    void fill(Rgb c) const { canvas.fill_rect(left, top, tile_size, tile_size, c); }
    void rect(int x, int y, int w, int h, Rgb c) const {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) dot(x + i, y + j, c);
    }
    void disc(int cx, int cy, int rx, int ry, Rgb c) const {
        if (rx <= 0 || ry <= 0) return;
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (x * x / ((rx + 0.5) * (rx + 0.5)) + y * y / ((ry + 0.5) * (ry + 0.5)) <= 1.0)
                    dot(cx + x, cy + y, c);
    }
    void line(int x0, int y0, int x1, int y1, Rgb c) const {
        int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            double t = steps ? double(i) / steps : 0.0;
            dot(int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)), c);
        }
    }
    void polygon(Points points, Rgb c) const {
        trace_polygon(std::vector<std::pair<int, int>>(points), [&](int x, int y) { dot(x, y, c); });
    }
    // Pixel art, wrapped.
    void pixels(int x, int y, const Rows& rows, const Legend& legend) const {
        trace_rows(rows, legend, false, [&](int px, int py, Rgb c) { dot(x + px, y + py, c); });
    }
};

inline Tile cell(Canvas& canvas, int code) { return Tile{canvas, cells_32.x(code), cells_32.y(code)}; }

// Four tones of one material, darkest first.
struct Shades {
    Rgb outline, shade, base, light;
};

// A rounded lump lit from the top left: a highlight up left, a crescent of shade down right.
void lit_blob(const Tile& t, int cx, int cy, int rx, int ry, const Shades& s);

}  // namespace terrain_art
