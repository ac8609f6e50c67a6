// The program's entry: the window and its loop, or the headless driver.
#include "driver/driver.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/random.h"
#include "driver/recorder.h"
#include "platform/platform.h"
#include "res/embedded_resources.h"

#include <cstdio>

int main(int argc, char** argv) {
    take_program_arguments(argc, argv);
    Options options = read_options(argc, argv, stderr);
    if (options.help || options.version) {
        FILE* text = open_program_text();
        if (options.help)
            print_help(text);
        else
            print_version(text);
        close_program_text(text);
        return 0;
    }
    use_resources(embedded_resources, embedded_resource_count);
    if (!platform_start(options.headless ? Backend::Headless : Backend::Window)) {
        std::fprintf(stderr, "rozal: no display to open the window on (rozal --headless runs without one)\n");
        return 1;
    }
    if (options.fullscreen) set_full_screen(true);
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
        if (!stop_recording()) std::fprintf(stderr, "rozal: the recording in %s could not be written\n", options.record_path);
        code = exit_code();
    }
    platform_stop();
    return code;
}
