// The choice of back end on Linux: SDL's window, sound and gamepads, or the headless stand-in.
#include "platform/sdl/sdl_gamepad.h"
#include "platform/sdl/sound_internal.h"
#include "platform/text_internal.h"
#include "platform/window_internal.h"

#include <SDL.h>

#include <csignal>

namespace {

Backend chosen_backend = Backend::Headless;

// Without a display SDL falls back to drawing off screen, where nobody sees the game; that driver counts
// only when SDL_VIDEODRIVER asks for it.
bool shows_a_window() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && SDL_strcasecmp(asked, driver) == 0) return true;
    return SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

}  // namespace

bool platform_start(Backend backend) {
    // A limit on file sizes would kill the game at the first byte of a save past it; ignored, the write
    // fails instead and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
    chosen_backend = backend;
    use_device(backend == Backend::Window ? sdl_device : headless_device);
    if (backend == Backend::Window) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        if (!shows_a_window()) {
            SDL_Quit();
            return false;
        }
        start_audio();
        start_gamepads();
    }
    return true;
}

void platform_stop() {
    drop_window();
    stop_audio();
    release_fonts();
    if (chosen_backend == Backend::Window) {
        stop_gamepads();
        SDL_Quit();
    }
}

Backend platform_backend() { return chosen_backend; }
