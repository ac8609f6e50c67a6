// The colours every sheet shares, so terrain, people, faces and battle pictures look like one game.
// Light falls from the top left; outlines are dark, never pure black; pure white is never drawn.
#pragma once

#include "art/canvas.h"

namespace palette {
// Pic::paint_on compares pixels with this exact colour and leaves those that match, so a fill in
// the same three numbers would count as outline and take no markings. Shade also uses it as its
// default ink.
constexpr Rgb outline{40, 32, 48};
constexpr Rgb shadow{72, 64, 88};
// A colour and its _shade partner are the body tone and the darker tone for the side away from the
// light. Each _shade here is lower than its partner in red, green and blue alike, so a new pair
// should keep that order or the light will seem to come from below.
constexpr Rgb skin{248, 208, 168}, skin_shade{216, 160, 120};
constexpr Rgb hair_brown{136, 80, 40}, hair_blond{240, 200, 80}, hair_black{48, 40, 56}, hair_silver{200, 200, 216};
constexpr Rgb hair_brown_shade{96, 56, 32}, hair_blond_shade{192, 144, 48}, hair_black_shade{32, 24, 40};
constexpr Rgb cloth_red{208, 56, 56}, cloth_red_shade{144, 32, 40};
constexpr Rgb cloth_blue{64, 104, 208}, cloth_blue_shade{40, 64, 144};
constexpr Rgb cloth_green{72, 160, 72}, cloth_green_shade{40, 104, 48};
constexpr Rgb cloth_purple{136, 80, 176}, cloth_purple_shade{88, 48, 120};
constexpr Rgb cloth_yellow{232, 192, 64}, cloth_yellow_shade{176, 136, 32};
constexpr Rgb cloth_rose{224, 104, 144}, cloth_rose_shade{168, 64, 104};
constexpr Rgb shirt_white{236, 228, 204}, shirt_white_shade{196, 184, 160};
constexpr Rgb metal{176, 184, 200}, metal_shade{112, 120, 144}, gold{240, 192, 48}, gold_shade{184, 128, 24};
constexpr Rgb grass{96, 176, 72}, grass_shade{64, 136, 56}, grass_light{136, 208, 96};
constexpr Rgb tree{40, 112, 56}, tree_shade{24, 72, 40}, trunk{112, 72, 40};
constexpr Rgb sea{48, 96, 200}, sea_light{96, 152, 232}, sea_deep{24, 56, 144};
constexpr Rgb sand{232, 208, 144}, sand_shade{200, 168, 104};
constexpr Rgb rock{136, 120, 104}, rock_shade{96, 80, 72}, rock_light{176, 160, 144};
// Kept short of 255 in red, green and blue, because Pic reads pure white as an empty pixel.
constexpr Rgb snow{240, 244, 252}, snow_shade{184, 200, 232};
constexpr Rgb lava{232, 88, 24}, lava_light{255, 184, 48};
constexpr Rgb wood{160, 104, 56}, wood_shade{112, 72, 40};
constexpr Rgb brick{176, 80, 56}, brick_shade{120, 48, 40};
constexpr Rgb stone{152, 152, 160}, stone_shade{104, 104, 120};
constexpr Rgb window_blue{32, 40, 128}, window_blue_light{72, 88, 192}, window_rim{208, 208, 248};
}  // namespace palette
