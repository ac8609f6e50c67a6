// The battle scene: set up when the scene switches to it, one frame at a time, released when it is left.
#pragma once

int battle_frame();
// Loads the battle's pictures and builds both sides.
int start_battle();
int end_battle();
