// The six keys the game plays with, sampled once per frame.
#pragma once

#include <cstdint>

enum InputKey { KeyUp, KeyDown, KeyLeft, KeyRight, KeyDecide, KeyCancel, input_key_count };

constexpr int32_t hold_count_limit = 20;  // frames

struct InputState {
    int32_t key_code[input_key_count];
    int32_t hold_count[input_key_count];
    int32_t previous_count[input_key_count];
    int32_t pressed[input_key_count];
};

extern InputState input_state;

// Clears the state and stores the key codes: arrows fixed, decide and cancel configured.
void init_input(int32_t decide_key, int32_t cancel_key);
void sample_input();

// The repeat rule of cursors: the first frame, then every frame once held more than 15.
bool key_repeats(InputKey key);
