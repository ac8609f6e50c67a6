// Code page 932 looked up in a table.
#include "platform/cp932_table.h"

// Decodes by array lookup: cp932_pair_index numbers the pairs row by row, so 0xE0 0x40 is 31 * 189
// + 0 = 5859, and decode_cp932_from_table reads that slot.
int cp932_pair_index(unsigned char lead, unsigned char trail) {
    int row = lead >= 0x81 && lead <= 0x9F ? lead - 0x81 : lead >= 0xE0 && lead <= 0xFC ? lead - 0xE0 + 0x1F : -1;
    if (row < 0 || trail < 0x40 || trail > 0xFC) return -1;
    return row * cp932_trail_bytes + trail - 0x40;
}

bool decode_cp932_from_table(const Cp932Table& table, const char* bytes, size_t width, char32_t& character) {
    auto lead = static_cast<unsigned char>(bytes[0]);
    // Any other width, or an index of -1, leaves this marker and fails with character untouched.
    uint16_t decoded = cp932_no_character;
    if (width == 1) {
        decoded = table.single_byte[lead];
    } else if (width == 2) {
        int index = cp932_pair_index(lead, static_cast<unsigned char>(bytes[1]));
        if (index >= 0) decoded = table.double_byte[index];
    }
    if (decoded == cp932_no_character) return false;
    character = decoded;
    return true;
}
