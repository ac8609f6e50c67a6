// Code page 932 as a table, for a host whose C library does not carry it. The build writes the table
// from the desktop's iconv.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int cp932_lead_bytes = 60;    // 0x81-0x9F and 0xE0-0xFC
constexpr int cp932_trail_bytes = 189;  // 0x40-0xFC
constexpr uint16_t cp932_no_character = 0xFFFF;

// What each single byte and each lead and trail pair decode to; cp932_no_character where they name none.
struct Cp932Table {
    uint16_t single_byte[256];
    uint16_t double_byte[cp932_lead_bytes * cp932_trail_bytes];
};

// The generated table (cp932_table_data.cpp, written by make_glyph_atlas).
extern const Cp932Table cp932_table;

// Where a lead and trail byte pair sits in double_byte; -1 when no pair of CP932 can start with them.
int cp932_pair_index(unsigned char lead, unsigned char trail);

// Decodes the character in the first width (1 or 2) bytes; false when they name none.
bool decode_cp932_from_table(const Cp932Table& table, const char* bytes, size_t width, char32_t& character);
