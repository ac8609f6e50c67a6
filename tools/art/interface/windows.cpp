// MSG001: the window panels.
#include "art/interface/pieces.h"
#include "art/interface/sheets.h"
#include "art/palette.h"

#include <algorithm>

namespace interface_art {

namespace {

// One pixel of a framed panel from its distances to the four sides: a dark line, a light rim
// (lit on the top and left), a blue inner line and the deep-blue body with a soft glow under the
// top. Nothing depends on the position along an edge, so edges repeat and the body is one colour.
Rgb panel_pixel(int x, int y, int w, int h) {
    int left = x, top = y, right = w - 1 - x, bottom = h - 1 - y;
    int near_x = std::min(left, right), near_y = std::min(top, bottom);
    int d = std::min(near_x, near_y);
    if (near_x <= 1 && near_y <= 1) return frame_dark;  // clipped corners of the rim
    if (d == 0) return frame_dark;
    bool lit = (near_y < near_x) ? top <= bottom : left <= right;
    if (near_x == near_y) lit = top <= bottom && left <= right;
    if (d == 1) return lit ? palette::window_rim : rim_shade;
    if (d == 2) return palette::window_blue_light;
    static const Rgb glow[] = {{56, 68, 168}, {48, 58, 156}, {42, 50, 146}, {38, 45, 138}, {35, 42, 132}};
    if (top >= 3 && top - 3 < 5) return glow[top - 3];
    if (bottom == 3) return Rgb{24, 30, 104};
    if (bottom == 4) return Rgb{28, 34, 116};
    return palette::window_blue;
}

void draw_panel(Canvas& c, int x, int y, int w, int h) {
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) c.set(x + px, y + py, panel_pixel(px, py, w, h));
}

}  // namespace

void draw_windows(Canvas& msg) {
    draw_panel(msg, 0, 0, 320, 96);
    draw_panel(msg, 0, 96, 96, 64);
}

}  // namespace interface_art
