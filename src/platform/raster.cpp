// Memory contexts, 32-bit bitmaps and the raster copies between them; the picture decoder is the host's.
#include "platform/surface_internal.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace {

bool same_ignoring_case(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

const ResourceEntry* resources = nullptr;
int resource_count = 0;

// Clips a copy of width x height from (sx, sy) to (dx, dy) against both bitmaps.
bool clip_copy(const PlatformBitmap& dst, const PlatformBitmap& src, int32_t& dx, int32_t& dy,
               int32_t& width, int32_t& height, int32_t& sx, int32_t& sy) {
    if (dx < 0) { sx -= dx; width += dx; dx = 0; }
    if (dy < 0) { sy -= dy; height += dy; dy = 0; }
    if (sx < 0) { dx -= sx; width += sx; sx = 0; }
    if (sy < 0) { dy -= sy; height += sy; sy = 0; }
    width = std::min({width, dst.width - dx, src.width - sx});
    height = std::min({height, dst.height - dy, src.height - sy});
    return width > 0 && height > 0;
}

// Four pixels in one vector register; loads and stores go through memcpy, so any alignment will do.
using PixelBlock = uint32_t __attribute__((vector_size(16)));
constexpr int32_t block_pixels = 4;

PixelBlock load_block(const uint32_t* pixels) {
    PixelBlock block;
    std::memcpy(&block, pixels, sizeof block);
    return block;
}

void store_block(uint32_t* pixels, PixelBlock block) { std::memcpy(pixels, &block, sizeof block); }

// out[i] = combine(out[i], row[i]...) along a row, a block at a time: bitwise raster operations
// cost a quarter of what they cost pixel by pixel. Each block is read whole before it is written.
template <typename Combine, typename... Rows>
void combine_row(uint32_t* out, int32_t width, Combine combine, const Rows*... rows) {
    int32_t i = 0;
    for (; i + block_pixels <= width; i += block_pixels)
        store_block(out + i, combine(load_block(out + i), load_block(rows + i)...));
    for (; i < width; ++i) out[i] = combine(out[i], rows[i]...);
}

// Part `part` of the factor blocks that one block of source pixels widens into: its pixel k is
// source pixel (4 part + k) / factor.
template <int32_t factor, int32_t part, size_t... k>
PixelBlock widened_part(PixelBlock pixels, std::index_sequence<k...>) {
    return __builtin_shufflevector(pixels, pixels, (block_pixels * part + int32_t(k)) / factor...);
}

template <int32_t factor, size_t... part>
void store_widened(uint32_t* out, PixelBlock pixels, std::index_sequence<part...>) {
    (store_block(out + block_pixels * int32_t(part),
                 widened_part<factor, int32_t(part)>(pixels, std::make_index_sequence<block_pixels>())),
     ...);
}

// A row magnified by a whole factor: each source pixel written factor times over, a block of
// source pixels shuffled into factor blocks at a time.
template <int32_t factor>
void widen_row(uint32_t* out, const uint32_t* in, int32_t count) {
    int32_t i = 0;
    for (; i + block_pixels <= count; i += block_pixels)
        store_widened<factor>(out + factor * i, load_block(in + i), std::make_index_sequence<factor>());
    for (; i < count; ++i)
        for (int32_t k = 0; k < factor; ++k) out[factor * i + k] = in[i];
}

// The whole factors the game magnifies by (its scale, and one for plain copies), by factor.
using WidenRow = void (*)(uint32_t* out, const uint32_t* in, int32_t count);
constexpr WidenRow widen_by_factor[] = {nullptr, widen_row<1>, widen_row<2>, widen_row<3>, widen_row<4>};
constexpr int32_t largest_whole_factor = 4;

}  // namespace

PlatformBitmap* default_bitmap() {
    static uint32_t pixel = 0;
    static PlatformBitmap bitmap{1, 1, &pixel, true};
    return &bitmap;
}

ContextHandle create_memory_context() {
    auto* context = new PlatformContext{};
    context->bitmap = default_bitmap();
    return context;
}

void delete_context(ContextHandle context) { delete context; }

BitmapHandle create_bitmap(int32_t width, int32_t height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto* bitmap = new PlatformBitmap{width, height, new uint32_t[size_t(width) * size_t(height)](), false};
    return bitmap;
}

void delete_bitmap(BitmapHandle bitmap) {
    if (bitmap == nullptr || bitmap->is_default) return;
    delete[] bitmap->pixels;
    delete bitmap;
}

BitmapHandle select_bitmap(ContextHandle context, BitmapHandle bitmap) {
    BitmapHandle previous = context->bitmap;
    context->bitmap = bitmap != nullptr ? bitmap : default_bitmap();
    return previous;
}

int32_t bitmap_width(BitmapHandle bitmap) { return bitmap->width; }
int32_t bitmap_height(BitmapHandle bitmap) { return bitmap->height; }

uint32_t* context_pixels(ContextHandle context, int32_t* width, int32_t* height) {
    if (width != nullptr) *width = context->bitmap->width;
    if (height != nullptr) *height = context->bitmap->height;
    return context->bitmap->pixels;
}

void copy_rect(ContextHandle destination, int32_t x, int32_t y, int32_t width, int32_t height,
               ContextHandle source, int32_t source_x, int32_t source_y, RasterOp op) {
    if (destination == nullptr || source == nullptr) return;
    const PlatformBitmap& dst = *destination->bitmap;
    const PlatformBitmap& src = *source->bitmap;
    if (!clip_copy(dst, src, x, y, width, height, source_x, source_y)) return;
    for (int32_t row = 0; row < height; ++row) {
        uint32_t* out = dst.pixels + size_t(y + row) * dst.width + x;
        const uint32_t* in = src.pixels + size_t(source_y + row) * src.width + source_x;
        switch (op) {
        case RasterOp::Copy: std::memmove(out, in, size_t(width) * sizeof(uint32_t)); break;
        case RasterOp::And: combine_row(out, width, [](auto to, auto from) { return to & from; }, in); break;
        case RasterOp::Or: combine_row(out, width, [](auto to, auto from) { return to | from; }, in); break;
        }
    }
}

void copy_masked(ContextHandle destination, int32_t x, int32_t y, int32_t width, int32_t height, ContextHandle colour,
                 ContextHandle mask, int32_t source_x, int32_t source_y) {
    if (destination == nullptr || colour == nullptr || mask == nullptr) return;
    const PlatformBitmap& dst = *destination->bitmap;
    const PlatformBitmap& ink = *colour->bitmap;
    const PlatformBitmap& shape = *mask->bitmap;
    bool one_pass = ink.width == shape.width && ink.height == shape.height && &dst != &ink && &dst != &shape;
    if (!one_pass) {  // the two copies clip differently or read what they write: keep them apart
        copy_rect(destination, x, y, width, height, mask, source_x, source_y, RasterOp::Or);
        copy_rect(destination, x, y, width, height, colour, source_x, source_y, RasterOp::And);
        return;
    }
    if (!clip_copy(dst, ink, x, y, width, height, source_x, source_y)) return;
    for (int32_t row = 0; row < height; ++row) {
        size_t from = size_t(source_y + row) * ink.width + source_x;
        combine_row(dst.pixels + size_t(y + row) * dst.width + x, width,
                    [](auto to, auto shape_pixel, auto ink_pixel) { return (to | shape_pixel) & ink_pixel; },
                    shape.pixels + from, ink.pixels + from);
    }
}

void stretch_rect(ContextHandle destination, int32_t x, int32_t y, int32_t width, int32_t height,
                  ContextHandle source, int32_t source_x, int32_t source_y, int32_t source_width,
                  int32_t source_height) {
    if (destination == nullptr || source == nullptr) return;
    const PlatformBitmap& dst = *destination->bitmap;
    const PlatformBitmap& src = *source->bitmap;
    // A negative width mirrors: the picture runs leftwards from x.
    bool mirrored = width < 0;
    if (mirrored) {
        width = -width;
        x = x - width + 1;
    }
    if (width <= 0 || height <= 0 || source_width <= 0 || source_height <= 0) return;
    auto source_column = [&](int32_t column) {
        return source_x + int32_t(int64_t(mirrored ? width - 1 - column : column) * source_width / width);
    };
    auto reads_inside = [&](int32_t column) { return source_column(column) >= 0 && source_column(column) < src.width; };
    // The columns drawn lie inside the destination and read inside the source: one run, since the
    // source column only grows (or, mirrored, only shrinks) along the row.
    int32_t first_column = std::max(0, -x), end_column = std::min(width, dst.width - x);
    while (first_column < end_column && !reads_inside(first_column)) ++first_column;
    while (end_column > first_column && !reads_inside(end_column - 1)) --end_column;
    if (end_column <= first_column) return;
    // The common case, a whole row magnified by a whole factor, repeats each pixel; any other looks up
    // each column's source column, worked out once per call rather than per pixel.
    int32_t factor = width / source_width;
    WidenRow widen = !mirrored && first_column == 0 && end_column == width && width == factor * source_width &&
                             factor <= largest_whole_factor
                         ? widen_by_factor[factor]
                         : nullptr;
    std::vector<int32_t> columns(widen != nullptr ? 0 : size_t(end_column - first_column));
    for (size_t i = 0; i < columns.size(); ++i) columns[i] = source_column(first_column + int32_t(i));
    int32_t previous_sy = -1;
    uint32_t* previous_row = nullptr;
    for (int32_t row = std::max(0, -y); row < height && y + row < dst.height; ++row) {
        int32_t sy = source_y + int32_t(int64_t(row) * source_height / height);
        if (sy < 0 || sy >= src.height) continue;
        uint32_t* out = dst.pixels + size_t(y + row) * dst.width + (x + first_column);
        if (sy == previous_sy) {
            // A magnified row repeats the one above it.
            std::memcpy(out, previous_row, size_t(end_column - first_column) * sizeof(uint32_t));
            continue;
        }
        const uint32_t* in = src.pixels + size_t(sy) * src.width;
        if (widen != nullptr)
            widen(out, in + source_x, source_width);
        else
            for (size_t i = 0; i < columns.size(); ++i) out[i] = in[columns[i]];
        previous_sy = sy;
        previous_row = out;
    }
}

void fill_rect(ContextHandle context, int32_t x, int32_t y, int32_t width, int32_t height, Colour colour) {
    if (context == nullptr) return;
    const PlatformBitmap& dst = *context->bitmap;
    int32_t left = std::max(x, 0), top = std::max(y, 0);
    int32_t right = std::min(x + width, dst.width), bottom = std::min(y + height, dst.height);
    if (right <= left || bottom <= top) return;
    uint32_t value = pack_colour(colour);
    for (int32_t row = top; row < bottom; ++row)
        std::fill(dst.pixels + size_t(row) * dst.width + left, dst.pixels + size_t(row) * dst.width + right, value);
}

void use_resources(const ResourceEntry* entries, int count) {
    resources = entries;
    resource_count = count;
}

const ResourceEntry* find_resource(const char* name) {
    for (int i = 0; i < resource_count; ++i)
        if (same_ignoring_case(resources[i].name, name)) return &resources[i];
    return nullptr;
}

BitmapHandle load_bitmap_resource(const char* name) {
    const ResourceEntry* entry = find_resource(name);
    return entry != nullptr ? decode_bmp(entry->data, entry->size) : nullptr;
}
