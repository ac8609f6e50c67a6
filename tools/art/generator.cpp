// The frame of every picture generator; see generator.h.
#include "art/generator.h"

#include <cstdio>

int run_generator(int argc, char** argv, void (*draw_sheets)(const std::string& folder)) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 1;
    }
    // A usage error has already returned by now, with no platform to stop. A failed start also
    // returns 1, before draw_sheets has run, so platform_stop is reached after a successful start
    // alone.
    if (!platform_start(Backend::Headless)) return 1;
    draw_sheets(argv[1]);
    platform_stop();
    return 0;
}

void make_sheet(const std::string& folder, const std::string& name, void (*draw)(Canvas&), bool with_mask, int width,
                int height) {
    Canvas sheet(width, height);
    draw(sheet);
    save_sheet(folder, name, sheet, with_mask);
}
