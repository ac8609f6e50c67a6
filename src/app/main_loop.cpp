// Start-up, the polled main loop that doubles as the frame clock, the window procedure and shut-down.
#include "app/main_loop.h"

#include "app/config.h"
#include "app/input.h"
#include "app/random.h"
#include "app/scene.h"
#include "audio/effects.h"
#include "audio/music.h"
#include "battle/battle_scene.h"
#include "field/field_scene.h"
#include "gfx/surface.h"
#include "platform/platform.h"
#include "screens/title_scene.h"

// Runs the game on a polled loop: each pass either handles one waiting message or, once enough
// time has passed, runs one frame and asks for a repaint. start_up settles the scale, makes the
// window and only then calls game_init, which builds the surfaces and enters the title through
// new_game_reset. Closing goes through messages: Close destroys the window, Destroy frees the game
// and posts Quit, and taking Quit ends the loop.
uint32_t frame_interval = 30;
uint32_t idle_sleep = 1;
int16_t draw_divisor = 1;
uint32_t last_frame_time = 0;
int32_t reset_requested = 0;
uint64_t frames_run = 0;

namespace {

constexpr const char* window_caption = "ろざりえん";
constexpr const char* window_icon = "ICON_KUMO";
constexpr int32_t first_window_x = 10, first_window_y = 10;

struct SpeedSetting {
    int32_t key_code;
    uint32_t frame_interval;  // ms
    uint32_t idle_sleep;      // ms
    int16_t draw_divisor;
};

const SpeedSetting speed_settings[] = {
    {vk::f1, 16, 0, 2}, {vk::f2, 23, 0, 1}, {vk::f3, 30, 1, 1}, {vk::f4, 40, 1, 1}, {vk::f5, 50, 1, 1},
};

const LoopObserver* loop_observer = nullptr;
int32_t quit_code = 0;

void handle_key_down(int32_t key_code) {
    // Told before the key is acted on, so Escape, F12 and the speed keys are observed too.
    if (loop_observer != nullptr) loop_observer->window_key(key_code);
    if (key_code == vk::escape) {
        post_message(MessageKind::Close, 0);
        return;
    }
    if (key_code == vk::f12) {
        // Only a flag: run_frame carries out the reset at the next frame, outside message
        // handling.
        reset_requested = 1;
        return;
    }
    for (const SpeedSetting& setting : speed_settings) {
        if (setting.key_code != key_code) continue;
        frame_interval = setting.frame_interval;
        idle_sleep = setting.idle_sleep;
        draw_divisor = setting.draw_divisor;
    }
}

}  // namespace

void set_loop_observer(const LoopObserver* observer) { loop_observer = observer; }

int32_t window_procedure(const Message& message) {
    switch (message.kind) {
    case MessageKind::Paint:
        // Nothing is shown before the first frame is drawn: the surfaces start as their pure red fill.
        if (frames_run > 0) present_to_window(back_buffer.dc, scale * logical_width, scale * logical_height, scale);
        break;
    case MessageKind::Close: destroy_window(); break;
    case MessageKind::Destroy:
        close_music();
        game_shutdown();
        post_quit_message(0);
        break;
    case MessageKind::KeyDown: handle_key_down(message.code); break;
    case MessageKind::MusicNotify: music_notify(); break;
    default: break;
    }
    return 0;
}

void game_init() {
    create_surface(back_buffer, scale * logical_width, scale * logical_height);
    create_surface(work_surface, scale * logical_width, scale * logical_height);
    create_surface(screen_copy, scale * logical_width, scale * logical_height);
    int32_t cancel_key = read_config_key("CancelKey", default_cancel_key);
    int32_t decide_key = read_config_key("KetteiKey", default_decide_key);
    init_input(decide_key, cancel_key);
    use_gamepad_keys(decide_key, cancel_key);
    set_music_volume(read_config_volume("MusicVolume"));
    set_sound_volume(read_config_volume("SoundVolume"));
    new_game_reset();
    load_effects();
}

void game_shutdown() {
    release_surface(back_buffer);
    release_surface(work_surface);
    release_surface(screen_copy);
    free_effects();
    // The scenes are released whichever one is current, so these calls must cope with a scene that
    // was not loaded.
    release_field_resources();
    end_battle();
    leave_title();
}

bool start_up() {
    // The window size and the three surfaces are computed from scale, so it has to be settled
    // first.
    scale = clamp_scale(read_config_int("Bai", default_scale));
    if (read_full_screen()) set_full_screen(true);
    int32_t width = scale * logical_width, height = scale * logical_height;
    if (!create_main_window(window_caption, window_icon, first_window_x, first_window_y, width, height,
                            window_procedure))
        return false;
    WindowRect outer = window_rect();
    WindowRect client = client_rect();
    // Adds the window's border to the wanted client size: an outer width of 640 with a client
    // width of 624 gives 640 + 16 = 656, which leaves 640 for the picture.
    move_window(0, 0, width + (outer.right - outer.left) - (client.right - client.left),
                height + (outer.bottom - outer.top) - (client.bottom - client.top));
    game_init();
    seed_random(uint32_t(calendar_seconds()));
    return true;
}

bool main_loop_pass() {
    Message message{};
    if (take_message(message)) {
        if (message.kind == MessageKind::Quit) {
            quit_code = message.code;
            return false;
        }
        dispatch_message(message);
        return true;
    }
    uint32_t now = clock_ms();
    if (last_frame_time == 0) last_frame_time = clock_ms();
    if (last_frame_time + frame_interval < now) {
        last_frame_time = now;
        if (loop_observer != nullptr) loop_observer->before_frame();
        sample_input();
        run_frame();
        ++frames_run;
        invalidate_window();
    }
    // Idle until the next frame is due, a message comes or the music needs the loop, rather than waking
    // every millisecond: the frames, the music's seams and the answer to a key come as a 1 ms sleep gives
    // them. Where the window cannot wait so, the sleep of the speed setting as ever.
    uint32_t due = last_frame_time + frame_interval + 1;
    now = clock_ms();
    if (!wait_for_message(due > now ? due - now : 0)) sleep_ms(idle_sleep);
    return true;
}

int32_t exit_code() { return quit_code; }
