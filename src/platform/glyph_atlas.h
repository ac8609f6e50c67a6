// The glyph atlas: the desktop's glyphs for every character code page 932 encodes, rendered at build
// time for a host without FreeType, keyed by Shift-JIS code and drawn exactly as the desktop draws them.
//
// Its bytes, numbers little-endian:
//   "RZGA", version (1 byte), font count (1 byte), then per font:
//     face name length (1 byte) and its Shift-JIS bytes, height, weight, ascent (2 bytes each, signed),
//     the missing glyph, glyph count (2 bytes), then per glyph its code (2 bytes) and the glyph.
//   A glyph: left, top (1 byte each, signed), advance, width, height (1 byte each), then its
//   width * height pixels, one bit each (set is ink), row after row, the first pixel in a byte's top bit.
#pragma once

#include "platform/glyph_runs.h"

#include <string>
#include <unordered_map>
#include <vector>

constexpr char glyph_atlas_magic[4] = {'R', 'Z', 'G', 'A'};
constexpr uint8_t glyph_atlas_version = 1;

// One font of the atlas: the create_font arguments it answers and where its glyphs lie.
struct AtlasFont {
    std::string face;
    int32_t height, weight;
    int32_t ascent;
    const unsigned char* missing;  // the glyph of a character the face lacks
    std::unordered_map<uint16_t, const unsigned char*> records;
    std::unordered_map<uint16_t, Glyph> drawn;  // glyphs unpacked once drawn
};

// The generated atlas (glyph_atlas_data.cpp, written by make_glyph_atlas).
extern const unsigned char glyph_atlas_bytes[];
extern const size_t glyph_atlas_size;

// The fonts in the atlas bytes, which must outlive them; false (and no fonts) when the bytes are not
// a whole atlas.
bool read_glyph_atlas(const unsigned char* data, size_t size, std::vector<AtlasFont>& fonts);

// The atlas font made for these create_font arguments; null when there is none.
AtlasFont* find_atlas_font(std::vector<AtlasFont>& fonts, const char* face, int32_t height, int32_t weight);

// Draws Shift-JIS bytes with the top of the character cell at y, in one colour, clipped to the bitmap.
void draw_atlas_text(const PlatformBitmap& target, AtlasFont& font, int32_t x, int32_t y, const char* text,
                     int32_t length, uint32_t ink);
