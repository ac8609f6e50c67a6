// The battle's windows: composed at logical size, magnified into the overlay, copied to the screen.
#pragma once

#include "battle/battle_state.h"

// Draws a framed window on the compose surface.
void compose_window(const Rect& area);
// Text on the compose surface.
void compose_text(int32_t x, int32_t y, int32_t size, const char* text, Colour colour);
// Magnifies an area of the compose surface into the overlay.
void overlay_from_compose(const Rect& area);
// Copies an area of the overlay to the screen.
void show_overlay(const Rect& area);
// The ETC001 cursor, masked, at a logical position.
void draw_battle_cursor(int32_t x, int32_t y);
