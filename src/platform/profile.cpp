// The integer or text of a key in an INI file, read the way the Windows private-profile reads do.
#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Reads an integer the way the profile read does: sign, then decimal or 0x hex digits, up to the first other character.
int32_t leading_integer(const std::string& value) {
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    int base = 10;
    if (i + 1 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    uint32_t result = 0;
    for (; i < value.size(); ++i) {
        int digit = std::isdigit(static_cast<unsigned char>(value[i])) ? value[i] - '0'
                    : base == 16 && std::isxdigit(static_cast<unsigned char>(value[i]))
                        ? std::tolower(static_cast<unsigned char>(value[i])) - 'a' + 10
                        : -1;
        if (digit < 0) break;
        result = result * uint32_t(base) + uint32_t(digit);
    }
    return negative ? int32_t(0u - result) : int32_t(result);
}

bool same_ignoring_case(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return i == a.size() && b[i] == '\0';
}

// A file saved as UTF-16 (Notepad's "Unicode", with its byte-order mark) in UTF-8, as Windows' own profile
// reading takes it; a lone surrogate becomes U+FFFD.
std::string utf8_from_utf16(const unsigned char* data, size_t size, bool big_endian) {
    std::string text;
    auto unit = [&](size_t at) { return big_endian ? uint32_t(data[at] << 8 | data[at + 1]) : uint32_t(data[at + 1] << 8 | data[at]); };
    for (size_t at = 2; at + 1 < size; at += 2) {
        uint32_t code = unit(at);
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < size && unit(at + 2) >= 0xDC00 && unit(at + 2) < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            text += char(code);
        } else if (code < 0x800) {
            text += char(0xC0 | code >> 6);
            text += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += char(0xE0 | code >> 12);
            text += char(0x80 | (code >> 6 & 0x3F));
            text += char(0x80 | (code & 0x3F));
        } else {
            text += char(0xF0 | code >> 18);
            text += char(0x80 | (code >> 12 & 0x3F));
            text += char(0x80 | (code >> 6 & 0x3F));
            text += char(0x80 | (code & 0x3F));
        }
    }
    return text;
}

// The file's text: as it is, or from UTF-16 when it starts with that byte-order mark.
std::string profile_text(const unsigned char* data, size_t size) {
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) return utf8_from_utf16(data, size, false);
    if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) return utf8_from_utf16(data, size, true);
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The trimmed value of the first key of that name in the section; false when the file, section or key is missing.
bool find_profile_value(const char* section, const char* key, const char* path, std::string& value) {
    size_t size = 0;
    unsigned char* data = read_whole_file(path, &size);
    if (data == nullptr) return false;
    std::string contents = profile_text(data, size);
    free_file_data(data);
    std::string_view rest(contents);
    // Editors that save UTF-8 may put a byte-order mark before the first section.
    if (rest.starts_with(utf8_byte_order_mark)) rest.remove_prefix(utf8_byte_order_mark.size());
    std::string current_section;
    bool found = false;
    while (!rest.empty() && !found) {
        size_t end = std::min(rest.find('\n'), rest.size());
        std::string text = trimmed(std::string(rest.substr(0, end)));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (text.empty() || text[0] == ';') continue;
        if (text[0] == '[') {
            size_t close = text.find(']');
            current_section = trimmed(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            continue;
        }
        size_t equals = text.find('=');
        if (equals == std::string::npos || !same_ignoring_case(current_section, section)) continue;
        if (!same_ignoring_case(trimmed(text.substr(0, equals)), key)) continue;
        value = trimmed(text.substr(equals + 1));
        found = true;
    }
    return found;
}

}  // namespace

int32_t read_profile_int(const char* section, const char* key, int32_t default_value, const char* path) {
    std::string value;
    if (!find_profile_value(section, key, path, value) || value.empty()) return default_value;
    return leading_integer(value);
}

uint32_t read_profile_string(const char* section, const char* key, const char* default_value, char* buffer,
                             uint32_t size, const char* path) {
    if (size == 0) return 0;
    std::string value;
    if (!find_profile_value(section, key, path, value)) value = default_value;
    uint32_t length = uint32_t(std::min<size_t>(value.size(), size - 1));
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return length;
}

