// The world map's entrances: towns, caves, castles, towers, the fortress, mountains, the hut.
#pragma once

#include "art/canvas.h"
#include "art/field_sprites/frame.h"

namespace field_art {

void draw_town(const Pen& pen, int frame, Rgb roof, Rgb roof_shade, bool spire);
void draw_cave(const Pen& pen, int frame);
void draw_castle(const Pen& pen, int frame, Rgb wall, Rgb wall_shade, Rgb roof, Rgb roof_shade, Rgb window);
void draw_tower(const Pen& pen, int frame);
void draw_fortress(const Pen& pen, int frame);
void draw_volcano(const Pen& pen, int frame);
void draw_snow_mountain(const Pen& pen, int frame);
void draw_hut(const Pen& pen, int frame);

}  // namespace field_art
