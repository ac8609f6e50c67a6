// The faces' cells and colours: the cel tones of a colour as a ramp, the skins, the small colours
// of a face.
#pragma once

#include "art/canvas.h"
#include "art/colour.h"
#include "art/palette.h"
#include "art/ramp.h"

namespace face_art {

constexpr int cell_width = 100, cell_height = 120;  // pixels, as the message window cuts them
using palette::outline;

constexpr Rgb shadow_tint{56, 40, 96};  // shadows lean violet, as on every sheet

// The cel tones of one colour: the side turned from the light, the body and a lit edge.
inline Ramp tones(Rgb base) { return {mix(base, shadow_tint, 0.38), base, mix(base, near_white, 0.45)}; }
inline Ramp tones(Rgb base, Rgb shade) { return {shade, base, mix(base, near_white, 0.45)}; }

inline const Ramp skin_fair = tones(palette::skin, palette::skin_shade);
inline const Ramp skin_tan = tones(Rgb{216, 160, 112}, Rgb{168, 112, 80});
inline const Ramp skin_ghost = tones(Rgb{208, 220, 236}, Rgb{152, 168, 208});
inline const Ramp skin_dark = tones(Rgb{144, 128, 160}, Rgb{96, 80, 120});
inline const Ramp skin_glow = tones(Rgb{252, 232, 176}, Rgb{232, 184, 120});
constexpr Rgb mouth_inside{128, 40, 56}, tongue{216, 96, 104}, blush{240, 160, 152}, blood{200, 24, 40};
constexpr Rgb light_yellow{252, 240, 144}, lava_dark{200, 64, 32};

}  // namespace face_art
