// Screenshots: a context's picture as an 8-bit RGB PNG file, written whole as a save is, so a path that
// is a pipe or a device is refused rather than waited on and a failed write leaves nothing behind.
#include "platform/platform.h"
#include "platform/surface_internal.h"

#include <png.h>

#include <memory>
#include <string>

namespace {

void append_to(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void nothing_to_flush(png_structp) {}

}  // namespace

bool write_png(ContextHandle source, const char* path) {
    const PlatformBitmap& bitmap = *source->bitmap;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::unique_ptr<png_byte[]> row(new png_byte[size_t(bitmap.width) * 3]);
    std::string encoded;
    bool made = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &encoded, append_to, nothing_to_flush);
        png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int32_t y = 0; y < bitmap.height; ++y) {
            const uint32_t* in = bitmap.pixels + size_t(y) * bitmap.width;
            for (int32_t x = 0; x < bitmap.width; ++x) {
                row[size_t(x) * 3 + 0] = png_byte(in[x] >> 16);
                row[size_t(x) * 3 + 1] = png_byte(in[x] >> 8);
                row[size_t(x) * 3 + 2] = png_byte(in[x]);
            }
            png_write_row(png, row.get());
        }
        png_write_end(png, nullptr);
        made = true;
    }
    png_destroy_write_struct(&png, &info);
    return made && write_whole_file(path, encoded.data(), encoded.size());
}
