// The host's table of code page 932, one character at a time.
#pragma once

#include <cstddef>

// Decodes the character in the first width (1 or 2) bytes; false when they name none.
bool decode_cp932_character(const char* bytes, size_t width, char32_t& character);
