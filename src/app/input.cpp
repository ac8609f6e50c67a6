// The six keys the game plays with, sampled once per frame from their physical state.
#include "app/input.h"

#include "platform/platform.h"

// Turns the physical state of six configured keys into per-frame hold counts and one-frame
// presses, which key_repeats combines into cursor repeat; init_input must store the codes before
// the first sample_input.
InputState input_state;

namespace {
// Has to stay below hold_count_limit: counts stop at 20, so a threshold of 20 or more would never
// repeat.
constexpr int32_t repeat_after = 15;  // frames held before a cursor repeats
constexpr InputKey sample_order[input_key_count] = {KeyCancel, KeyDecide, KeyLeft, KeyUp, KeyRight, KeyDown};
}  // namespace

void init_input(int32_t decide_key, int32_t cancel_key) {
    input_state = InputState{};
    input_state.key_code[KeyCancel] = cancel_key;
    input_state.key_code[KeyDecide] = decide_key;
    input_state.key_code[KeyUp] = vk::up;
    input_state.key_code[KeyDown] = vk::down;
    input_state.key_code[KeyLeft] = vk::left;
    input_state.key_code[KeyRight] = vk::right;
}

void sample_input() {
    for (int key = 0; key < input_key_count; ++key) {
        input_state.previous_count[key] = input_state.hold_count[key];
        input_state.pressed[key] = 0;
    }
    for (InputKey key : sample_order) {
        bool down = (async_key_state(input_state.key_code[key]) & 0x8000) != 0;
        if (down) {
            if (input_state.hold_count[key] < hold_count_limit) input_state.hold_count[key] += 1;
            // A count going from 0 to 1 is a press; on the next frame the previous count is 1 and
            // this drops back to 0.
            input_state.pressed[key] = input_state.previous_count[key] == 0 ? 1 : 0;
        } else {
            input_state.hold_count[key] = 0;
            input_state.pressed[key] = 0;
        }
    }
}

bool key_repeats(InputKey key) { return input_state.pressed[key] == 1 || input_state.hold_count[key] > repeat_after; }
