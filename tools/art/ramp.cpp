// Three tones of one material; see ramp.h.
#include "art/ramp.h"

#include "art/colour.h"

Ramp darkened(const Ramp& r, double t) {
    Rgb night{24, 16, 40};
    return {mix(r.dark, night, t), mix(r.mid, night, t), mix(r.light, night, t)};
}
