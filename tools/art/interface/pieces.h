// The small drawing helpers the interface sheets share: its colours, discs and strokes, shaded balls,
// twinkles, checked pixel rows and dithered gradients.
#pragma once

#include "art/canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace interface_art {

constexpr Rgb frame_dark{16, 16, 56};
constexpr Rgb rim_shade{152, 160, 224};
constexpr Rgb glove_shade{176, 184, 216};
constexpr Rgb pale_gold{248, 232, 160};
constexpr Rgb deep_red{96, 16, 32};
constexpr Rgb pink{248, 136, 160};
constexpr Rgb violet_dark{56, 24, 96};
constexpr Rgb violet_light{208, 136, 240};

void disc(Canvas& c, double cx, double cy, double r, Rgb colour);

// A stroke of round brush r from one point to another.
void stroke(Canvas& c, double x0, double y0, double x1, double y1, double r, Rgb colour);

// A shaded sphere lit from the top left; ramp runs highlight, light, base, shade.
void ball(Canvas& c, double cx, double cy, double r, const std::vector<Rgb>& ramp);

// A four-pointed twinkle.
void sparkle(Canvas& c, int x, int y, int arm, Rgb colour, Rgb core = near_white);

// Static sprites are checked to be rectangles, so a slipped character cannot shift a row.
const Rows& rectangle(const Rows& rows);

// Mirrors a left half into a whole symmetric picture; the right half may take shade letters
// ("ab" pairs: a becomes b) so the light still falls from the left.
Rows symmetric(const Rows& left, const std::string& right_shading = "");

// Ordered dither between key colours down a rectangle: smooth skies in few colours.
void dithered_gradient(Canvas& c, int x, int y, int w, int h, const std::vector<Rgb>& keys);

// A repeatable scatter for stars and grass.
struct Scatter {
    uint32_t state;
    int next(int below) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % uint32_t(below));
    }
};

// A digit with a dark ring around it; its fill shades from top to bottom colour.
void outlined_glyph(Canvas& c, int x, int y, const Rows& rows, Rgb top, Rgb bottom, Rgb edge);

}  // namespace interface_art
