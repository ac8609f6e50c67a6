// A 32 x 32 frame of a field sprite and what draws in it: the pen, our own shades, the rim, the shadow.
#pragma once

#include "art/canvas.h"
#include "art/colour.h"
#include "art/palette.h"

namespace field_art {

using namespace palette;
inline Rgb lighter(Rgb c, double t = 0.35) { return mix(c, near_white, t); }
inline Rgb darker(Rgb c, double t = 0.3) { return mix(c, black, t); }

// Shades of our own, next to the shared ones.
constexpr Rgb eye_dark{40, 32, 72};

constexpr Rgb mouth_red{176, 80, 72};
constexpr Rgb blush{240, 152, 144};
constexpr Rgb skin_tan{224, 168, 120}, skin_tan_shade{184, 128, 88};
constexpr Rgb hair_grey{176, 176, 188}, hair_white{232, 232, 240}, hair_red{200, 80, 48};
constexpr Rgb cream{240, 232, 208}, cream_shade{200, 188, 160};
constexpr Rgb brown{152, 100, 60}, brown_shade{108, 68, 44};
constexpr Rgb teal{56, 152, 160}, teal_shade{32, 104, 120};
constexpr Rgb orange{232, 136, 48}, orange_shade{176, 88, 32};
constexpr Rgb navy{48, 56, 112}, navy_shade{32, 36, 80};
constexpr Rgb grey_cloth{140, 136, 140}, grey_cloth_shade{100, 96, 104};
constexpr Rgb black_cloth{56, 48, 64}, black_cloth_shade{36, 32, 44};

constexpr Rgb dark_eye{232, 40, 48};  // the doubles' eyes, kept when the rest is darkened

// The parents' hair and clothes, as their faces show them, and the glows of the magic things.
constexpr Rgb rozal_hair{96, 64, 48}, rozal_hair_shade{64, 40, 40};
constexpr Rgb rozal_vest{120, 88, 56}, rozal_vest_shade{80, 56, 40};
constexpr Rgb rozal_shirt{232, 216, 176}, rozal_shirt_shade{192, 168, 128};
constexpr Rgb alsia_hair{168, 104, 56}, alsia_hair_shade{112, 64, 40};
constexpr Rgb glow_blue{120, 200, 248}, glow_light{208, 240, 252};
constexpr Rgb portal_deep{72, 32, 120}, portal_mid{136, 72, 200}, portal_light{200, 160, 248};

// ---------------------------------------------------------------- a 32 x 32 frame to draw on

// Everything for one frame goes through this: the canvas and the frame's top-left corner.
struct Pen {
    Canvas& c;
    int ox, oy;
    void dot(int x, int y, Rgb colour) const {
        if (x >= 0 && x < 32 && y >= 0 && y < 32) c.set(ox + x, oy + y, colour);
    }
    void rect(int x, int y, int w, int h, Rgb colour) const {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) dot(x + i, y + j, colour);
    }
    void ellipse(int cx, int cy, int rx, int ry, Rgb colour) const {
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (double(x * x) / (double(rx) * rx + 0.5) + double(y * y) / (double(ry) * ry + 0.5) <= 1.0)
                    dot(cx + x, cy + y, colour);
    }
    void line(int x0, int y0, int x1, int y1, Rgb colour) const {
        trace_line(x0, y0, x1, y1, [&](int x, int y) { dot(x, y, colour); });
    }
    void grid(int x, int y, const Rows& rows, const Legend& legend, bool mirror = false) const {
        c.sprite(ox + x, oy + y, rows, legend, 1, mirror);
    }
    Rgb get(int x, int y) const { return c.get(ox + x, oy + y); }
};

// A dark rim around every shape, drawn last, so parts drawn without outlines still read on any ground.
inline void rim(const Pen& pen, Rgb colour = palette::outline) { outline_shapes(pen.c, pen.ox, pen.oy, 32, 32, colour); }

// Turns a finished frame into its shadow self: dim, cold and purple, only the red eyes left burning.
void darken_frame(const Pen& pen);

}  // namespace field_art
