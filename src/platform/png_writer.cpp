// Screenshots: a context's picture as an 8-bit RGB PNG file.
#include "platform/surface_internal.h"

#include <png.h>

#include <cstdio>
#include <memory>

// Encodes the context's selected bitmap through libpng one row at a time, and returns true only if
// both the encoding and the closing of the file succeed.
bool write_png(ContextHandle source, const char* path) {
    const PlatformBitmap& bitmap = *source->bitmap;
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    std::unique_ptr<png_byte[]> row(new png_byte[size_t(bitmap.width) * 3]);
    bool written = false;
    // A libpng error jumps back here with a nonzero value: the block is skipped, written stays
    // false and the cleanup below still runs.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int32_t y = 0; y < bitmap.height; ++y) {
            const uint32_t* in = bitmap.pixels + size_t(y) * bitmap.width;
            for (int32_t x = 0; x < bitmap.width; ++x) {
                // The casts keep the low eight bits, so 0x00123456 becomes the bytes 12 34 56.
                row[size_t(x) * 3 + 0] = png_byte(in[x] >> 16);
                row[size_t(x) * 3 + 1] = png_byte(in[x] >> 8);
                row[size_t(x) * 3 + 2] = png_byte(in[x]);
            }
            png_write_row(png, row.get());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a write error may show up only here.
    return std::fclose(file) == 0 && written;
}
