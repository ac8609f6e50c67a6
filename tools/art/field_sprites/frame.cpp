// A 32 x 32 frame of a field sprite and what draws in it; see frame.h.
#include "art/field_sprites/frame.h"

#include "art/colour.h"

namespace field_art {

void darken_frame(const Pen& pen) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            Rgb c = pen.get(x, y);
            if (is_white(c) || same(c, dark_eye)) continue;
            pen.dot(x, y, mix(c, Rgb{40, 16, 64}, 0.5));
        }
}

}  // namespace field_art
