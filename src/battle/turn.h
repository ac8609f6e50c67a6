// Turns: what the enemies choose, who acts next, what each hit does, and how a battle ends.
#pragma once

#include "battle/combatant.h"

#include <cstdint>

void choose_enemy_actions();
void flee();
void turn_step();
void apply_hit(Combatant& actor, Combatant& target);
// A random living position (1-based) of a side; 1 when none is left.
int16_t random_living(int16_t side);
// ((random & 0xFFFE) x 32768 + random): a draw wide enough for large sums.
int64_t wide_random();
