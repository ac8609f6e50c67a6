// The synthetic bold: a pixel wider to the right, but a one-pixel gap between strokes stays open.
#include "platform/synthetic_bold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows written as '#' for ink and '.' for none.
std::string embolden(const std::string& plain) {
    std::vector<uint8_t> in(plain.begin(), plain.end()), out(plain.size() + 1);
    for (uint8_t& pixel : in) pixel = pixel == '#';
    embolden_row(in.data(), out.data(), int32_t(in.size()));
    std::string bold;
    for (uint8_t pixel : out) bold += pixel != 0 ? '#' : '.';
    return bold;
}

TEST(SyntheticBold, WidensEachStrokeButKeepsOnePixelGaps) {
    struct Case {
        const char* plain;
        const char* bold;
    };
    const Case cases[] = {
        {"#", "##"},
        {"..", "..."},
        {"##..#", "###.##"},  // a two-pixel gap narrows to one
        {"#.#", "#.##"},      // a one-pixel gap stays
        {"#.#.#.", "#.#.##."},
        {".#...", ".##..."},
    };
    for (const Case& c : cases) EXPECT_EQ(embolden(c.plain), c.bold) << c.plain;
}

}  // namespace
