// The devices behind the platform interface: a real window (SDL's, Windows' or a page's canvas) or the
// headless stand-in.
#pragma once

#include "platform/platform.h"

struct Device {
    // Makes the window; the caption is UTF-8, the icon may be null.
    bool (*create_window)(const char* caption, BitmapHandle icon, int32_t x, int32_t y, int32_t width,
                          int32_t height);
    void (*destroy_window)();
    WindowRect (*window_rect)();
    WindowRect (*client_rect)();
    void (*move_window)(int32_t x, int32_t y, int32_t width, int32_t height);
    // Turns what the device saw since the last call into posted messages.
    void (*pump_events)();
    // Copies a picture (rows pitch pixels apart) to the window's top-left corner.
    void (*present)(const uint32_t* pixels, int32_t pitch, int32_t width, int32_t height);
    int16_t (*key_state)(int32_t key_code);
    uint32_t (*clock_ms)();
    void (*sleep_ms)(uint32_t ms);
    void (*screen_size)(int32_t* width, int32_t* height);
    void (*change_full_screen)(bool on);
    // Waits at most ms for the window's next event (a key, a repaint, a wake from the audio thread); null
    // where the device cannot.
    void (*wait_for_event)(uint32_t ms);
};

extern const Device sdl_device;
extern const Device headless_device;
extern const Device win32_device;  // Windows only
extern const Device web_device;    // the web only
const Device& device();
