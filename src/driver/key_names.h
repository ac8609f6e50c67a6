// The names the driver and recordings give to keys.
#pragma once

#include "app/input.h"

#include <cstdint>

struct NamedKey {
    const char* name;
    int32_t key_code;
};

// "up" … "cancel", indexed like the InputState.
extern const char* const input_key_names[input_key_count];
// The keys the window handles itself: the speed keys, the reset and Escape.
extern const NamedKey window_keys[7];
