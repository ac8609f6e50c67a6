// The message window: three lines wiped in from the top, up to three faces, and the yes/no box with the gold.
#include "events/message_window.h"

#include "app/config.h"
#include "data/saved_state.h"
#include "events/event_command.h"
#include "field/field_resources.h"
#include "field/map_table.h"
#include "gfx/text.h"
#include "gfx/window_box.h"

#include <cstdio>

namespace {

// Logical pixels.
constexpr int32_t window_top = 144, window_height = 96;
// The surface is cleared to the window's height, so the lowest line must end inside it: 68 + 14 =
// 82 of 96 rows.
constexpr int32_t text_x = 5, line_y[3] = {4, 36, 68}, text_size = 14;
// 96 rows at 5 a unit are fully open at timer 20.
constexpr int32_t wipe_band = 5;  // window rows revealed per timer unit
// Faces stand directly on the window: 24 + 120 = 144, which is window_top.
constexpr int32_t face_width = 100, face_height = 120, face_y = 24;
constexpr int faces_per_sheet = 6;
constexpr int face_sheets_drawn = 5;  // KAO001..KAO005: faces 1..30
constexpr int32_t gold_x = 170, gold_y = 10, gold_width = 140, gold_height = 28;
constexpr int32_t choice_x = 244, choice_y = 48;
constexpr int32_t cursor_x = 185, cursor_y = 16, cursor_spacing = 32, cursor_size = 32;

// Starts from the window background, so the previous row's words are gone before the new ones are
// drawn.
void redraw_text() {
    FieldResources& r = field_resources;
    copy_rect(r.text_surface.dc, 0, 0, logical_width, window_height, r.window_pieces.dc, 0, 0, RasterOp::Copy);
    const char* lines[3] = {event_command.line1, event_command.line2, event_command.line3};
    for (int i = 0; i < 3; ++i)
        if (lines[i][0] != '\0') draw_text_plain(r.text_surface.dc, text_x, line_y[i], text_size, lines[i]);
    // Enlarging happens here, once per change of text, and the wipe then needs plain copies from
    // the magnified surface.
    stretch_rect(r.magnified_work.dc, 0, 0, scale * logical_width, scale * window_height, r.text_surface.dc, 0, 0,
                 logical_width, window_height);
}

void draw_window() {
    FieldResources& r = field_resources;
    // Timer 19 gives 95 rows; timer 20 would give 100 and is held at 96, or the height of the
    // second copy below would turn negative.
    int32_t revealed = wipe_band * event_command.timer < window_height ? wipe_band * event_command.timer : window_height;
    int32_t width = scale * logical_width;
    copy_rect(back_buffer.dc, 0, scale * window_top, width, scale * revealed, r.magnified_work.dc, 0, 0, RasterOp::Copy);
    // The rows still hidden come from the blank window at the same offset, so the two parts join
    // without a shift.
    copy_rect(back_buffer.dc, 0, scale * (window_top + revealed), width, scale * (window_height - revealed), r.blank_window.dc,
              0, scale * revealed, RasterOp::Copy);
}

// Faces count from 1, and 0 or less leaves the place empty. Face 22 gives c = 21: slot 3 (KAO004),
// column 0, lower row, so sx = 0 and sy = 120.
void draw_face(int16_t face, int position) {
    if (face <= 0) return;
    int c = face - 1;
    int slot = (c / faces_per_sheet) % face_sheet_slots;
    if (slot >= face_sheets_drawn) return;  // no sheet holds it: nothing to show
    FieldResources& r = field_resources;
    // Sheet and mask are loaded together on first use, so testing the sheet alone covers both.
    if (r.faces[slot].dc == nullptr) {
        char name[16], mask_name[24];
        std::snprintf(name, sizeof name, "KAO%03d", slot + 1);
        std::snprintf(mask_name, sizeof mask_name, "KAO%03dMASK", slot + 1);
        load_sheet_scaled(r.faces[slot], name);
        load_sheet_scaled(r.face_masks[slot], mask_name);
    }
    int32_t sx = face_width * (c % 3), sy = face_height * ((c / 3) % 2);
    draw_masked(back_buffer.dc, scale * face_width * position, scale * face_y, scale * face_width, scale * face_height,
                r.faces[slot], r.face_masks[slot], scale * sx, scale * sy);
}

void draw_choice() {
    FieldResources& r = field_resources;
    draw_window_box(work_surface.dc, r.window_pieces.dc, gold_x, gold_y, gold_width, gold_height);
    char gold[32];
    std::snprintf(gold, sizeof gold, "%10d G", int(world_state.gold));
    draw_text_plain(work_surface.dc, gold_x + 3, gold_y + 4, text_size, gold);
    // The box is composed at logical size and enlarged in one go, text included.
    stretch_rect(back_buffer.dc, scale * gold_x, scale * gold_y, scale * gold_width, scale * gold_height, work_surface.dc,
                 gold_x, gold_y, gold_width, gold_height);
    copy_rect(back_buffer.dc, scale * (choice_x - event_command.timer), scale * choice_y, scale * 96, scale * 64,
              r.choice_box_magnified.dc, 0, 0, RasterOp::Copy);
    // For phases 0 to 14, d runs from 7 to -7. Halving drops the fraction, so bob goes 9, 9, 4, 4,
    // 1, 1, 0, 0, 0 and back up to 9.
    int32_t d = 7 - map_header.anim_phase % 15;
    int32_t bob = (d / 2) * (d / 2);
    // Choice counts from 1 here: 1 puts the cursor at 16 + 32 = 48, level with the top of the box,
    // and 2 at 80.
    draw_masked(back_buffer.dc, scale * (cursor_x + event_command.timer + bob), scale * (cursor_y + cursor_spacing * event_command.choice),
                scale * cursor_size, scale * cursor_size, r.cursor_sheet, r.cursor_mask, 0, 0);
}

}  // namespace

int draw_message_window() {
    // Leaves before text_dirty is cleared, so a pending redraw waits until the window may show
    // again.
    if (event_command.silent == 1) return 0;
    if (event_command.text_dirty == 1) {
        event_command.text_dirty = 0;
        redraw_text();
    }
    // The first line alone decides whether there is a window; a row without it can still show
    // faces.
    if (event_command.line1[0] != '\0') draw_window();
    draw_face(event_command.face1, 0);
    draw_face(event_command.face2, 1);
    draw_face(event_command.face3, 2);
    // Drawn last because the gold and choice boxes overlap the places of the second and third
    // faces.
    if (event_command.choice != 0) draw_choice();
    return 0;
}
