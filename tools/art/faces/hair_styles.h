// Hair styles: each a Hair of the given colour, named for who wears it.
#pragma once

#include "art/canvas.h"
#include "art/faces/bust.h"

namespace face_art {

// The hero's: strands sticking up and out
Hair spiky_hair(Tones colour);

// メレナ's: tied high on the right, the tail falling behind the shoulder
Hair ponytail_hair(Tones colour);

// ウィン's: swept up and back, one lock over the brow
Hair swept_hair(Tones colour);

// アルシア's: parted in the middle and tied up in a bun
Hair bun_hair(Tones colour);

// ロザル's: short, a high forehead, a tuft on top
Hair short_hair(Tones colour);

// ゴッド's fresh perm: a round cloud of curls
Hair perm_hair(Tones colour);

// ゴッド's before the perm: long, combed back from a parting
Hair flowing_hair(Tones colour);

// A round bowl cut, straight across the brow
Hair bowl_hair(Tones colour);

// A little girl's: straight fringe and two tails
Hair pigtail_hair(Tones colour);

Hair no_hair();

}  // namespace face_art
