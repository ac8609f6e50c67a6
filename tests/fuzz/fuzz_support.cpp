// What the fuzz targets share: the headless game started once, and inputs written as files.
#include "fuzz_support.h"

#include "app/main_loop.h"
#include "app/random.h"
#include "platform/platform.h"
#include "res/embedded_resources.h"

#include <cstdio>
#include <cstdlib>

void start_game_once() {
    static bool started = false;
    if (started) return;
    started = true;
    // The smallest magnification: a quarter of the pixels to draw, the same game.
    static const uint8_t smallest_scale[] = "[Game]\nBai=1\n";
    write_input("rozal.ini", smallest_scale, sizeof smallest_scale - 1);
    use_resources(embedded_resources, embedded_resource_count);
    if (!platform_start(Backend::Headless) || !start_up()) {
        std::fprintf(stderr, "the headless game did not start\n");
        std::abort();
    }
    seed_random(1);
    // What the platform holds (fontconfig's caches among it) is let go at the end, so a leak is the game's.
    std::atexit(platform_stop);
}

void write_input(const char* path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::perror(path);
        std::abort();
    }
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}
