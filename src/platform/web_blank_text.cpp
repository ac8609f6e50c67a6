// Text in the browser until it has the glyph atlas: fonts exist and draw no ink.
#include "platform/text_internal.h"

struct PlatformFont {};

FontHandle create_font(const char*, int32_t, int32_t) { return new PlatformFont; }
void delete_font(FontHandle font) { delete font; }
int32_t vertical_pixels_per_inch(ContextHandle) { return 96; }
void text_out(ContextHandle, int32_t, int32_t, const char*, int32_t) {}
void release_fonts() {}
