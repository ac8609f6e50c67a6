// ITEM: every icon on a slot of the patterned background.
#include "art/colour.h"
#include "art/interface/items.h"
#include "art/interface/pieces.h"
#include "art/interface/sheets.h"
#include "art/palette.h"
#include "art/sheet_grid.h"

#include <cmath>
#include <functional>

namespace interface_art {

namespace {

constexpr Rgb slot_base{28, 32, 96}, slot_pattern{36, 42, 116}, slot_light{64, 76, 168}, slot_dark{12, 14, 52};
constexpr Rgb slot_shadow{16, 18, 64};

// A recessed slot on a lattice of small diamonds, repeating every 32 pixels.
void draw_slot(Canvas& c, int x, int y) {
    for (int py = 0; py < 32; ++py)
        for (int px = 0; px < 32; ++px) {
            int u = (px + 8) % 16 - 8, v = (py + 8) % 16 - 8;
            bool diamond = std::abs(u) + std::abs(v) == 6;
            c.set(x + px, y + py, diamond ? slot_pattern : slot_base);
        }
    c.fill_rect(x, y, 32, 1, slot_dark);
    c.fill_rect(x, y, 1, 32, slot_dark);
    c.fill_rect(x, y + 31, 32, 1, slot_light);
    c.fill_rect(x + 31, y, 1, 32, slot_light);
}

// Icons are drawn on a scratch cell without outlines, ringed, then laid on the slot with a shadow.
void place_icon(Canvas& sheet, int cell, const std::function<void(Canvas&)>& draw) {
    Canvas icon(32, 32);
    draw(icon);
    outline_shapes(icon, palette::outline);
    int x = cells_32.x(cell), y = cells_32.y(cell);
    for (int py = 0; py < 30; ++py)  // the shadow stays inside the slot's rim
        for (int px = 0; px < 30; ++px)
            if (!is_white(icon.get(px, py))) sheet.set(x + px + 1, y + py + 1, slot_shadow);
    sheet.paste(icon, 0, 0, 32, 32, x, y);
}

}  // namespace

void draw_items(Canvas& item) {
    for (int y = 0; y < 240; y += 32)
        for (int x = 0; x < 320; x += 32) draw_slot(item, x, y);
    const std::function<void(Canvas&)> icons[] = {
        draw_portal,       draw_mirror,      draw_harp,    draw_tiger_ball, draw_amulet,     draw_robe,
        draw_heart,        draw_legend_sword, draw_rose_sword, draw_miracle_orb, draw_wristband, draw_glove,
        draw_gauntlet,     draw_feather,     draw_wing_boot, draw_angel_wings, draw_shield,  draw_helmet,
        draw_armour,       draw_swim_ring,   draw_goddess_wings,
    };
    int cell = 1;
    for (const auto& icon : icons) place_icon(item, cell++, icon);
}

}  // namespace interface_art
