// The interface sheets, each drawn onto a canvas of its size.
#pragma once

#include "art/canvas.h"

namespace interface_art {

void draw_windows(Canvas& msg);
void draw_etc(Canvas& etc);
void draw_items(Canvas& item);
void draw_title(Canvas& t);
void draw_kumo(Canvas& icon);

}  // namespace interface_art
