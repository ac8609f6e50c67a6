// BG003: the dungeon tiles: ice crags, a dead tree, lava flames, embers, ice blocks.
#include "art/palette.h"
#include "art/terrain/plants.h"
#include "art/terrain/rock.h"
#include "art/terrain/sheets.h"
#include "art/terrain/towns.h"

#include <cmath>
#include <utility>

namespace terrain_art {

namespace {

// Each set runs from darkest to lightest. The values are matched to the members of Shades by
// position, so the order matters.
constexpr Shades blue_stone{{40, 48, 88}, {72, 88, 136}, {104, 120, 168}, {152, 168, 208}};
constexpr Shades red_stone{{80, 32, 28}, {128, 56, 44}, {168, 84, 60}, {204, 124, 92}};
constexpr Shades dungeon_brick{{52, 40, 40}, {100, 68, 52}, {136, 92, 68}, {172, 124, 92}};
constexpr Shades brown_paving{{72, 56, 48}, {116, 84, 64}, {148, 112, 84}, {180, 144, 108}};
constexpr Shades ice{{64, 104, 168}, {120, 168, 220}, {168, 212, 240}, {220, 240, 252}};

// Shards of ice crowded together: pointed prisms, lit west face, shaded east face.
void ice_crags(const Tile& t) {
    field(t, dungeon_snow);
    // Each entry is centre x, base y, half width and height. The back row comes first so that the
    // front shards cover its feet.
    const int shards[][4] = {{5, 13, 4, 13},  {15, 10, 3, 11}, {25, 15, 5, 15},
                             {11, 30, 5, 16}, {21, 31, 4, 12}, {30, 29, 4, 13}};
    for (auto [x, base, w, h] : shards) {
        t.disc(x + 2, base + 1, w + 2, 1, dungeon_snow.dark);
        // The point rises as far as the half width, giving 45-degree slopes: the first shard has
        // base 13, height 13 and half width 4, so its shoulder is at 4 and its tip at 0.
        int shoulder = base - h + w;
        t.polygon({{x - w - 1, base + 1}, {x - w - 1, shoulder}, {x, base - h - 1}, {x + w + 1, shoulder},
                   {x + w + 1, base + 1}},
                  ice.outline);
        // The whole prism is painted in shade, then its west half is covered in base; the ridge
        // line marks where they meet.
        t.polygon({{x - w, base}, {x - w, shoulder}, {x, base - h}, {x + w, shoulder}, {x + w, base}}, ice.shade);
        t.polygon({{x - w, base}, {x - w, shoulder}, {x, base - h}, {x, base}}, ice.base);
        t.line(x - w, shoulder, x, base - h, ice.light);
        t.line(x - w + 1, shoulder + 2, x - w + 1, base - 2, near_white);
        t.line(x, base - h + 1, x, base - 1, ice.light);
    }
}

void dead_tree(const Tile& t) {
    field(t, dungeon_snow);
    const Shades bark{{56, 48, 52}, {84, 72, 72}, {112, 100, 96}, {148, 136, 128}};
    t.disc(17, 29, 9, 2, dungeon_snow.dark);
    t.polygon({{11, 30}, {14, 10}, {19, 10}, {22, 30}}, bark.outline);
    t.polygon({{12, 29}, {15, 11}, {18, 11}, {21, 29}}, bark.base);
    t.line(14, 13, 13, 28, bark.light);
    t.line(19, 14, 20, 28, bark.shade);
    // Limbs come before the twigs that grow from them: (10, 7) lies on the first limb, which runs
    // from (15, 12) to (7, 4).
    const int branches[][4] = {{15, 12, 7, 4},  {16, 11, 18, 1}, {18, 16, 28, 7}, {14, 19, 4, 13},
                               {23, 12, 26, 3}, {10, 7, 6, 2},   {7, 15, 4, 9}};
    for (auto [x0, y0, x1, y1] : branches) {
        // The outline goes down a pixel lower, and again a pixel to the right, before the branch
        // itself, so it shows only along the underside. Snow then settles on the tip.
        t.line(x0, y0 + 1, x1, y1 + 1, bark.outline);
        t.line(x0 + 1, y0 + 1, x1 + 1, y1 + 1, bark.outline);
        t.line(x0, y0, x1, y1, bark.base);
        t.dot(x1, y1 - 1, near_white);
        t.dot(x1 - 1, y1, near_white);
    }
    t.rect(14, 10, 6, 1, near_white);
}

// Molten rock: bright currents winding through darker crust, tongues of flame rising off it.
void lava_flames(const Tile& t) {
    Rgb crust{176, 48, 24}, pale{255, 236, 160};
    t.fill(palette::lava);
    for (int x = 0; x < tile_size; ++x) {
        // The waves make one or two whole turns across the tile, so the currents meet at the left
        // and right edges. This one swings between rows 5 and 11: at x 8 the sine is 1 and a is
        // 11.
        int a = 8 + int(std::lround(3 * std::sin(x * 2 * std::numbers::pi / tile_size)));
        int b = 24 + int(std::lround(3 * std::sin((x + 11) * 4 * std::numbers::pi / tile_size)));
        t.rect(x, a - 1, 1, 3, palette::lava_light);
        t.dot(x, a, pale);
        t.rect(x, b - 1, 1, 2, palette::lava_light);
        // The crust is drawn after both currents and wins wherever they touch. The two modulo
        // tests below roughen its lower edge and scatter specks over rows 2 to 4.
        int c = 16 + int(std::lround(2 * std::sin((x + 5) * 2 * std::numbers::pi / tile_size)));
        t.rect(x, c, 1, 3, crust);
        if (x % 7 < 3) t.dot(x, c + 3, crust);
        if (x % 9 < 4) t.dot(x, 2 + (x % 3), crust);
    }
    // Flames go on last, over the finished currents. Each is 12 rows tall, so they cover rows 1 to
    // 12 and 15 to 26.
    for (auto [x, y] : {std::pair{20, 1}, {4, 15}}) {
        t.pixels(x, y,
                 {"....r.....", "....rr....", "...ryr....", "...ryyr...", "..ryyyr...", "..ryyWyr..", ".ryyWWyr..",
                  ".ryWWWyyr.", "ryyWWWWyr.", "ryyWWWyyr.", ".ryyyyyr..", "..rrrrr..."},
                 {{'r', Rgb{216, 60, 24}}, {'y', palette::lava_light}, {'W', pale}});
    }
}

void embers(const Tile& t) {
    rock_floor(t, red_rock_floor);
    // Corners of the 4 by 4 coals, all of which fit inside a 32-pixel tile; the furthest ends at
    // 31.
    for (auto [x, y] : {std::pair{5, 5}, {20, 3}, {12, 13}, {26, 16}, {4, 22}, {17, 26}, {28, 28}}) {
        t.pixels(x, y, {".cc.", "cryc", "cyrc", ".cc."},
                 {{'c', Rgb{72, 32, 28}}, {'r', palette::lava}, {'y', palette::lava_light}});
    }
    for (auto [x, y] : {std::pair{10, 4}, {24, 9}, {8, 29}, {30, 22}}) t.dot(x, y, palette::lava_light);
}

void ice_block(const Tile& t) {
    const Shades& s = ice;
    t.fill(s.outline);
    // Each rect covers part of the one before, so the order makes the bevel: light stays on rows
    // and columns 1 and 2, shade on 29 and 30, and the outline fill survives as a one-pixel
    // border.
    t.rect(1, 1, 30, 30, s.shade);
    t.rect(1, 1, 28, 28, s.light);
    t.rect(3, 3, 26, 26, s.base);
    for (int k = 0; k < 3; ++k) t.line(5 + k * 3, 12 - k, 12 + k * 3, 5 - k, k == 1 ? near_white : s.light);
    t.line(17, 26, 26, 17, s.light);
    t.dot(26, 5, near_white);
}

}  // namespace

void draw_dungeons(Canvas& sheet) {
    // The cell numbers are fixed positions in the sheet, and cells not listed here are left alone.
    // Boulders, embers, crags and the tree paint their own ground, using the same grounds as cells
    // 0, 2 and 3 so that they blend with those floors.
    rock_floor(cell(sheet, 0), cave_floor);
    basket_weave(cell(sheet, 1), brown_paving);
    rock_floor(cell(sheet, 2), red_rock_floor);
    field(cell(sheet, 3), dungeon_snow);
    water(cell(sheet, 30), cave_water);
    cobbles(cell(sheet, 40), blue_stone, Rgb{28, 32, 60});
    boulder(cell(sheet, 41), blue_stone, cave_floor);
    bricks(cell(sheet, 42), 16, 8, dungeon_brick);
    cobbles(cell(sheet, 43), red_stone, Rgb{56, 24, 24});
    boulder(cell(sheet, 44), red_stone, red_rock_floor);
    ice_crags(cell(sheet, 45));
    dead_tree(cell(sheet, 46));
    lava_flames(cell(sheet, 47));
    embers(cell(sheet, 48));
    ice_block(cell(sheet, 49));
    clouds(cell(sheet, 50));
}

}  // namespace terrain_art
