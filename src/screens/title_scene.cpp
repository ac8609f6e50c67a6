// The title scene: two choices, the load screen for continue, and the closing curtain into the field.
#include "screens/title_scene.h"

#include "app/config.h"
#include "app/input.h"
#include "app/scene.h"
#include "audio/effects.h"
#include "audio/music.h"
#include "gfx/surface.h"
#include "screens/save_screen.h"

#include <initializer_list>

// Runs the title as a small state machine on title_phase. Entering loads the pictures and starts
// at the choices; from there either the curtain starts at once or the load screen opens, which
// leads to the curtain after a load and back to the choices on cancel. When the curtain is down,
// the scene changes to the field. title_timer serves both the cursor's blink and the curtain, so
// it is set to zero before the curtain starts.
int16_t title_selection = 0;
int16_t title_phase = TitleChoosing;
int16_t title_timer = 0;

namespace {

Surface title_work;  // the save screen composes its boxes here
Surface window_sheet;
Surface title_picture;
Surface cursor_sheet;
Surface cursor_mask;

constexpr int16_t blink_cycle = 20;      // frames
// The timer runs from 0 to 19 and the cursor shows at 0 to 15, so 16 frames of every 20.
constexpr int16_t cursor_shown_until = 15;
constexpr int32_t cursor_x = 50, cursor_y = 135, cursor_spacing = 30, cursor_cell_y = 96, cursor_size = 32;
constexpr int16_t curtain_frames = 40;
constexpr int32_t curtain_step = 6;  // logical lines per frame
constexpr Colour curtain_colour{80, 32, 0};

void zero_title_state() {
    title_selection = 0;
    title_phase = TitleChoosing;
    title_timer = 0;
}

void choose() {
    int16_t old_timer = title_timer;
    title_timer = int16_t(old_timer == blink_cycle - 1 ? 0 : old_timer + 1);
    // With two choices, up and down both just switch between 0 and 1.
    if (key_repeats(KeyUp) || key_repeats(KeyDown)) title_selection = int16_t(1 - title_selection);
    if (input_state.pressed[KeyDecide]) {
        if (title_selection == 1) {
            title_phase = TitleLoadScreen;
            // The redraw comes further down, so the save screen freezes what back_buffer still
            // holds from before. Its first page appears on the next frame.
            open_save_screen(SaveModeLoad, window_sheet, title_work, cursor_sheet, cursor_mask);
        } else {
            title_timer = 0;
            title_phase = TitleCurtain;
            play_effect(effect(Effect::Kettei));
        }
    }
    copy_rect(back_buffer.dc, 0, 0, scale * logical_width, scale * logical_height, title_picture.dc, 0, 0, RasterOp::Copy);
    if (title_timer <= cursor_shown_until)
        draw_masked(back_buffer.dc, scale * cursor_x, scale * (cursor_y + cursor_spacing * title_selection),
                    scale * cursor_size, scale * cursor_size, cursor_sheet, cursor_mask, 0, scale * cursor_cell_y);
}

void run_load_screen() {
    int result = run_save_screen_frame();
    if (result == save_screen_loaded) {
        title_timer = 0;
        title_phase = TitleCurtain;
    } else if (result == save_screen_closed) {
        // title_timer is left alone, so the blink goes on where it stopped.
        title_phase = TitleChoosing;
    }
}

void close_curtain() {
    title_timer = int16_t(title_timer + 1);
    // The filled part grows down from the top: timer 1 covers 6 logical lines, timer 40 covers
    // 240.
    fill_rect(back_buffer.dc, 0, 0, scale * logical_width, scale * curtain_step * title_timer, curtain_colour);
    if (title_timer >= curtain_frames) switch_scene(Scene::Field);
}

}  // namespace

int enter_title() {
    // F12 at the title enters it again while it is loaded; release first so its pictures are not leaked.
    leave_title();
    zero_title_state();
    create_surface(title_work, scale * logical_width, scale * logical_height);
    load_surface(window_sheet, "MSG001");
    load_sheet_scaled(title_picture, "TITLE001");
    load_sheet_scaled(cursor_sheet, "Etc001");
    load_sheet_scaled(cursor_mask, "Etc001Mask");
    stop_music();
    return 0;
}

int run_title_frame() {
    switch (title_phase) {
    case TitleChoosing: choose(); break;
    case TitleLoadScreen: run_load_screen(); break;
    case TitleCurtain: close_curtain(); break;
    default: title_phase = TitleLoadScreen; break;
    }
    return 0;
}

int leave_title() {
    // Also runs on the first entry, before the surfaces hold anything.
    for (Surface* surface : {&title_work, &window_sheet, &title_picture, &cursor_sheet, &cursor_mask}) release_surface(*surface);
    zero_title_state();
    return 0;
}
