// A sprite sheet as the game embeds it: decoded by the desktop's reader and by the browser's own, then
// magnified onto a screen-sized surface as a sheet is when it loads.
#include "fuzz_support.h"

#include "platform/surface_internal.h"

namespace {

constexpr int32_t screen_width_pixels = 640, screen_height_pixels = 480;

void magnify(BitmapHandle picture) {
    if (picture == nullptr) return;
    ContextHandle source = create_memory_context();
    ContextHandle target = create_memory_context();
    BitmapHandle screen = create_bitmap(screen_width_pixels, screen_height_pixels);
    BitmapHandle displaced_source = select_bitmap(source, picture);
    BitmapHandle displaced_target = select_bitmap(target, screen);
    int32_t width = bitmap_width(picture), height = bitmap_height(picture);
    stretch_rect(target, 0, 0, 2 * width, 2 * height, source, 0, 0, width, height);
    copy_masked(target, 1, 1, width, height, source, source, 0, 0);
    select_bitmap(source, displaced_source);
    select_bitmap(target, displaced_target);
    delete_context(source);
    delete_context(target);
    delete_bitmap(screen);
    delete_bitmap(picture);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    magnify(decode_bmp(data, size));
    magnify(read_uncompressed_bmp(data, size));
    return 0;
}
