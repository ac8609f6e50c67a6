// The choice of back end on Windows: the real window and sound devices, or the headless stand-in.
#include "platform/text_internal.h"
#include "platform/win32/win32_gamepad.h"
#include "platform/win32/win32_sound.h"
#include "platform/window_internal.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace {

Backend chosen_backend = Backend::Headless;
bool fine_timer = false;  // the system's 1 ms timer period, asked for while the window runs

}  // namespace

bool platform_start(Backend backend) {
    chosen_backend = backend;
    use_device(backend == Backend::Window ? win32_device : headless_device);
    if (backend == Backend::Headless) {
        // The driver's lines are bytes, as on Linux: in text mode the C library would end the input at
        // a Ctrl-Z and put a carriage return before every answer's line feed.
        _setmode(_fileno(stdin), _O_BINARY);
        _setmode(_fileno(stdout), _O_BINARY);
    }
    if (backend == Backend::Window) {
        // The frame loop sleeps a millisecond at a time; the default period would make that 15.
        fine_timer = timeBeginPeriod(1) == TIMERR_NOERROR;
        start_sound();
    }
    return true;
}

void platform_stop() {
    drop_window();
    stop_gamepads();
    stop_sound();
    release_fonts();
    if (fine_timer) timeEndPeriod(1);
    fine_timer = false;
}

Backend platform_backend() { return chosen_backend; }
