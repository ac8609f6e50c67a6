// Which pixels a shape covers; see mask.h.
#include "art/mask.h"

#include "art/canvas.h"

#include <algorithm>
#include <cmath>

// Builds a pixel mask from shapes: each drawing call ends in put with the given on value, so
// passing false can cut into what earlier calls marked. Lines with thickness are rows of stamped
// discs, and a star is turned into a polygon. The methods return the mask itself so calls can be
// chained, and their order matters.
Mask& Mask::ellipse(double cx, double cy, double rx, double ry, bool on) {
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) put(x, y, on);
        }
    return *this;
}

Mask& Mask::polygon(const std::vector<Point>& p, bool on) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            bool inside = false;
            // j trails i and starts at the last point, so the outline closes itself.
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                auto [xi, yi] = p[i];
                auto [xj, yj] = p[j];
                // Each edge crossed to the right flips the result; an odd count is inside. Level
                // edges fail the first test, so the division never meets zero, and a shared corner
                // is not counted twice.
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) put(x, y, on);
        }
    return *this;
}

Mask& Mask::stroke(double x0, double y0, double x1, double y1, double r, bool on) {
    int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0) * 3));
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, on);
    }
    return *this;
}

Mask& Mask::path(const std::vector<Point>& p, double r, bool on) {
    for (size_t i = 0; i + 1 < p.size(); ++i) stroke(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second, r, on);
    return *this;
}

Mask& Mask::taper(const std::vector<Point>& p, double r0, double r1, bool on) {
    double total = 0;
    // The whole length is measured first so the radius changes with distance, not per segment:
    // after 10 of 40 pixels, 4 tapering to 2 has reached 3.5.
    for (size_t i = 0; i + 1 < p.size(); ++i) total += std::hypot(p[i + 1].first - p[i].first, p[i + 1].second - p[i].second);
    double done = 0;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        double len = std::hypot(p[i + 1].first - p[i].first, p[i + 1].second - p[i].second);
        int steps = std::max(1, int(len * 3));
        for (int s = 0; s <= steps; ++s) {
            double t = double(s) / steps, along = total > 0 ? (done + len * t) / total : 0;
            disc(p[i].first + (p[i + 1].first - p[i].first) * t, p[i].second + (p[i + 1].second - p[i].second) * t,
                 r0 + (r1 - r0) * along, on);
        }
        done += len;
    }
    return *this;
}

Mask& Mask::rect(int x, int y, int w, int h, bool on) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) put(i, j, on);
    return *this;
}

Mask& Mask::line(int x0, int y0, int x1, int y1, bool on) {
    trace_line(x0, y0, x1, y1, [&](int x, int y) { put(x, y, on); });
    return *this;
}

Mask& Mask::star(double cx, double cy, double outer, double inner, int points, double turn, bool on) {
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn points the first tip straight up.
        double a = turn + pi * i / points - pi / 2;
        double r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(p, on);
}

Mask& Mask::minus(const Mask& o) {
    // Cells are paired by index, so both masks must have the same size; clip needs this too.
    for (size_t i = 0; i < in_.size(); ++i)
        if (o.in_[i]) in_[i] = 0;
    return *this;
}

Mask& Mask::clip(const Mask& o) {
    for (size_t i = 0; i < in_.size(); ++i)
        if (!o.in_[i]) in_[i] = 0;
    return *this;
}
