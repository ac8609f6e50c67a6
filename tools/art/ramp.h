// Three tones of one material, as every shaded part is painted: shade, body, light.
#pragma once

#include "art/canvas.h"

struct Ramp {
    Rgb dark, mid, light;
};

// A ramp darkened towards night, for dark doubles and shadow things.
Ramp darkened(const Ramp& r, double t);
