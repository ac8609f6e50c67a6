// The bold the game's faces lack, made the same on every host.
#include "platform/synthetic_bold.h"

void embolden_row(const uint8_t* plain, uint8_t* bold, int32_t width) {
    auto ink = [&](int32_t x) { return x >= 0 && x < width && plain[x] != 0; };
    for (int32_t x = 0; x <= width; ++x) bold[x] = ink(x) || (ink(x - 1) && !ink(x + 1)) ? 1 : 0;
}
