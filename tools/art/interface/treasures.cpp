// Key items found on the way: the portal, the mirror, the harp, the tiger ball, the amulet, the robe,
// the heart, the swords and the orb.
#include "art/colour.h"
#include "art/interface/items.h"
#include "art/interface/pieces.h"
#include "art/palette.h"

#include <algorithm>
#include <cmath>

namespace interface_art {

namespace {

// Paints item pictures, each laid out by hand in a 32 by 32 cell. Shapes are stacked back to
// front: a wide dark one first, then smaller, lighter ones shifted up and left, so a shaded rim
// stays at the lower right. Highlights go on late, since later shapes would hide them. Both swords
// share one drawing routine and differ in the colours of a SwordLook, which are given by position,
// so reordering its fields means changing both callers.
struct SwordLook {
    Rgb blade, blade_shade, edge, guard, guard_shade, grip, gem;
};

// A sword lying diagonally, tip to the top right.
void draw_sword(Canvas& c, const SwordLook& look) {
    // Three strokes of shrinking radius, the later two shifted towards the upper left, leave shade
    // along the blade's lower side and a thin bright edge on the upper one.
    stroke(c, 12, 20, 26, 6, 1.5, look.blade_shade);
    stroke(c, 11.5, 19.5, 25.5, 5.5, 1.0, look.blade);
    stroke(c, 12, 19, 26, 5, 0.3, look.edge);
    c.set(27, 4, look.edge);
    stroke(c, 6, 15, 15, 24, 1.5, look.guard_shade);  // cross guard
    stroke(c, 6, 15, 14, 23, 0.9, look.guard);
    stroke(c, 9, 23, 5, 27, 1.3, look.grip);           // grip
    disc(c, 4, 28, 2.2, look.guard);                   // pommel
    // Sits at the midpoint of the cross guard, (6, 15) to (15, 24), hiding where blade and guard
    // cross.
    disc(c, 10.5, 19.5, 1.6, look.gem);
    c.set(10, 19, near_white);
}

}  // namespace

void draw_portal(Canvas& c) {
    // The disc forms the arch and spans columns 6 to 26, the same as the rectangle that carries it
    // down, so the sides meet without a step.
    disc(c, 16, 13, 10, palette::stone);
    c.fill_rect(6, 13, 21, 15, palette::stone);
    c.fill_rect(21, 13, 6, 15, palette::stone_shade);
    // Shades only pixels that are already painted, which keeps the arch's round corner. This
    // counts on the cell still being white around it.
    for (int y = 4; y < 13; ++y)
        for (int x = 21; x < 27; ++x)
            if (!is_white(c.get(x, y))) c.set(x, y, palette::stone_shade);
    // Joints are 4 wide because the opening, columns 10 to 22, leaves pillars of just that width
    // on either side.
    for (int y : {17, 22}) c.fill_rect(6, y, 4, 1, palette::shadow), c.fill_rect(23, y, 4, 1, palette::shadow);
    c.set(8, 9, palette::shadow), c.set(9, 8, palette::shadow), c.set(23, 8, palette::shadow), c.set(24, 9, palette::shadow);
    disc(c, 16, 14, 6, violet_dark);
    c.fill_rect(10, 14, 13, 14, violet_dark);
    disc(c, 16, 19, 5, palette::cloth_purple_shade);
    disc(c, 16, 19, 4, palette::cloth_purple);
    disc(c, 16, 19, 2.5, violet_light);
    disc(c, 16, 19, 1, near_white);
    c.set(12, 16, violet_light), c.set(20, 23, violet_light), c.set(13, 24, palette::cloth_purple);
    // The doorstep starts at row 27 and covers the bottom row of the opening and pillars, so it
    // comes after them.
    c.fill_rect(4, 27, 25, 3, palette::rock_shade);
    c.fill_rect(4, 27, 25, 1, palette::rock_light);
    sparkle(c, 27, 4, 2, violet_light);
}

void draw_mirror(Canvas& c) {
    // The handle goes first so that the frame's disc covers its upper end.
    stroke(c, 8, 26, 13, 20, 2, palette::gold_shade);
    stroke(c, 8, 26, 13, 20, 1, palette::gold);
    disc(c, 18, 13, 10, palette::gold_shade);
    disc(c, 17.5, 12.5, 9.5, palette::gold);
    // Each glass disc is smaller and one pixel further up and left than the last, which moves the
    // bright patch off centre.
    disc(c, 18, 13, 7.5, palette::sea);
    disc(c, 17, 12, 6.5, palette::sea_light);
    disc(c, 16, 11, 4, Rgb{160, 200, 248});
    stroke(c, 13, 12, 17, 8, 0.6, near_white);
    stroke(c, 16, 16, 21, 11, 0.5, near_white);
    disc(c, 18, 3, 1.6, palette::cloth_red);
    c.set(17, 2, pink);
    sparkle(c, 25, 6, 2, near_white, near_white);
}

void draw_harp(Canvas& c) {
    stroke(c, 8, 6, 8, 27, 1.5, palette::gold);           // column
    stroke(c, 8, 27, 25, 12, 2.0, palette::wood);         // sound box
    stroke(c, 9, 26, 24, 13, 0.6, palette::wood_shade);
    stroke(c, 8, 6, 14, 8, 1.3, palette::gold);           // curved neck
    stroke(c, 14, 8, 19, 6, 1.3, palette::gold);
    stroke(c, 19, 6, 25, 11, 1.3, palette::gold);
    stroke(c, 9, 5, 13, 7, 0.5, pale_gold);
    for (int x = 11; x <= 23; x += 3) {
        // The top follows the bent neck and the bottom follows the sound box, which climbs 15 rows
        // over 17 columns; the last 2 allows for its thickness. The string at x = 11 runs from 9
        // to 23, while at x = 23 both ends are 12, a single pixel. Multiplying before dividing
        // keeps the slope in whole numbers.
        int top = x < 14 ? 9 : x < 19 ? 9 : 10 + (x - 19) / 2;
        int bottom = 27 - (x - 8) * 15 / 17 - 2;
        for (int y = top; y <= bottom; ++y) c.set(x, y, pale_gold);
    }
    disc(c, 8, 5, 2, palette::gold);
    c.set(7, 4, near_white);
    // wind curling past
    for (double t = 0; t <= 1; t += 0.02) {  // wind sweeping past
        c.set(int(std::lround(17 + 12 * t)), int(std::lround(21 - 5 * t * t)), palette::grass_light);
        c.set(int(std::lround(20 + 9 * t)), int(std::lround(26 - 3 * t * t)), palette::grass);
    }
}

void draw_tiger_ball(Canvas& c) {
    const double cx = 16, cy = 16, r = 11;
    ball(c, cx, cy, r, {Rgb{255, 224, 160}, Rgb{248, 168, 64}, Rgb{232, 120, 32}, Rgb{176, 80, 24}});
    // bold stripes along the meridians, thick in the middle and pointed at both ends
    const double stripes[][2] = {{-1.1, 0.2}, {-0.4, -0.15}, {0.35, 0.18}, {1.1, -0.2}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy > r * r) continue;
            // Half the ball's width on this row. Dividing dx by it turns the column into an angle
            // round the ball, so stripes narrow and crowd towards the rim. At the top and bottom
            // rows it is 0, and the 0.5 floor below avoids dividing by that.
            double half = std::sqrt(r * r - dy * dy);
            double longitude = std::asin(std::clamp(dx / std::max(half, 0.5), -1.0, 1.0));
            double latitude = std::asin(std::clamp(dy / r, -1.0, 1.0));
            for (auto [centre, middle] : stripes) {
                // 0 at the stripe's middle and 1 at its tips, 0.95 radians away. The half width is
                // 0.19 at the middle, about 0.14 halfway and 0 at the tips.
                double along = std::abs(latitude - middle) / 0.95;
                if (along >= 1) continue;
                double wiggle = 0.12 * std::sin(latitude * 5 + centre * 3);
                if (std::abs(longitude - centre - wiggle) < 0.19 * (1 - along * along)) c.set(x, y, palette::hair_black);
            }
        }
    // The shine follows the stripes so that none can cross it.
    disc(c, 11, 10, 1.5, Rgb{255, 240, 208});
    c.set(12, 9, near_white);
}

void draw_amulet(Canvas& c) {
    stroke(c, 8, 3, 16, 14, 0.8, palette::trunk);
    stroke(c, 24, 3, 16, 14, 0.8, palette::trunk);
    disc(c, 16, 20, 8, palette::gold_shade);
    disc(c, 15.6, 19.6, 7.4, palette::gold);
    disc(c, 16, 20, 5, palette::gold_shade);
    // Half a pixel smaller than the socket disc beneath, which leaves a dark ring round the gem.
    ball(c, 16, 20, 4.5, {Rgb{200, 248, 200}, palette::grass_light, palette::cloth_green, palette::cloth_green_shade});
    c.set(11, 15, pale_gold), c.set(12, 14, pale_gold);
    // This loop covers the point where the two cords meet the medallion.
    c.fill_rect(15, 12, 3, 2, palette::gold);
}

void draw_robe(Canvas& c) {
    for (int k = 0; k < 12; ++k) {  // light streaming from behind
        // Twelve rays 30 degrees apart, turned by about 15 so that none is level or upright. The
        // robe then covers their inner parts.
        double a = k * pi / 6 + 0.26;
        stroke(c, 16 + 9 * std::cos(a), 15 + 9 * std::sin(a), 16 + 15 * std::cos(a), 15 + 15 * std::sin(a), 0.4,
               pale_gold);
    }
    static const Rows half = {
        "......wwwYii",
        "....wwwwwYii",
        "..wwwwwwwwYi",
        ".wwwwwwwwwYi",
        "wwwwwwwwwwwY",
        "wwwwywwwwwwY",
        "wwwwywwwwwwY",
        "wwwwywwwwwww",
        "wwwwyYYYYYYY",
        "wwwwyGGGGGGG",
        "wwwwywwwwwww",
        "sswwywwwwwww",
        ".sswywwwwwww",
        "..ssywwwwwww",
        "....ywwwwwww",
        "...ywwwwwwww",
        "...ywwwwwwww",
        "..ywwwwwwwww",
        "..ywwwwwwwww",
        ".ywwwwwwwwww",
        ".YYYYYYYYYYY",
    };
    // Twelve columns become 24, from x = 4 to 27. On the right half w turns to y, y to s and Y to
    // G, one shade darker each; the other letters stay.
    c.sprite(4, 5, symmetric(half, "wyysYG"),
             {{'w', Rgb{252, 244, 216}}, {'y', pale_gold}, {'s', Rgb{216, 184, 112}}, {'Y', palette::gold},
              {'G', palette::gold_shade}, {'i', near_white}});
    sparkle(c, 5, 3, 2, near_white, near_white);
    sparkle(c, 27, 27, 2, pale_gold);
}

void draw_heart(Canvas& c) {
    // flame of courage behind
    c.fill_polygon({{16, 1}, {20, 6}, {25, 3}, {27, 12}, {16, 28}, {5, 12}, {7, 3}, {12, 6}}, palette::lava);
    c.fill_polygon({{16, 5}, {19, 9}, {23, 7}, {24, 13}, {16, 24}, {8, 13}, {9, 7}, {13, 9}}, palette::lava_light);
    auto heart = [&c](double grow, Rgb colour) {
        // Two discs make the lobes; the triangle starts one row below their centres, so the three
        // overlap without a gap.
        disc(c, 11.5, 14, 5.5 + grow, colour);
        disc(c, 20.5, 14, 5.5 + grow, colour);
        c.fill_polygon({{int(6 - grow), 15}, {int(27 + grow), 15}, {16, int(27 + grow)}}, colour);
    };
    heart(0, palette::cloth_red_shade);
    disc(c, 11, 13.5, 5, palette::cloth_red);
    disc(c, 20, 13.5, 5, palette::cloth_red);
    c.fill_polygon({{7, 15}, {25, 15}, {16, 25}}, palette::cloth_red);
    disc(c, 10, 12, 2, pink);
    c.set(9, 11, near_white), c.set(10, 11, near_white);
}

void draw_legend_sword(Canvas& c) {
    draw_sword(c, {palette::metal, palette::metal_shade, near_white, palette::gold, palette::gold_shade, palette::cloth_blue_shade,
                   palette::cloth_blue});
    sparkle(c, 24, 14, 2, pale_gold);
}

void draw_rose_sword(Canvas& c) {
    // a rainbow shimmer along the blade
    const Rgb rainbow[] = {palette::cloth_red, palette::cloth_yellow, palette::grass_light, palette::sea_light, violet_light};
    // Centres run from (16, 15) to (28, 3), along the blade. At radius 3.2 they overlap each other
    // and stick out on both sides of the blade drawn over them.
    for (int i = 0; i < 5; ++i) disc(c, 14 + 3 * i + 2, 17 - 3 * i - 2, 3.2, rainbow[i]);
    draw_sword(c, {Rgb{232, 224, 248}, Rgb{168, 152, 208}, near_white, pink, Rgb{200, 72, 112}, palette::cloth_red_shade,
                   palette::cloth_red});
    sparkle(c, 6, 6, 3, pale_gold);
    sparkle(c, 27, 17, 2, pink);
    sparkle(c, 21, 2, 1, near_white);
}

void draw_miracle_orb(Canvas& c) {
    // The orb reaches row 24 and so covers the top of the stand, which starts at 23.
    c.fill_polygon({{9, 27}, {23, 27}, {20, 23}, {12, 23}}, palette::gold);   // stand
    c.fill_rect(9, 27, 14, 2, palette::gold_shade);
    ball(c, 16, 14, 10, {near_white, Rgb{208, 232, 255}, Rgb{160, 176, 248}, Rgb{120, 104, 216}});
    // Coloured reflections must follow ball, which repaints the whole disc.
    disc(c, 19, 18, 2.5, Rgb{248, 176, 216});
    disc(c, 13, 18, 1.5, Rgb{184, 240, 216});
    c.set(12, 9, near_white);
    sparkle(c, 26, 4, 2, near_white, near_white);
    sparkle(c, 5, 8, 2, pale_gold);
    sparkle(c, 27, 22, 1, pale_gold);
}

}  // namespace interface_art
