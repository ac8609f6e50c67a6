// The browser's gamepads (the Gamepad API) as keys, mapped as gamepad_keys.h says.
#pragma once

#include <cstdint>

// Reads every pad the browser knows, once a frame: one plugged in during play counts from then on, one
// pulled out holds nothing.
void sample_gamepads();
bool gamepad_key_down(int32_t key_code);
