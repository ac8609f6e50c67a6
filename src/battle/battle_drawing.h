// Drawing the battlefield: the background, the combatants at their HP positions, arrows, icons and numbers.
#pragma once

// The opening: the background wipes in over the field, both sides slide in, the banner drops.
void opening_step();
void draw_opening();
// The background picture (only its top-left when the command windows cover the rest).
void draw_battle_background(bool windows_cover);
void draw_combatants();
// The member being asked and the targets being chosen.
void draw_command_marks();
// The action's arrows, flying icon and rising numbers.
void draw_turn_effects();
