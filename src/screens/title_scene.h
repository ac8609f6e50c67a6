// The title scene: two choices, the load screen for continue, and the closing curtain into the field.
#pragma once

#include <cstdint>

enum TitlePhase : int16_t { TitleChoosing = 0, TitleLoadScreen = 1, TitleCurtain = 2 };

extern int16_t title_selection;  // 0 = start from the beginning, 1 = continue
extern int16_t title_phase;
extern int16_t title_timer;  // the blink cycle while choosing, the curtain height while closing

int enter_title();
int run_title_frame();
int leave_title();
