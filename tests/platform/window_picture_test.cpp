// The picture into the window's pixels: the full-screen place, the magnified copy and the rows it reports.
#include "platform/window_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WindowPicture, FullScreenTakesTheLargestWholeFactorOfTheLogicalScreenAndCentres) {
    struct Case {
        int32_t screen_width, screen_height;
        PicturePlace expected;
    };
    const Case cases[] = {
        {1280, 1024, {4, 0, 32}},  // the width decides
        {1920, 1080, {4, 320, 60}},  // the height decides; 4.5 times would fit, the factor stays whole
        {1024, 768, {3, 32, 24}},
        {3840, 2160, {9, 480, 0}},
        {1366, 768, {3, 203, 24}},  // an odd pixel left over goes to the right
        {640, 480, {2, 0, 0}},
        {200, 150, {1, -60, -45}},  // a screen smaller than the logical one: unmagnified, its middle shown
    };
    for (const Case& c : cases)
        EXPECT_EQ(full_screen_place(320, 240, c.screen_width, c.screen_height), c.expected)
            << c.screen_width << "x" << c.screen_height;
}

TEST(WindowPicture, TheLogicalScreenIsOnePixelOfEachMagnifiedBlock) {
    const int32_t logical_width = 3, logical_height = 2;
    for (int32_t magnification : {1, 2, 4}) {
        SCOPED_TRACE(magnification);
        // A magnified picture with a column of padding at the end of each row.
        const int32_t pitch = logical_width * magnification + 1;
        std::vector<uint32_t> magnified(size_t(pitch) * logical_height * magnification, 0xDEAD);
        for (int32_t y = 0; y < logical_height * magnification; ++y)
            for (int32_t x = 0; x < logical_width * magnification; ++x)
                magnified[size_t(y) * pitch + x] = uint32_t(10 * (y / magnification) + x / magnification);
        std::vector<uint32_t> kept;
        Picture logical = logical_picture(Picture{magnified.data(), pitch, logical_width * magnification,
                                                  logical_height * magnification},
                                          magnification, kept);
        ASSERT_EQ(logical.width, logical_width);
        ASSERT_EQ(logical.height, logical_height);
        for (int32_t y = 0; y < logical_height; ++y)
            for (int32_t x = 0; x < logical_width; ++x)
                EXPECT_EQ(logical.pixels[size_t(y) * logical.pitch + x], uint32_t(10 * y + x)) << x << ", " << y;
    }
}

constexpr uint32_t background = 0xABCDEF;

struct Fixture {
    std::vector<uint32_t> picture, canvas, shown;
    int32_t picture_width, picture_height, canvas_width, canvas_height;

    Fixture(int32_t width, int32_t height, int32_t canvas_w, int32_t canvas_h)
        : picture(size_t(width) * height), canvas(size_t(canvas_w) * canvas_h, background), picture_width(width),
          picture_height(height), canvas_width(canvas_w), canvas_height(canvas_h) {
        for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint32_t(0x010203 * (i + 1));
    }

    RowSpan copy(PicturePlace place, bool every_row = false) {
        return copy_picture(Picture{picture.data(), picture_width, picture_width, picture_height},
                            Canvas{canvas.data(), canvas_width, canvas_width, canvas_height}, place, every_row, shown);
    }

    // What a canvas pixel must show: the picture pixel over it, magnified nearest-neighbour, or the background.
    uint32_t expected(int32_t x, int32_t y, PicturePlace place) const {
        if (x < place.x || y < place.y) return background;
        int32_t column = (x - place.x) / place.factor, line = (y - place.y) / place.factor;
        if (column >= picture_width || line >= picture_height) return background;
        return picture[size_t(line) * picture_width + column];
    }

    void expect_shown(PicturePlace place) const {
        for (int32_t y = 0; y < canvas_height; ++y)
            for (int32_t x = 0; x < canvas_width; ++x)
                ASSERT_EQ(canvas[size_t(y) * canvas_width + x], expected(x, y, place)) << "at " << x << ", " << y;
    }
};

TEST(WindowPicture, CopiesMagnifiedAndReportsOnlyTheRowsThatChanged) {
    for (int32_t factor : {1, 2, 3}) {
        SCOPED_TRACE(factor);
        Fixture fixture(3, 4, 3 * factor + 3, 4 * factor + 2);
        const PicturePlace place{factor, 2, 1};
        RowSpan first = fixture.copy(place);
        fixture.expect_shown(place);
        EXPECT_EQ(first.first, 1);
        EXPECT_EQ(first.end, 1 + 4 * factor);

        EXPECT_TRUE(fixture.copy(place).empty()) << "the same picture again";
        fixture.expect_shown(place);

        fixture.picture[1 * 3 + 2] = 0x123456;  // line 1 and line 2 change
        fixture.picture[2 * 3 + 0] = 0x654321;
        RowSpan changed = fixture.copy(place);
        fixture.expect_shown(place);
        EXPECT_EQ(changed.first, 1 + factor);
        EXPECT_EQ(changed.end, 1 + 3 * factor);

        RowSpan every = fixture.copy(place, true);
        EXPECT_EQ(every.first, 1);
        EXPECT_EQ(every.end, 1 + 4 * factor);
    }
}

TEST(WindowPicture, ClipsToTheCanvas) {
    struct Case {
        int32_t canvas_width, canvas_height;
        PicturePlace place;
        RowSpan rows;
    };
    const Case cases[] = {
        {2, 3, {1, 0, 0}, {0, 3}},    // a window made smaller than the picture
        {2, 2, {1, -1, -2}, {0, 2}},  // a screen smaller than the picture, its middle shown
        {6, 5, {1, 3, 2}, {2, 5}},    // a window made larger, then cut at the right and bottom
        {5, 5, {1, 6, 0}, {0, 0}},    // wholly off the canvas
    };
    for (const Case& c : cases) {
        Fixture fixture(4, 4, c.canvas_width, c.canvas_height);
        RowSpan rows = fixture.copy(c.place);
        EXPECT_EQ(rows.first, c.rows.first);
        EXPECT_EQ(rows.end, c.rows.end);
        fixture.expect_shown(c.place);
    }
}

}  // namespace
