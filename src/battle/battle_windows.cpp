// The battle's windows: composed at logical size, magnified into the overlay, copied to the screen.
#include "battle/battle_windows.h"

#include "app/config.h"
#include "gfx/text.h"
#include "gfx/window_box.h"

namespace {
constexpr int32_t cursor_size = 32;
}

// The area is in logical units and only the compose surface changes. Nothing reaches the screen
// until overlay_from_compose and then show_overlay run over the same area.
void compose_window(const Rect& area) {
    draw_window_box(battle_surfaces.compose.dc, battle_surfaces.window_pieces.dc, area.x, area.y, area.width, area.height);
}

void compose_text(int32_t x, int32_t y, int32_t size, const char* text, Colour colour) {
    draw_text(battle_surfaces.compose.dc, x, y, size, text, colour);
}

void overlay_from_compose(const Rect& area) {
    stretch_rect(battle_surfaces.overlay.dc, scale * area.x, scale * area.y, scale * area.width, scale * area.height,
                 battle_surfaces.compose.dc, area.x, area.y, area.width, area.height);
}

void show_overlay(const Rect& area) {
    // A zero-sized rectangle means nothing to show. apply_target_rule relies on this when it
    // blanks the skill list's refresh entry.
    if (area.width <= 0 || area.height <= 0) return;
    // The overlay is already magnified, so source and destination use the same scaled coordinates
    // and the copy is one to one.
    copy_rect(back_buffer.dc, scale * area.x, scale * area.y, scale * area.width, scale * area.height,
              battle_surfaces.overlay.dc, scale * area.x, scale * area.y, RasterOp::Copy);
}

void draw_battle_cursor(int32_t x, int32_t y) {
    draw_masked(back_buffer.dc, scale * x, scale * y, scale * cursor_size, scale * cursor_size, battle_surfaces.etc_sheet,
                battle_surfaces.etc_mask, 0, 0);
}
