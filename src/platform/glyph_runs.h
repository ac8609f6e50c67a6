// Glyphs as runs of ink, the form both the FreeType fonts and the glyph atlas draw from.
#pragma once

#include "platform/surface_internal.h"

#include <cstdint>
#include <vector>

// A row's stretch of ink pixels, from the glyph bitmap's top-left corner.
struct InkRun {
    int32_t row, column, length;
};

// A glyph bitmap of one byte per pixel (non-zero is ink), with its place against the pen.
struct GlyphBitmap {
    int32_t left, top;  // bitmap offset from the pen position on the baseline
    int32_t advance;
    int32_t width, height;
    std::vector<uint8_t> on;
};

struct Glyph {
    int32_t left, top;
    int32_t advance;
    std::vector<InkRun> runs;  // drawn as whole stretches rather than tested pixel by pixel
};

Glyph glyph_from_bitmap(const GlyphBitmap& bitmap);

// Fills the glyph's ink in one colour, its origin at the pen on the baseline, clipped to the bitmap;
// returns the pen after it.
int32_t draw_glyph(const PlatformBitmap& target, int32_t pen, int32_t baseline, const Glyph& glyph, uint32_t ink);
