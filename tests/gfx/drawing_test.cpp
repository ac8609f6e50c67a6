// Surfaces, masked sprites, window boxes and text, checked on pixels; also writes a test picture to look at.
#include "app/config.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "gfx/window_box.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr uint32_t white = 0xFFFFFF, black = 0x000000;

uint32_t& pixel(const Surface& surface, int x, int y) {
    int32_t width = 0;
    uint32_t* pixels = context_pixels(surface.dc, &width, nullptr);
    return pixels[y * width + x];
}

std::vector<uint32_t> pixels_of(const Surface& surface) {
    int32_t width = 0, height = 0;
    uint32_t* pixels = context_pixels(surface.dc, &width, &height);
    return std::vector<uint32_t>(pixels, pixels + width * height);
}

// A window sheet of our own: each piece a different colour, so any misplaced copy shows.
void make_pieces(Surface& pieces) {
    create_surface(pieces, 320, 160);
    fill_surface(pieces.dc, 320, 160, Colour{40, 40, 120});
    fill_rect(pieces.dc, 0, 0, 320, 96, Colour{20, 30, 90});
    fill_rect(pieces.dc, 16, 16, 288, 64, Colour{30, 50, 140});
    for (int i = 0; i < 320; i += 2) fill_rect(pieces.dc, i, 0, 1, 4, Colour{230, 230, 255});     // top rim
    for (int i = 0; i < 320; i += 2) fill_rect(pieces.dc, i, 92, 1, 4, Colour{200, 200, 240});    // bottom rim
    for (int i = 0; i < 96; i += 2) fill_rect(pieces.dc, 0, i, 4, 1, Colour{220, 220, 250});      // left rim
    for (int i = 0; i < 96; i += 2) fill_rect(pieces.dc, 316, i, 4, 1, Colour{210, 210, 245});    // right rim
    fill_rect(pieces.dc, 0, 0, 6, 6, Colour{255, 200, 0});
    fill_rect(pieces.dc, 314, 0, 6, 6, Colour{255, 160, 0});
    fill_rect(pieces.dc, 0, 90, 6, 6, Colour{255, 120, 0});
    fill_rect(pieces.dc, 314, 90, 6, 6, Colour{255, 80, 0});
    // A mark in every 32 x 32 cell of the interior, so the panel is its own centre piece repeated.
    for (int y = 20; y < 80; y += 32)
        for (int x = 20; x < 304; x += 32) fill_rect(pieces.dc, x, y, 8, 8, Colour{60, 80, 170});
}

// A 32 x 32 sprite and its mask: a green diamond with a dark outline.
void make_sprite(Surface& colour, Surface& mask) {
    create_surface(colour, 32, 32);
    create_surface(mask, 32, 32);
    fill_surface(colour.dc, 32, 32, pure_white);
    fill_surface(mask.dc, 32, 32, pure_black);
    for (int y = 0; y < 32; ++y) {
        int half = y < 16 ? y : 31 - y;
        fill_rect(colour.dc, 16 - half, y, 2 * half, 1, Colour{20, 60, 20});
        fill_rect(colour.dc, 17 - half, y, 2 * half - 2, 1, Colour{60, 200, 80});
        fill_rect(mask.dc, 16 - half, y, 2 * half, 1, pure_white);
    }
}

void gradient(const Surface& surface, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixel(surface, x, y) = uint32_t((x * 255 / width) << 16 | (y * 255 / height) << 8 | 0x60);
}

TEST(Surfaces, ReleaseIsHarmlessAndLoadDoesNotOverwrite) {
    Surface surface{};
    release_surface(surface);
    release_surface(surface);
    EXPECT_EQ(surface.dc, nullptr);
    create_surface(surface, 8, 8);
    EXPECT_EQ(pixel(surface, 7, 7), 0xFF0000u);  // new surfaces start red
    BitmapHandle before = surface.bitmap;
    load_surface(surface, "NO_SUCH_SHEET");
    EXPECT_EQ(surface.bitmap, before);
    release_surface(surface);
    load_surface(surface, "NO_SUCH_SHEET");  // a missing sheet still gives a context to copy from
    EXPECT_NE(surface.dc, nullptr);
    release_surface(surface);
}

TEST(Surfaces, MaskedSpriteLeavesTheBackgroundOutsideItsShape) {
    Surface colour{}, mask{}, target{};
    make_sprite(colour, mask);
    create_surface(target, 64, 64);
    gradient(target, 64, 64);
    std::vector<uint32_t> before = pixels_of(target);
    draw_masked(target.dc, 10, 12, 32, 32, colour, mask, 0, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool inside = x >= 10 && x < 42 && y >= 12 && y < 44;
            bool in_shape = inside && pixel(mask, x - 10, y - 12) == white;
            if (in_shape)
                EXPECT_EQ(pixel(target, x, y), pixel(colour, x - 10, y - 12)) << x << "," << y;
            else
                EXPECT_EQ(pixel(target, x, y), before[y * 64 + x]) << x << "," << y;
        }
    release_surface(colour);
    release_surface(mask);
    release_surface(target);
}

// Fills a surface with bits that change from pixel to pixel, so any pixel combined with the wrong one shows.
void noise(const Surface& surface, int width, int height, uint32_t seed) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixel(surface, x, y) = (uint32_t(x * 7919 + y * 104729) * 2654435761u ^ seed) & 0xFFFFFFu;
}

// What a raster copy does, one pixel after another: the part of the rectangle inside both bitmaps is
// combined into the destination.
template <typename Combine>
void combine_by_pixel(const Surface& destination, int32_t x, int32_t y, int32_t width, int32_t height,
                      const Surface& source, int32_t source_x, int32_t source_y, Combine combine) {
    int32_t destination_width = 0, destination_height = 0, source_width = 0, source_height = 0;
    context_pixels(destination.dc, &destination_width, &destination_height);
    context_pixels(source.dc, &source_width, &source_height);
    for (int32_t row = 0; row < height; ++row)
        for (int32_t column = 0; column < width; ++column) {
            int32_t dx = x + column, dy = y + row, sx = source_x + column, sy = source_y + row;
            if (dx >= 0 && dy >= 0 && sx >= 0 && sy >= 0 && dx < destination_width && dy < destination_height &&
                sx < source_width && sy < source_height)
                pixel(destination, dx, dy) = combine(pixel(destination, dx, dy), pixel(source, sx, sy));
        }
}

// A sprite is the mask ORed in and then the colour ANDed, whatever the fast path: clipped at every edge,
// every length of a row's tail, a mask of another size, a sprite drawn onto its own sheet.
TEST(Surfaces, MaskedSpriteIsTheMaskOredThenTheColourAnded) {
    struct Case {
        int32_t x, y, width, height, source_x, source_y, mask_width;
        bool onto_colour_sheet;
    };
    const Case cases[] = {
        {10, 12, 32, 32, 0, 0, 48, false},  {3, 5, 1, 9, 7, 2, 48, false},     {3, 5, 5, 7, 1, 1, 48, false},
        {3, 5, 7, 3, 2, 30, 48, false},     {3, 5, 9, 4, 40, 0, 48, false},    {-5, 20, 23, 10, 0, 0, 48, false},
        {50, -3, 30, 17, 6, 4, 48, false},  {20, 58, 13, 20, 3, 3, 48, false}, {10, 10, 20, 20, -6, -2, 48, false},
        {10, 10, 40, 30, 0, 0, 21, false},  {12, 3, 17, 11, 0, 0, 48, true},   {3, 1, 17, 11, 12, 5, 48, true},
    };
    struct Pictures {
        Surface colour{}, mask{}, target{};
    };
    for (const Case& c : cases) {
        Pictures by_pixel, drawn;
        for (Pictures* p : {&by_pixel, &drawn}) {
            create_surface(p->colour, 48, 40);
            create_surface(p->mask, c.mask_width, 40);
            create_surface(p->target, 64, 64);
            noise(p->colour, 48, 40, 0x5A5A5A);
            noise(p->mask, c.mask_width, 40, 0x0F0F0F);
            noise(p->target, 64, 64, 0x333333);
        }
        auto onto = [&](Pictures& p) -> Surface& { return c.onto_colour_sheet ? p.colour : p.target; };
        Pictures& r = by_pixel;
        combine_by_pixel(onto(r), c.x, c.y, c.width, c.height, r.mask, c.source_x, c.source_y,
                         [](uint32_t to, uint32_t from) { return to | from; });
        combine_by_pixel(onto(r), c.x, c.y, c.width, c.height, r.colour, c.source_x, c.source_y,
                         [](uint32_t to, uint32_t from) { return to & from; });
        draw_masked(onto(drawn).dc, c.x, c.y, c.width, c.height, drawn.colour, drawn.mask, c.source_x, c.source_y);
        EXPECT_EQ(pixels_of(onto(drawn)), pixels_of(onto(r))) << c.x << "," << c.y << " " << c.width << "x" << c.height;
        EXPECT_EQ(pixels_of(drawn.colour), pixels_of(r.colour));
        for (Pictures* p : {&by_pixel, &drawn})
            for (Surface* surface : {&p->colour, &p->mask, &p->target}) release_surface(*surface);
    }
}

TEST(Surfaces, SheetsMagnifyByWholePixels) {
    int32_t saved = scale;
    scale = 3;
    Surface source{}, magnified{};
    create_surface(source, 320, 240);
    gradient(source, 320, 240);
    create_surface(magnified, 960, 720);
    stretch_to_screen(magnified.dc, source.dc);
    // Sprite cell 7 of a character sheet sits at (128, 32) and lands at (384, 96) magnified.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) ASSERT_EQ(pixel(magnified, 384 + x, 96 + y), pixel(source, 128 + x / 3, 32 + y / 3));
    scale = saved;
    release_surface(source);
    release_surface(magnified);
}

// Nearest-neighbour magnification, checked pixel by pixel: whole factors with rows of every tail length, from
// inside a sheet, cut at the edges, mirrored and by factors that are not whole.
TEST(Surfaces, StretchPicksTheNearestSourcePixel) {
    struct Case {
        int32_t x, y, width, height, source_x, source_y, source_width, source_height;
    };
    const Case cases[] = {
        {0, 0, 64, 48, 0, 0, 32, 24},   {3, 2, 28, 14, 5, 1, 7, 7},     {1, 1, 39, 26, 9, 4, 13, 13},
        {0, 5, 44, 22, 2, 2, 11, 11},   {2, 0, 55, 10, 0, 0, 11, 2},    {-6, -3, 48, 40, 0, 0, 12, 10},
        {70, 60, 40, 40, 1, 1, 10, 10}, {5, 5, 30, 20, 30, 30, 15, 10}, {10, 4, 37, 23, 3, 3, 10, 9},
        {40, 4, -24, 24, 6, 6, 6, 6},   {8, 8, 20, 20, 0, 0, 24, 24},
    };
    for (const Case& c : cases) {
        Surface source{}, target{};
        create_surface(source, 40, 40);
        create_surface(target, 96, 80);
        noise(source, 40, 40, 0x123456);
        noise(target, 96, 80, 0x654321);
        std::vector<uint32_t> expected = pixels_of(target);
        bool mirrored = c.width < 0;
        int32_t width = mirrored ? -c.width : c.width, left = mirrored ? c.x - width + 1 : c.x;
        for (int32_t row = 0; row < c.height; ++row)
            for (int32_t column = 0; column < width; ++column) {
                int32_t dx = left + column, dy = c.y + row;
                int32_t sx = c.source_x + (mirrored ? width - 1 - column : column) * c.source_width / width;
                int32_t sy = c.source_y + row * c.source_height / c.height;
                if (dx >= 0 && dy >= 0 && dx < 96 && dy < 80 && sx < 40 && sy < 40)
                    expected[dy * 96 + dx] = pixel(source, sx, sy);
            }
        stretch_rect(target.dc, c.x, c.y, c.width, c.height, source.dc, c.source_x, c.source_y, c.source_width,
                     c.source_height);
        EXPECT_EQ(pixels_of(target), expected) << c.x << "," << c.y << " " << c.width << "x" << c.height;
        release_surface(source);
        release_surface(target);
    }
}

TEST(WindowBoxes, FullPanelReproducesTheSheetAndSmallBoxesKeepTheirFrame) {
    Surface pieces{}, target{};
    make_pieces(pieces);
    create_surface(target, 320, 96);
    draw_window_box(target.dc, pieces.dc, 0, 0, 320, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(pixel(target, x, y), pixel(pieces, x, y)) << x << "," << y;
    // The gold box: no interior and no sides; the bottom edge and corners win where the edges overlap.
    fill_surface(target.dc, 320, 96, pure_black);
    draw_window_box(target.dc, pieces.dc, 100, 40, 140, 28);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 140; ++x) {
            int sx = x < 16 ? x : x >= 124 ? 304 + (x - 124) : 16 + (x - 16);
            int sy = y >= 12 ? 80 + (y - 12) : y;
            ASSERT_EQ(pixel(target, 100 + x, 40 + y), pixel(pieces, sx, sy)) << x << "," << y;
        }
    EXPECT_EQ(pixel(target, 99, 40), black);
    EXPECT_EQ(pixel(target, 240, 67), black);
    release_surface(pieces);
    release_surface(target);
}

std::set<uint32_t> colours_in(const Surface& surface, int x, int y, int width, int height) {
    std::set<uint32_t> found;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) found.insert(pixel(surface, column, row));
    return found;
}

TEST(Text, JapaneseTextIsDrawnWithBothShadows) {
    Surface target{};
    create_surface(target, 200, 40);
    fill_surface(target.dc, 200, 40, pure_black);
    draw_text(target.dc, 4, 4, 14, "ろざりえん", Colour{255, 255, 0});
    std::set<uint32_t> colours = colours_in(target, 0, 0, 200, 40);
    EXPECT_TRUE(colours.count(0xFFFF00)) << "text colour";
    EXPECT_TRUE(colours.count(0x878720)) << "middle colour of yellow";
    EXPECT_TRUE(colours.count(0x101040)) << "shadow colour";
    // Nothing above or left of the position; the shadow reaches two pixels past the glyphs.
    EXPECT_EQ(colours_in(target, 0, 0, 200, 4), std::set<uint32_t>{black});
    EXPECT_EQ(colours_in(target, 0, 0, 4, 40), std::set<uint32_t>{black});
    release_surface(target);
}

// Text reaching past any edge of its surface is the same text cut out of a larger one.
TEST(Text, TextPastTheEdgesIsCutCleanly) {
    constexpr int32_t margin = 24, width = 60, height = 20;
    Surface large{}, small{};
    create_surface(large, width + 2 * margin, height + 2 * margin);
    create_surface(small, width, height);
    for (int32_t x : {-13, 2, 41}) {
        for (int32_t y : {-9, 3, 12}) {
            fill_surface(large.dc, width + 2 * margin, height + 2 * margin, pure_black);
            fill_surface(small.dc, width, height, pure_black);
            draw_text_plain(large.dc, margin + x, margin + y, 14, "ろざＨＰ");
            draw_text_plain(small.dc, x, y, 14, "ろざＨＰ");
            bool same = true;
            for (int32_t row = 0; row < height; ++row)
                for (int32_t column = 0; column < width; ++column)
                    same = same && pixel(small, column, row) == pixel(large, margin + column, margin + row);
            EXPECT_TRUE(same) << x << "," << y;
        }
    }
    release_surface(large);
    release_surface(small);
}

TEST(Text, NumbersAreRightAlignedAndNeverCut) {
    struct Case {
        int32_t value, width;
        const char* text;
    };
    const Case cases[] = {{7, 3, "  7"}, {12345, 3, "12345"}, {-42, 5, "  -42"}};
    for (const Case& c : cases) {
        Surface number{}, text{};
        create_surface(number, 120, 24);
        create_surface(text, 120, 24);
        draw_number(number.dc, 2, 2, 10, c.value, c.width);
        draw_text_plain(text.dc, 2, 2, 10, c.text);
        EXPECT_EQ(pixels_of(number), pixels_of(text)) << c.text;
        release_surface(number);
        release_surface(text);
    }
}

// The battle's skill list draws a maximum of uses as "%2d" at x 304 in 10-point text: it has to end,
// shadow and all, inside the 320 pixels of the screen.
TEST(Text, TwoDigitsAtTheSkillListsLastColumnStayInsideTheScreen) {
    Surface target{};
    create_surface(target, 340, 24);
    std::string past_the_edge;
    for (int value = 0; value <= 99; ++value) {
        fill_surface(target.dc, 340, 24, pure_black);
        draw_number(target.dc, 304, 2, 10, value, 2);
        if (colours_in(target, 320, 0, 20, 24) != std::set<uint32_t>{black}) past_the_edge += " " + std::to_string(value);
    }
    EXPECT_EQ(past_the_edge, "");
    release_surface(target);
}

// Not a check: the picture a person looks at to judge text, frames and transparency.
TEST(TestPicture, WritesAPictureOfEveryRoutine) {
    Surface pieces{}, colour{}, mask{}, screen{};
    make_pieces(pieces);
    make_sprite(colour, mask);
    create_surface(screen, 320, 240);
    gradient(screen, 320, 240);
    draw_window_box(screen.dc, pieces.dc, 0, 144, 320, 96);
    draw_window_box(screen.dc, pieces.dc, 172, 8, 140, 28);
    draw_window_box(screen.dc, pieces.dc, 8, 8, 150, 120);
    draw_text_plain(screen.dc, 16, 160, 10, "ナフタリスは　ふしぎな光に");
    draw_text_plain(screen.dc, 16, 180, 10, "つつまれた！　ＨＰが回復した。");
    draw_text(screen.dc, 16, 200, 10, "スキルを使用しました", Colour{255, 220, 120});
    draw_text_plain(screen.dc, 180, 14, 10, "所持金");
    draw_number(screen.dc, 240, 14, 10, 12345, 6);
    draw_text_plain(screen.dc, 18, 18, 14, "ろざりえん");
    for (int i = 0; i < 4; ++i) draw_number_coloured(screen.dc, 24, 44 + 18 * i, 10, 7 * (i + 1) * (i + 1), 4, Colour{255, 255, 255});
    draw_masked(screen.dc, 100, 44, 32, 32, colour, mask, 0, 0);
    draw_masked(screen.dc, 200, 60, 32, 32, colour, mask, 0, 0);
    draw_masked(screen.dc, 270, 100, 32, 32, colour, mask, 0, 0);
    Surface magnified{};
    int32_t saved = scale;
    scale = 2;
    create_surface(magnified, 640, 480);
    stretch_to_screen(magnified.dc, screen.dc);
    scale = saved;
    EXPECT_TRUE(write_png(magnified.dc, "test_picture.png"));
    for (Surface* surface : {&pieces, &colour, &mask, &screen, &magnified}) release_surface(*surface);
}

}  // namespace
