// The key-item grid with the name and line of the item under the cursor.
#include "app/config.h"
#include "menu/field_menu.h"
#include "menu/key_items.h"
#include "menu/menu_pages.h"
#include "gfx/text.h"

namespace {
constexpr int32_t grid_x = 68, grid_y = 53, icon_size = 32;
}  // namespace

void draw_item_page() {
    const FieldMenu& m = field_menu;
    draw_menu_box(60, 45, 208, 112);
    show_menu_box(60, 45, 208, 112);
    // Icons are opaque cells on a patterned ground, straight onto the magnified picture.
    for (int slot = 0; slot < key_item_slots; ++slot) {
        const KeyItem* item = key_item_in_slot(slot);
        int32_t source_x = item ? item->icon_x : 0, source_y = item ? item->icon_y : 0;
        int32_t x = grid_x + icon_size * (slot % key_item_columns), y = grid_y + icon_size * (slot / key_item_columns);
        copy_rect(work_surface.dc, scale * x, scale * y, scale * icon_size, scale * icon_size, m.item_icons->dc,
                  scale * source_x, scale * source_y, RasterOp::Copy);
    }
    draw_menu_box(20, 160, 280, 50);
    if (const KeyItem* item = key_item_in_slot(m.menu_cursor[1])) {
        draw_text_plain(menu_compose(), 23, 163, menu_text_size, item->name);
        draw_text_plain(menu_compose(), 23, 183, menu_text_size, item->description);
    }
    show_menu_box(20, 160, 280, 50);
}
