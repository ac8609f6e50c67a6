// Framed boxes built from the pieces of the window sheet: centre tiles, edges, then corners over them.
#include "gfx/window_box.h"

namespace {
constexpr int32_t corner = 16;      // logical pixels
constexpr int32_t tile = 32;        // centre and side-edge piece
// The sheet is laid out as one 320 by 96 box: a right piece at 304 and a bottom piece at 80, each
// 16 pixels thick.
constexpr int32_t panel_right = 304, panel_bottom = 80;  // where the right and bottom pieces sit in the sheet
}  // namespace

int draw_window_box(ContextHandle destination, ContextHandle pieces, int32_t x, int32_t y, int32_t width,
                    int32_t height) {
    if (width > tile) {
        if (height > tile) {
            // Rounds up, so a partly filled column still gets a whole tile. A width of 100 gives
            // (68 + 31) / 32 = 3 tiles, which reach x + 112, 12 pixels past the box; a caller
            // should keep only the box's own rectangle.
            int32_t columns = (width - tile + tile - 1) / tile;
            int32_t rows = (height - tile + tile - 1) / tile;
            for (int32_t row = 0; row < rows; ++row)
                for (int32_t column = 0; column < columns; ++column)
                    copy_rect(destination, x + corner + tile * column, y + corner + tile * row, tile, tile, pieces,
                              corner, corner, RasterOp::Copy);
        }
        // The top and bottom edges are single strips of the exact length, since tile is also twice
        // the corner. The strip in the sheet runs from 16 to 304, so a box wider than 320 would
        // copy the corner piece into its edge.
        copy_rect(destination, x + corner, y, width - tile, corner, pieces, corner, 0, RasterOp::Copy);
        copy_rect(destination, x + corner, y + height - corner, width - tile, corner, pieces, corner, panel_bottom,
                  RasterOp::Copy);
    }
    if (height > tile) {
        for (int32_t k = 0; tile * k < height - tile; ++k) {
            copy_rect(destination, x, y + corner + tile * k, corner, tile, pieces, 0, corner, RasterOp::Copy);
            copy_rect(destination, x + width - corner, y + corner + tile * k, corner, tile, pieces, panel_right, corner,
                      RasterOp::Copy);
        }
    }
    // Corners come last because the side tiles can run into them: at height 54 the one tile ends
    // at y + 48, while the lower corner starts at y + 38.
    copy_rect(destination, x, y, corner, corner, pieces, 0, 0, RasterOp::Copy);
    copy_rect(destination, x + width - corner, y, corner, corner, pieces, panel_right, 0, RasterOp::Copy);
    copy_rect(destination, x, y + height - corner, corner, corner, pieces, 0, panel_bottom, RasterOp::Copy);
    copy_rect(destination, x + width - corner, y + height - corner, corner, corner, pieces, panel_right, panel_bottom,
              RasterOp::Copy);
    return 0;
}
