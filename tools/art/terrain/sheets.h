// The three terrain sheets, each drawn onto a canvas of the screen's size.
#pragma once

#include "art/canvas.h"

namespace terrain_art {

void draw_world(Canvas& sheet);
void draw_towns(Canvas& sheet);
void draw_dungeons(Canvas& sheet);

}  // namespace terrain_art
