// The battle effects' shapes; see shapes.h.
#include "art/battle/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace battle_art {

// Rasterises the basic shapes without smoothing: a pixel gets the flat colour if its centre, at
// +0.5, passes the shape's test. The polygon, sweep and ring scan the whole canvas, while the disc
// and crescent scan only a box around themselves and leave coordinates beyond the canvas to its
// set(). Strokes are rows of discs, and layered sweeps are four sweeps painted dark to light.
void polygon(Canvas& c, const std::vector<Point>& points, Rgb colour) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            // j trails i by one and starts at the last point, which closes the outline. With no
            // points the loop doesn't run.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                auto [xi, yi] = points[i];
                auto [xj, yj] = points[j];
                // An edge counts only if its ends lie on different sides of the pixel's row, so yj
                // - yi can't be zero in the division.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (inside) c.set(x, y, colour);
        }
}

// The extra pixel around the box makes up for int() cutting off fractions. A radius from about
// 0.71 up always catches a pixel centre; a smaller disc may paint nothing.
void disc(Canvas& c, double cx, double cy, double r, Rgb colour) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) c.set(x, y, colour);
}

void stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb colour) {
    // About two discs per pixel of length: a line of length 5 takes 10 steps. At least one step
    // keeps t defined when both ends coincide.
    int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0) * 2));
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        disc(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, colour);
    }
}

void sweep(Canvas& c, double cx, double cy, double radius, double from, double to, double half_width, Rgb colour) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // atan2 gives -pi to pi, and angles below from are raised by full turns. They are
            // never lowered, so from shouldn't be less than -pi.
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
    // Trimmed by 0.1 radians at each end, so the range has to be wider than 0.2.
    sweep(c, cx, cy, radius + width * 0.2, from + 0.1, to - 0.1, width * 0.18, ramp.core);
}

void crescent(Canvas& c, double cx, double cy, double r, double ox, double oy, double r2, Rgb colour) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool in_a = (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
            bool in_b = (px - cx - ox) * (px - cx - ox) + (py - cy - oy) * (py - cy - oy) <= r2 * r2;
            if (in_a && !in_b) c.set(x, y, colour);
        }
}

void ring(Canvas& c, double cx, double cy, double r, double half_width, Rgb colour, double squash) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Dividing by squash flattens the ring: 0.5 halves its height and the thickness at top
            // and bottom. It must not be zero.
            double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / squash;
            if (std::abs(std::hypot(dx, dy) - r) <= half_width) c.set(x, y, colour);
        }
}

std::vector<Point> star_points(double cx, double cy, double outer, double inner, int points, double turn) {
    std::vector<Point> p;
    for (int i = 0; i < points * 2; ++i) {
        // The -pi / 2 puts the first outer point straight up when turn is 0; with 5 points the
        // corners are 36 degrees apart.
        double a = turn + pi * i / points - pi / 2;
        double r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

}  // namespace battle_art
