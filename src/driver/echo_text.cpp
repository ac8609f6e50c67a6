// Words of the driver's input repeated in its answers, so an answer is always one line of valid UTF-8.
#include "driver/echo_text.h"

namespace {

constexpr const char* replacement = "\xEF\xBF\xBD";  // U+FFFD

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence starting at `at`, or 0 when there is none.
size_t sequence_length(const std::string& text, size_t at) {
    unsigned char first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) return 1;
    size_t length = first >= 0xC2 && first <= 0xDF ? 2 : first >= 0xE0 && first <= 0xEF ? 3 : first >= 0xF0 && first <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if (!continuation(static_cast<unsigned char>(text[at + i]))) return 0;
    // The second byte's range rules out overlong forms, surrogates and code points above U+10FFFF.
    unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second > 0x9F) || (first == 0xF0 && second < 0x90) ||
        (first == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

}  // namespace

std::string echo_text(const std::string& word) {
    std::string result;
    for (size_t at = 0; at < word.size();) {
        size_t length = sequence_length(word, at);
        unsigned char first = static_cast<unsigned char>(word[at]);
        if (length == 0 || first < 0x20 || first == 0x7F) {
            result += replacement;
            ++at;
        } else {
            result.append(word, at, length);
            at += length;
        }
    }
    return result;
}
