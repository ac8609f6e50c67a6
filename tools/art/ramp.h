// Three tones of one material, as every shaded part is painted: shade, body, light.
#pragma once

#include "art/canvas.h"

struct Ramp {
    Rgb dark, mid, light;
};

// A ramp darkened towards night, for dark doubles and shadow things.
Ramp darkened(const Ramp& r, double t);

// The tone of the pixel (x, y) inside a shape lit from the top left: the shade where the shape ends
// (shade_x, shade_y) towards the lower right, the light where it ends (light_x, light_y) towards the
// upper left, the body elsewhere. inside(x, y) says what the shape covers.
template <class Inside>
Rgb shaded_tone(const Ramp& r, Inside inside, int x, int y, int shade_x, int shade_y, int light_x, int light_y) {
    if ((shade_x || shade_y) && !inside(x + shade_x, y + shade_y)) return r.dark;
    if ((light_x || light_y) && !inside(x - light_x, y - light_y)) return r.light;
    return r.mid;
}
