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
