// The battle scene. Setup, turns and drawing arrive with the battle's own work; for now it only holds the place.
#include "battle/battle_scene.h"

int battle_frame() { return 0; }
int start_battle() { return 0; }
int end_battle() { return 0; }
