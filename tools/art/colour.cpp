// Colour arithmetic the generators share; see colour.h.
#include "art/colour.h"

#include <algorithm>
#include <set>

// Blends two colours channel by channel with rounding, swapping a pure white result for
// near_white, and counts a canvas's distinct colours by collecting packed pixels in a set.
Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](uint8_t x, uint8_t y) { return uint8_t(std::clamp(x + (y - x) * t + 0.5, 0.0, 255.0)); };
    Rgb c{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
    return is_white(c) ? near_white : c;
}

size_t colour_count(const Canvas& canvas) {
    std::set<uint32_t> seen;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            Rgb c = canvas.get(x, y);
            seen.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
    return seen.size();
}
