// Fonts in the browser: the desktop's glyphs, from the atlas the build rendered with FreeType.
#include "platform/glyph_atlas.h"
#include "platform/surface_internal.h"
#include "platform/text_internal.h"

struct PlatformFont {
    AtlasFont* atlas;  // null for a font the atlas does not hold: it draws nothing
};

namespace {

// Read on the first font and kept until the platform stops.
std::vector<AtlasFont> atlas_fonts;

}  // namespace

void release_fonts() { atlas_fonts.clear(); }

FontHandle create_font(const char* face, int32_t height, int32_t weight) {
    if (atlas_fonts.empty()) read_glyph_atlas(glyph_atlas_bytes, glyph_atlas_size, atlas_fonts);
    return new PlatformFont{find_atlas_font(atlas_fonts, face, height, weight)};
}

void delete_font(FontHandle font) { delete font; }

void text_out(ContextHandle context, int32_t x, int32_t y, const char* text, int32_t length) {
    if (context == nullptr || context->font == nullptr || context->font->atlas == nullptr) return;
    draw_atlas_text(*context->bitmap, *context->font->atlas, x, y, text, length, pack_colour(context->text_colour));
}
