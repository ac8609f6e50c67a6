// SDL's game controllers as keys, mapped as gamepad_keys.h says.
#pragma once

#include <SDL.h>

#include <cstdint>

// Starts listening for controllers; those already plugged in arrive as added events.
void start_gamepads();
void stop_gamepads();
// Opens a controller that was plugged in and closes one that was pulled out; other events are ignored.
void handle_gamepad_event(const SDL_Event& event);
// Whether a controller holds the key now; a controller that is gone holds nothing.
bool gamepad_key_down(int32_t key_code);
