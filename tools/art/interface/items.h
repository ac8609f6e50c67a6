// The key-item icons, each drawn on a 32 x 32 canvas; items.cpp lays them on their slots.
#pragma once

#include "art/canvas.h"

namespace interface_art {

void draw_portal(Canvas& c);
void draw_mirror(Canvas& c);
void draw_harp(Canvas& c);
void draw_tiger_ball(Canvas& c);
void draw_amulet(Canvas& c);
void draw_robe(Canvas& c);
void draw_heart(Canvas& c);
void draw_legend_sword(Canvas& c);
void draw_rose_sword(Canvas& c);
void draw_miracle_orb(Canvas& c);
void draw_wristband(Canvas& c);
void draw_glove(Canvas& c);
void draw_gauntlet(Canvas& c);
void draw_feather(Canvas& c);
void draw_wing_boot(Canvas& c);
void draw_angel_wings(Canvas& c);
void draw_goddess_wings(Canvas& c);
void draw_swim_ring(Canvas& c);
void draw_shield(Canvas& c);
void draw_helmet(Canvas& c);
void draw_armour(Canvas& c);

}  // namespace interface_art
