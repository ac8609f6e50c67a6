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

// The trimmed value of the first key of that name in the section; false when the file, section or key is missing.
bool find_profile_value(const char* section, const char* key, const char* path, std::string& value) {
    size_t size = 0;
    unsigned char* data = read_whole_file(path, &size);
    if (data == nullptr) return false;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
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
    free_file_data(data);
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

