// Writes the window's icon, as the game embeds it, for the desktop's icon theme or for Explorer: one PNG
// file per size, or one Windows icon file holding every size, each a whole multiple of the icon's own,
// scaled nearest-neighbour so its pixels stay sharp.
// Usage: make_icons RESOURCE OUTPUT_FOLDER SIZE...   (writes OUTPUT_FOLDER/SIZE.png)
//        make_icons RESOURCE FILE.ico SIZE...
#include "platform/platform.h"
#include "platform/surface_internal.h"
#include "res/embedded_resources.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Draws the icon at the size into a context of its own; deleting the context is the caller's.
ContextHandle scaled_icon(BitmapHandle icon, int32_t size, BitmapHandle& picture) {
    ContextHandle source = create_memory_context();
    ContextHandle scaled = create_memory_context();
    select_bitmap(source, icon);
    picture = create_bitmap(size, size);
    select_bitmap(scaled, picture);
    stretch_rect(scaled, 0, 0, size, size, source, 0, 0, bitmap_width(icon), bitmap_height(icon));
    delete_context(source);
    return scaled;
}

bool write_icon(BitmapHandle icon, int32_t size, const std::string& path) {
    BitmapHandle picture = nullptr;
    ContextHandle scaled = scaled_icon(icon, size, picture);
    bool written = write_png(scaled, path.c_str());
    delete_context(scaled);
    delete_bitmap(picture);
    return written;
}

void put_little_endian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// One image of a Windows icon file: a 32-bit bottom-up bitmap, opaque, and its mask, every pixel shown.
std::string icon_image(BitmapHandle icon, int32_t size) {
    BitmapHandle picture = nullptr;
    ContextHandle scaled = scaled_icon(icon, size, picture);
    std::string image;
    put_little_endian(image, 40, 4);  // the header's size
    put_little_endian(image, uint32_t(size), 4);
    put_little_endian(image, uint32_t(2 * size), 4);  // the picture and its mask
    put_little_endian(image, 1, 2);
    put_little_endian(image, 32, 2);
    for (int field = 0; field < 6; ++field) put_little_endian(image, 0, 4);  // uncompressed, no palette
    for (int32_t row = size - 1; row >= 0; --row)
        for (int32_t column = 0; column < size; ++column)
            put_little_endian(image, 0xFF000000u | picture->pixels[size_t(row) * size + column], 4);
    image.append(size_t(size) * size_t((size + 31) / 32 * 4), '\0');
    delete_context(scaled);
    delete_bitmap(picture);
    return image;
}

bool write_windows_icon(BitmapHandle icon, const int32_t* sizes, int count, const std::string& path) {
    std::string directory, images;
    put_little_endian(directory, 0, 2);
    put_little_endian(directory, 1, 2);  // an icon, not a cursor
    put_little_endian(directory, uint32_t(count), 2);
    for (int i = 0; i < count; ++i) {
        std::string image = icon_image(icon, sizes[i]);
        put_little_endian(directory, uint32_t(sizes[i] % 256), 1);  // 256 is written as 0
        put_little_endian(directory, uint32_t(sizes[i] % 256), 1);
        put_little_endian(directory, 0, 2);  // no palette
        put_little_endian(directory, 1, 2);  // planes
        put_little_endian(directory, 32, 2);
        put_little_endian(directory, uint32_t(image.size()), 4);
        put_little_endian(directory, uint32_t(6 + 16 * count + images.size()), 4);
        images += image;
    }
    std::ofstream file(path, std::ios::binary);
    file << directory << images;
    return bool(file);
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
    const std::string output = argv[2];
    const bool windows_icon = output.size() > 4 && output.compare(output.size() - 4, 4, ".ico") == 0;
    int32_t sizes[16];
    int count = 0;
    for (int i = 3; i < argc && status == 0; ++i) {
        int32_t size = std::atoi(argv[i]);
        // A Windows icon's directory holds at most 16 pictures of at most 256 pixels; PNG files may be larger.
        bool too_large_for_windows = windows_icon && (size > 256 || count == 16);
        if (size < bitmap_width(icon) || size % bitmap_width(icon) != 0 || too_large_for_windows) {
            std::fprintf(stderr, "make_icons: %s is no whole multiple of the icon's %d pixels%s\n", argv[i],
                         bitmap_width(icon), windows_icon ? " up to 256" : "");
            status = 1;
        } else if (windows_icon) {
            sizes[count++] = size;
        } else if (!write_icon(icon, size, output + "/" + argv[i] + ".png")) {
            std::fprintf(stderr, "make_icons: cannot write the %s pixel icon into %s\n", argv[i], argv[2]);
            status = 1;
        }
    }
    if (status == 0 && windows_icon && !write_windows_icon(icon, sizes, count, output)) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", argv[2]);
        status = 1;
    }
    delete_bitmap(icon);
    platform_stop();
    return status;
}
