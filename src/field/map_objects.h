// Everything on a map that is not terrain, and the check that fires it at the leader's tile.
#pragma once

#include "data/saved_state.h"

#include <cstdint>

constexpr int object_capacity = 100;

enum Trigger : int16_t { Examine = 1, Automatic = 2, Touch = 3 };
enum Movement : int16_t { RandomWalk = 1, StandStill = 2 };

struct MapObject {
    uint8_t enabled;
    uint8_t visible;
    int16_t x, y;
    int16_t offset_x, offset_y;  // eighths of a pixel while stepping
    int16_t index;
    int16_t movement;
    int16_t moving;
    int16_t wait;
    int16_t wait_period;  // frames
    int16_t sprite;
    int16_t show_flag;
    int16_t hide_flag;
    int16_t trigger;
};

struct ObjectTable {
    MapObject objects[object_capacity];
};

// One object as a map's list writes it.
struct ObjectDescription {
    int16_t x, y;
    uint8_t visible;
    int16_t movement;
    int16_t wait_period;
    int16_t wait;
    int16_t sprite;
    int16_t show_flag;
    int16_t hide_flag;
    int16_t trigger;
};

extern ObjectTable object_table;

void load_object_list(const ObjectDescription* list, int count);
// The check at the leader's tile: walk-off, encounter step, triggers, encounter test.
// `stepping` is whether a direction was taken for a step this frame. Returns true when an event or a battle began.
bool check_at_leader(bool& stepping);

// The game as it stood when the last event began at the leader's tile: a party that withdraws from the
// scripted battle that event began goes back to it.
extern SavedGame game_before_event;
