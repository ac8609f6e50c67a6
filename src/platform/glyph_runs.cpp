// Glyphs as runs of ink: made from a bitmap once, drawn as filled stretches.
#include "platform/glyph_runs.h"

#include <algorithm>

// Turns a glyph's pixel grid into runs of ink and paints them. glyph_from_bitmap scans row by row,
// so pixels 0 1 1 0 1 give a run of 2 at column 1 and a run of 1 at column 4. draw_glyph places
// each run against pen and baseline and clips it to the target.
Glyph glyph_from_bitmap(const GlyphBitmap& bitmap) {
    Glyph glyph{bitmap.left, bitmap.top, bitmap.advance, {}};
    for (int32_t row = 0; row < bitmap.height; ++row) {
        const uint8_t* pixels = bitmap.on.data() + size_t(row) * size_t(bitmap.width);
        for (int32_t column = 0; column < bitmap.width;) {
            if (!pixels[column]) {
                ++column;
                continue;
            }
            int32_t end = column;
            while (end < bitmap.width && pixels[end]) ++end;
            glyph.runs.push_back(InkRun{row, column, end - column});
            column = end;
        }
    }
    return glyph;
}

int32_t draw_glyph(const PlatformBitmap& target, int32_t pen, int32_t baseline, const Glyph& glyph, uint32_t ink) {
    for (const InkRun& run : glyph.runs) {
        int32_t py = baseline - glyph.top + run.row;
        int32_t left = std::max(pen + glyph.left + run.column, 0);
        int32_t right = std::min(pen + glyph.left + run.column + run.length, target.width);
        if (py < 0 || py >= target.height || left >= right) continue;
        uint32_t* line = target.pixels + size_t(py) * size_t(target.width);
        std::fill(line + left, line + right, ink);
    }
    // The pen moves on even when the glyph was clipped away entirely, so later characters keep
    // their places.
    return pen + glyph.advance;
}
