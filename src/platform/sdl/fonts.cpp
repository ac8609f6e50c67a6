// Fonts: the desktop's FreeType glyphs, kept once drawn and drawn as runs of ink.
#include "platform/sdl/freetype_glyphs.h"
#include "platform/surface_internal.h"
#include "platform/text_internal.h"

#include <memory>
#include <unordered_map>

struct PlatformFont {
    FreetypeFont freetype;
};

namespace {

// Glyphs are kept once drawn; they go when the platform stops.
std::unordered_map<uint64_t, Glyph> glyph_cache;

const Glyph& glyph_for(const FreetypeFont& font, char32_t code) {
    uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(font.face)) * 31 ^ uint64_t(font.em_pixels) << 33 ^
                   uint64_t(font.embolden) << 32 ^ uint64_t(code);
    auto found = glyph_cache.find(key);
    if (found != glyph_cache.end()) return found->second;
    return glyph_cache.emplace(key, glyph_from_bitmap(render_glyph(font, code))).first->second;
}

}  // namespace

void release_fonts() {
    glyph_cache.clear();
    close_freetype_faces();
}

FontHandle create_font(const char* face, int32_t height, int32_t weight) {
    return new PlatformFont{open_freetype_font(face, height, weight)};
}

void delete_font(FontHandle font) { delete font; }

void text_out(ContextHandle context, int32_t x, int32_t y, const char* text, int32_t length) {
    if (context == nullptr) return;
    if (context->font == nullptr || context->font->freetype.face == nullptr || length <= 0) return;
    const FreetypeFont& font = context->font->freetype;
    const uint32_t ink = pack_colour(context->text_colour);
    std::unique_ptr<char32_t[]> codes(new char32_t[size_t(length)]);
    int count = decode_shift_jis(text, length, codes.get(), length);
    int32_t baseline = y + ascent_pixels(font);
    int32_t pen = x;
    for (int i = 0; i < count; ++i)
        pen = draw_glyph(*context->bitmap, pen, baseline, glyph_for(font, codes[size_t(i)]), ink);
}
