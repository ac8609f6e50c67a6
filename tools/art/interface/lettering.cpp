// Lettering from the game's font; see lettering.h.
#include "art/interface/lettering.h"

#include "art/colour.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace interface_art {

// Turns text into a mask of ink and paints that mask with shadow, outline and banded fill.
// glyphs_of writes the text in a key colour on a scratch canvas, finds the box round it and
// records which pixels match; text that leaves no ink gives back an untouched Glyphs.
// draw_lettering paints from such a mask, and centred_pen uses only its measurements.
Glyphs glyphs_of(int size, const char* text) {
    constexpr Rgb key{255, 0, 0};
    int w = int(std::strlen(text)) * size + 16, h = size * 2 + 16;
    Canvas scratch(w, h);
    scratch.text(0, 0, size, text, key);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (same(scratch.get(x, y), key)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    Glyphs g;
    if (x1 < 0) return g;
    g.left = x0, g.top = y0, g.width = x1 - x0 + 1, g.height = y1 - y0 + 1;
    g.ink.resize(size_t(g.width * g.height));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) g.ink[size_t(y * g.width + x)] = same(scratch.get(x0 + x, y0 + y), key);
    return g;
}

bool near_ink(const Glyphs& g, int x, int y, int radius) {
    // Adding radius to the squared limit fills out the round reach: with radius 2 the limit is 6,
    // so (2, 1) counts and (2, 2) does not.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius + radius && g.at(x + dx, y + dy)) return true;
    return false;
}

void draw_lettering(Canvas& c, int x, int y, const Glyphs& g, const Lettering& style) {
    int r = style.thickness;
    // The whole shadow goes down before any outline, so one letter's shadow cannot cover its
    // neighbour's edge.
    for (int pass = 0; pass < 2; ++pass) {
        int offset = pass == 0 ? style.drop : 0;
        Rgb colour = pass == 0 ? style.shadow : style.outline;
        for (int gy = -r; gy < g.height + r; ++gy)
            for (int gx = -r; gx < g.width + r; ++gx)
                if (near_ink(g, gx, gy, r)) c.set(x + gx + offset, y + gy + offset, colour);
    }
    for (int gy = 0; gy < g.height; ++gy)
        for (int gx = 0; gx < g.width; ++gx) {
            if (!g.at(gx, gy)) continue;
            // With four colours and a height of 20, row 10 gives 10 * 4 / 20, band 2.
            size_t band = std::min(style.fill.size() - 1, size_t(gy * int(style.fill.size()) / g.height));
            Rgb colour = style.fill[band];
            if (!g.at(gx, gy - 1) || !g.at(gx - 1, gy - 1)) colour = style.highlight;
            else if (!g.at(gx, gy + 1)) colour = style.lowlight;
            c.set(x + gx, y + gy, colour);
        }
}

std::pair<int, int> centred_pen(int size, const char* text, int cx, int cy) {
    Glyphs g = glyphs_of(size, text);
    // Taking off left and top turns the ink's corner back into a pen position.
    return {cx - g.width / 2 - g.left, cy - g.height / 2 - g.top};
}

}  // namespace interface_art
