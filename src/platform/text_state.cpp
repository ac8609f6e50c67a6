// A context's text state, the same on every host: the font it draws with, the ink's colour, and whether
// text leaves the background behind it alone.
#include "platform/surface_internal.h"

FontHandle select_font(ContextHandle context, FontHandle font) {
    if (context == nullptr) return nullptr;
    FontHandle previous = context->font;
    context->font = font;
    return previous;
}

void set_text_colour(ContextHandle context, Colour colour) {
    if (context != nullptr) context->text_colour = colour;
}

void set_background_transparent(ContextHandle context) {
    if (context != nullptr) context->transparent = true;
}

// Every context is one of the game's own surfaces, a memory context, which has 96 pixels per inch on
// every host whatever the screen's scaling: text keeps its size in the game's pixels.
int32_t vertical_pixels_per_inch(ContextHandle) { return 96; }
