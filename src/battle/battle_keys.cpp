// How the battle reads keys: decide and cancel repeat after 15 frames held, arrows from the 15th.
#include "battle/battle_keys.h"

bool battle_confirm(InputKey key) { return input_state.pressed[key] || input_state.hold_count[key] > 15; }
bool battle_arrow(InputKey key) { return input_state.pressed[key] || input_state.hold_count[key] >= 15; }
bool fight_or_flee_arrow(InputKey key) { return input_state.pressed[key] || input_state.hold_count[key] >= 20; }
