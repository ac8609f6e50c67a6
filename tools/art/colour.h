// Colour arithmetic the generators share: comparing, mixing, counting what a sheet holds.
#pragma once

#include "art/canvas.h"

#include <cstddef>

inline bool same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool is_white(Rgb c) { return same(c, white); }

// The colour a fraction t of the way from a to b, rounded; never pure white, which masks treat as nothing.
Rgb mix(Rgb a, Rgb b, double t);

// How many different colours the canvas holds.
size_t colour_count(const Canvas& canvas);
