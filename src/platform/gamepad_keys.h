// Game controllers as keys, the same on every host: the d-pad and the left stick past half way hold the
// arrows, the south button the decide key, the east button and start the cancel key.
#pragma once

#include <cstdint>

// One controller as a back end reads it; the stick runs from -32768 to 32767, positive right and down.
struct PadState {
    bool up, down, left, right;
    bool south, east, start;
    int32_t stick_x, stick_y;
};

// Whether the controller holds the key now.
bool pad_holds_key(const PadState& pad, int32_t key_code);
