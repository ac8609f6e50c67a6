// Text with its two-step shadow, and numbers drawn as text.
#pragma once

#include "platform/platform.h"

extern const Colour standard_text_colour;
extern const Colour text_shadow_colour;

// The inner shadow of a text colour.
Colour middle_colour(Colour colour);

int draw_text(ContextHandle dc, int32_t x, int32_t y, int32_t size, const char* text, Colour colour);
int draw_text_plain(ContextHandle dc, int32_t x, int32_t y, int32_t size, const char* text);
int draw_number(ContextHandle dc, int32_t x, int32_t y, int32_t size, int32_t value, int32_t width);
int draw_number_coloured(ContextHandle dc, int32_t x, int32_t y, int32_t size, int32_t value, int32_t width,
                         Colour colour);

// The game's one font at a size in points, for the given context.
FontHandle create_game_font(ContextHandle dc, int32_t size);
