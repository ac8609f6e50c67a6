// What the platform's own files share about contexts and bitmaps.
#pragma once

#include "platform/platform.h"

struct PlatformBitmap {
    int32_t width;
    int32_t height;
    uint32_t* pixels;  // 0x00RRGGBB, row-major
    bool is_default;   // the shared one-pixel bitmap of a fresh context
};

struct PlatformContext {
    PlatformBitmap* bitmap;
    PlatformFont* font;
    Colour text_colour;
    bool transparent;
};

inline uint32_t pack_colour(Colour colour) {
    return uint32_t(colour.red) << 16 | uint32_t(colour.green) << 8 | uint32_t(colour.blue);
}

PlatformBitmap* default_bitmap();
const ResourceEntry* find_resource(const char* name);
// A BMP image in memory as a 32-bit bitmap; null when it is not one.
BitmapHandle decode_bmp(const unsigned char* data, size_t size);
// The same for uncompressed BMPs of 1, 4, 8, 24 or 32 bits only, without the system's help; null for any other.
BitmapHandle read_uncompressed_bmp(const unsigned char* data, size_t size);
