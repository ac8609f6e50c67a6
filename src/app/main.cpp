// The program's entry: the window and its loop, or the headless driver.
#include "app/driver.h"
#include "app/main_loop.h"
#include "app/random.h"
#include "app/recorder.h"
#include "platform/platform.h"
#include "res/embedded_resources.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Options {
    bool headless = false;
    bool full_screen = false;
    bool seeded = false;
    uint32_t seed = 0;
    const char* record_path = nullptr;
};

bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(argv[i], "--fullscreen") == 0) {
            options.full_screen = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            char* end = nullptr;
            unsigned long value = std::strtoul(argv[++i], &end, 10);
            if (*end != '\0') return false;
            options.seeded = true;
            options.seed = uint32_t(value);
        } else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc) {
            options.record_path = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        std::fprintf(stderr, "usage: rozal [--headless] [--seed N] [--record FILE]\n");
        return 2;
    }
    use_resources(embedded_resources, embedded_resource_count);
    if (!platform_start(options.headless ? Backend::Headless : Backend::Sdl)) {
        std::fprintf(stderr, "rozal: no display to open the window on (rozal --headless runs without one)\n");
        return 1;
    }
    if (options.full_screen) set_full_screen(true);
    if (!start_up()) {
        platform_stop();
        return 0;
    }
    if (options.seeded) seed_random(options.seed);
    int32_t code = 0;
    if (options.headless) {
        code = run_driver(stdin, stdout);
    } else {
        if (options.record_path != nullptr && !start_recording(options.record_path))
            std::fprintf(stderr, "rozal: cannot write %s\n", options.record_path);
        while (main_loop_pass()) {
        }
        stop_recording();
        code = exit_code();
    }
    platform_stop();
    return code;
}
