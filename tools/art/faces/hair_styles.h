// Hair styles: each a Hair of the given colour, named for who wears it.
#pragma once

#include "art/canvas.h"
#include "art/faces/bust.h"

namespace face_art {

// The hero's: strands sticking up and out
Hair spiky_hair(Ramp colour);

// メレナ's: tied high on the right, the tail falling behind the shoulder
Hair ponytail_hair(Ramp colour);

// ウィン's: swept up and back, one lock over the brow
Hair swept_hair(Ramp colour);

// アルシア's: parted in the middle and tied up in a bun
Hair bun_hair(Ramp colour);

// ロザル's: short, a high forehead, a tuft on top
Hair short_hair(Ramp colour);

// ゴッド's fresh perm: a round cloud of curls
Hair perm_hair(Ramp colour);

// ゴッド's before the perm: long, combed back from a parting
Hair flowing_hair(Ramp colour);

// A round bowl cut, straight across the brow
Hair bowl_hair(Ramp colour);

// A little girl's: straight fringe and two tails
Hair pigtail_hair(Ramp colour);

Hair no_hair();

}  // namespace face_art
