// Text with its two-step shadow, and numbers drawn as text.
#include "gfx/text.h"

#include <cstdio>
#include <cstring>

// Draws strings in three passes, from the dark shadow through a middle tone to the text itself,
// each one pixel further up and left. Numbers are formatted into strings first and take the same
// path. The font is made and deleted within each draw_text call, so no font is kept between calls.
const Colour standard_text_colour{222, 222, 255};
const Colour text_shadow_colour{16, 16, 64};

namespace {
constexpr const char* game_font_face = "ＭＳ ゴシック";
constexpr int32_t points_per_inch = 72;
}  // namespace

// Averages the colour with text_shadow_colour, whose halves are 8, 8 and 32: the standard 222,
// 222, 255 gives 119, 119, 159. The largest result is 159, so a byte holds it.
Colour middle_colour(Colour colour) {
    return Colour{uint8_t(colour.red / 2 + 8), uint8_t(colour.green / 2 + 8), uint8_t(colour.blue / 2 + 32)};
}

// At 96 pixels per inch, size 11 gives (2112 + 72) / 144 = 15 pixels. The caller must delete the
// font.
FontHandle create_game_font(ContextHandle dc, int32_t size) {
    // Negative height asks for the character height without leading; rounded to nearest.
    int32_t pixels = (size * vertical_pixels_per_inch(dc) * 2 + points_per_inch) / (2 * points_per_inch);
    return create_font(game_font_face, -pixels, font_weight_bold);
}

int draw_text(ContextHandle dc, int32_t x, int32_t y, int32_t size, const char* text, Colour colour) {
    FontHandle font = create_game_font(dc, size);
    FontHandle previous = select_font(dc, font);
    // Otherwise each pass would paint its background over the shadow beneath.
    set_background_transparent(dc);
    int32_t length = int32_t(std::strlen(text));
    set_text_colour(dc, text_shadow_colour);
    text_out(dc, x + 2, y + 2, text, length);
    set_text_colour(dc, middle_colour(colour));
    text_out(dc, x + 1, y + 1, text, length);
    set_text_colour(dc, colour);
    text_out(dc, x, y, text, length);
    // The font has to be out of the context before it is deleted.
    select_font(dc, previous);
    delete_font(font);
    return 0;
}

int draw_text_plain(ContextHandle dc, int32_t x, int32_t y, int32_t size, const char* text) {
    return draw_text(dc, x, y, size, text, standard_text_colour);
}

int draw_number_coloured(ContextHandle dc, int32_t x, int32_t y, int32_t size, int32_t value, int32_t width,
                         Colour colour) {
    char format[16];
    char digits[64];
    // Width 5 builds "%5d", so 42 is padded on the left with three spaces; a longer number is not
    // cut to the width.
    std::snprintf(format, sizeof format, "%%%dd", int(width));
    std::snprintf(digits, sizeof digits, format, int(value));
    return draw_text(dc, x, y, size, digits, colour);
}

int draw_number(ContextHandle dc, int32_t x, int32_t y, int32_t size, int32_t value, int32_t width) {
    return draw_number_coloured(dc, x, y, size, value, width, standard_text_colour);
}
