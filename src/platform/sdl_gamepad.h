// Game controllers as keys: the d-pad and left stick hold the arrows, the south button the decide key,
// the east button and start the cancel key.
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
