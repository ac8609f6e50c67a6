// The choice of back end in the browser: the page's canvas, keys, clock and sound, or the headless stand-in.
#include "platform/text_internal.h"
#include "platform/web/web_sound.h"
#include "platform/window_internal.h"

namespace {

Backend chosen_backend = Backend::Headless;

}  // namespace

bool platform_start(Backend backend) {
    chosen_backend = backend;
    use_device(backend == Backend::Window ? web_device : headless_device);
    if (backend == Backend::Window) start_sound();
    return true;
}

void platform_stop() {
    drop_window();
    if (chosen_backend == Backend::Window) stop_sound();
    release_fonts();
}

Backend platform_backend() { return chosen_backend; }
