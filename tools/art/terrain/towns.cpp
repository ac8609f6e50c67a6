// BG002: the town tiles: weeds, carpets, shelves, pillars, fences, barrels, the statue, the well.
#include "art/terrain/towns.h"

#include "art/palette.h"
#include "art/terrain/plants.h"
#include "art/terrain/rock.h"
#include "art/terrain/sheets.h"

#include <utility>

namespace terrain_art {

namespace {

// Paints the town sheet, one cell per tile code. The drawing function at the end picks a cell for
// each code and hands it to a painter, which lays a background and then adds objects from back to
// front, so later calls hide earlier ones. Some painters add objects without filling the cell and
// rely on the caller to lay grass or bricks first. The tone sets declared here are shared between
// tiles, so changing one can recolour several cells.
constexpr Shades wood_shades{{72, 44, 28}, palette::wood_shade, palette::wood, {196, 140, 88}};
constexpr Shades stone_shades{{64, 64, 80}, palette::stone_shade, palette::stone, {196, 196, 208}};
// Used for both the plain wall and the wall behind the torch, which keeps the two matching side by
// side.
constexpr Shades town_brick{{96, 48, 44}, palette::brick_shade, palette::brick, {212, 120, 88}};
constexpr Shades paving_brick{{120, 64, 52}, {160, 76, 56}, {192, 100, 72}, {220, 140, 104}};
constexpr Shades big_blue_tile{{40, 56, 128}, {64, 88, 176}, {88, 124, 208}, {144, 176, 236}};
// Also supplies the cast shadows of the barrels and the pillar, which stand on this floor.
constexpr Shades small_blue_tile{{64, 80, 128}, {96, 112, 160}, {120, 140, 188}, {160, 176, 216}};
// Has the same outline as purple_dark, its partner in the chequered floor. It also colours the
// panelled wall.
constexpr Shades purple_light{{64, 40, 96}, {120, 80, 156}, {144, 100, 180}, {176, 136, 208}};
constexpr Shades purple_dark{{64, 40, 96}, {72, 44, 108}, {92, 60, 132}, {116, 80, 156}};
constexpr Shades blue_wood{{28, 36, 88}, {48, 64, 144}, {72, 96, 184}, {120, 148, 224}};
constexpr Shades cloud_shades{{168, 180, 220}, {204, 212, 238}, {232, 236, 250}, near_white};

void weeds(const Tile& t) {
    field(t, meadow);
    for (auto [x, y] : {std::pair{3, 4}, {19, 2}, {10, 15}, {25, 13}, {2, 24}, {18, 25}}) {
        // The shadow sits on the row just below the five-row plant.
        t.rect(x, y + 5, 5, 1, palette::grass_shade);
        t.pixels(x, y, {"l...l", "d.l.d", "d.d.d", ".ddd.", "..d.."},
                 {{'d', palette::tree}, {'l', palette::grass_light}});
    }
}

void carpet(const Tile& t) {
    t.fill(palette::cloth_red);
    // Dots run along the top and left edges only, as the next carpet tiles supply the other two
    // sides. The step of 2 divides 32, so the rhythm carries across the joins.
    for (int i = 0; i < tile_size; i += 2) t.dot(i, 0, palette::cloth_red_shade), t.dot(0, i, palette::cloth_red_shade);
    // Three nested diamonds with half widths 10, 8 and 5. Each covers the middle of the one before
    // and leaves a band of it showing.
    t.polygon({{16, 6}, {26, 16}, {16, 26}, {6, 16}}, palette::gold_shade);
    t.polygon({{16, 8}, {24, 16}, {16, 24}, {8, 16}}, palette::gold);
    t.polygon({{16, 11}, {21, 16}, {16, 21}, {11, 16}}, palette::cloth_red_shade);
    t.rect(15, 15, 2, 2, palette::gold);
    // Centred on the corner, so wrapping puts a quarter in each corner of the cell and four
    // adjoining carpets complete the diamond.
    t.polygon({{0, -3}, {3, 0}, {0, 3}, {-3, 0}}, palette::gold_shade);
    t.dot(0, 0, palette::gold);
}

void flower_bed(const Tile& t) {
    Rgb soil{104, 68, 44}, soil_dark{80, 52, 36};
    t.fill(soil);
    for (auto [x, y] : {std::pair{2, 2}, {13, 6}, {27, 3}, {6, 13}, {21, 17}, {11, 26}, {29, 24}})
        t.rect(x, y, 2, 1, soil_dark);
    const Rgb petals[] = {palette::cloth_red, palette::cloth_yellow, {240, 144, 184}, near_white};
    // Counts flowers across the whole bed. With four to a row, k % 4 alone would repeat the same
    // colours in every row, so y / 8 shifts them by one: the first flower of row 0 takes petal 0,
    // that of row 1 takes (4 + 1) % 4 = 1.
    int k = 0;
    // Rows start at x = 1 and x = 5 in turn, which staggers the flowers. The last one of a shifted
    // row covers columns 29 to 31 and still fits.
    for (int y = 1; y < tile_size; y += 8)
        for (int x = (y / 8 % 2) * 4 + 1; x < tile_size; x += 8, ++k)
            t.pixels(x, y, {".p.", "pcp", "gpg", "g.g"},
                     {{'p', petals[(k + y / 8) % 4]}, {'c', palette::gold}, {'g', palette::cloth_green}});
}

void night_sky(const Tile& t) {
    t.fill(Rgb{24, 24, 64});
    for (auto [x, y] : {std::pair{4, 5}, {27, 3}, {9, 24}, {29, 19}, {15, 29}, {3, 15}}) t.dot(x, y, Rgb{96, 96, 152});
    t.pixels(16, 8, {"...y...", "...y...", "..yWy..", "yyWWWyy", "..yWy..", "...y...", "...y..."},
             {{'y', Rgb{232, 216, 144}}, {'W', near_white}});
}

// The books' spines are lit and shaded by a mix that truncates rather than rounds.
Rgb mix_truncated(Rgb a, Rgb b, double t) {
    // Keep t between 0 and 1 so that every channel stays between its two inputs and fits a byte.
    // Going from 72 to 241 at 0.4 gives 139.6, stored as 139.
    return Rgb{uint8_t(a.r + (b.r - a.r) * t), uint8_t(a.g + (b.g - a.g) * t), uint8_t(a.b + (b.b - a.b) * t)};
}

void shelves(const Tile& t) {
    const Shades& s = blue_wood;
    t.fill(s.outline);
    t.rect(1, 0, 30, 32, s.base);
    t.rect(1, 0, 1, 32, s.light);
    t.rect(30, 0, 1, 32, s.shade);
    const Rgb spines[] = {palette::cloth_red, palette::cloth_green, palette::cloth_yellow, palette::cloth_purple,
                          {200, 120, 72}};
    // Runs on from shelf to shelf, so the bottom shelf continues the colour sequence where the top
    // one stopped.
    int k = 0;
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Shelves start at rows 2, 12 and 22. Each has a recess of 8 rows with its board on the
        // row below.
        int top = 2 + shelf * 10;
        t.rect(3, top, 26, 8, Rgb{24, 28, 64});
        t.rect(2, top + 8, 28, 1, s.light);
        if (shelf == 1) {
            for (int x : {5, 13, 21}) {
                t.disc(x + 2, top + 5, 2, 2, palette::metal_shade);
                t.dot(x + 1, top + 4, palette::metal);
                t.rect(x + 1, top + 1, 3, 2, palette::wood_shade);
            }
            // The middle shelf holds three round vessels instead of books and leaves k unchanged.
            continue;
        }
        for (int x = 3; x < 28; ++k) {
            int w = 2 + k % 2, h = 5 + (k * 3) % 3;
            Rgb c = spines[k % 5];
            // Placed by its bottom edge, so a spine stands on the board whatever its height.
            t.rect(x, top + 8 - h, w, h, c);
            t.rect(x, top + 8 - h, w, 1, mix_truncated(c, near_white, 0.4));
            t.rect(x + w - 1, top + 9 - h, 1, h - 1, mix_truncated(c, black, 0.3));
            // Leaves a gap of 2 after every fourth book: on the top shelf, book 3 covers columns
            // 10 to 12 and book 4 starts at 15.
            x += w + (k % 4 == 3 ? 2 : 0);
        }
    }
}

void emblem_floor(const Tile& t) {
    const Shades s{{24, 64, 44}, {40, 88, 60}, {52, 108, 76}, {76, 136, 100}};
    t.fill(s.base);
    // Dark joints lie on the top and left edges only, and the neighbouring tiles close the other
    // two. The light lines start at 1 to leave the joints visible.
    t.rect(0, 0, 32, 1, s.outline);
    t.rect(0, 0, 1, 32, s.outline);
    t.rect(1, 1, 31, 1, s.light);
    t.rect(1, 1, 1, 31, s.light);
    // Shrinking discs leave a thin dark rim and a green ring around the dark centre.
    t.disc(16, 16, 10, 10, s.shade);
    t.disc(16, 16, 9, 9, Rgb{152, 176, 88});
    t.disc(16, 16, 7, 7, s.shade);
    // A four-pointed star, its tips 8 from the centre. The smaller gold star on top leaves this
    // one showing as a border.
    t.polygon({{16, 8}, {18, 14}, {24, 16}, {18, 18}, {16, 24}, {14, 18}, {8, 16}, {14, 14}}, palette::gold_shade);
    t.polygon({{16, 10}, {17, 15}, {22, 16}, {17, 17}, {16, 22}, {15, 17}, {10, 16}, {15, 15}}, palette::gold);
}

void stairs(const Tile& t) {
    const Shades s{{72, 64, 120}, {120, 112, 168}, {184, 176, 216}, {232, 224, 248}};
    // The bands of 1, 4, 2 and 1 rows fill each 8-row step completely, so the cell needs no fill
    // beforehand.
    for (int step = 0; step < 4; ++step) {
        int y = step * 8;
        t.rect(0, y, 32, 1, s.light);
        t.rect(0, y + 1, 32, 4, s.base);
        t.rect(0, y + 5, 32, 2, s.shade);
        t.rect(0, y + 7, 32, 1, s.outline);
        // The joint alternates between columns 24 and 8, so joints never line up on neighbouring
        // steps.
        int joint = step % 2 ? 8 : 24;
        t.rect(joint, y + 1, 1, 4, s.shade);
    }
}

void fence(const Tile& t) {
    field(t, meadow);
    // Rails span the full width and join up with the next fence tile. The light and base rows
    // leave one outline row above and one below.
    for (int y : {11, 19}) {
        t.rect(0, y + 3, 32, 1, palette::grass_shade);
        t.rect(0, y - 1, 32, 4, wood_shades.outline);
        t.rect(0, y, 32, 1, wood_shades.light);
        t.rect(0, y + 1, 32, 1, wood_shades.base);
    }
    // Posts are 16 apart, so their spacing stays even across tiles. They follow the rails in order
    // to stand in front of them.
    for (int x : {3, 19}) {
        t.rect(x + 1, 27, 6, 1, palette::grass_shade);
        shaded_column(t, x, 8, 6, 19, wood_shades);
        t.rect(x, 7, 6, 1, wood_shades.outline);
        t.rect(x + 1, 8, 4, 1, wood_shades.light);
        t.rect(x, 26, 6, 1, wood_shades.outline);
    }
}

void palisade(const Tile& t) {
    field(t, meadow);
    for (int x = 0; x < tile_size; x += 8) {
        shaded_column(t, x, 4, 8, 28, wood_shades);
        // The pointed tip fills rows 0 to 3 and meets the log's column, which starts at row 4.
        t.pixels(x, 0, {"...oo...", "..olbo..", ".olbbso.", "olbbbbso"},
                 {{'o', wood_shades.outline}, {'l', wood_shades.light}, {'b', wood_shades.base},
                  {'s', wood_shades.shade}});
        // The marks shift from log to log: upper ones at rows 10, 13, 16 and 19, lower ones at 24,
        // 22, 20 and 18.
        t.rect(x + 3, 10 + x / 8 * 3, 2, 1, wood_shades.shade);
        t.rect(x + 4, 24 - x / 8 * 2, 2, 1, wood_shades.shade);
    }
    // Comes last so the band crosses in front of the logs. It also covers the lower mark of the
    // last log, at row 18.
    t.rect(0, 17, 32, 1, palette::sand);
    t.rect(0, 18, 32, 1, palette::sand_shade);
}

// Draws only the torch, so the wall must already be in place. At (12, 5) its 18 rows reach row 22.
// Legend letters differ by case: y is the outer flame and Y the inner one.
void torch(const Tile& t, int x, int y) {
    t.pixels(x, y,
             {"....y.....", "...yy.....", "...yYy....", "..yYYy....", "..yYWYy...", ".yYWWYy...", ".yYWWWYy..",
              ".yYWWWYy..", "..yYWYy...", "oooooooo..", "oMMMMMMo..", ".oMMMMo...", "..oBBo....", "..oBBo....",
              "..oBBo....", "..oBBo....", ".oMMMMo...", ".oooooo..."},
             {{'y', palette::lava}, {'Y', palette::lava_light}, {'W', Rgb{255, 240, 168}}, {'o', palette::outline},
              {'M', palette::metal_shade}, {'B', palette::wood_shade}});
}

void barrels(const Tile& t) {
    floor_tiles(t, 8, small_blue_tile);
    t.rect(3, 29, 28, 2, small_blue_tile.shade);
    // At width 15 the two barrels cover columns 1 to 15 and 16 to 30, touching without overlap.
    barrel(t, 1, 6, 15, 23);
    barrel(t, 16, 6, 15, 23);
}

void statue(const Tile& t) {
    field(t, meadow);
    const Shades& s = stone_shades;
    t.rect(6, 30, 23, 2, palette::grass_shade);
    t.rect(5, 21, 22, 9, s.outline);
    t.rect(6, 22, 20, 7, s.base);
    t.rect(6, 22, 20, 2, s.light);
    t.rect(6, 27, 20, 2, s.shade);
    // The figure's 20 rows end at row 21, where its bottom line falls on the plinth's top outline,
    // so it must be drawn after the plinth.
    t.pixels(8, 2,
             {"......oooo......", ".....oLLbbo.....", ".....oLbbbo.....", ".....obbbso.....", "......osso......",
              "....ooLbbsoo....", "...oLLbbbbbso...", "..oLbbbbbbbbso..", "..oLbooLLoobso..", "..oLboLbbsobso..",
              "..oLbbooooobso..", "...oLbbbbbbso...", "...oLbbbbbbso...", "...oLbbbbbbbso..", "..oLbbbbbbbbso..",
              "..oLbbsbbsbbso..", "..oLbbsbbsbbbso.", ".oLbbbsbbsbbbso.", ".oLbbbsbbsbbbso.", ".oooooooooooooo."},
             {{'o', s.outline}, {'L', s.light}, {'b', s.base}, {'s', s.shade}});
}

void well(const Tile& t) {
    field(t, meadow);
    const Shades& s = stone_shades;
    t.disc(17, 24, 13, 6, palette::grass_shade);
    // Stacked discs build the well from the outside in: outline, wall, lit rim, dark opening,
    // water. The rim is centred 2 rows above the wall, so the front of the wall shows below it.
    t.disc(16, 21, 13, 8, s.outline);
    t.disc(16, 21, 12, 7, s.base);
    t.disc(16, 19, 12, 5, s.light);
    t.disc(16, 20, 8, 4, s.outline);
    t.disc(16, 20, 7, 3, palette::window_blue);
    t.rect(12, 19, 5, 1, palette::window_blue_light);
    // The comparison adds 1 for the two middle joints, which start at row 25 instead of 24 and so
    // follow the curve of the wall.
    for (int x : {6, 12, 20, 26}) t.rect(x, 24 + (x == 12 || x == 20), 1, 3, s.shade);
    for (int x : {3, 26}) shaded_column(t, x, 3, 4, 18, wood_shades);
    // The beam follows the posts so that it covers their top row. The rope and bucket come after
    // it and hang in front of the well.
    t.rect(2, 1, 29, 4, wood_shades.outline);
    t.rect(3, 2, 27, 1, wood_shades.light);
    t.rect(3, 3, 27, 1, wood_shades.base);
    t.rect(16, 5, 1, 8, palette::trunk);
    t.rect(14, 12, 5, 4, palette::outline);
    t.rect(15, 12, 3, 3, wood_shades.base);
}

void counter(const Tile& t) {
    const Shades& s = blue_wood;
    t.fill(s.outline);
    // Row 0 and row 11 are left unpainted here, so the outline fill shows through as dark seams
    // around the counter top.
    t.rect(0, 1, 32, 10, Rgb{120, 148, 220});
    t.rect(0, 1, 32, 1, Rgb{176, 196, 244});
    t.rect(0, 9, 32, 2, s.light);
    t.rect(0, 12, 32, 20, s.base);
    // Panels 12 wide at 2 and 18 leave a gap of 4 between them and also across the join with the
    // next cell.
    for (int x : {2, 18}) {
        // Shade left showing at the top and left, with a light line near the bottom, makes the
        // panel look sunken.
        t.rect(x, 15, 12, 14, s.shade);
        t.rect(x + 1, 16, 11, 12, s.base);
        t.rect(x + 1, 27, 11, 1, s.light);
    }
    t.rect(0, 30, 32, 2, s.outline);
}

void panelled_wall(const Tile& t) {
    const Shades& s = purple_light;
    t.fill(s.base);
    t.rect(0, 0, 32, 2, s.light);
    t.rect(0, 2, 32, 1, s.outline);
    for (int x : {2, 18}) {
        t.rect(x, 6, 12, 22, s.outline);
        t.rect(x + 1, 7, 11, 21, s.shade);
        t.rect(x + 2, 8, 9, 19, s.base);
        // Light along the bottom, and on the strip to the right, sets off the dark top and left
        // edges of the recess.
        t.rect(x + 1, 27, 12, 1, s.light);
        t.rect(x + 13, 6, 1, 22, s.light);
    }
}

}  // namespace

void clouds(const Tile& t) {
    const Shades& s = cloud_shades;
    t.fill(s.shade);
    const int puffs[][3] = {{4, 4, 7}, {19, 2, 8}, {28, 13, 6}, {10, 17, 8}, {23, 24, 7}, {2, 27, 6}, {15, 30, 5}};
    // A puff is a shadow disc shifted down and right, then its body, then a highlight. The
    // highlight needs r of at least 3, as r / 3 would otherwise be zero and disc would draw
    // nothing. Puffs that cross an edge wrap, which lets cloud tiles join.
    for (auto [x, y, r] : puffs) {
        t.disc(x + 1, y + 2, r, r - 1, s.outline);
        t.disc(x, y, r, r - 1, s.base);
        t.disc(x - 2, y - 2, r / 2, r / 3, s.light);
    }
}

void pillar(const Tile& t) {
    floor_tiles(t, 8, small_blue_tile);
    const Shades s{{32, 40, 96}, {56, 80, 160}, {96, 128, 208}, {160, 184, 240}};
    t.rect(23, 8, 3, 21, small_blue_tile.shade);
    shaded_column(t, 9, 6, 14, 21, s);
    for (int x : {13, 17}) t.rect(x, 8, 1, 17, s.shade);
    // The top and bottom blocks, at rows 1 to 5 and 26 to 30, come after the shaft and cover its
    // last row.
    for (int y : {1, 26}) {
        t.rect(6, y, 20, 5, s.outline);
        t.rect(7, y + 1, 18, 3, s.base);
        t.rect(7, y + 1, 18, 1, s.light);
        t.rect(7, y + 3, 18, 1, s.shade);
    }
}

void barrel(const Tile& t, int x, int y, int w, int h) {
    const Shades hoop{palette::outline, palette::metal_shade, palette::metal, {216, 220, 232}};
    // The body starts 3 rows down, level with the centre of the lid, so the upper half of the lid
    // rises above it.
    shaded_column(t, x, y + 3, w, h - 3, wood_shades);
    t.rect(x + 1, y + h - 1, w - 2, 1, wood_shades.outline);
    for (int hy : {y + 6, y + h - 5}) shaded_column(t, x, hy, w, 2, hoop);
    t.disc(x + w / 2, y + 3, w / 2 - 1, 2, wood_shades.outline);
    // Width must be at least 8 for all parts to appear: this disc vanishes below 6, and the
    // highlight's width of w - 7 must be positive. An odd width centres the lid exactly.
    t.disc(x + w / 2, y + 3, w / 2 - 2, 1, wood_shades.shade);
    t.rect(x + 3, y + 2, w - 7, 1, wood_shades.base);
}
void draw_towns(Canvas& sheet) {
    field(cell(sheet, 0), meadow);
    weeds(cell(sheet, 1));
    field(cell(sheet, 2), meadow);
    // Bushes do not fill the cell, so they rely on the meadow laid just before, which also matches
    // the plain grass of code 0.
    bushes(cell(sheet, 2), meadow, green_leaves);
    basket_weave(cell(sheet, 3), paving_brick);
    grains(cell(sheet, 4), sand_field);
    carpet(cell(sheet, 6));
    floor_tiles(cell(sheet, 7), 16, big_blue_tile);
    flower_bed(cell(sheet, 8));
    night_sky(cell(sheet, 9));
    // Takes a second tone set by pointer, unlike the other floor_tiles calls here.
    floor_tiles(cell(sheet, 10), 8, purple_light, &purple_dark);
    shelves(cell(sheet, 11));
    floor_tiles(cell(sheet, 12), 8, small_blue_tile);
    clouds(cell(sheet, 13));
    pillar(cell(sheet, 14));
    emblem_floor(cell(sheet, 15));
    cell(sheet, 16).fill(black);
    stairs(cell(sheet, 17));
    water(cell(sheet, 30), pond);
    fence(cell(sheet, 40));
    palisade(cell(sheet, 41));
    bricks(cell(sheet, 42), 16, 8, town_brick);
    field(cell(sheet, 43), meadow);
    round_tree(cell(sheet, 43), meadow, green_leaves);
    bricks(cell(sheet, 44), 16, 8, town_brick);
    // Must follow the bricks of the same cell, which form its background.
    torch(cell(sheet, 44), 12, 5);
    barrels(cell(sheet, 45));
    statue(cell(sheet, 46));
    well(cell(sheet, 47));
    counter(cell(sheet, 48));
    panelled_wall(cell(sheet, 49));
    cell(sheet, 50).fill(black);
}

}  // namespace terrain_art
