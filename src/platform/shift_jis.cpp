// Shift-JIS (code page 932) decoding, for glyph lookup and for UTF-8 text out of the game.
#include "platform/text_internal.h"

#include <iconv.h>

#include <cstring>

namespace {

// One conversion descriptor per direction for the whole run; iconv keeps the CP932 table.
iconv_t to_utf32() {
    static iconv_t descriptor = iconv_open("UTF-32LE", "CP932");
    return descriptor;
}

iconv_t to_utf8() {
    static iconv_t descriptor = iconv_open("UTF-8", "CP932");
    return descriptor;
}

bool is_lead_byte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

}  // namespace

int decode_shift_jis(const char* text, int32_t length, char32_t* out, int capacity) {
    int count = 0;
    for (int32_t i = 0; i < length && count < capacity;) {
        int width = is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
        char32_t code = U'?';
        char in_bytes[2] = {text[i], width == 2 ? text[i + 1] : '\0'};
        char* in = in_bytes;
        size_t in_left = size_t(width);
        char32_t decoded = 0;
        char* result = reinterpret_cast<char*>(&decoded);
        size_t out_left = sizeof decoded;
        if (to_utf32() != iconv_t(-1) && iconv(to_utf32(), &in, &in_left, &result, &out_left) != size_t(-1) &&
            out_left == 0)
            code = decoded;
        iconv(to_utf32(), nullptr, nullptr, nullptr, nullptr);
        out[count++] = code;
        i += width;
    }
    return count;
}

size_t shift_jis_to_utf8(const char* text, char* out, size_t out_size) {
    if (out_size == 0) return 0;
    size_t written = 0;
    size_t length = std::strlen(text);
    for (size_t i = 0; i < length;) {
        size_t width = is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
        char in_bytes[2] = {text[i], width == 2 ? text[i + 1] : '\0'};
        char* in = in_bytes;
        size_t in_left = width;
        char encoded[8];
        char* result = encoded;
        size_t out_left = sizeof encoded;
        if (to_utf8() == iconv_t(-1) || iconv(to_utf8(), &in, &in_left, &result, &out_left) == size_t(-1)) {
            encoded[0] = '?';
            result = encoded + 1;
        }
        iconv(to_utf8(), nullptr, nullptr, nullptr, nullptr);
        size_t produced = size_t(result - encoded);
        if (written + produced >= out_size) break;
        std::memcpy(out + written, encoded, produced);
        written += produced;
        i += width;
    }
    out[written] = '\0';
    return written;
}
