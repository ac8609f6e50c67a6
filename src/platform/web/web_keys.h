// The browser's side of the virtual-key table: the codes its key events carry, as the game knows them.
#pragma once

#include <cstdint>

// The virtual-key code of a key event's keyCode, which browsers took from Windows; 0 when it names no key.
int32_t key_code_for_browser(uint32_t key_code);
// The code of one side of shift, control or alt (160 to 165) at the event's location (1 left, 2 right);
// 0 for any other key or place.
int32_t sided_key_code(int32_t key_code, uint32_t location);
