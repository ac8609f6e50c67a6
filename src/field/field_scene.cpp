// The field scene and its sub-states. Walking, maps and events arrive with the field's own work.
#include "field/field_scene.h"

FieldMode field_mode = FieldMode::Walk;

int field_frame() { return 0; }

int load_field_resources() {
    load_map();
    return 0;
}

int release_field_resources() { return 0; }
int load_map() { return 0; }

const char* field_mode_name(FieldMode mode) {
    switch (mode) {
    case FieldMode::Walk: return "Walk";
    case FieldMode::Step: return "Step";
    case FieldMode::EventWait: return "EventWait";
    case FieldMode::EventStart: return "EventStart";
    case FieldMode::Menu: return "Menu";
    case FieldMode::SaveScreen: return "SaveScreen";
    }
    return "Unknown";
}
