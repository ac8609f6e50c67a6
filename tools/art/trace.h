// Walking the pixels of a shape: a line, a filled polygon, the rim around a shape. Each visits the
// pixels it finds, so canvases, masks and tiles that wrap draw the same shapes their own way.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

// Visits the pixels of a one-pixel line from (x0, y0) to (x1, y1), both ends included.
template <class Visit>
void trace_line(int x0, int y0, int x1, int y1, Visit visit) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        visit(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Visits the pixels whose centres lie inside the polygon (even-odd), row by row.
template <class Visit>
void trace_polygon(const std::vector<std::pair<int, int>>& p, Visit visit) {
    if (p.size() < 3) return;
    int top = p[0].second, bottom = p[0].second;
    for (auto& [x, y] : p) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    for (int y = top; y <= bottom; ++y) {
        std::vector<double> crossings;
        double scan = y + 0.5;
        for (size_t i = 0; i < p.size(); ++i) {
            auto [x0, y0] = p[i];
            auto [x1, y1] = p[(i + 1) % p.size()];
            if ((y0 <= scan) != (y1 <= scan)) crossings.push_back(x0 + (scan - y0) * double(x1 - x0) / double(y1 - y0));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = int(std::ceil(crossings[i] - 0.5)); x <= int(std::floor(crossings[i + 1] - 0.5)); ++x) visit(x, y);
    }
}

// Visits the rim of a shape: the pixels of a width x height box that the shape does not cover but
// that touch one it covers, left, right, above or below. inside(x, y) may be asked outside the box.
// All the rim is found before the first visit, so visiting may change the shape.
template <class Inside, class Visit>
void trace_rim(int width, int height, Inside inside, Visit visit) {
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!inside(x, y) && (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1))) rim.push_back({x, y});
    for (auto [x, y] : rim) visit(x, y);
}
