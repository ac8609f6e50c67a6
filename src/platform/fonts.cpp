// Fonts: Windows face names found through fontconfig, glyphs drawn with FreeType.
#include "platform/surface_internal.h"
#include "platform/text_internal.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct PlatformFont {
    FT_Face face;  // shared per font file; null when no face was found
    int32_t em_pixels;
    bool embolden;
};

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

// A row's stretch of ink pixels, from the glyph bitmap's top-left corner.
struct InkRun {
    int32_t row, column, length;
};

struct Glyph {
    int32_t left, top;  // bitmap offset from the pen position on the baseline
    int32_t advance;
    std::vector<InkRun> runs;  // drawn as whole stretches rather than tested pixel by pixel
};

// The runs of ink in a glyph bitmap of one byte per pixel, row by row.
std::vector<InkRun> ink_runs(const std::vector<uint8_t>& on, int32_t width, int32_t height) {
    std::vector<InkRun> runs;
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* pixels = on.data() + size_t(row) * size_t(width);
        for (int32_t column = 0; column < width;) {
            if (!pixels[column]) {
                ++column;
                continue;
            }
            int32_t end = column;
            while (end < width && pixels[end]) ++end;
            runs.push_back(InkRun{row, column, end - column});
            column = end;
        }
    }
    return runs;
}

// Faces stay open for the whole run (the game makes a font on every text call), and
// glyphs are kept once drawn; both go when the platform stops.
FT_Library freetype = nullptr;
bool fontconfig_started = false;
std::map<std::string, FT_Face> faces_by_name;
// Glyphs are kept once drawn; they go when the platform stops.
std::unordered_map<uint64_t, Glyph> glyph_cache;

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
    faces_by_name.emplace(face_name, face);
    return face;
}

const Glyph& glyph_for(const PlatformFont& font, char32_t code) {
    uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(font.face)) * 31 ^ uint64_t(font.em_pixels) << 33 ^
                   uint64_t(font.embolden) << 32 ^ uint64_t(code);
    auto found = glyph_cache.find(key);
    if (found != glyph_cache.end()) return found->second;
    Glyph glyph{};
    FT_Set_Pixel_Sizes(font.face, 0, FT_UInt(font.em_pixels));
    if (FT_Load_Char(font.face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        const FT_GlyphSlot slot = font.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        int extra = font.embolden ? 1 : 0;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        int32_t width = int32_t(bitmap.width) + extra, height = int32_t(bitmap.rows);
        // The font's own width cut to whole pixels, as a Japanese Gothic's bitmaps have it: two half-width
        // characters take the room of one full-width one, where the hinter would round 6.5 up to 7.
        glyph.advance = int32_t(slot->linearHoriAdvance >> 16) + extra;
        std::vector<uint8_t> on(size_t(width) * size_t(height), 0);
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
            for (int32_t x = 0; x < int32_t(bitmap.width); ++x) {
                bool ink = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
                if (!ink) continue;
                on[size_t(y) * width + x] = 1;
                if (extra) on[size_t(y) * width + x + 1] = 1;  // the one-pixel smear of a synthetic bold
            }
        }
        glyph.runs = ink_runs(on, width, height);
    }
    return glyph_cache.emplace(key, std::move(glyph)).first->second;
}

int32_t ascent_pixels(const PlatformFont& font) {
    FT_Set_Pixel_Sizes(font.face, 0, FT_UInt(font.em_pixels));
    return int32_t((font.face->size->metrics.ascender + 63) >> 6);
}

}  // namespace

void release_fonts() {
    glyph_cache.clear();
    for (auto& [name, face] : faces_by_name)
        if (face != nullptr) FT_Done_Face(face);
    faces_by_name.clear();
    if (freetype != nullptr) FT_Done_FreeType(freetype);
    freetype = nullptr;
    if (fontconfig_started) FcFini();
    fontconfig_started = false;
}

FontHandle create_font(const char* face, int32_t height, int32_t weight) {
    auto* font = new PlatformFont{open_face(face), 0, false};
    if (font->face == nullptr) return font;
    int32_t units = font->face->units_per_EM > 0 ? font->face->units_per_EM : 1000;
    int32_t cell_units = font->face->ascender - font->face->descender;
    if (height < 0)
        font->em_pixels = -height;
    else if (height > 0)
        font->em_pixels = cell_units > 0 ? int32_t(int64_t(height) * units / cell_units) : height;
    else
        font->em_pixels = 16;
    if (font->em_pixels < 1) font->em_pixels = 1;
    font->embolden = weight >= 600 && !(font->face->style_flags & FT_STYLE_FLAG_BOLD);
    return font;
}

void delete_font(FontHandle font) { delete font; }

int32_t vertical_pixels_per_inch(ContextHandle) { return 96; }

void text_out(ContextHandle context, int32_t x, int32_t y, const char* text, int32_t length) {
    if (context == nullptr) return;
    const PlatformFont* font = context->font;
    if (font == nullptr || font->face == nullptr || length <= 0) return;
    const PlatformBitmap& target = *context->bitmap;
    const uint32_t ink = pack_colour(context->text_colour);
    std::unique_ptr<char32_t[]> codes(new char32_t[size_t(length)]);
    int count = decode_shift_jis(text, length, codes.get(), length);
    int32_t baseline = y + ascent_pixels(*font);
    int32_t pen = x;
    for (int i = 0; i < count; ++i) {
        const Glyph& glyph = glyph_for(*font, codes[size_t(i)]);
        for (const InkRun& run : glyph.runs) {
            int32_t py = baseline - glyph.top + run.row;
            int32_t left = std::max(pen + glyph.left + run.column, 0);
            int32_t right = std::min(pen + glyph.left + run.column + run.length, target.width);
            if (py < 0 || py >= target.height || left >= right) continue;
            uint32_t* line = target.pixels + size_t(py) * size_t(target.width);
            std::fill(line + left, line + right, ink);
        }
        pen += glyph.advance;
    }
}
