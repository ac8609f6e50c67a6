// The field menu: skills on the field, status pages and key items.
#pragma once

#include "gfx/surface.h"

void open_field_menu(const Surface& window_pieces, const Surface& magnified_work, const Surface& cursor_sheet,
                     const Surface& cursor_mask, const Surface& item_icons);
// 0 while open, -1 once closed.
int run_field_menu_frame();
