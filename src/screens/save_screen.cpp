// The save and load screen: ten slots a page, 500 pages, drawn over a frozen copy of the screen.
#include "screens/save_screen.h"

#include "app/config.h"
#include "app/input.h"
#include "audio/effects.h"
#include "gfx/text.h"
#include "gfx/window_box.h"

#include <cstdio>

// Builds a page of save slots once and shows it each frame with a moving cursor on top. Opening
// freezes back_buffer in screen_copy and builds the page in work_surface; it must come before the
// first frame, because it sets the surface pointers the drawing uses. A frame handles the keys,
// builds the page again if it changed or a slot was decided, then copies work_surface to
// back_buffer and adds the cursor. Page, slot and summaries stay in save_screen between frames.
SaveScreen save_screen;

namespace {

// Logical pixels.
constexpr int32_t page_box_x = 180, page_box_y = 5, page_box_width = 120, page_box_height = 30;
constexpr int32_t list_box_x = 120, list_box_y = 30, list_box_width = 190, list_box_height = 200;
constexpr int32_t list_text_x = 130, list_text_y = 34, line_spacing = 20;
constexpr int32_t cursor_x = 96, cursor_y = 26, cursor_size = 32;
constexpr int32_t text_size = 10;
// A save that could not be written (a folder that may not be written, a full disk) says so for a moment,
// in a box of its own beside the page box, with the cancel sound.
constexpr int32_t failure_box_x = 6, failure_box_y = 5, failure_box_width = 168, failure_box_height = 30;
constexpr int16_t failure_shown_frames = 60;
constexpr char failure_line[] = "セーブできませんでした";

// Draws a box on the magnified work surface at logical size and puts it magnified into the finished screen.
void box_onto_screen(int32_t x, int32_t y, int32_t width, int32_t height) {
    stretch_rect(work_surface.dc, scale * x, scale * y, scale * width, scale * height, save_screen.magnified_work->dc,
                 x, y, width, height);
}

void build_page() {
    copy_rect(work_surface.dc, 0, 0, scale * logical_width, scale * logical_height, screen_copy.dc, 0, 0, RasterOp::Copy);
    for (int slot = 0; slot < save_slots_per_page; ++slot) {
        SavePath path;
        save_path(save_screen.save_page, slot, path);
        read_slot_summary(path.file, save_screen.lines[slot], slot_summary_capacity);
    }
    ContextHandle work = save_screen.magnified_work->dc;
    draw_window_box(work, save_screen.window_sheet->dc, page_box_x, page_box_y, page_box_width, page_box_height);
    char page_text[32];
    save_page_text(save_screen.save_page, page_text, sizeof page_text);
    draw_text_plain(work, page_box_x + 4, page_box_y + 4, text_size, page_text);
    box_onto_screen(page_box_x, page_box_y, page_box_width, page_box_height);
    draw_window_box(work, save_screen.window_sheet->dc, list_box_x, list_box_y, list_box_width, list_box_height);
    for (int slot = 0; slot < save_slots_per_page; ++slot)
        draw_text_plain(work, list_text_x, list_text_y + line_spacing * slot, text_size, save_screen.lines[slot]);
    box_onto_screen(list_box_x, list_box_y, list_box_width, list_box_height);
    if (save_screen.failure_frames > 0) {
        draw_window_box(work, save_screen.window_sheet->dc, failure_box_x, failure_box_y, failure_box_width, failure_box_height);
        draw_text_plain(work, failure_box_x + 4, failure_box_y + 4, text_size, failure_line);
        box_onto_screen(failure_box_x, failure_box_y, failure_box_width, failure_box_height);
    }
}

}  // namespace

void save_page_text(int16_t page, char* text, int capacity) {
    // Page 0 reads "    1/  500", eleven characters and the terminator.
    std::snprintf(text, size_t(capacity), "%5d/%5d", page + 1, save_pages);
}

void open_save_screen(int16_t mode, const Surface& window_sheet, const Surface& magnified_work,
                      const Surface& cursor_sheet, const Surface& cursor_mask) {
    save_screen = SaveScreen{};
    save_screen.save_mode = mode;
    // Addresses are kept, not copies: the four surfaces must stay alive while the screen runs.
    save_screen.window_sheet = &window_sheet;
    save_screen.magnified_work = &magnified_work;
    save_screen.cursor_sheet = &cursor_sheet;
    save_screen.cursor_mask = &cursor_mask;
    copy_rect(screen_copy.dc, 0, 0, scale * logical_width, scale * logical_height, back_buffer.dc, 0, 0, RasterOp::Copy);
    build_page();
}

int run_save_screen_frame() {
    if (input_state.pressed[KeyCancel]) return save_screen_closed;
    bool rebuild = false;
    if (key_repeats(KeyLeft)) {
        save_screen.save_page = int16_t((save_screen.save_page - 1 + save_pages) % save_pages);
        rebuild = true;
    } else if (key_repeats(KeyRight)) {
        save_screen.save_page = int16_t((save_screen.save_page + 1 + save_pages) % save_pages);
        rebuild = true;
    }
    if (key_repeats(KeyUp))
        save_screen.save_slot = (save_screen.save_slot + 9) % save_slots_per_page;
    else if (key_repeats(KeyDown))
        save_screen.save_slot = (save_screen.save_slot + 11) % save_slots_per_page;
    int result = 0;
    if (save_screen.failure_frames > 0 && --save_screen.failure_frames == 0) rebuild = true;  // the moment is over
    if (input_state.pressed[KeyDecide]) {
        SavePath path;
        save_path(save_screen.save_page, save_screen.save_slot, path);
        ensure_save_directory(path);
        if (save_screen.save_mode == SaveModeSave) {
            bool saved = write_save(path.file);
            save_screen.failure_frames = saved ? 0 : failure_shown_frames;
            if (!saved) play_effect(effect(Effect::Cancel));
        } else {
            read_save(path.file);
            result = save_screen_loaded;
        }
        rebuild = true;
    }
    if (rebuild) build_page();
    copy_rect(back_buffer.dc, 0, 0, scale * logical_width, scale * logical_height, work_surface.dc, 0, 0, RasterOp::Copy);
    draw_masked(back_buffer.dc, scale * cursor_x, scale * (cursor_y + line_spacing * save_screen.save_slot), scale * cursor_size,
                scale * cursor_size, *save_screen.cursor_sheet, *save_screen.cursor_mask, 0, 0);
    return result;
}
