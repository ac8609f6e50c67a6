// The SDL side of the virtual-key table: which physical keys a Windows virtual-key code names, and back.
#pragma once

#include <SDL.h>

#include <cstdint>

// Whether a key the code names is down in an SDL keyboard state (indexed by scancode); false for a
// code that names no key.
bool sdl_key_down(int32_t key_code, const Uint8* keys);
// The virtual-key code a key-down message carries for a key SDL reported; 0 when no code names it.
int32_t key_code_for(const SDL_Keysym& key);
