// The real devices: an SDL window, its keyboard and gamepads, and the wall clock.
#include "platform/device.h"
#include "platform/sdl_gamepad.h"
#include "platform/sdl_keys.h"
#include "platform/surface_internal.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace {

SDL_Window* window = nullptr;
bool window_stale = true;  // the window surface is new or lost what it showed: all of it is drawn again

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
    SDL_SetWindowSize(window, width - frame.left - frame.right, height - frame.top - frame.bottom);
    // Some window systems place a window only once it is shown.
    SDL_ShowWindow(window);
    SDL_SetWindowPosition(window, x + frame.left, y + frame.top);
}

void pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: post_message(MessageKind::Close, 0); break;
        case SDL_KEYDOWN:
            if (int32_t code = key_code_for(event.key.keysym)) post_message(MessageKind::KeyDown, code);
            break;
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

void present(const uint32_t* pixels, int32_t pitch, int32_t width, int32_t height) {
    if (window == nullptr) return;
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (target == nullptr) return;
    // The window background (white) shows beyond the picture when the window is enlarged; it is drawn
    // only when the surface is new or was lost, and otherwise only the picture goes to the window.
    if (window_stale) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0xFF, 0xFF, 0xFF));
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), width, height, 32,
                                                              pitch * 4, SDL_PIXELFORMAT_XRGB8888);
    if (picture != nullptr) {
        SDL_BlitSurface(picture, nullptr, target, nullptr);
        SDL_FreeSurface(picture);
    }
    if (window_stale) {
        SDL_UpdateWindowSurface(window);
        window_stale = false;
        return;
    }
    SDL_Rect shown{0, 0, std::min(width, target->w), std::min(height, target->h)};
    SDL_UpdateWindowSurfaceRects(window, &shown, 1);
}

// Keys count only while the window has the focus: SDL's state follows the window's own key events
// and is cleared when the focus leaves, so typing in another program never moves the party. SDL lets a
// gamepad press down only while the window has the focus, too.
int16_t key_state(int32_t key_code) {
    bool down = sdl_key_down(key_code, SDL_GetKeyboardState(nullptr)) || gamepad_key_down(key_code);
    return down ? int16_t(0x8000) : int16_t(0);
}

uint32_t now() { return SDL_GetTicks(); }

void sleep_for(uint32_t ms) {
    if (ms == 0)
        std::this_thread::yield();
    else
        SDL_Delay(ms);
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
                           key_state, now, sleep_for, screen_size};
