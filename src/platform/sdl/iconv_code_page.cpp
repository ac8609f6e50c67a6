// Code page 932 through iconv, which carries the table on a POSIX host.
#include "platform/code_page.h"

#include <iconv.h>

bool decode_cp932_character(const char* bytes, size_t width, char32_t& character) {
    // One descriptor for the whole run.
    static iconv_t descriptor = iconv_open("UTF-32LE", "CP932");
    if (descriptor == iconv_t(-1)) return false;
    char in_bytes[2] = {bytes[0], width == 2 ? bytes[1] : '\0'};
    char* in = in_bytes;
    size_t in_left = width;
    char32_t decoded = 0;
    char* out = reinterpret_cast<char*>(&decoded);
    size_t out_left = sizeof decoded;
    size_t status = iconv(descriptor, &in, &in_left, &out, &out_left);
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    if (status == size_t(-1) || out_left != 0) return false;
    character = decoded;
    return true;
}
