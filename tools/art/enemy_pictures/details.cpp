// Small details many enemies share; see details.h.
#include "art/enemy_pictures/details.h"

#include <utility>

namespace enemies {

void eye(Pic& pic, int x, int y, int size, Rgb iris) {
    for (int j = 0; j < size + (size > 1); ++j)
        for (int i = 0; i < size; ++i) pic.set(x + i, y + j, iris);
    if (size > 1) pic.set(x, y, tone::shine);
}

void angry_brow(Pic& pic, int x, int y, int w, bool nose_right, Rgb c) {
    int rise = w <= 3 ? 1 : w <= 6 ? 2 : 3;
    for (int i = 0; i < w; ++i) {
        int along = nose_right ? i : w - 1 - i;
        pic.set(x + i, y + (along * (rise + 1)) / w, c);
    }
}

void sparkle(Pic& pic, int x, int y, Rgb c, Rgb tip) {
    pic.set(x, y, c);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) pic.set(x + dx, y + dy, tip);
}

}  // namespace enemies
