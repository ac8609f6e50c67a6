// The one window and its message queue, the same over every device.
#include "platform/surface_internal.h"
#include "platform/music_sequencer.h"
#include "platform/window_internal.h"

#include <ctime>
#include <deque>

namespace {

const Device* active_device = &headless_device;
WindowProcedure window_procedure = nullptr;
bool window_alive = false;
bool repaint_pending = false;
std::deque<Message> queue;
int32_t presented_magnification = 1;

}  // namespace

const Device& device() { return *active_device; }

void use_device(const Device& chosen) { active_device = &chosen; }

int32_t picture_magnification() { return presented_magnification; }

// Closes the window without sending Destroy, so the procedure does not run, unlike in
// destroy_window.
void drop_window() {
    if (window_alive) device().destroy_window();
    window_alive = false;
}

bool create_main_window(const char* caption, const char* icon_resource, int32_t x, int32_t y,
                        int32_t outer_width, int32_t outer_height, WindowProcedure procedure) {
    char caption_utf8[256];
    shift_jis_to_utf8(caption, caption_utf8, sizeof caption_utf8);
    BitmapHandle icon = load_bitmap_resource(icon_resource);
    window_alive = device().create_window(caption_utf8, icon, x, y, outer_width, outer_height);
    delete_bitmap(icon);
    if (window_alive) window_procedure = procedure;
    return window_alive;
}

WindowRect window_rect() { return device().window_rect(); }
WindowRect client_rect() { return device().client_rect(); }

void move_window(int32_t x, int32_t y, int32_t outer_width, int32_t outer_height) {
    device().move_window(x, y, outer_width, outer_height);
}

void destroy_window() {
    if (!window_alive) return;
    // Cleared before the procedure runs: a nested destroy_window then returns at once, and of the
    // messages posted while handling Destroy only Quit is queued.
    window_alive = false;
    repaint_pending = false;
    if (window_procedure != nullptr) window_procedure(Message{MessageKind::Destroy, 0});
    device().destroy_window();
}

bool window_exists() { return window_alive; }

bool take_message(Message& message) {
    poll_music();
    device().pump_events();
    if (!queue.empty()) {
        message = queue.front();
        queue.pop_front();
        return true;
    }
    // Paint is made up here rather than queued, so it waits for an empty queue and many
    // invalidate_window calls yield one Paint. The flag is cleared first, so an invalidation made
    // while painting asks for another.
    if (repaint_pending && window_alive) {
        repaint_pending = false;
        message = Message{MessageKind::Paint, 0};
        return true;
    }
    return false;
}

void post_message(MessageKind kind, int32_t code) {
    // Quit is accepted without a window because it is typically posted once the window has gone.
    if (kind == MessageKind::Quit || window_alive) queue.push_back(Message{kind, code});
}

void post_quit_message(int32_t code) { post_message(MessageKind::Quit, code); }

bool wait_for_message(uint32_t ms) {
    if (device().wait_for_event == nullptr) return false;
    if (!queue.empty() || (repaint_pending && window_alive)) return true;
    uint32_t music = music_idle_ms();
    device().wait_for_event(ms < music ? ms : music);
    return true;
}

void dispatch_message(const Message& message) {
    if (window_procedure != nullptr && window_alive) window_procedure(message);
}

void invalidate_window() { repaint_pending = true; }

int32_t screen_width() {
    int32_t width = 0, height = 0;
    device().screen_size(&width, &height);
    return width;
}

int32_t screen_height() {
    int32_t width = 0, height = 0;
    device().screen_size(&width, &height);
    return height;
}

void present_to_window(ContextHandle source, int32_t width, int32_t height, int32_t magnification) {
    presented_magnification = magnification;
    const PlatformBitmap& bitmap = *source->bitmap;
    if (width > bitmap.width) width = bitmap.width;
    if (height > bitmap.height) height = bitmap.height;
    device().present(bitmap.pixels, bitmap.width, width, height);
}

void set_full_screen(bool on) { device().change_full_screen(on); }

int16_t async_key_state(int32_t key_code) { return device().key_state(key_code); }
uint32_t clock_ms() { return device().clock_ms(); }
void sleep_ms(uint32_t ms) { device().sleep_ms(ms); }
int64_t calendar_seconds() { return int64_t(std::time(nullptr)); }
