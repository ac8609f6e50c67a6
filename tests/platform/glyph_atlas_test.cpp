// The browser's text: the glyph atlas draws what the desktop's FreeType draws, pixel for pixel, and its
// code page 932 table decodes what iconv decodes.
#include "platform/code_page.h"
#include "platform/cp932_table.h"
#include "platform/glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Draws the same text through the platform's font calls and through the glyph atlas, then compares
// the two pictures whole. Further tests feed the atlas reader damaged bytes and compare the two
// code page decoders over the full range of one and two bytes. The fonts are read once, on first
// use, and shared by the drawing tests. If reading fails the list stays empty and loops over it
// check nothing, which is why one test insists on exactly three fonts.
std::vector<AtlasFont>& atlas_fonts() {
    static std::vector<AtlasFont> fonts;
    if (fonts.empty()) read_glyph_atlas(glyph_atlas_bytes, glyph_atlas_size, fonts);
    return fonts;
}

std::string code_name(uint16_t code) {
    char name[8];
    std::snprintf(name, sizeof name, "%X", unsigned(code));
    return name;
}

// Codes below 0x100 are one byte; others are the lead byte and then the trail byte, so 0x82A0
// becomes 82 A0.
std::string code_bytes(uint16_t code) {
    return code < 0x100 ? std::string(1, char(code)) : std::string{char(code >> 8), char(code & 0xFF)};
}

// One picture drawn twice: through the desktop's fonts and through the atlas.
struct TwoWays {
    int32_t width, height;
    ContextHandle context = create_memory_context();
    BitmapHandle bitmap;
    std::vector<uint32_t> atlas_pixels;

    TwoWays(int32_t w, int32_t h) : width(w), height(h), bitmap(create_bitmap(w, h)), atlas_pixels(size_t(w) * h) {
        select_bitmap(context, bitmap);
    }
    ~TwoWays() {
        // The context goes first because the bitmap is still selected into it.
        delete_context(context);
        delete_bitmap(bitmap);
    }
    // Both pictures must start from the same background, or pixels that no glyph touches would
    // differ.
    void clear(Colour colour) {
        fill_rect(context, 0, 0, width, height, colour);
        std::fill(atlas_pixels.begin(), atlas_pixels.end(), pack_colour(colour));
    }
    void draw(AtlasFont& font, int32_t x, int32_t y, const std::string& text, Colour colour) {
        // The desktop font is made from the atlas font's own face, height and weight, so both
        // sides draw the same one.
        FontHandle desktop = create_font(font.face.c_str(), font.height, font.weight);
        FontHandle previous = select_font(context, desktop);
        set_background_transparent(context);
        set_text_colour(context, colour);
        text_out(context, x, y, text.data(), int32_t(text.size()));
        // The earlier font is selected again so that the new one is not in use when it is deleted.
        select_font(context, previous);
        delete_font(desktop);
        // The bitmap built here is a temporary view of atlas_pixels, and the vector keeps
        // ownership.
        draw_atlas_text(PlatformBitmap{width, height, atlas_pixels.data(), false}, font, x, y, text.data(),
                        int32_t(text.size()), pack_colour(colour));
    }
    const uint32_t* desktop_pixels() { return context_pixels(context, nullptr, nullptr); }
    bool same() { return std::equal(atlas_pixels.begin(), atlas_pixels.end(), desktop_pixels()); }
    // Two blank pictures would also compare equal, so the tests use this count to show that
    // something was drawn.
    size_t inked(Colour background) {
        return size_t(std::count_if(atlas_pixels.begin(), atlas_pixels.end(),
                                    [&](uint32_t pixel) { return pixel != pack_colour(background); }));
    }
};

constexpr Colour background{16, 32, 48};
constexpr Colour ink{222, 222, 255};

TEST(GlyphAtlas, HoldsTheGameFontsWithEveryCharacterTheFaceDraws) {
    std::vector<AtlasFont>& fonts = atlas_fonts();
    // Stops the test here if the count is wrong, since the next loop takes the addresses of three
    // elements.
    ASSERT_EQ(fonts.size(), 3u);
    for (const auto& [height, font] : {std::pair{-13, &fonts[0]}, {-16, &fonts[1]}, {-19, &fonts[2]}}) {
        EXPECT_EQ(font->face, "ＭＳ ゴシック");
        EXPECT_EQ(font->height, height);
        EXPECT_EQ(font->weight, font_weight_bold);
        // Kana, the JIS level 1 and 2 kanji, the NEC and IBM rows and the half-width katakana.
        for (uint16_t code : {0x41, 0x7E, 0xB1, 0xDF, 0x82A0, 0x88EA, 0x9872, 0xEAA4, 0x8740, 0xED40, 0xFA40, 0xFC4B})
            EXPECT_TRUE(font->records.count(code)) << code_name(code);
        EXPECT_GT(font->records.size(), 7800u);
    }
}

TEST(GlyphAtlas, EveryCharacterOfEveryFontDrawsAsOnTheDesktop) {
    TwoWays picture(48, 32);
    for (AtlasFont& font : atlas_fonts()) {
        std::vector<uint16_t> codes;
        for (const auto& [code, record] : font.records) codes.push_back(code);
        // Sorted so that failures come out in code order, whatever order the records are kept in.
        std::sort(codes.begin(), codes.end());
        int mismatches = 0;
        for (uint16_t code : codes) {
            picture.clear(background);
            picture.draw(font, 8, 4, code_bytes(code), ink);
            // The count rises only on a mismatch, and reports stop after ten per font so that one
            // broken font does not flood the output.
            if (!picture.same() && ++mismatches <= 10) ADD_FAILURE() << code_name(code) << " at " << -font.height;
        }
        picture.clear(background);
        picture.draw(font, 8, 4, "漢", ink);
        EXPECT_GT(picture.inked(background), 20u) << "the atlas draws ink";
        EXPECT_TRUE(picture.same());
    }
}

// Mixed strings, in several colours drawn over each other as the game's shadows are, cut at every edge.
TEST(GlyphAtlas, StringsDrawAsOnTheDesktopAtEveryEdge) {
    struct Case {
        std::string text;
        int32_t x, y;
    };
    const Case cases[] = {
        {"HP 123/456 あいう", 3, 5},
        {"ﾛｻﾞﾘｴﾝ城へようこそ!", 1, 2},
        {"【スキル】取得！ ＡＢＣ", -9, 4},   // left edge
        {"全角と half 混ぜて", 6, -7},        // top edge
        {"右の端を越える長い文字列", 40, 10},  // right edge
        {"下の端ｶﾅ", 2, 30},                  // bottom edge
        {"\x85\x40?\xF0\x40X", 4, 12},        // an undefined pair, a user-defined character the face lacks
        {"AB\x88", 10, 18},                   // a lead byte cut off at the end
        {std::string("a\0b", 3), 5, 20},      // a character the face has no glyph of
    };
    const Colour colours[] = {{16, 16, 64}, {119, 119, 159}, {255, 222, 160}};
    TwoWays picture(120, 40);
    for (AtlasFont& font : atlas_fonts())
        for (const Case& c : cases) {
            picture.clear(background);
            // The copy furthest down and right is drawn first and the one at the true position
            // last, on top: for x = 3 the copies go to 5, 4 and 3. This also tests blending over
            // pixels that already hold ink.
            for (int step = 2; step >= 0; --step) picture.draw(font, c.x + step, c.y + step, c.text, colours[step]);
            EXPECT_TRUE(picture.same()) << c.text << " at " << -font.height;
            EXPECT_GT(picture.inked(background), 0u) << c.text;
        }
}

TEST(GlyphAtlas, RefusesBytesThatAreNotAWholeAtlas) {
    std::vector<unsigned char> bytes(glyph_atlas_bytes, glyph_atlas_bytes + glyph_atlas_size);
    std::vector<AtlasFont> fonts;
    // The cuts fall at nothing at all, near the start, half way and one byte short of the end. The
    // list must stay empty after a failure, with no half-read fonts in it.
    for (size_t cut : {size_t(0), size_t(3), size_t(6), size_t(40), glyph_atlas_size / 2, glyph_atlas_size - 1}) {
        EXPECT_FALSE(read_glyph_atlas(bytes.data(), cut, fonts)) << cut;
        EXPECT_TRUE(fonts.empty());
    }
    bytes.push_back(0);
    EXPECT_FALSE(read_glyph_atlas(bytes.data(), bytes.size(), fonts)) << "a byte too many";
    bytes.pop_back();
    bytes[4] = glyph_atlas_version + 1;
    EXPECT_FALSE(read_glyph_atlas(bytes.data(), bytes.size(), fonts)) << "another version";
    bytes[4] = glyph_atlas_version;
    // With both changes undone the copy is accepted, so the refusals above came from the changes
    // and not from the copy.
    EXPECT_TRUE(read_glyph_atlas(bytes.data(), bytes.size(), fonts));
}

TEST(Cp932Table, DecodesEveryCodeAsIconvDoes) {
    auto agree = [](const char* bytes, size_t width) {
        // Both results start at 0, so two refusals agree as long as neither decoder writes a
        // character.
        char32_t from_iconv = 0, from_table = 0;
        bool iconv_decodes = decode_cp932_character(bytes, width, from_iconv);
        bool table_decodes = decode_cp932_from_table(cp932_table, bytes, width, from_table);
        return iconv_decodes == table_decodes && from_iconv == from_table;
    };
    int decoded = 0;
    for (int first = 0; first < 0x100; ++first) {
        char bytes[2] = {char(first), 0};
        EXPECT_TRUE(agree(bytes, 1)) << code_name(uint16_t(first));
        // Goes through all 256 second bytes even when the first is no lead byte, so pairs that
        // must be refused are compared too.
        for (int second = 0; second < 0x100; ++second) {
            bytes[1] = char(second);
            char32_t character;
            decoded += decode_cp932_from_table(cp932_table, bytes, 2, character);
            if (!agree(bytes, 2)) ADD_FAILURE() << code_name(uint16_t(first << 8 | second));
        }
    }
    // Guards against an empty agreement, in which both decoders refuse nearly everything.
    EXPECT_GT(decoded, 7900);
}

}  // namespace
