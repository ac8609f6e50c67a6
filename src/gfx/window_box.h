// Framed boxes built from the pieces of the window sheet.
#pragma once

#include "platform/platform.h"

int draw_window_box(ContextHandle destination, ContextHandle pieces, int32_t x, int32_t y, int32_t width,
                    int32_t height);
