// Regions; see region.h.
#include "art/faces/region.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace face_art {

// Builds shapes as closures that answer whether a pixel belongs to them, testing its centre at x +
// 0.5, y + 0.5. Parameters are captured by value, so a region outlives the call that made it.
// spiky and curly work out a radius per angle and leave the test itself to polar.
Region ellipse(double cx, double cy, double rx, double ry) {
    return [=](int x, int y) {
        double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

Region box(double x0, double y0, double x1, double y1) {
    // Half open, so boxes that share an edge never both claim a pixel: box(0, 0, 100, 66) takes
    // rows 0 to 65.
    return [=](int x, int y) { return x + 0.5 >= x0 && x + 0.5 < x1 && y + 0.5 >= y0 && y + 0.5 < y1; };
}

Region polygon(std::vector<Point> p) {
    return [p](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        bool inside = false;
        // Counts the edges crossed to the right of the point; an odd count means inside. Each
        // point is joined to the one before it, the first to the last. Horizontal edges fail the
        // first test, which keeps the division from meeting zero.
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > py) != (p[j].y > py) && px < p[j].x + (py - p[j].y) * (p[i].x - p[j].x) / (p[i].y - p[j].y))
                inside = !inside;
        return inside;
    };
}

Region polar(double cx, double cy, std::function<double(double)> radius) {
    return [=](int x, int y) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return std::hypot(dx, dy) <= radius(std::atan2(dy, dx));
    };
}

Region below(std::vector<Point> edge) {
    return [edge](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        if (px <= edge.front().x) return py >= edge.front().y;
        for (size_t i = 1; i < edge.size(); ++i)
            if (px <= edge[i].x) {
                // px is already past the previous point here, so the divisor is above zero even
                // when two points share an x.
                double t = (px - edge[i - 1].x) / (edge[i].x - edge[i - 1].x);
                return py >= edge[i - 1].y + t * (edge[i].y - edge[i - 1].y);
            }
        return py >= edge.back().y;
    };
}

Region mirrored(Region r, double axis) {
    // With the default axis 50, pixel 49 swaps with pixel 50, as their centres lie at 49.5 and
    // 50.5.
    return [=](int x, int y) { return r(int(std::lround(2 * axis - 1 - x)), y); };
}

Region nothing() {
    return [](int, int) { return false; };
}

Region spiky(double cx, double cy, double rx, double ry, std::vector<Spike> spikes) {
    return polar(cx, cy, [=](double a) {
        double c = std::cos(a), s = std::sin(a);
        double r = 1.0 / std::sqrt(c * c / (rx * rx) + s * s / (ry * ry));
        double add = 0;
        for (const Spike& spike : spikes) {
            // remainder wraps the difference into -180 to 180, so an angle of 175 is 7 degrees
            // from a spike at -178, not 353.
            double d = std::remainder(a * 180 / pi - spike.degrees, 360.0);
            add = std::max(add, spike.length * (1 - std::abs(d) / spike.half_width));
        }
        return r + add;
    });
}

Region curly(double cx, double cy, double rx, double ry, int curls, double depth) {
    return polar(cx, cy, [=](double a) {
        double c = std::cos(a), s = std::sin(a);
        double r = 1.0 / std::sqrt(c * c / (rx * rx) + s * s / (ry * ry));
        return r - depth + depth * std::abs(std::sin(a * curls / 2));
    });
}

Region star(double cx, double cy, double inner, double outer, int points, double turn, double squash) {
    return [=](int x, int y) {
        double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) / squash;
        double t = std::abs(std::remainder((std::atan2(dy, dx) - turn) * points / (2 * pi), 1.0)) * 2;  // 0 at a point
        return std::hypot(dx, dy) <= outer + (inner - outer) * t;
    };
}

Region stroke(Point a, Point b, double half_width) {
    return [=](int x, int y) {
        double px = x + 0.5 - a.x, py = y + 0.5 - a.y, vx = b.x - a.x, vy = b.y - a.y;
        double t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        return std::hypot(px - t * vx, py - t * vy) <= half_width;
    };
}

}  // namespace face_art
