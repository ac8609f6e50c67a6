// The interface sheets' small drawing helpers; see pieces.h.
#include "art/interface/pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace interface_art {

// Plain pixel drawing with no antialiasing: each helper tests or steps through positions and sets
// whole pixels, so later calls paint over earlier ones. stroke stamps disc along a segment, and
// symmetric passes its half through rectangle before mirroring it. No helper keeps state between
// calls. rectangle hands back the reference it was given, so the caller's rows must outlive its
// use.
const Rows& rectangle(const Rows& rows) {
    for (const std::string& row : rows)
        if (row.size() != rows.front().size()) {
            std::fprintf(stderr, "sprite row \"%s\" is not %zu wide\n", row.c_str(), rows.front().size());
            std::exit(1);
        }
    return rows;
}

void disc(Canvas& c, double cx, double cy, double r, Rgb colour) {
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) c.set(x, y, colour);
}

void stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb colour) {
    // Two stamps per pixel of the longer axis leave no gaps; the added 1 keeps the divisor above
    // zero when both ends coincide.
    int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0)) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        disc(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, colour);
    }
}

void ball(Canvas& c, double cx, double cy, double r, const std::vector<Rgb>& ramp) {
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            double dx = (x - cx) / r, dy = (y - cy) / r;
            if (dx * dx + dy * dy > 1.0) continue;
            // Distance from a highlight up and left of the centre, in radii: the centre scores
            // about 0.6 and takes step 1. A shorter ramp repeats its last colour, but it must not
            // be empty.
            double lit = std::hypot(dx + 0.4, dy + 0.45);
            size_t step = lit < 0.25 ? 0 : lit < 0.7 ? 1 : lit < 1.15 ? 2 : 3;
            c.set(x, y, ramp[std::min(step, ramp.size() - 1)]);
        }
}

void sparkle(Canvas& c, int x, int y, int arm, Rgb colour, Rgb core) {
    for (int i = 1; i <= arm; ++i) {
        c.set(x + i, y, colour);
        c.set(x - i, y, colour);
        c.set(x, y + i, colour);
        c.set(x, y - i, colour);
    }
    c.set(x, y, core);
}

Rows symmetric(const Rows& left, const std::string& right_shading) {
    Rows whole;
    for (const std::string& row : rectangle(left)) {
        std::string right(row.rbegin(), row.rend());
        for (char& ch : right)
            for (size_t i = 0; i + 1 < right_shading.size(); i += 2)
                if (ch == right_shading[i]) {
                    ch = right_shading[i + 1];
                    break;
                }
        whole.push_back(row + right);
    }
    return whole;
}

void dithered_gradient(Canvas& c, int x, int y, int w, int h, const std::vector<Rgb>& keys) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int row = 0; row < h; ++row) {
        double t = h > 1 ? double(row) / (h - 1) * double(keys.size() - 1) : 0.0;
        // Keeps i + 1 in range: with 7 keys the last row has t = 6, so i = 5 and f = 1, which is
        // pure last key. Needs at least two keys.
        size_t i = std::min(size_t(t), keys.size() - 2);
        double f = t - double(i);
        for (int column = 0; column < w; ++column) {
            double threshold = (bayer[(y + row) & 3][(x + column) & 3] + 0.5) / 16.0;
            c.set(x + column, y + row, f > threshold ? keys[i + 1] : keys[i]);
        }
    }
}

void outlined_glyph(Canvas& c, int x, int y, const Rows& rows, Rgb top, Rgb bottom, Rgb edge) {
    auto ink = [&rows](int gx, int gy) {
        return gy >= 0 && gy < int(rows.size()) && gx >= 0 && gx < int(rows[size_t(gy)].size()) &&
               rows[size_t(gy)][size_t(gx)] == 'X';
    };
    // Runs one pixel past the rows on all sides so the ring fits; the fill then covers its middle.
    for (int gy = -1; gy <= int(rows.size()); ++gy)
        for (int gx = -1; gx <= int(rows[0].size()); ++gx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (ink(gx + dx, gy + dy)) c.set(x + gx, y + gy, edge);
    for (int gy = 0; gy < int(rows.size()); ++gy)
        for (int gx = 0; gx < int(rows[0].size()); ++gx)
            if (ink(gx, gy)) c.set(x + gx, y + gy, gy * 2 < int(rows.size()) ? top : bottom);
}

}  // namespace interface_art
