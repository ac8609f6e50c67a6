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

// A lead byte at the very end stands alone, so a cut string never reads past its length.
size_t character_width(const char* text, size_t at, size_t length) {
    return is_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < length ? 2 : 1;
}

// Converts the one character at `bytes`; returns the bytes written to `out`, 0 when it cannot.
size_t convert_character(iconv_t descriptor, const char* bytes, size_t width, char* out, size_t capacity) {
    if (descriptor == iconv_t(-1)) return 0;
    char in_bytes[2] = {bytes[0], width == 2 ? bytes[1] : '\0'};
    char* in = in_bytes;
    size_t in_left = width;
    char* result = out;
    size_t out_left = capacity;
    size_t status = iconv(descriptor, &in, &in_left, &result, &out_left);
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    return status == size_t(-1) ? 0 : size_t(result - out);
}

}  // namespace

int decode_shift_jis(const char* text, int32_t length, char32_t* out, int capacity) {
    int count = 0;
    for (size_t i = 0; i < size_t(length > 0 ? length : 0) && count < capacity;) {
        size_t width = character_width(text, i, size_t(length));
        char32_t decoded = 0;
        bool whole = convert_character(to_utf32(), text + i, width, reinterpret_cast<char*>(&decoded),
                                       sizeof decoded) == sizeof decoded;
        out[count++] = whole ? decoded : U'?';
        i += width;
    }
    return count;
}

size_t shift_jis_to_utf8(const char* text, char* out, size_t out_size) {
    if (out_size == 0) return 0;
    size_t written = 0;
    size_t length = std::strlen(text);
    for (size_t i = 0; i < length;) {
        size_t width = character_width(text, i, length);
        char encoded[8];
        size_t produced = convert_character(to_utf8(), text + i, width, encoded, sizeof encoded);
        if (produced == 0) encoded[produced++] = '?';
        if (written + produced >= out_size) break;
        std::memcpy(out + written, encoded, produced);
        written += produced;
        i += width;
    }
    out[written] = '\0';
    return written;
}
