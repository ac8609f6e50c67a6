// Memory contexts, 32-bit bitmaps and the raster copies between them; the picture decoder is the host's.
#include "platform/surface_internal.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace {

const ResourceEntry* resources = nullptr;
int resource_count = 0;

bool same_ignoring_case(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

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
        case RasterOp::And: for (int32_t i = 0; i < width; ++i) out[i] &= in[i]; break;
        case RasterOp::Or: for (int32_t i = 0; i < width; ++i) out[i] |= in[i]; break;
        }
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
    int32_t first_column = std::max(0, -x), end_column = std::min(width, dst.width - x);
    if (end_column <= first_column) return;
    // Each destination column's source column, worked out once per call rather than per pixel.
    std::vector<int32_t> source_column(size_t(end_column - first_column));
    for (int32_t column = first_column; column < end_column; ++column)
        source_column[size_t(column - first_column)] =
            source_x + int32_t(int64_t(mirrored ? width - 1 - column : column) * source_width / width);
    int32_t previous_sy = -1;
    uint32_t* previous_row = nullptr;
    for (int32_t row = std::max(0, -y); row < height && y + row < dst.height; ++row) {
        int32_t sy = source_y + int32_t(int64_t(row) * source_height / height);
        if (sy < 0 || sy >= src.height) continue;
        uint32_t* out = dst.pixels + size_t(y + row) * dst.width + x;
        if (sy == previous_sy) {
            // A magnified row repeats the one above it.
            std::memcpy(out + first_column, previous_row + first_column, size_t(end_column - first_column) * 4);
            continue;
        }
        const uint32_t* in = src.pixels + size_t(sy) * src.width;
        for (int32_t column = first_column; column < end_column; ++column) {
            int32_t sx = source_column[size_t(column - first_column)];
            if (sx >= 0 && sx < src.width) out[column] = in[sx];
        }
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
