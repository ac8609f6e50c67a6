// The bold the game's faces lack (neither ＭＳ ゴシック nor IPAGothic has one), made the same on every host.
#pragma once

#include <cstdint>

// One row of a glyph made bold as Windows makes it, drawn again a pixel to the right, except that a
// one-pixel gap between two strokes stays open: at the game's small sizes that gap is all that tells one
// stroke of a kanji from the next. plain holds width pixels (non-zero is ink); bold gets width + 1.
void embolden_row(const uint8_t* plain, uint8_t* bold, int32_t width);
