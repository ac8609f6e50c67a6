// The battle scene.
#pragma once

int battle_frame();
// Loads the battle's resources and sets the battle up.
int start_battle();
int end_battle();
