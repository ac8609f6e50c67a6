// Which of the game's keys a controller holds.
#include "platform/gamepad_keys.h"

#include "platform/platform.h"

namespace {

enum PadKey { PadUp, PadDown, PadLeft, PadRight, PadDecide, PadCancel, PadKeyCount };

int32_t pad_key_codes[PadKeyCount] = {vk::up, vk::down, vk::left, vk::right, 90, 88};  // Z and X until the game says

// Half the stick's travel: a resting stick that drifts, or a push meant along the other axis, holds nothing.
constexpr int32_t stick_dead_zone = 16384;

bool holds(const PadState& pad, PadKey key) {
    switch (key) {
    case PadUp: return pad.up || pad.stick_y < -stick_dead_zone;
    case PadDown: return pad.down || pad.stick_y > stick_dead_zone;
    case PadLeft: return pad.left || pad.stick_x < -stick_dead_zone;
    case PadRight: return pad.right || pad.stick_x > stick_dead_zone;
    case PadDecide: return pad.south;
    case PadCancel: return pad.east || pad.start;
    default: return false;
    }
}

}  // namespace

void use_gamepad_keys(int32_t decide_key, int32_t cancel_key) {
    pad_key_codes[PadDecide] = decide_key;
    pad_key_codes[PadCancel] = cancel_key;
}

bool pad_holds_key(const PadState& pad, int32_t key_code) {
    for (int key = 0; key < PadKeyCount; ++key)
        if (pad_key_codes[key] == key_code && holds(pad, PadKey(key))) return true;
    return false;
}
