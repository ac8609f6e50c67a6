// The menu's picture: the frozen field, the party and gold, the top list, the member and target
// lists, the skill-used message, and the cursor on top.
#include "app/config.h"
#include "data/characters.h"
#include "data/saved_state.h"
#include "gfx/text.h"
#include "gfx/window_box.h"
#include "menu/field_menu.h"
#include "menu/key_items.h"
#include "menu/menu_pages.h"

#include <cstdio>

// A namespace-scope const is private to its file by default; the extern declaration in
// menu_pages.h is what lets the skill page link to this one.
const Colour menu_grey{160, 160, 160};

namespace {

constexpr Colour header_colour{255, 255, 128};
constexpr int32_t cursor_size = 32;
// Indexed by menu_depth. Each x is the list's text column less 29 (23, 43, 73 and 243), so the
// 32-pixel cursor ends just over the first letter. Move a list and its entry here has to move too.
constexpr int32_t list_cursor_x[menu_levels] = {-6, 14, 44, 214};
constexpr int32_t list_cursor_y = 39, list_cursor_spacing = 15;
// These follow the icon grid of the item page: its cells start at 68, 53, and grid_step has to
// equal its icon_size.
constexpr int32_t grid_cursor_x = 46, grid_cursor_y = 53, grid_step = 32;
constexpr int32_t member_spacing = 16, member_row_height = 18;

void draw_party() {
    ContextHandle work = menu_compose();
    draw_menu_box(20, 150, 280, 20);
    draw_text(work, 23, 153, menu_text_size, "なまえ", header_colour);
    draw_text(work, 110, 153, menu_text_size, "レベル", header_colour);
    draw_text(work, 170, 153, menu_text_size, "ＨＰ", header_colour);
    draw_text(work, 220, 153, menu_text_size, "／", header_colour);
    draw_text(work, 240, 153, menu_text_size, "ＭＡＸ", header_colour);
    show_menu_box(20, 150, 280, 20);
    // Rows come from the same scan of the party slots that menu_member makes, so each row below
    // the count yields a valid roster index.
    int members = menu_party_size();
    int32_t height = member_spacing * members + 4;
    draw_menu_box(20, 170, 280, height);
    for (int row = 0; row < members; ++row) {
        const CharacterRecord& member = roster[menu_member(row)];
        int32_t y = 173 + member_spacing * row;
        draw_text_plain(work, 23, y, menu_text_size, character_name(member.name_number));
        // Levels are stored from zero, so a stored 0 is shown as 1.
        draw_number(work, 110, y, menu_text_size, member.level + 1, 3);
        draw_number(work, 170, y, menu_text_size, member.hp, 4);
        draw_text_plain(work, 220, y, menu_text_size, "／");
        draw_number(work, 240, y, menu_text_size, member.max_hp, 4);
    }
    show_menu_box(20, 170, 280, height);
}

void draw_gold() {
    draw_menu_box(170, 5, 140, 28);
    char text[32];
    std::snprintf(text, sizeof text, "%10d G", int(world_state.gold));
    draw_text_plain(menu_compose(), 173, 9, 14, text);
    show_menu_box(170, 5, 140, 28);
}

void draw_top_list() {
    FieldMenu& m = field_menu;
    // move_cursor wraps on this count, so it has to match the number of entries drawn below and
    // top_entries in field_menu.cpp.
    m.menu_count[0] = 3;
    Colour colour = m.menu_depth > 0 ? menu_grey : standard_text_colour;
    ContextHandle work = menu_compose();
    draw_menu_box(20, 45, 80, 54);
    draw_text(work, 23, 48, menu_text_size, "スキル", colour);
    draw_text(work, 23, 64, menu_text_size, "ステータス", colour);
    draw_text(work, 23, 80, menu_text_size, "アイテム", colour);
    show_menu_box(20, 45, 80, 54);
}

// The member list (whose skills or status) and the target list share one look.
void draw_name_list(int32_t x, const char* question, bool active) {
    // Draws only; build_field_menu stores the matching menu_count, because the same list serves
    // depth 1 and depth 3.
    int members = menu_party_size();
    ContextHandle work = menu_compose();
    draw_menu_box(x, 27, 80, 18);
    draw_text_plain(work, x + 3, 30, menu_text_size, question);
    show_menu_box(x, 27, 80, 18);
    int32_t height = member_row_height * members;
    draw_menu_box(x, 45, 80, height);
    for (int row = 0; row < members; ++row)
        draw_text(work, x + 3, 48 + member_spacing * row, menu_text_size,
                  character_name(roster[menu_member(row)].name_number), active ? standard_text_colour : menu_grey);
    show_menu_box(x, 45, 80, height);
}

void draw_skill_used() {
    draw_menu_box(20, 115, 240, 28);
    draw_text_plain(menu_compose(), 23, 118, 14, "スキルを使用しました");
    show_menu_box(20, 115, 240, 28);
}

// Goes onto the back buffer, not work_surface. That keeps the built picture free of cursors, so a
// plain cursor move needs no rebuild.
void draw_cursor(int32_t x, int32_t y) {
    const FieldMenu& m = field_menu;
    draw_masked(back_buffer.dc, scale * x, scale * y, scale * cursor_size, scale * cursor_size, *m.cursor_sheet,
                *m.cursor_mask, 0, 0);
}

}  // namespace

// Valid only after open_field_menu has set the surface pointers; before that magnified_work is
// null.
ContextHandle menu_compose() { return field_menu.magnified_work->dc; }

void draw_menu_box(int32_t x, int32_t y, int32_t width, int32_t height) {
    draw_window_box(menu_compose(), field_menu.window_pieces->dc, x, y, width, height);
}

// Takes logical coordinates and scales only the target side. Just this rectangle is carried over,
// so tiles that ran past the box's edge stay behind on the compose surface.
void show_menu_box(int32_t x, int32_t y, int32_t width, int32_t height) {
    stretch_rect(work_surface.dc, scale * x, scale * y, scale * width, scale * height, menu_compose(), x, y, width, height);
}

// Besides drawing, this refreshes the menu_count entries that the keys and the cursor rely on, so
// it has to run after a change of depth. Later boxes cover earlier ones, which makes the order of
// calls the stacking order.
void build_field_menu() {
    FieldMenu& m = field_menu;
    // Starts again from the frozen field, which wipes the boxes of pages that are no longer open.
    copy_rect(work_surface.dc, 0, 0, scale * logical_width, scale * logical_height, screen_copy.dc, 0, 0, RasterOp::Copy);
    draw_party();
    draw_gold();
    draw_top_list();
    int16_t entry = m.menu_cursor[0];
    if (m.menu_depth >= 1 && (entry == MenuSkills || entry == MenuStatus)) {
        m.menu_count[1] = int16_t(menu_party_size());
        draw_name_list(40, "だれの？", m.menu_depth == 1);
    }
    if (m.menu_depth >= 1 && entry == MenuItems) draw_item_page();
    if (m.menu_depth >= 2 && entry == MenuSkills) draw_skill_page();
    if (m.menu_depth >= 2 && entry == MenuStatus) draw_status_page();
    // Depth 4 passes this test as well, so the targets stay visible in grey behind the message.
    if (m.menu_depth >= 3 && entry == MenuSkills) {
        m.menu_count[3] = int16_t(menu_party_size());
        draw_name_list(240, "だれに？", m.menu_depth == 3);
    }
    if (m.menu_depth >= skill_used_depth && entry == MenuSkills) draw_skill_used();
}

// Runs on each frame the menu stays open. Copying the finished picture first removes the cursor of
// the frame before.
void show_field_menu() {
    const FieldMenu& m = field_menu;
    copy_rect(back_buffer.dc, 0, 0, scale * logical_width, scale * logical_height, work_surface.dc, 0, 0, RasterOp::Copy);
    int16_t entry = m.menu_cursor[0];
    if (entry == MenuStatus && m.menu_depth == 2) return;
    if (entry == MenuItems && m.menu_depth == 1) {
        // Slot 8 lies in column 8 % 6 = 2 and row 8 / 6 = 1, which puts the cursor at 46 + 64 =
        // 110, 53 + 32 = 85.
        int16_t c = m.menu_cursor[1];
        draw_cursor(grid_cursor_x + grid_step * (c % key_item_columns),
                    grid_cursor_y + grid_step * ((c / key_item_columns) % key_item_rows));
        return;
    }
    // Depth 4 owns no list, and using it as an index would read past the four-entry arrays.
    if (m.menu_depth >= menu_levels) return;
    int16_t cursor = m.menu_cursor[m.menu_depth];
    // With whole_party every row gets a cursor; otherwise only the chosen one does. An empty list
    // draws none.
    for (int row = 0; row < m.menu_count[m.menu_depth]; ++row)
        if (cursor == whole_party || cursor == row)
            draw_cursor(list_cursor_x[m.menu_depth], list_cursor_y + list_cursor_spacing * row);
}
