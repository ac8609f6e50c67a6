// Screenshots without a compression library: an 8-bit RGB PNG whose zlib stream holds stored blocks.
#include "platform/surface_internal.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr size_t stored_block_limit = 65535;  // the most bytes one stored deflate block holds

const std::array<uint32_t, 256>& crc_table() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> made{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    return table;
}

uint32_t crc32(const std::string& bytes, size_t from) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i) c = crc_table()[(c ^ uint8_t(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t adler32(const std::string& bytes) {
    uint32_t a = 1, b = 0;
    for (char byte : bytes) {
        a = (a + uint8_t(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void put_big_endian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char(value >> shift);
}

void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_big_endian(out, uint32_t(data.size()));
    size_t start = out.size();
    out += type;
    out += data;
    put_big_endian(out, crc32(out, start));
}

// The rows, each led by filter type 0, as the image data before compression.
std::string raw_rows(const PlatformBitmap& bitmap) {
    std::string raw;
    raw.reserve(size_t(bitmap.height) * (size_t(bitmap.width) * 3 + 1));
    for (int32_t y = 0; y < bitmap.height; ++y) {
        raw += '\0';
        const uint32_t* in = bitmap.pixels + size_t(y) * bitmap.width;
        for (int32_t x = 0; x < bitmap.width; ++x) {
            raw += char(in[x] >> 16);
            raw += char(in[x] >> 8);
            raw += char(in[x]);
        }
    }
    return raw;
}

std::string stored_zlib_stream(const std::string& raw) {
    std::string out = "\x78\x01";
    size_t at = 0;
    do {
        size_t length = std::min(stored_block_limit, raw.size() - at);
        bool last = at + length == raw.size();
        out += char(last ? 1 : 0);
        out += char(length & 0xFF);
        out += char(length >> 8);
        out += char(~length & 0xFF);
        out += char((~length >> 8) & 0xFF);
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    put_big_endian(out, adler32(raw));
    return out;
}

}  // namespace

bool write_png(ContextHandle source, const char* path) {
    const PlatformBitmap& bitmap = *source->bitmap;
    std::string header;
    put_big_endian(header, uint32_t(bitmap.width));
    put_big_endian(header, uint32_t(bitmap.height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, no interlace
    std::string png = "\x89PNG\r\n\x1A\n";
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", stored_zlib_stream(raw_rows(bitmap)));
    put_chunk(png, "IEND", "");
    return write_whole_file(path, png.data(), png.size());
}
