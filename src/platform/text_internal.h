// What the platform's own files share about text.
#pragma once

#include "platform/platform.h"

// Decodes Shift-JIS bytes into characters; an undecodable character becomes '?'.
// Returns the number of characters written.
int decode_shift_jis(const char* text, int32_t length, char32_t* out, int capacity);
// Splits Shift-JIS bytes into character codes (a double-byte one as lead << 8 | trail), without
// decoding them; an undecodable character becomes '?'. Returns the number of codes written.
int split_shift_jis(const char* text, int32_t length, uint16_t* out, int capacity);

// Closes every font file and forgets every glyph; fonts made before must not be used again.
void release_fonts();
