// Turns an indexed PNG picture into the 8-bit BMP file the game embeds: the PNG's palette in its own
// order, filled up to 256 entries with black, and its rows bottom-up, each padded to four bytes. A picture
// that is not indexed is refused, so that an editor which dropped the palette shows at build time rather
// than as colours the game cannot keep.
// Usage: png_to_bmp INPUT.png OUTPUT.bmp
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct IndexedPicture {
    uint32_t width = 0, height = 0;
    std::vector<png_color> palette;
    std::vector<png_byte> pixels;  // one palette index a pixel, rows top-down
};

void keep_message(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

// Reads the file into picture; says what is wrong in error otherwise. Sub-byte depths come one index a
// byte; the palette and the indices are taken as they are, with no colour or gamma correction.
bool read_indexed_png(FILE* file, IndexedPicture& picture, std::string& error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, keep_message, ignore_warning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool read = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        png_colorp palette = nullptr;
        int colours = 0;
        if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_PLTE(png, info, &palette, &colours) == 0) {
            error = "not an indexed picture: save it with its palette (indexed colour)";
        } else {
            png_set_packing(png);
            int passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
            picture.width = png_get_image_width(png, info);
            picture.height = png_get_image_height(png, info);
            picture.palette.assign(palette, palette + colours);
            picture.pixels.resize(size_t(picture.width) * picture.height);
            // An interlaced picture fills each row over several passes.
            for (int pass = 0; pass < passes; ++pass)
                for (uint32_t y = 0; y < picture.height; ++y)
                    png_read_row(png, picture.pixels.data() + size_t(y) * picture.width, nullptr);
            png_read_end(png, nullptr);
            read = true;
        }
    } else if (info == nullptr) {
        error = "out of memory";
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return read;
}

void put_little_endian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

std::string bmp_of(const IndexedPicture& picture) {
    const uint32_t row_bytes = (picture.width + 3) / 4 * 4;
    const uint32_t pixel_offset = 14 + 40 + 256 * 4;
    std::string bmp = "BM";
    put_little_endian(bmp, pixel_offset + row_bytes * picture.height, 4);
    put_little_endian(bmp, 0, 4);
    put_little_endian(bmp, pixel_offset, 4);
    put_little_endian(bmp, 40, 4);  // the header's size
    put_little_endian(bmp, picture.width, 4);
    put_little_endian(bmp, picture.height, 4);  // positive: bottom-up
    put_little_endian(bmp, 1, 2);               // planes
    put_little_endian(bmp, 8, 2);
    put_little_endian(bmp, 0, 4);  // uncompressed
    put_little_endian(bmp, row_bytes * picture.height, 4);
    put_little_endian(bmp, 2835, 4);  // 72 dots an inch, across and down
    put_little_endian(bmp, 2835, 4);
    put_little_endian(bmp, 256, 4);  // palette entries
    put_little_endian(bmp, 0, 4);
    for (size_t i = 0; i < 256; ++i) {
        png_color colour = i < picture.palette.size() ? picture.palette[i] : png_color{0, 0, 0};
        bmp += char(colour.blue);
        bmp += char(colour.green);
        bmp += char(colour.red);
        bmp += '\0';
    }
    for (uint32_t y = picture.height; y-- > 0;) {
        bmp.append(reinterpret_cast<const char*>(picture.pixels.data()) + size_t(y) * picture.width, picture.width);
        bmp.append(row_bytes - picture.width, '\0');
    }
    return bmp;
}

// The first pixel whose index lies past the palette, which a BMP would show as black; -1 when none does.
long pixel_past_palette(const IndexedPicture& picture) {
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        if (picture.pixels[i] >= picture.palette.size()) return long(i);
    return -1;
}

bool write_file(const char* path, const std::string& bytes) {
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) == 0 && written) return true;
    std::remove(path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_to_bmp INPUT.png OUTPUT.bmp\n");
        return 2;
    }
    FILE* in = std::fopen(argv[1], "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "png_to_bmp: cannot open %s\n", argv[1]);
        return 1;
    }
    IndexedPicture picture;
    std::string error;
    bool read = read_indexed_png(in, picture, error);
    std::fclose(in);
    if (!read) {
        std::fprintf(stderr, "png_to_bmp: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (long past = pixel_past_palette(picture); past >= 0) {
        std::fprintf(stderr, "png_to_bmp: %s: the pixel at (%ld, %ld) uses colour %d of a palette of %zu\n", argv[1],
                     past % long(picture.width), past / long(picture.width), int(picture.pixels[size_t(past)]),
                     picture.palette.size());
        return 1;
    }
    if (!write_file(argv[2], bmp_of(picture))) {
        std::fprintf(stderr, "png_to_bmp: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
