// The skill effects' drawings, each on a 32 x 32 canvas as if flying from the party on the left to
// the enemies on the right: blows in blows.cpp, spells and marks in spells.cpp.
#pragma once

#include "art/battle/shapes.h"
#include "art/canvas.h"

namespace battle_art {

inline const Ramp moonlight{{184, 152, 56}, {240, 216, 112}, {255, 240, 176}, {255, 252, 232}};
inline const Ramp rose{{160, 40, 72}, {224, 72, 112}, {248, 144, 168}, {255, 216, 224}};
inline const Ramp mist{{136, 176, 208}, {184, 216, 240}, {216, 236, 248}, {240, 248, 252}};
inline const Ramp wind{{112, 176, 168}, {168, 224, 208}, {208, 244, 232}, {236, 252, 248}};
inline const Ramp bone{{168, 160, 136}, {224, 216, 192}, {240, 236, 220}, {248, 248, 240}};
inline const Ramp iron{{56, 56, 72}, {96, 96, 112}, {144, 144, 160}, {192, 192, 208}};
inline const Ramp chain_metal{{24, 20, 32}, {64, 56, 80}, {120, 104, 144}, {168, 152, 192}};

// blows.cpp
void fist(Canvas& c);
void paw_punches(Canvas& c);
void power_swing(Canvas& c);
void insect_sting(Canvas& c);
void binding_ropes(Canvas& c);
void charging_impact(Canvas& c);
void vampire_fangs(Canvas& c);
void bear_claws(Canvas& c);
void crushing_weight(Canvas& c);
void devil_claw(Canvas& c);
void scale_rend(Canvas& c);
void dark_blow(Canvas& c);
void dark_chains(Canvas& c);
void over_break(Canvas& c);

// spells.cpp
void speech_dots(Canvas& c);
void one_moon(Canvas& c, double x, double y, double r);

// Two arms winding into the middle: something being drawn in.
void vortex(Canvas& c, const Ramp& ramp);

void drain_swirl(Canvas& c);
void power_aura(Canvas& c);
void wind_feathers(Canvas& c);
void guard_aura(Canvas& c, const Ramp& ramp, const Ramp& emblem);
void heart_aura(Canvas& c);
void magic_guard_aura(Canvas& c);
void face_laser(Canvas& c);
void star_shower(Canvas& c);
void freezing_mist(Canvas& c);
void blizzard(Canvas& c);
void ice_beam(Canvas& c);
void fire_breath(Canvas& c);
void fireball(Canvas& c);
void explosion(Canvas& c);
void thunderbolt(Canvas& c, double x, double scale);
void tsunami(Canvas& c);
void eruption(Canvas& c);
void slime_splash(Canvas& c);
void tornado(Canvas& c);
void magic_ripple(Canvas& c);
void thin_beam(Canvas& c);
void gold_rain(Canvas& c);
void divine_laser(Canvas& c);
void holy_finish(Canvas& c);
void divine_orbs(Canvas& c);
void skull(Canvas& c);
void perfect_barrier(Canvas& c);
void water_drops(Canvas& c);
void starlight(Canvas& c);
void dandy_charm(Canvas& c);
void question_marks(Canvas& c);

}  // namespace battle_art
