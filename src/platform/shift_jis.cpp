// Shift-JIS (code page 932) decoding, for glyph lookup and for UTF-8 text out of the game.
#include "platform/code_page.h"
#include "platform/text_internal.h"

#include <cstring>

namespace {

// Bytes 0xA0 to 0xDF fall between the two ranges and so count as characters of their own, the
// half-width katakana among them. A trail byte can also lie in a lead range, so the answer holds
// only at a character boundary.
bool is_lead_byte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// A lead byte at the very end stands alone, so a cut string never reads past its length.
size_t character_width(const char* text, size_t at, size_t length) {
    // Where char is signed, 0x81 would be negative without the cast and match no range.
    return is_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < length ? 2 : 1;
}

// The character at `at`, '?' when the bytes name none.
char32_t character_at(const char* text, size_t at, size_t width) {
    char32_t character = U'?';
    return decode_cp932_character(text + at, width, character) ? character : U'?';
}

// Writes a character as UTF-8; returns the bytes written (at most 4).
size_t encode_utf8(char32_t character, char* out) {
    // The first byte tells the length and the later ones carry six bits each: U+3042 takes the
    // three-byte form and becomes E3 81 82.
    if (character < 0x80) {
        out[0] = char(character);
        return 1;
    }
    if (character < 0x800) {
        out[0] = char(0xC0 | character >> 6);
        out[1] = char(0x80 | (character & 0x3F));
        return 2;
    }
    if (character < 0x10000) {
        out[0] = char(0xE0 | character >> 12);
        out[1] = char(0x80 | (character >> 6 & 0x3F));
        out[2] = char(0x80 | (character & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | character >> 18);
    out[1] = char(0x80 | (character >> 12 & 0x3F));
    out[2] = char(0x80 | (character >> 6 & 0x3F));
    out[3] = char(0x80 | (character & 0x3F));
    return 4;
}

}  // namespace

int decode_shift_jis(const char* text, int32_t length, char32_t* out, int capacity) {
    int count = 0;
    // A negative length has to become 0 before the conversion, since size_t(-1) would be a huge
    // count.
    for (size_t i = 0; i < size_t(length > 0 ? length : 0) && count < capacity;) {
        size_t width = character_width(text, i, size_t(length));
        out[count++] = character_at(text, i, width);
        i += width;
    }
    return count;
}

int split_shift_jis(const char* text, int32_t length, uint16_t* out, int capacity) {
    int count = 0;
    for (size_t i = 0; i < size_t(length > 0 ? length : 0) && count < capacity;) {
        size_t width = character_width(text, i, size_t(length));
        char32_t character;
        uint16_t code = static_cast<unsigned char>(text[i]);
        // The bytes 82 A0 give 0x82A0.
        if (width == 2) code = uint16_t(code << 8 | static_cast<unsigned char>(text[i + 1]));
        // Decoding serves only as a test here; the character it yields is dropped and the code
        // itself is kept.
        out[count++] = decode_cp932_character(text + i, width, character) ? code : uint16_t('?');
        i += width;
    }
    return count;
}

size_t shift_jis_to_utf8(const char* text, char* out, size_t out_size) {
    // Not even the terminator fits into no bytes.
    if (out_size == 0) return 0;
    size_t written = 0;
    size_t length = std::strlen(text);
    for (size_t i = 0; i < length;) {
        size_t width = character_width(text, i, length);
        char encoded[4];
        size_t produced = encode_utf8(character_at(text, i, width), encoded);
        // Stopping at equality keeps a byte for the terminator, and a character goes in whole or
        // not at all: with out_size 4 one three-byte character fits and a second ends the loop.
        if (written + produced >= out_size) break;
        std::memcpy(out + written, encoded, produced);
        written += produced;
        i += width;
    }
    out[written] = '\0';
    return written;
}
