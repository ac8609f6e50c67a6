// Things that stand on the maps: chests, graves, gates, save points, animals.
#pragma once

#include "art/canvas.h"
#include "art/field_sprites/frame.h"

namespace field_art {

void draw_exit_sign(const Pen& pen, int frame);
void draw_chest(const Pen& pen, int frame);
void draw_grave(const Pen& pen, int frame);
void draw_tiger_balls(const Pen& pen, int frame);
void draw_boulder(const Pen& pen, int frame);
void draw_barrier(const Pen& pen, int frame);
void draw_gate(const Pen& pen, int frame);
void draw_save_point(const Pen& pen, int frame);
void draw_sparkle(const Pen& pen, int frame);
void draw_brazier(const Pen& pen, int frame);

// Four-legged friends walk with their legs crossing in turn.
void draw_animal(const Pen& pen, int frame, Rgb fur, Rgb fur_shade, bool cat);

}  // namespace field_art
