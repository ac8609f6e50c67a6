// The three battle sheets, each drawn onto a canvas of the screen's size.
#pragma once

#include "art/canvas.h"

namespace battle_art {

void draw_backgrounds(Canvas& sheet);
void draw_skills(Canvas& sheet);
void draw_looks(Canvas& sheet);

}  // namespace battle_art
