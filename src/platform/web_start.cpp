// The choice of back end in the browser: the page's canvas, keys and clock, or the headless stand-in.
#include "platform/text_internal.h"
#include "platform/window_internal.h"

namespace {

Backend chosen_backend = Backend::Headless;

}  // namespace

bool platform_start(Backend backend) {
    chosen_backend = backend;
    use_device(backend == Backend::Window ? web_device : headless_device);
    return true;
}

void platform_stop() {
    drop_window();
    release_fonts();
}

Backend platform_backend() { return chosen_backend; }
