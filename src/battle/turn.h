// Turns: what the enemies choose, who acts next, what each hit does, and how a battle ends.
#pragma once

#include "battle/combatant.h"

#include <cstdint>

void choose_enemy_actions();
void flee();
// Out of a scripted battle the party has lost at least once (a mend: such a battle could only be won):
// back on the field where it stood before the event that began the fight, as it was then, so the fight's
// flag is clear and its foe stands there again; on the tile it came from, so nothing fires at once.
void withdraw();
void turn_step();
void apply_hit(Combatant& actor, Combatant& target);
// A random living position (1-based) of a side; 1 when none is left.
int16_t random_living(int16_t side);
// ((random & 0xFFFE) x 32768 + random): a draw wide enough for large sums.
int64_t wide_random();
