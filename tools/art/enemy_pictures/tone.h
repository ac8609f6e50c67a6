// The enemies' colours: the dark outline and the small details, and a ramp for every material.
#pragma once

#include "art/palette.h"
#include "art/picture.h"

namespace enemies::tone {
namespace p = palette;
inline constexpr Rgb ink = p::outline;
inline constexpr Rgb eye = Rgb{32, 24, 40};
inline constexpr Rgb shine = near_white;
inline constexpr Rgb blush{240, 128, 150};
inline constexpr Rgb mouth{120, 32, 48};
inline constexpr Rgb tongue{232, 96, 112};
inline constexpr Rgb red_eye{248, 48, 48};
inline constexpr Rgb glow_yellow{255, 232, 72};

inline const Ramp skin{p::skin_shade, p::skin, {252, 228, 200}};
inline const Ramp tan{{176, 112, 72}, {216, 156, 112}, {240, 192, 148}};
inline const Ramp grey_fur{{96, 96, 116}, {148, 148, 166}, {196, 196, 210}};
inline const Ramp brown_fur{p::wood_shade, p::wood, {200, 144, 88}};
inline const Ramp black_fur{{30, 26, 42}, {56, 50, 72}, {92, 86, 112}};
inline const Ramp white_fur{{184, 192, 216}, {228, 232, 240}, near_white};
inline const Ramp lion{{184, 120, 40}, {232, 176, 72}, {248, 216, 128}};
inline const Ramp mane{{136, 64, 24}, {184, 96, 40}, {216, 136, 64}};
inline const Ramp tabby{{176, 104, 40}, {224, 148, 64}, {244, 192, 120}};
inline const Ramp pink{{192, 80, 128}, {236, 128, 172}, {252, 188, 212}};
inline const Ramp flesh_pink{{200, 112, 120}, {240, 160, 160}, {252, 204, 196}};
inline const Ramp red{p::cloth_red_shade, p::cloth_red, {244, 112, 96}};
inline const Ramp blood{{96, 16, 32}, {160, 24, 40}, {216, 56, 56}};
inline const Ramp orange{{184, 88, 24}, {236, 140, 40}, {252, 196, 96}};
inline const Ramp yellow{p::cloth_yellow_shade, p::cloth_yellow, {252, 232, 128}};
inline const Ramp gold{p::gold_shade, p::gold, {252, 232, 136}};
inline const Ramp green{p::cloth_green_shade, p::cloth_green, {136, 208, 112}};
inline const Ramp leaf{{40, 112, 48}, {80, 168, 64}, {144, 212, 96}};
inline const Ramp alien{{56, 128, 40}, {112, 192, 64}, {176, 232, 112}};
inline const Ramp zombie{{72, 112, 64}, {120, 160, 96}, {168, 200, 136}};
inline const Ramp blue{p::cloth_blue_shade, p::cloth_blue, {120, 160, 240}};
inline const Ramp sea{p::sea_deep, p::sea, p::sea_light};
inline const Ramp ice{{112, 160, 216}, {176, 216, 244}, {228, 244, 252}};
inline const Ramp purple{p::cloth_purple_shade, p::cloth_purple, {184, 136, 216}};
inline const Ramp dark_purple{{48, 24, 64}, {88, 48, 112}, {136, 88, 160}};
inline const Ramp metal{p::metal_shade, p::metal, {224, 228, 240}};
inline const Ramp iron{{72, 72, 88}, {112, 116, 132}, {160, 164, 180}};
inline const Ramp rust{{112, 56, 32}, {160, 88, 48}, {196, 132, 80}};
inline const Ramp wood{p::wood_shade, p::wood, {200, 144, 88}};
inline const Ramp bone{{176, 164, 136}, {228, 220, 196}, {248, 244, 232}};
inline const Ramp cloth_black{{24, 20, 32}, {48, 42, 60}, {80, 72, 96}};
inline const Ramp cloth_grey{{88, 84, 96}, {128, 124, 136}, {168, 164, 176}};
inline const Ramp denim{{48, 56, 96}, {72, 88, 136}, {104, 124, 176}};
inline const Ramp rock{p::rock_shade, p::rock, p::rock_light};
inline const Ramp glass{{72, 136, 96}, {120, 184, 136}, {192, 232, 200}};
inline const Ramp fire{{184, 48, 24}, p::lava, p::lava_light};
inline const Ramp flame_core{p::lava_light, {255, 224, 112}, {255, 248, 208}};
inline const Ramp white_cloth{{192, 192, 216}, {232, 232, 240}, near_white};
inline const Ramp shadow{{16, 12, 24}, {36, 28, 48}, {60, 48, 76}};
}  // namespace enemies::tone
