// Code page 932 from the table the build generated: the browser's C library has none that is whole.
#include "platform/code_page.h"
#include "platform/cp932_table.h"

bool decode_cp932_character(const char* bytes, size_t width, char32_t& character) {
    return decode_cp932_from_table(cp932_table, bytes, width, character);
}
