// The field scene: its sub-states, its frame, its resources and the loading of a map.
#pragma once

#include <cstdint>

enum class FieldMode : int32_t { Walk = 0, Step = 1, EventWait = 2, EventStart = 3, Menu = 4, SaveScreen = 5 };

extern FieldMode field_mode;

int field_frame();
int load_field_resources();
int release_field_resources();
int load_map();

const char* field_mode_name(FieldMode mode);
