// BG001: the world map's tiles.
#include "art/palette.h"
#include "art/terrain/built.h"
#include "art/terrain/plants.h"
#include "art/terrain/rock.h"
#include "art/terrain/sheets.h"

namespace terrain_art {

// Fills the cells of the sheet one by one by index, leaving gaps such as 18 and 33 to 39
// untouched. Where a cell takes several calls, the ground comes first and the tree, bushes or
// forest after it, given the same ground or leaves that suit it. The index is the tile's identity,
// so inserting a tile in the middle must not shift the ones after it.
void draw_world(Canvas& sheet) {
    field(cell(sheet, 0), meadow);
    field(cell(sheet, 1), meadow);
    round_tree(cell(sheet, 1), meadow, green_leaves);
    field(cell(sheet, 2), meadow);
    bushes(cell(sheet, 2), meadow, green_leaves);
    hills(cell(sheet, 3), meadow);
    grains(cell(sheet, 4), sand_field);
    dunes(cell(sheet, 5));
    bridge(cell(sheet, 6), false);
    bridge(cell(sheet, 7), true);
    cliff_edge(cell(sheet, 8), false);
    field(cell(sheet, 9), meadow);
    forest(cell(sheet, 9), green_leaves, false);

    field(cell(sheet, 10), autumn_field);
    field(cell(sheet, 11), autumn_field);
    round_tree(cell(sheet, 11), autumn_field, autumn_leaves);
    field(cell(sheet, 12), autumn_field);
    bushes(cell(sheet, 12), autumn_field, autumn_leaves);
    hills(cell(sheet, 13), autumn_field);
    // The marsh takes no ground argument of its own, while what stands on it is passed
    // marsh_field.
    marsh(cell(sheet, 14));
    marsh(cell(sheet, 15));
    round_tree(cell(sheet, 15), marsh_field, marsh_leaves);
    marsh(cell(sheet, 16));
    bushes(cell(sheet, 16), marsh_field, marsh_leaves);
    hills(cell(sheet, 17), marsh_field);
    forest(cell(sheet, 19), autumn_leaves, false);

    field(cell(sheet, 20), snow_field);
    field(cell(sheet, 21), snow_field);
    // The shadow is drawn between the snow and the pine, so that the tree lands on top of it.
    shadow_under(cell(sheet, 21), 17, 29, 8, snow_field);
    pine(cell(sheet, 21), 16, 29, 27, snowy_pine);
    forest(cell(sheet, 22), snowy_pine, true);
    hills(cell(sheet, 23), snow_field);

    water(cell(sheet, 30), open_sea);
    cliff_edge(cell(sheet, 31), true);
    water(cell(sheet, 32), deep_sea);

    mountains(cell(sheet, 40), meadow, brown_mountain);
    mountains(cell(sheet, 41), meadow, grey_mountain);
    cliff_face(cell(sheet, 42), 0, 32, cliff_rock);
    whirlpool(cell(sheet, 43));
    bricks(cell(sheet, 44), 8, 4, {palette::brick_shade, {148, 64, 48}, palette::brick, {208, 112, 80}});
    mountains(cell(sheet, 50), autumn_field, autumn_mountain);
    mountains(cell(sheet, 60), snow_field, snow_mountain);
}

}  // namespace terrain_art
