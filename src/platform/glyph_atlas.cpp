// The glyph atlas: read once, each glyph unpacked into runs of ink when it is first drawn.
#include "platform/glyph_atlas.h"

#include "platform/text_internal.h"

#include <cstring>
#include <memory>

namespace {

// Reads the atlas front to back; every read past the end fails and keeps failing.
struct Reader {
    const unsigned char* at;
    const unsigned char* end;
    bool ok = true;

    // Measures the request against the bytes left before moving, so at never passes end. byte and
    // word turn the null of a failed read into 0, which is why callers look at ok rather than at
    // the value.
    const unsigned char* take(size_t count) {
        if (!ok || size_t(end - at) < count) {
            ok = false;
            return nullptr;
        }
        const unsigned char* taken = at;
        at += count;
        return taken;
    }
    uint8_t byte() {
        const unsigned char* taken = take(1);
        return taken != nullptr ? taken[0] : 0;
    }
    uint16_t word() {
        const unsigned char* taken = take(2);
        // Low byte first: 0x34 0x12 reads as 0x1234.
        return taken != nullptr ? uint16_t(taken[0] | taken[1] << 8) : 0;
    }
};

constexpr size_t glyph_header_bytes = 5;

// Rows follow each other without padding and only the whole glyph is rounded up: 7 by 9 pixels are
// 63 bits, 8 bytes.
size_t pixel_bytes(int32_t width, int32_t height) { return (size_t(width) * size_t(height) + 7) / 8; }

// Steps over one glyph; returns where it starts.
const unsigned char* skip_glyph(Reader& reader) {
    const unsigned char* header = reader.take(glyph_header_bytes);
    if (header == nullptr) return nullptr;
    // A glyph cut off within its pixels still returns its header; only the reader's ok tells of
    // it.
    reader.take(pixel_bytes(header[3], header[4]));
    return header;
}

// Reads without bounds checks, so the record must be one that skip_glyph stepped over while the
// reader stayed ok.
Glyph unpack_glyph(const unsigned char* record) {
    GlyphBitmap bitmap{int8_t(record[0]), int8_t(record[1]), record[2], record[3], record[4], {}};
    bitmap.on.resize(size_t(bitmap.width) * size_t(bitmap.height));
    const unsigned char* bits = record + glyph_header_bytes;
    // Pixel 10 is in byte 1, shifted down by 7 - 2 = 5.
    for (size_t i = 0; i < bitmap.on.size(); ++i) bitmap.on[i] = bits[i >> 3] >> (7 - (i & 7)) & 1;
    return glyph_from_bitmap(bitmap);
}

const Glyph& glyph_for(AtlasFont& font, uint16_t code) {
    auto found = font.drawn.find(code);
    if (found != font.drawn.end()) return found->second;
    auto record = font.records.find(code);
    // The missing glyph is stored under the code that lacked one, so the next draw of that code
    // stops at the first lookup.
    return font.drawn.emplace(code, unpack_glyph(record != font.records.end() ? record->second : font.missing))
        .first->second;
}

}  // namespace

bool read_glyph_atlas(const unsigned char* data, size_t size, std::vector<AtlasFont>& fonts) {
    fonts.clear();
    Reader reader{data, data + size};
    const unsigned char* magic = reader.take(sizeof glyph_atlas_magic);
    if (magic == nullptr || std::memcmp(magic, glyph_atlas_magic, sizeof glyph_atlas_magic) != 0 ||
        reader.byte() != glyph_atlas_version)
        return false;
    // ok is tested on every round, so a truncated atlas ends the loops early instead of running
    // through the counts it claims.
    for (uint8_t count = reader.byte(); reader.ok && count > 0; --count) {
        AtlasFont font{};
        uint8_t face_length = reader.byte();
        const unsigned char* face = reader.take(face_length);
        if (face != nullptr) font.face.assign(reinterpret_cast<const char*>(face), face_length);
        font.height = int16_t(reader.word());
        font.weight = int16_t(reader.word());
        font.ascent = int16_t(reader.word());
        font.missing = skip_glyph(reader);
        for (uint16_t glyphs = reader.word(); reader.ok && glyphs > 0; --glyphs) {
            uint16_t code = reader.word();
            // Only the position is kept, pointing into data; pixels are unpacked when first drawn.
            // A code that appears twice keeps its last record.
            font.records[code] = skip_glyph(reader);
        }
        fonts.push_back(std::move(font));
    }
    // Bytes left over count as damage just as missing ones do, and the fonts already read are
    // dropped with the rest. An atlas of zero fonts also returns false.
    if (!reader.ok || reader.at != reader.end) fonts.clear();
    return !fonts.empty();
}

AtlasFont* find_atlas_font(std::vector<AtlasFont>& fonts, const char* face, int32_t height, int32_t weight) {
    for (AtlasFont& font : fonts)
        if (font.face == face && font.height == height && font.weight == weight) return &font;
    return nullptr;
}

void draw_atlas_text(const PlatformBitmap& target, AtlasFont& font, int32_t x, int32_t y, const char* text,
                     int32_t length, uint32_t ink) {
    if (length <= 0) return;
    // Sized for the worst case, in which every byte is a character of its own.
    std::unique_ptr<uint16_t[]> codes(new uint16_t[size_t(length)]);
    int count = split_shift_jis(text, length, codes.get(), length);
    int32_t baseline = y + font.ascent;
    int32_t pen = x;
    for (int i = 0; i < count; ++i) pen = draw_glyph(target, pen, baseline, glyph_for(font, codes[size_t(i)]), ink);
}
