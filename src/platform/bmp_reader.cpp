// BMP images read into the game's 32-bit bitmaps without a system decoder, for the host that has none (the
// browser): uncompressed BMPs of 1, 4, 8, 24 or 32 bits, bottom-up or top-down, every byte checked to lie
// inside the image. Built on every host, so that its pictures are tested against the system's.
#include "platform/little_endian.h"
#include "platform/surface_internal.h"

#include <cstdlib>

namespace {

// Turns the bytes of a BMP into a new bitmap in two stages. read_layout checks the headers once
// and fills a BmpLayout; pixel_at then fetches one colour at a time and relies on those checks
// instead of testing positions again. The layout points into the caller's bytes, so they must stay
// alive until read_uncompressed_bmp returns. Nothing is allocated for an image that read_layout
// refuses.
constexpr size_t file_header_bytes = 14, info_header_bytes = 40;

struct BmpLayout {
    int32_t width = 0, height = 0;
    bool top_down = false;
    uint32_t bits = 0;
    const unsigned char* palette = nullptr;  // 4 bytes (blue, green, red, unused) per colour
    uint32_t palette_colours = 0;
    const unsigned char* pixels = nullptr;
    size_t row_bytes = 0;
};

bool read_layout(const unsigned char* data, size_t size, BmpLayout& layout) {
    if (data == nullptr || size < file_header_bytes + info_header_bytes || data[0] != 'B' || data[1] != 'M')
        return false;
    uint32_t pixel_offset = read_little_endian(data + 10, 4);
    uint32_t header_size = read_little_endian(data + 14, 4);
    auto width = int32_t(read_little_endian(data + 18, 4));
    auto height = int32_t(read_little_endian(data + 22, 4));
    layout.bits = read_little_endian(data + 28, 2);
    uint32_t compression = read_little_endian(data + 30, 4);
    uint32_t colours_used = read_little_endian(data + 46, 4);
    bool known_depth = layout.bits == 1 || layout.bits == 4 || layout.bits == 8 || layout.bits == 24 || layout.bits == 32;
    // INT32_MIN is refused because it has no positive counterpart for the negation below. The cap
    // of 2^26 pixels also bounds the arithmetic: a row takes at most 4 bytes per pixel even with
    // padding, so row_bytes times height stays within 2^28.
    if (header_size < info_header_bytes || compression != 0 || !known_depth || width <= 0 || height == 0 ||
        height == INT32_MIN || int64_t(width) * std::abs(int64_t(height)) > (int64_t(1) << 26))
        return false;
    layout.width = width;
    layout.top_down = height < 0;
    layout.height = height < 0 ? -height : height;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4
    // = 16 bytes, the last one unused.
    layout.row_bytes = (size_t(width) * layout.bits + 31) / 32 * 4;
    // The offset is compared first so that the unsigned subtraction cannot wrap.
    if (pixel_offset > size || size - pixel_offset < layout.row_bytes * size_t(layout.height)) return false;
    layout.pixels = data + pixel_offset;
    if (layout.bits <= 8) {
        size_t palette_start = file_header_bytes + size_t(header_size);
        // A count of 0 stands for the full table, 16 colours at 4 bits. A smaller count is kept,
        // which is why pixel_at tests its index.
        layout.palette_colours = colours_used != 0 ? colours_used : 1u << layout.bits;
        if (palette_start > pixel_offset || (pixel_offset - palette_start) / 4 < layout.palette_colours) return false;
        layout.palette = data + palette_start;
    }
    return true;
}

uint32_t pixel_at(const BmpLayout& layout, const unsigned char* row, int32_t column) {
    if (layout.bits >= 24) {
        const unsigned char* bgr = row + size_t(column) * (layout.bits / 8);
        return uint32_t(bgr[2]) << 16 | uint32_t(bgr[1]) << 8 | bgr[0];
    }
    size_t bit = size_t(column) * layout.bits;
    // The leftmost pixel sits in a byte's highest bits. At 4 bits, column 3 starts at bit 12: byte
    // 1, shift 8 - 4 - 4 = 0, the low half.
    uint32_t index = (row[bit / 8] >> (8 - layout.bits - bit % 8)) & ((1u << layout.bits) - 1);
    if (index >= layout.palette_colours) return 0;
    const unsigned char* colour = layout.palette + size_t(index) * 4;
    return uint32_t(colour[2]) << 16 | uint32_t(colour[1]) << 8 | colour[0];
}

}  // namespace

BitmapHandle read_uncompressed_bmp(const unsigned char* data, size_t size) {
    BmpLayout layout;
    if (!read_layout(data, size, layout)) return nullptr;
    BitmapHandle bitmap = create_bitmap(layout.width, layout.height);
    for (int32_t y = 0; y < layout.height; ++y) {
        // The bitmap runs from the top down, so in a bottom-up image of 3 rows y = 0 reads stored
        // row 2.
        int32_t stored_row = layout.top_down ? y : layout.height - 1 - y;
        const unsigned char* row = layout.pixels + size_t(stored_row) * layout.row_bytes;
        uint32_t* out = bitmap->pixels + size_t(y) * size_t(layout.width);
        for (int32_t x = 0; x < layout.width; ++x) out[x] = pixel_at(layout, row, x);
    }
    return bitmap;
}
