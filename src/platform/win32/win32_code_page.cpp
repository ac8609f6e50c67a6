// Code page 932 through Windows' own table.
#include "platform/code_page.h"

#include <windows.h>

bool decode_cp932_character(const char* bytes, size_t width, char32_t& character) {
    wchar_t unit = 0;
    if (MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes, int(width), &unit, 1) != 1) return false;
    character = char32_t(unit);  // every character of the code page lies in the basic plane
    return true;
}
