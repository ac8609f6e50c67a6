// XInput controllers as keys, mapped as gamepad_keys.h says. The XInput library is loaded when first
// needed, so the program runs where it is missing, with the keyboard alone.
#pragma once

#include <windows.h>
#include <xinput.h>

#include <cstdint>

// XInputGetState's shape: 0 (ERROR_SUCCESS) and the state of the controller in a slot, or an error
// for an empty slot.
using XInputStateReader = DWORD(WINAPI*)(DWORD slot, XINPUT_STATE* state);

// Whether a controller holds the key now; one pulled out holds nothing.
bool gamepad_key_down(int32_t key_code);
// Forgets the controllers and lets the library go.
void stop_gamepads();
// Reads the controllers through reader instead of the library (tests, which have no controller).
void use_xinput_reader(XInputStateReader reader);
