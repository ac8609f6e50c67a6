// The world map's entrances; see entrances.h.
#include "art/field_sprites/entrances.h"

#include <algorithm>
#include <string>
#include <vector>

namespace field_art {

namespace {

// The upper h / 2 rows are roof and the rest wall, so an odd h gives its spare row to the wall: h
// = 13 makes 6 rows of roof and 7 of wall.
void house(const Pen& pen, int x, int y, int w, int h, Rgb roof, Rgb roof_shade, Rgb wall) {
    int roof_h = h / 2;
    pen.rect(x, y + roof_h, w, h - roof_h, wall);
    pen.rect(x + w - 2, y + roof_h, 2, h - roof_h, darker(wall, 0.2));
    pen.rect(x + w / 2 - 1, y + h - 3, 2, 3, wood_shade);
    for (int r = 0; r < roof_h; ++r) {
        // Columns cut from each side of this roof row, fewer towards the eaves. For w = 10 and
        // roof_h = 6 the top row gives 5 * 5 / 6 - 1 = 3, a strip 6 wide; the last row gives -1,
        // which the outer max turns into 0, a strip 12 wide that overhangs the wall by one pixel
        // on each side.
        int inset = std::max(0, (roof_h - 1 - r) * (w / 2) / std::max(1, roof_h) - 1);
        pen.rect(x - 1 + inset, y + r, w + 2 - 2 * inset, 1, roof);
        pen.rect(x + w / 2, y + r, (w + 2 - 2 * inset) / 2 - 1 + (x - 1 + inset) - x + 1, 1, roof_shade);
    }
    // Repaints the loop's last roof row as a dark eave, so it has to come after the loop.
    pen.rect(x - 1, y + roof_h - 1, w + 2, 1, roof_shade);
}

// y is the top of the wall, not of the roof, which rises six rows higher and starts one column to
// the left. A y below 6 would put roof rows above the frame, and Pen::grid does not make the 0 to
// 31 check that Pen::dot makes.
void castle_tower(const Pen& pen, int x, int y, int h, Rgb wall, Rgb wall_shade, Rgb roof, Rgb roof_shade) {
    pen.rect(x, y, 6, h, wall);
    pen.rect(x + 4, y, 2, h, wall_shade);
    pen.grid(x - 1, y - 6, {"...R....", "..RRr...", "..RRr...", ".RRRrr..", ".RRRrr..", "RRRRrrr."},
             {{'R', roof}, {'r', roof_shade}});
    pen.dot(x + 2, y + 3, window_blue);
}

// A mountain as rows that widen downwards: lit on the left, shaded on the right.
void peak(const Pen& pen, int cx, int top, int base, int half_width, Rgb lit, Rgb shaded) {
    for (int y = top; y <= base; ++y) {
        // Grows from 0 at the top to half_width at the base. With top 6, base 30 and half_width
        // 15, row 18 gives 12 * 15 / 24 = 7: lit from cx - 7 to cx, shaded from cx + 1 to cx + 7.
        // The max avoids dividing by zero when top equals base.
        int half = (y - top) * half_width / std::max(1, base - top);
        pen.rect(cx - half, y, half + 1, 1, lit);
        pen.rect(cx + 1, y, half, 1, shaded);
    }
}

}  // namespace

void draw_town(const Pen& pen, int frame, Rgb roof, Rgb roof_shade, bool spire) {
    pen.rect(2, 26, 28, 4, sand);
    house(pen, 3, 6, 10, 12, roof, roof_shade, cream);
    house(pen, 18, 4, 11, 13, roof, roof_shade, cream);
    // Drawn last of the three, so it stands in front and covers the feet of the other two.
    house(pen, 9, 15, 13, 14, roof, roof_shade, cream);
    if (spire) {
        pen.rect(24, 0, 3, 6, cloth_purple);
        pen.dot(25, 0, frame == 0 ? gold : near_white);
    }
    // These two windows swap colours between frames, so one is lit whenever the other is dark.
    pen.dot(6, 14, frame == 0 ? window_blue : cloth_yellow);
    pen.dot(21, 12, frame == 0 ? cloth_yellow : window_blue);
    pen.rect(11, 23, 2, 2, window_blue_light);
    pen.rect(18, 23, 2, 2, window_blue_light);
    rim(pen);
}

void draw_cave(const Pen& pen, int frame) {
    (void)frame;
    pen.ellipse(16, 20, 15, 11, rock);
    pen.ellipse(19, 22, 12, 9, rock_shade);
    pen.ellipse(14, 18, 12, 9, rock);
    pen.ellipse(9, 13, 4, 3, rock_light);
    pen.ellipse(22, 11, 3, 2, rock_light);
    // The ellipse gives the arched top and the rectangle the straight sides. The rectangle is 2 *
    // 6 + 1 = 13 wide to match the ellipse, so the radius and the width must change together; the
    // other doorways are built the same way.
    pen.ellipse(16, 25, 6, 6, Rgb{24, 20, 28});
    pen.rect(10, 25, 13, 6, Rgb{24, 20, 28});
    pen.rect(1, 30, 30, 1, rock_shade);
    rim(pen);
}

void draw_castle(const Pen& pen, int frame, Rgb wall, Rgb wall_shade, Rgb roof, Rgb roof_shade, Rgb window) {
    pen.rect(5, 14, 22, 16, wall);
    pen.rect(22, 14, 5, 16, wall_shade);
    for (int x = 5; x < 27; x += 3) pen.rect(x, 12, 2, 2, wall);
    // The side towers go on after the battlements and cover the outermost ones, including the
    // last, which sticks out one column past the wall.
    castle_tower(pen, 2, 12, 18, wall, wall_shade, roof, roof_shade);
    castle_tower(pen, 24, 12, 18, wall, wall_shade, roof, roof_shade);
    castle_tower(pen, 13, 6, 10, wall, wall_shade, roof, roof_shade);
    pen.rect(16, 0, 1, 4, wood_shade);  // the flag flaps
    pen.grid(17, 0, frame == 0 ? std::vector<std::string>{"FFF", "FF."} : std::vector<std::string>{"FF.", "FFF"},
             {{'F', cloth_red}});
    pen.ellipse(16, 25, 3, 3, Rgb{40, 32, 40});
    pen.rect(13, 25, 7, 5, Rgb{40, 32, 40});
    pen.rect(9, 18, 2, 3, window);
    pen.rect(21, 18, 2, 3, window);
    rim(pen);
}

void draw_tower(const Pen& pen, int frame) {
    pen.rect(10, 6, 12, 24, stone);
    pen.rect(18, 6, 4, 24, stone_shade);
    for (int x = 9; x < 23; x += 3) pen.rect(x, 3, 2, 3, stone);
    pen.rect(9, 5, 14, 2, stone);
    // The courses are drawn before the windows, which would otherwise have a line running through
    // them.
    for (int y = 10; y < 28; y += 4) pen.rect(10, y, 12, 1, stone_shade);
    pen.rect(14, 9, 3, 4, frame == 0 ? window_blue : cloth_yellow);
    pen.rect(14, 17, 3, 4, window_blue);
    pen.ellipse(16, 26, 2, 2, Rgb{40, 32, 40});
    pen.rect(14, 26, 5, 4, Rgb{40, 32, 40});
    pen.rect(7, 29, 18, 2, stone_shade);
    rim(pen);
}

void draw_fortress(const Pen& pen, int frame) {
    pen.rect(2, 14, 28, 16, rock);
    pen.rect(24, 14, 6, 16, rock_shade);
    for (int x = 2; x < 30; x += 4) pen.rect(x, 11, 3, 3, rock);
    pen.rect(9, 7, 14, 8, rock);
    pen.rect(19, 7, 4, 8, rock_shade);
    for (int x = 9; x < 23; x += 4) pen.rect(x, 4, 3, 3, rock);
    for (int y = 18; y < 30; y += 4) pen.rect(2, y, 28, 1, rock_shade);
    pen.ellipse(16, 23, 4, 4, Rgb{40, 32, 40});
    pen.rect(12, 23, 9, 7, Rgb{40, 32, 40});
    for (int x = 13; x < 21; x += 2) pen.rect(x, 22, 1, 8, metal_shade);  // the portcullis
    pen.rect(14, 10, 4, 2, frame == 0 ? lava : lava_light);
    rim(pen);
}

void draw_volcano(const Pen& pen, int frame) {
    peak(pen, 16, 6, 30, 15, rock, rock_shade);
    pen.rect(12, 6, 9, 2, rock_shade);
    pen.rect(13, 6, 7, 1, lava);
    for (int y = 8; y < 20; ++y) pen.dot(15 + (y * 3 / 5) % 2 - (y > 14 ? 1 : 0), y, lava);  // a lava run
    pen.dot(16, 8, lava_light);
    rim(pen);
    // The smoke is drawn after the rim so that it gets no dark outline.
    int s = frame == 0 ? 0 : 1;  // smoke drifts up from the crater
    pen.ellipse(14 + s, 3 - s, 2, 1, stone);
    pen.ellipse(18 - s, 1, 2, 1, stone_shade);
}

void draw_snow_mountain(const Pen& pen, int frame) {
    peak(pen, 16, 2, 30, 15, rock, rock_shade);
    // The cap shares the rock's apex but widens a little faster: at row 12 it reaches 6 columns
    // out and the rock only 5, so no rock shows beside the snow.
    peak(pen, 16, 2, 12, 6, snow, snow_shade);
    for (int x = 10; x <= 22; x += 3) pen.rect(x, 12, 2, 1 + (x % 2), x < 16 ? snow : snow_shade);
    pen.ellipse(16, 26, 3, 3, Rgb{24, 20, 28});
    pen.rect(13, 26, 7, 5, Rgb{24, 20, 28});
    rim(pen);
    if (frame == 1) pen.dot(12, 6, near_white);
}

void draw_hut(const Pen& pen, int frame) {
    // The old master's house up the mountain: a cabin with snow on its roof.
    peak(pen, 16, 10, 28, 14, rock_light, rock);
    pen.rect(8, 18, 16, 10, wood);
    pen.rect(20, 18, 4, 10, wood_shade);
    for (int y = 20; y < 28; y += 2) pen.rect(8, y, 16, 1, wood_shade);
    pen.grid(5, 10, {"........SS........", "......SSSSSS......", "....SSSSSSSSss....", "..SSSSSSSSSSssss..",
                     "SSSSSSSSSSSSssssss", "wwwwwwwwwwwwwwwwww"},
             {{'S', snow}, {'s', snow_shade}, {'w', wood_shade}});
    pen.rect(14, 23, 4, 5, Rgb{64, 40, 32});
    pen.rect(10, 20, 2, 2, frame == 0 ? cloth_yellow : lava_light);
    pen.rect(21, 6, 2, 5, brick);
    // frame is used directly as an offset, so it is expected to be 0 or 1. This smoke comes before
    // the rim, unlike the volcano's, and is outlined with the rest.
    pen.ellipse(22 + frame, 3 - frame, 2, 1, stone);
    rim(pen);
}

}  // namespace field_art
