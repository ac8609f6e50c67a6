// The pen: draws regions into one cell, with outlines and cel shading.
#pragma once

#include "art/canvas.h"
#include "art/faces/region.h"
#include "art/faces/tones.h"

namespace face_art {

// Where a tone region is lit and where it is shaded: a pixel is shaded when the point `shade`
// pixels towards the lower right is outside the shape, lit when the point `light` pixels towards
// the upper left is.
struct Light {
    int shade_x = 3, shade_y = 2, light_x = 0, light_y = 0;
};

class Pen {
public:
    Pen(Canvas& canvas, int left, int top, int width = cell_width, int height = cell_height)
        : canvas_(canvas), left_(left), top_(top), width_(width), height_(height) {}

    void set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        if (c.r == 255 && c.g == 255 && c.b == 255) c = near_white;  // white would be a hole
        canvas_.set(left_ + x, top_ + y, c);
    }

    void fill(const Region& r, Rgb c) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (r(x, y)) set(x, y, c);
    }

    // The region's one-pixel rim just outside it.
    void rim(const Region& r, Rgb c = outline) {
        trace_rim(width_, height_, r, [&](int x, int y) { set(x, y, c); });
    }

    void ink(const Region& r, Rgb c) {
        rim(r);
        fill(r, c);
    }

    void tone(const Region& r, const Ramp& t, Light l = {}) {
        rim(r);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (r(x, y)) set(x, y, shaded_tone(t, r, x, y, l.shade_x, l.shade_y, l.light_x, l.light_y));
    }

    void line(int x0, int y0, int x1, int y1, Rgb c, double half_width = 0.5) {
        fill(stroke({x0 + 0.5, y0 + 0.5}, {x1 + 0.5, y1 + 0.5}, half_width), c);
    }

    // Pixel art: rows of characters, '.' left alone; mirror flips it about its own middle.
    void sprite(int x, int y, const Rows& rows, const Legend& legend, bool mirror = false) {
        trace_rows(rows, legend, mirror, [&](int px, int py, Rgb colour) { set(x + px, y + py, colour); });
    }

private:
    Canvas& canvas_;
    int left_, top_, width_, height_;
};

}  // namespace face_art
