// Which pixels a shape covers, built up from ellipses, polygons, pen strokes and lines,
// and combined by cutting one shape out of another. Pixel centres sit on whole coordinates.
#pragma once

#include "art/canvas.h"

#include <cstdint>
#include <utility>
#include <vector>

using Point = std::pair<double, double>;

class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), in_(size_t(w * h), 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && in_[size_t(y * w_ + x)]; }
    void put(int x, int y, bool on = true) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) in_[size_t(y * w_ + x)] = on;
    }

    // Each shape covers its pixels, or uncovers them when on is false.
    Mask& ellipse(double cx, double cy, double rx, double ry, bool on = true);
    Mask& disc(double cx, double cy, double r, bool on = true) { return ellipse(cx, cy, r, r, on); }
    Mask& polygon(const std::vector<Point>& p, bool on = true);
    // A line drawn with a round pen of radius r.
    Mask& stroke(double x0, double y0, double x1, double y1, double r, bool on = true);
    Mask& path(const std::vector<Point>& p, double r, bool on = true);
    // A pen that thins from r0 to r1 along the path: tails, horns, tentacles.
    Mask& taper(const std::vector<Point>& p, double r0, double r1, bool on = true);
    Mask& rect(int x, int y, int w, int h, bool on = true);
    // One-pixel line.
    Mask& line(int x0, int y0, int x1, int y1, bool on = true);
    Mask& star(double cx, double cy, double outer, double inner, int points, double turn, bool on = true);
    // Leaves out what the other covers; keeps only what the other covers.
    Mask& minus(const Mask& o);
    Mask& clip(const Mask& o);

private:
    int w_, h_;
    std::vector<uint8_t> in_;
};
