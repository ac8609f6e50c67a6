// The browser's gamepads, read in the Gamepad API's standard layout: buttons 0 (south), 1 (east), 9
// (start), 12 to 15 the d-pad, axes 0 and 1 the left stick.
#include "platform/web/web_gamepad.h"

#include "platform/gamepad_keys.h"

#include <emscripten/html5.h>

#include <vector>

namespace {

enum StandardButton { South = 0, East = 1, Start = 9, DpadUp = 12, DpadDown = 13, DpadLeft = 14, DpadRight = 15 };

std::vector<PadState> pads;

bool pressed(const EmscriptenGamepadEvent& pad, int button) { return button < pad.numButtons && pad.digitalButton[button]; }

int32_t stick(const EmscriptenGamepadEvent& pad, int axis) {
    return axis < pad.numAxes ? int32_t(pad.axis[axis] * 32767.0) : 0;
}

}  // namespace

void sample_gamepads() {
    pads.clear();
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    int count = emscripten_get_num_gamepads();
    for (int index = 0; index < count; ++index) {
        EmscriptenGamepadEvent pad;
        if (emscripten_get_gamepad_status(index, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) continue;
        pads.push_back(PadState{pressed(pad, DpadUp), pressed(pad, DpadDown), pressed(pad, DpadLeft), pressed(pad, DpadRight),
                                pressed(pad, South), pressed(pad, East), pressed(pad, Start), stick(pad, 0), stick(pad, 1)});
    }
}

bool gamepad_key_down(int32_t key_code) {
    for (const PadState& pad : pads)
        if (pad_holds_key(pad, key_code)) return true;
    return false;
}
