// Extras drawn around the busts: headbands, ribbons, halos, auras, the sword and knife, the spider.
#pragma once

#include "art/canvas.h"
#include "art/faces/bust.h"

namespace face_art {

// A headband round the hair, knotted at one side with two tails: the hero's on the left, ウィン's on
// the right where his field sprite ties it; `lift` moves it up the head.
enum class Knot { Left, Right };

void draw_headband(Pen& pen, const Look& look, const Ramp& band, Knot knot = Knot::Left, double lift = 0);
void draw_sparkle(Pen& pen, int x, int y);

// メレナ's big bow where her ponytail is tied
void draw_ribbon(Pen& pen, const Ramp& colour);

void draw_hermit_hair(Pen& pen, const Look& look, const Ramp& hair, bool smiling);

// The legendary sword, hilt up
void draw_sword_in_head(Pen& pen, double cx, double head_top);

void draw_knife_in_head(Pen& pen, double cx, double head_top);

// Flames rising behind a powered-up fighter
void draw_aura(Pen& pen, Rgb colour, int cx, int cy);

// ゴッド's disc of light
void draw_sun_halo(Pen& pen, int cx, int cy);

void draw_laurel(Pen& pen);

// The poison spider: round, violet, a red mark on its back; size 1 is the one on ロザル's head.
void draw_spider(Pen& pen, double cx, double cy, double size, bool asleep);

}  // namespace face_art
