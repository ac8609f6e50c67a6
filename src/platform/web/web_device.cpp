// The browser's devices: the page's canvas as the window, its key events, its on-screen pad and gamepads,
// and the page's clock.
#include "platform/device.h"
#include "platform/surface_internal.h"
#include "platform/web/web_gamepad.h"
#include "platform/web/web_keys.h"
#include "platform/window_picture.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <vector>

namespace {

// The canvas (#screen) holds the picture at its own size; the page magnifies it by whole steps (CSS).
EM_JS(void, show_caption, (const char* caption), { document.title = UTF8ToString(caption); });

// The window's icon as the page's: drawn on a canvas of its own and given to the page as a PNG.
EM_JS(void, show_icon, (const uint32_t* pixels, int32_t width, int32_t height), {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    var image = context.createImageData(width, height);
    for (var i = 0; i < width * height; ++i) {
        var pixel = HEAPU32[(pixels >> 2) + i];
        image.data[i * 4] = (pixel >> 16) & 255;
        image.data[i * 4 + 1] = (pixel >> 8) & 255;
        image.data[i * 4 + 2] = pixel & 255;
        image.data[i * 4 + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    var link = document.querySelector('link[rel="icon"]') || document.head.appendChild(document.createElement('link'));
    link.rel = 'icon';
    link.href = canvas.toDataURL('image/png');
});

EM_JS(void, show_rows, (const uint8_t* rgba, int32_t width, int32_t height, int32_t first, int32_t end), {
    var canvas = Module['canvas'];
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        if (Module['fitCanvas']) Module['fitCanvas']();
    }
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    canvas.getContext('2d').putImageData(image, 0, 0, 0, first, width, end - first);
    if (Module['firstPicture']) {
        Module['firstPicture']();
        Module['firstPicture'] = null;
    }
});

// A pause that gives the browser its turn: a sleep of ms, or a wait (wakeable) until the loop's clock has
// gone ms further or a key, the on-screen pad or a click comes. Ended by a message rather than by the timer
// itself, the next pause's timer is not a nested one, which browsers hold back to 4 ms: the loop keeps the
// desktop's pace. Each pause's message bears its number, so that the timer of a pause the page woke early
// cannot end a later one.
// A timer counts whole milliseconds from a moment within the clock's millisecond, so a wait for the loop's
// next frame would come up to a millisecond after it, and the next frame a millisecond later: a wait's timer
// is set to the millisecond's start less a fifth, about what timers come late by (a wait that comes early
// is followed by a short one).
// Once another tab has taken the game over (Module.halted set), the loop stops here for good, between frames.
EM_ASYNC_JS(void, browser_pause, (uint32_t ms, bool wakeable), {
    if (Module['halted']) {
        Module['halted']();
        await new Promise(function () {});
    }
    var pause = Module['pause'];
    if (!pause) {
        pause = Module['pause'] = {channel: new MessageChannel(), number: 0, end: null, wake: null};
        pause.channel.port1.onmessage = function (message) {
            if (message.data === pause.number && pause.end) pause.end();
        };
    }
    var now = performance.now();
    var delay = wakeable ? Math.max(0, Math.ceil(Math.floor(now) + ms - now - 0.2)) : ms;
    await new Promise(function (resolve) {
        var number = ++pause.number;
        var timer = setTimeout(function () { pause.channel.port2.postMessage(number); }, delay);
        var end = function () {
            clearTimeout(timer);
            pause.end = null;
            pause.wake = null;
            resolve();
        };
        pause.end = end;
        pause.wake = wakeable ? end : null;
    });
});

// The page has something for the loop: a waiting loop goes on at once.
EM_JS(void, wake_loop, (), {
    var pause = Module['pause'];
    if (pause && pause.wake) pause.wake();
});

EM_JS(int32_t, browser_screen_width, (), { return screen.width || 1920; });
EM_JS(int32_t, browser_screen_height, (), { return screen.height || 1080; });

int32_t client_width = 0, client_height = 0;
bool window_open = false;
bool stale = true;  // the canvas shows something else: every row is written again

std::vector<uint32_t> shown;    // what the canvas shows, 0x00RRGGBB
std::vector<uint8_t> rgba;      // the same as the canvas wants it
std::vector<uint32_t> scratch;  // copy_picture keeps a magnified picture here; ours never is

std::array<bool, 256> held{};
std::array<bool, 256> held_on_page{};  // by the page's own controls: the on-screen pad
std::vector<Message> arrived;  // key and button events since the last pump

// The key the game hears for each the keyboard sends: the page lets the player choose the decide and cancel
// keys after the game has read its own, and Enter and Space decide too. 0: the game hears nothing.
std::array<int32_t, 256> heard = [] {
    std::array<int32_t, 256> codes{};
    for (int32_t code = 0; code < 256; ++code) codes[size_t(code)] = code;
    return codes;
}();

// A key the browser would act on itself (scroll, find, reload, help, F12's developer tools) belongs to the
// game while the page has the focus; with control, alt or meta held, or F11 (full screen), it stays the browser's.
bool game_takes(const EmscriptenKeyboardEvent& event, int32_t code) {
    if (event.ctrlKey || event.altKey || event.metaKey) return false;
    constexpr int32_t f11 = 122;
    return code != f11;
}

// Shift, control and alt are down while either side is.
void set_held(int32_t code, uint32_t location, bool down) {
    int32_t sided = sided_key_code(code, location);
    if (sided == 0) {
        held[size_t(code)] = down;
        return;
    }
    held[size_t(sided)] = down;
    held[size_t(code)] = held[size_t(sided_key_code(code, 1))] || held[size_t(sided_key_code(code, 2))];
}

EM_BOOL key_event(int type, const EmscriptenKeyboardEvent* event, void*) {
    int32_t sent = key_code_for_browser(uint32_t(event->keyCode));
    if (sent == 0) return EM_FALSE;
    int32_t code = heard[size_t(sent)];
    if (code == 0) return game_takes(*event, sent) ? EM_TRUE : EM_FALSE;
    bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    set_held(code, uint32_t(event->location), down);
    // Escape would end the game, and in a page nothing should close: the game never sees it.
    if (down && code != vk::escape) {
        arrived.push_back(Message{MessageKind::KeyDown, code});
        wake_loop();
    }
    return game_takes(*event, code) ? EM_TRUE : EM_FALSE;
}

EM_BOOL focus_lost(int, const EmscriptenFocusEvent*, void*) {
    held.fill(false);
    return EM_FALSE;
}

EM_BOOL button_down(int, const EmscriptenMouseEvent* event, void*) {
    if (event->button == 0) {
        arrived.push_back(Message{MessageKind::LeftButtonDown, 0});
        wake_loop();
    }
    return EM_FALSE;
}

bool create(const char* caption, BitmapHandle icon, int32_t, int32_t, int32_t width, int32_t height) {
    show_caption(caption);
    if (icon != nullptr) show_icon(icon->pixels, icon->width, icon->height);
    client_width = width;
    client_height = height;
    stale = true;
    if (!window_open) {
        const char* page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
        emscripten_set_keydown_callback(page, nullptr, EM_TRUE, key_event);
        emscripten_set_keyup_callback(page, nullptr, EM_TRUE, key_event);
        emscripten_set_blur_callback(page, nullptr, EM_TRUE, focus_lost);
        emscripten_set_mousedown_callback("#screen", nullptr, EM_TRUE, button_down);
    }
    window_open = true;
    return true;
}

void destroy() {
    window_open = false;
    held.fill(false);
    held_on_page.fill(false);
    arrived.clear();
}

// The page has no frame around the canvas: the outer rectangle is the client area.
WindowRect client_rect_now() { return WindowRect{0, 0, client_width, client_height}; }

void move(int32_t, int32_t, int32_t width, int32_t height) {
    client_width = width;
    client_height = height;
}

void pump() {
    sample_gamepads();
    for (const Message& message : arrived) post_message(message.kind, message.code);
    arrived.clear();
}

void present(const uint32_t* pixels, int32_t pitch, int32_t width, int32_t height) {
    if (!window_open || width <= 0 || height <= 0) return;
    size_t count = size_t(width) * size_t(height);
    if (shown.size() != count) {
        shown.assign(count, 0);
        rgba.assign(count * 4, 0xFF);
        stale = true;
    }
    RowSpan written = copy_picture(Picture{pixels, pitch, width, height}, Canvas{shown.data(), width, width, height},
                                   PicturePlace{}, stale, scratch);
    stale = false;
    if (written.empty()) return;
    for (size_t i = size_t(written.first) * size_t(width); i < size_t(written.end) * size_t(width); ++i) {
        rgba[i * 4] = uint8_t(shown[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(shown[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(shown[i]);
    }
    show_rows(rgba.data(), width, height, written.first, written.end);
}

// Keys count only while the page has the focus: the browser sends them only then, and losing it lets go of all.
int16_t key_state(int32_t key_code) {
    bool in_range = key_code >= 0 && key_code < 256;
    bool down = in_range && (held[size_t(key_code)] || held_on_page[size_t(key_code)] || gamepad_key_down(key_code));
    return down ? int16_t(0x8000) : int16_t(0);
}

uint32_t now() { return uint32_t(emscripten_get_now()); }

// The loop's sleep and its wait hand the browser its turn (ASYNCIFY): the page draws and its events arrive
// meanwhile. A key held or let go is in the key state at once; a key pressed, a button of the pad or a click
// also ends the wait, as a window message does on the desktop.
void sleep_for(uint32_t ms) { browser_pause(ms, false); }

void wait_for_event(uint32_t ms) {
    if (ms > 0) browser_pause(ms, true);
}

void screen_size(int32_t* width, int32_t* height) {
    *width = browser_screen_width();
    *height = browser_screen_height();
}

// The page already fills the browser's window, which the browser itself puts in full screen.
void change_full_screen(bool) {}

}  // namespace

// The page's on-screen pad holds and lets go of keys as the keyboard does.
extern "C" EMSCRIPTEN_KEEPALIVE void rozal_page_key(int32_t code, int32_t down) {
    if (code <= 0 || code >= 256 || held_on_page[size_t(code)] == (down != 0)) return;
    held_on_page[size_t(code)] = down != 0;
    if (down != 0) {
        arrived.push_back(Message{MessageKind::KeyDown, code});
        wake_loop();
    }
}

// From now on the keyboard's key `sent` is heard as `code` (0: not heard at all).
extern "C" EMSCRIPTEN_KEEPALIVE void rozal_hear_key_as(int32_t sent, int32_t code) {
    if (sent <= 0 || sent >= 256 || code < 0 || code >= 256) return;
    held[size_t(heard[size_t(sent)])] = false;
    heard[size_t(sent)] = code;
}

const Device web_device = {create, destroy, client_rect_now, client_rect_now, move, pump, present,
                           key_state, now, sleep_for, screen_size, change_full_screen, wait_for_event};

