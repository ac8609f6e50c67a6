// Writes the window's icon, as the game embeds it, for the desktop's icon theme: one PNG file per
// size, each a whole multiple of the icon's own, scaled nearest-neighbour so its pixels stay sharp.
// Usage: make_icons RESOURCE OUTPUT_FOLDER SIZE...   (writes OUTPUT_FOLDER/SIZE.png)
#include "platform/platform.h"
#include "res/embedded_resources.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool write_icon(BitmapHandle icon, int32_t size, const std::string& path) {
    ContextHandle source = create_memory_context();
    ContextHandle scaled = create_memory_context();
    select_bitmap(source, icon);
    BitmapHandle picture = create_bitmap(size, size);
    select_bitmap(scaled, picture);
    stretch_rect(scaled, 0, 0, size, size, source, 0, 0, bitmap_width(icon), bitmap_height(icon));
    bool written = write_png(scaled, path.c_str());
    delete_context(scaled);
    delete_context(source);
    delete_bitmap(picture);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons RESOURCE OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    use_resources(embedded_resources, embedded_resource_count);
    platform_start(Backend::Headless);
    BitmapHandle icon = load_bitmap_resource(argv[1]);
    int status = 0;
    if (icon == nullptr || bitmap_width(icon) != bitmap_height(icon)) {
        std::fprintf(stderr, "make_icons: no square picture %s\n", argv[1]);
        status = 1;
    }
    for (int i = 3; i < argc && status == 0; ++i) {
        int32_t size = std::atoi(argv[i]);
        if (size < bitmap_width(icon) || size % bitmap_width(icon) != 0) {
            std::fprintf(stderr, "make_icons: %s is no whole multiple of the icon's %d pixels\n", argv[i],
                         bitmap_width(icon));
            status = 1;
        } else if (!write_icon(icon, size, std::string(argv[2]) + "/" + argv[i] + ".png")) {
            std::fprintf(stderr, "make_icons: cannot write the %s pixel icon into %s\n", argv[i], argv[2]);
            status = 1;
        }
    }
    delete_bitmap(icon);
    platform_stop();
    return status;
}
