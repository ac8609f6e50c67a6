// The desktop's glyphs: fontconfig finds the face, FreeType renders it in monochrome.
#include "platform/sdl/freetype_glyphs.h"
#include "platform/synthetic_bold.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Windows faces the game names, and what to ask fontconfig for instead.
struct FaceSubstitute {
    const char* windows_face;
    const char* fontconfig_pattern;
};

const FaceSubstitute face_substitutes[] = {
    {"ＭＳ ゴシック", "MS Gothic:lang=ja"},
    {"ＭＳ Ｐゴシック", "MS PGothic:lang=ja"},
    {"ＭＳ 明朝", "MS Mincho:lang=ja"},
};

const char* const fallback_font_file = "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf";

// Faces stay open for the whole run: the game makes a font on every text call.
FT_Library freetype = nullptr;
bool fontconfig_started = false;
std::map<std::string, FT_Face> faces_by_name;

FT_Library library() {
    if (freetype == nullptr && FT_Init_FreeType(&freetype) != 0) freetype = nullptr;
    return freetype;
}

std::string find_font_file(const char* face) {
    const char* pattern_text = "sans-serif:lang=ja";
    for (const FaceSubstitute& substitute : face_substitutes)
        if (std::strcmp(substitute.windows_face, face) == 0) pattern_text = substitute.fontconfig_pattern;
    std::string file;
    fontconfig_started = fontconfig_started || FcInit();
    if (fontconfig_started) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
        if (pattern != nullptr) {
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result;
            FcPattern* match = FcFontMatch(nullptr, pattern, &result);
            FcChar8* path = nullptr;
            if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
                file = reinterpret_cast<const char*>(path);
            if (match != nullptr) FcPatternDestroy(match);
            FcPatternDestroy(pattern);
        }
    }
    return file;
}

FT_Face open_face(const char* face_name) {
    auto found = faces_by_name.find(face_name);
    if (found != faces_by_name.end()) return found->second;
    FT_Face face = nullptr;
    if (library() != nullptr) {
        std::string file = find_font_file(face_name);
        if (file.empty() || FT_New_Face(library(), file.c_str(), 0, &face) != 0) {
            face = nullptr;
            if (FT_New_Face(library(), fallback_font_file, 0, &face) != 0) face = nullptr;
        }
    }
    // The text stays blank without one: said once, so a player knows what to install.
    static bool told = false;
    if (face == nullptr && !told) {
        std::fprintf(stderr, "rozal: no font for the text: fontconfig knows no Japanese face and %s cannot be read\n",
                     fallback_font_file);
        told = true;
    }
    faces_by_name.emplace(face_name, face);
    return face;
}

GlyphBitmap render_glyph_index(const FreetypeFont& font, FT_UInt index) {
    GlyphBitmap glyph{};
    FT_Set_Pixel_Sizes(font.face, 0, FT_UInt(font.em_pixels));
    if (FT_Load_Glyph(font.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
    const FT_GlyphSlot slot = font.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    int extra = font.embolden ? 1 : 0;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int32_t(bitmap.width) + extra;
    glyph.height = int32_t(bitmap.rows);
    // The font's own width cut to whole pixels, as a Japanese Gothic's bitmaps have it: two half-width
    // characters take the room of one full-width one, where the hinter would round 6.5 up to 7.
    glyph.advance = int32_t(slot->linearHoriAdvance >> 16) + extra;
    glyph.on.assign(size_t(glyph.width) * size_t(glyph.height), 0);
    std::vector<uint8_t> plain(bitmap.width);
    for (int32_t y = 0; y < glyph.height; ++y) {
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        for (int32_t x = 0; x < int32_t(bitmap.width); ++x)
            plain[size_t(x)] = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
        uint8_t* on = glyph.on.data() + size_t(y) * glyph.width;
        if (extra)
            embolden_row(plain.data(), on, int32_t(bitmap.width));
        else
            std::copy(plain.begin(), plain.end(), on);
    }
    return glyph;
}

}  // namespace

FreetypeFont open_freetype_font(const char* face, int32_t height, int32_t weight) {
    FreetypeFont font{open_face(face), 0, false};
    if (font.face == nullptr) return font;
    int32_t units = font.face->units_per_EM > 0 ? font.face->units_per_EM : 1000;
    int32_t cell_units = font.face->ascender - font.face->descender;
    if (height < 0)
        font.em_pixels = -height;
    else if (height > 0)
        font.em_pixels = cell_units > 0 ? int32_t(int64_t(height) * units / cell_units) : height;
    else
        font.em_pixels = 16;
    if (font.em_pixels < 1) font.em_pixels = 1;
    font.embolden = weight >= 600 && !(font.face->style_flags & FT_STYLE_FLAG_BOLD);
    return font;
}

// FreeType's own lookup of a character: the face's glyph index, 0 (the missing glyph) when it has none.
GlyphBitmap render_glyph(const FreetypeFont& font, char32_t code) {
    return render_glyph_index(font, FT_Get_Char_Index(font.face, code));
}

GlyphBitmap render_missing_glyph(const FreetypeFont& font) { return render_glyph_index(font, 0); }

bool has_glyph(const FreetypeFont& font, char32_t code) { return FT_Get_Char_Index(font.face, code) != 0; }

int32_t ascent_pixels(const FreetypeFont& font) {
    FT_Set_Pixel_Sizes(font.face, 0, FT_UInt(font.em_pixels));
    return int32_t((font.face->size->metrics.ascender + 63) >> 6);
}

void close_freetype_faces() {
    for (auto& [name, face] : faces_by_name)
        if (face != nullptr) FT_Done_Face(face);
    faces_by_name.clear();
    if (freetype != nullptr) FT_Done_FreeType(freetype);
    freetype = nullptr;
    if (fontconfig_started) FcFini();
    fontconfig_started = false;
}
