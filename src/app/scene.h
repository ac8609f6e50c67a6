// The three scenes, the one way between them, and the new-game reset.
#pragma once

#include <cstdint>

enum class Scene : int32_t { Field = 0, Battle = 1, Title = 2 };

extern Scene current_scene;
extern int16_t frame_phase;  // 0..draw_divisor-1; pictures are redrawn on phase 0 only

int run_frame();
int switch_scene(Scene scene);
int new_game_reset();
