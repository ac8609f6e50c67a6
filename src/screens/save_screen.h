// The save and load screen: ten slots a page, 500 pages, drawn over a frozen copy of the screen.
#pragma once

#include "data/save_file.h"
#include "gfx/surface.h"

#include <cstdint>

enum SaveMode : int16_t { SaveModeSave = 1, SaveModeLoad = 2 };

constexpr int save_screen_closed = -1;  // cancel
constexpr int save_screen_loaded = -2;

struct SaveScreen {
    int16_t save_mode;
    int16_t save_page;  // 0..499, shown as page + 1
    int32_t save_slot;  // 0..9
    const Surface* window_sheet;
    const Surface* magnified_work;
    const Surface* cursor_sheet;
    const Surface* cursor_mask;
    char lines[save_slots_per_page][slot_summary_capacity];
    int16_t failure_frames;  // while above 0 the screen says the last save could not be written
};

extern SaveScreen save_screen;

// The page box's text, "%5d/%5d" with the page shown and the page count.
void save_page_text(int16_t page, char* text, int capacity);

void open_save_screen(int16_t mode, const Surface& window_sheet, const Surface& magnified_work,
                      const Surface& cursor_sheet, const Surface& cursor_mask);
// 0 while open, -1 when closed with cancel, -2 right after a load.
int run_save_screen_frame();
