// The cast: each one's Look, and the dark double any Look turns into.
#pragma once

#include "art/canvas.h"
#include "art/faces/bust.h"
#include "art/palette.h"

namespace face_art {

// The party's colours are the ones their field sprites and battle pictures wear.
inline const Ramp hero_hair = tones(palette::hair_brown, palette::hair_brown_shade);

inline const Ramp melena_hair = tones(palette::hair_blond, palette::hair_blond_shade);
inline const Ramp win_hair{palette::hair_black_shade, palette::hair_black, Rgb{96, 88, 128}};  // a cold sheen, not grey
inline const Ramp rose_dress = tones(palette::cloth_rose, palette::cloth_rose_shade);
inline const Ramp win_shirt = tones(palette::shirt_white, palette::shirt_white_shade);
inline const Ramp red_cloth = tones(palette::cloth_red, palette::cloth_red_shade);
inline const Ramp mother_hair = tones(Rgb{168, 104, 56}, Rgb{112, 64, 40});
inline const Ramp father_hair = tones(Rgb{96, 64, 48}, Rgb{64, 40, 40});
inline const Ramp white_hair = tones(Rgb{232, 232, 240}, Rgb{176, 176, 200});
inline const Ramp god_hair = tones(palette::hair_blond, Rgb{192, 136, 48});
Look hero();
Look melena();
Look win();
Look hermit();
Look mother();
Look father();
Look slayer();
Look god();

// A dark double: the same person drained to greys and violets, with red eyes.
Look dark_double(Look l);

}  // namespace face_art
