// How the battle reads keys: decide and cancel repeat after 15 frames held, arrows from the 15th.
#pragma once

#include "app/input.h"

bool battle_confirm(InputKey key);           // decide or cancel
bool battle_arrow(InputKey key);             // the command windows
bool fight_or_flee_arrow(InputKey key);      // the first menu, slower to repeat
