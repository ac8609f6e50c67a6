// Small details many enemies share: eyes, brows, sparkles.
#pragma once

#include "art/enemy_pictures/tone.h"
#include "art/picture.h"

namespace enemies {

// A round eye looking left: dark with a glint in its upper left.
void eye(Pic& pic, int x, int y, int size = 2, Rgb iris = tone::eye);
// A brow slanting down towards the nose, which lies to its right or to its left: angry.
void angry_brow(Pic& pic, int x, int y, int w, bool nose_right, Rgb c = tone::ink);
// A dot with four tips around it.
void sparkle(Pic& pic, int x, int y, Rgb c, Rgb tip);

}  // namespace enemies
