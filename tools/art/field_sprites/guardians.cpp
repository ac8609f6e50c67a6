// The guardians; see guardians.h.
#include "art/field_sprites/guardians.h"

#include "art/colour.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace field_art {

namespace {

// The colour most of a step x step block of the picture shows, or white when most of it is empty;
// the outline wins only a block it fills, so the parts keep their colours once shrunk.
Rgb block_colour(const Pic& pic, int left, int top, int step) {
    std::map<std::tuple<int, int, int>, int> count;
    int drawn = 0;
    for (int y = top; y < top + step; ++y)
        for (int x = left; x < left + step; ++x) {
            Rgb c = pic.get(x, y);
            if (is_white(c)) continue;
            ++drawn;
            count[{c.r, c.g, c.b}] += same(c, outline) ? 1 : 2;
        }
    if (drawn * 2 < step * step) return white;
    auto most = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; });
    auto [r, g, b] = most->first;
    return Rgb{uint8_t(r), uint8_t(g), uint8_t(b)};
}

}  // namespace

void draw_guardian(const Pen& pen, int frame, const BattlePicture& picture) {
    Pic pic(32 * picture.columns, 32 * picture.rows);
    picture.draw(pic);
    int step = std::max(picture.columns, picture.rows);  // battle pixels to one field pixel
    int width = pic.width() / step, height = pic.height() / step;
    int left = (32 - width) / 2, top = 32 - height - frame;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb c = block_colour(pic, x * step, y * step, step);
            if (!is_white(c)) pen.dot(left + x, top + y, c);
        }
    rim(pen);
}

}  // namespace field_art
