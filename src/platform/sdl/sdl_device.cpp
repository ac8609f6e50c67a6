// The real devices: an SDL window, its keyboard and gamepads, and the wall clock.
#include "platform/device.h"
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sound_internal.h"
#include "platform/surface_internal.h"
#include "platform/window_internal.h"
#include "platform/window_picture.h"

#include <SDL.h>

#include <thread>
#include <vector>

namespace {

SDL_Window* window = nullptr;
bool window_stale = true;  // the window surface is new or lost what it showed: all of it is drawn again
bool full_screen = false;  // asked for before the window exists, it starts in it
SDL_Rect placed{};          // the client area where the game last put the window
bool placed_in_full_screen = false;

// What the window surface shows: the picture went there at that place, so a row that did not change
// need not be drawn or sent again.
struct Shown {
    SDL_Surface* surface = nullptr;
    void* pixels = nullptr;
    PicturePlace place;
    std::vector<uint32_t> picture;  // as it was drawn, when magnified
};
Shown shown;
std::vector<uint32_t> logical_pixels;  // the logical screen, in full screen

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

Borders borders() {
    Borders frame;
    if (window == nullptr || SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return Borders{};
    return frame;
}

bool create(const char* caption, BitmapHandle icon, int32_t x, int32_t y, int32_t width, int32_t height) {
    // SDL would otherwise draw the window surface through OpenGL: without a GPU, a software rasteriser in
    // a dozen threads, and it remakes the window. The plain surface is one copy to the window system. The
    // environment variable SDL_FRAMEBUFFER_ACCELERATION=1 still chooses OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_stale = true;
    window = SDL_CreateWindow(caption, x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window == nullptr) return false;
    // Making the surface may remake the window where it was created, so it is made before any move.
    SDL_GetWindowSurface(window);
    // A hidden window goes to full screen when it is shown.
    if (full_screen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (icon != nullptr) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels, icon->width, icon->height, 32,
                                                                  icon->width * 4, SDL_PIXELFORMAT_XRGB8888);
        if (picture != nullptr) {
            SDL_SetWindowIcon(window, picture);
            SDL_FreeSurface(picture);
        }
    }
    return true;
}

void destroy() {
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
    shown = Shown{};
}

void change_full_screen(bool on) {
    full_screen = on;
    if (window == nullptr) return;
    // Leaving full screen, the window system puts the window back where it was, at the size it had; a
    // window that started in full screen was never anywhere, so it goes where the game placed it.
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on && placed_in_full_screen) {
        SDL_SetWindowSize(window, placed.w, placed.h);
        SDL_SetWindowPosition(window, placed.x, placed.y);
        placed_in_full_screen = false;
    }
    window_stale = true;
    invalidate_window();
}

// A key held since it toggled full screen reads as up to the game until it is released: an Enter that
// is also the decide key decides nothing.
bool held_for_window[SDL_NUM_SCANCODES] = {};

bool full_screen_key(const SDL_KeyboardEvent& key) {
    SDL_Scancode code = key.keysym.scancode;
    bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    return code == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

WindowRect client_rect_now() {
    int width = 0, height = 0;
    if (window != nullptr) SDL_GetWindowSize(window, &width, &height);
    return WindowRect{0, 0, width, height};
}

WindowRect window_rect_now() {
    int x = 0, y = 0;
    if (window != nullptr) SDL_GetWindowPosition(window, &x, &y);
    WindowRect client = client_rect_now();
    Borders frame = borders();
    return WindowRect{x - frame.left, y - frame.top, x + client.right + frame.right, y + client.bottom + frame.bottom};
}

void move(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (window == nullptr) return;
    Borders frame = borders();
    placed = SDL_Rect{x + frame.left, y + frame.top, width - frame.left - frame.right, height - frame.top - frame.bottom};
    placed_in_full_screen = full_screen;
    SDL_SetWindowSize(window, placed.w, placed.h);
    // Some window systems place a window only once it is shown.
    SDL_ShowWindow(window);
    SDL_SetWindowPosition(window, placed.x, placed.y);
}

// Asking the window system for what happened costs a fifth of an idle pass; every few milliseconds is
// still far inside a frame, for the keys and for the window.
constexpr uint32_t events_interval = 4;  // ms
uint32_t events_asked_at = 0;

void pump() {
    uint32_t now_ms = SDL_GetTicks();
    if (now_ms - events_asked_at < events_interval) return;
    events_asked_at = now_ms;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: post_message(MessageKind::Close, 0); break;
        case SDL_KEYDOWN:
            // The full-screen keys belong to the window, not to the game; a held key toggles once.
            if (full_screen_key(event.key)) {
                if (event.key.repeat == 0) change_full_screen(!full_screen);
                held_for_window[event.key.keysym.scancode] = true;
            } else if (int32_t code = key_code_for(event.key.keysym)) {
                post_message(MessageKind::KeyDown, code);
            }
            break;
        case SDL_KEYUP: held_for_window[event.key.keysym.scancode] = false; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) post_message(MessageKind::LeftButtonDown, 0);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window_stale = true;
                invalidate_window();
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: handle_gamepad_event(event); break;
        default: break;
        }
    }
}

// Beyond the picture: the window background (white) in a window enlarged by hand, black in full screen.
void fill_background(SDL_Surface* target) {
    Uint8 level = full_screen ? 0x00 : 0xFF;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, level, level, level));
}

// A window surface of another pixel format: SDL converts the whole picture every time.
void present_converted(const Picture& source, SDL_Surface* target, PicturePlace place) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(source.pixels), source.width,
                                                              source.height, 32, source.pitch * 4,
                                                              SDL_PIXELFORMAT_XRGB8888);
    if (picture == nullptr) return;
    SDL_Rect area{place.x, place.y, source.width * place.factor, source.height * place.factor};
    SDL_BlitScaled(picture, nullptr, target, &area);
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(window);
}

void present(const uint32_t* pixels, int32_t pitch, int32_t width, int32_t height) {
    if (window == nullptr) return;
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr) return;
    Picture picture{pixels, pitch, width, height};
    PicturePlace place;
    if (full_screen) {
        picture = logical_picture(picture, picture_magnification(), logical_pixels);
        place = full_screen_place(picture.width, picture.height, target->w, target->h);
    }
    if (target != shown.surface || target->pixels != shown.pixels || place != shown.place) window_stale = true;
    bool redraw = window_stale;
    window_stale = false;
    shown.surface = target;
    shown.pixels = target->pixels;
    shown.place = place;
    if (redraw) fill_background(target);
    if (target->format->format != SDL_PIXELFORMAT_XRGB8888) {
        present_converted(picture, target, place);
        return;
    }
    Canvas canvas{static_cast<uint32_t*>(target->pixels), target->pitch / 4, target->w, target->h};
    RowSpan written = copy_picture(picture, canvas, place, redraw, shown.picture);
    // Only what changed goes to the window system; a frame like the last sends nothing.
    if (redraw) {
        SDL_UpdateWindowSurface(window);
    } else if (!written.empty()) {
        SDL_Rect rows{0, written.first, target->w, written.end - written.first};
        SDL_UpdateWindowSurfaceRects(window, &rows, 1);
    }
}

// Keys count only while the window has the focus: SDL's state follows the window's own key events
// and is cleared when the focus leaves, so typing in another program never moves the party. SDL lets a
// gamepad press down only while the window has the focus, too.
int16_t key_state(int32_t key_code) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    Uint8 game_keys[SDL_NUM_SCANCODES];
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) game_keys[code] = held[code] && !held_for_window[code];
    bool down = sdl_key_down(key_code, game_keys) || gamepad_key_down(key_code);
    return down ? int16_t(0x8000) : int16_t(0);
}

uint32_t now() { return SDL_GetTicks(); }

void sleep_for(uint32_t ms) {
    if (ms == 0)
        std::this_thread::yield();
    else
        SDL_Delay(ms);
}

// Asleep until an event comes, the audio thread wakes the loop or ms pass; an event seen is pumped at once.
void wait_for_event(uint32_t ms) {
    if (ms == 0) return;
    if (SDL_WaitEventTimeout(nullptr, int(ms)) == 1) events_asked_at = SDL_GetTicks() - events_interval;
}

void screen_size(int32_t* width, int32_t* height) {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    } else {
        *width = 1920;
        *height = 1080;
    }
}

}  // namespace

const Device sdl_device = {create, destroy, window_rect_now, client_rect_now, move, pump, present,
                           key_state, now, sleep_for, screen_size, change_full_screen, wait_for_event};

void wake_sdl_loop() {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}
