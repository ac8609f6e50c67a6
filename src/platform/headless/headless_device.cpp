// The headless devices: a window that exists only as numbers, a virtual clock and keys set by the driver.
#include "platform/device.h"

#include <algorithm>
#include <vector>

namespace {

// A made-up frame, so the game's measure-and-resize of its window has something to measure.
constexpr int32_t frame_side = 8, frame_caption = 31;

WindowRect outer{};
uint32_t virtual_clock = 0;
std::vector<int32_t> held;

bool create(const char*, BitmapHandle, int32_t x, int32_t y, int32_t width, int32_t height) {
    outer = WindowRect{x, y, x + width, y + height};
    return true;
}

void destroy() {}
WindowRect window_rect_now() { return outer; }

WindowRect client_rect_now() {
    return WindowRect{0, 0, std::max(0, outer.right - outer.left - 2 * frame_side),
                      std::max(0, outer.bottom - outer.top - frame_caption - frame_side)};
}

void move(int32_t x, int32_t y, int32_t width, int32_t height) { outer = WindowRect{x, y, x + width, y + height}; }
void pump() {}
void present(const uint32_t*, int32_t, int32_t, int32_t) {}

int16_t key_state(int32_t key_code) {
    return std::find(held.begin(), held.end(), key_code) != held.end() ? int16_t(0x8000) : int16_t(0);
}

uint32_t now() { return virtual_clock; }

// Time passes only by sleeping; a yield still costs a millisecond so a spinning loop moves on.
void sleep_for(uint32_t ms) { virtual_clock += std::max<uint32_t>(ms, 1); }

void screen_size(int32_t* width, int32_t* height) {
    *width = 1920;
    *height = 1080;
}

// Full screen is the window's alone: the driver's pictures are the back buffer.
void change_full_screen(bool) {}

}  // namespace

// No wait for events: the virtual clock moves only by sleeping, a millisecond at a time between frames.
const Device headless_device = {create, destroy, window_rect_now, client_rect_now, move, pump, present,
                                key_state, now, sleep_for, screen_size, change_full_screen, nullptr};

void set_held_keys(const int32_t* key_codes, int count) { held.assign(key_codes, key_codes + count); }
