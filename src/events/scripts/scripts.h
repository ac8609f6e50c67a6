// The twenty maps' event handlers, one file each.
#pragma once

#include "events/event_command.h"

int world_map_events(int16_t case_number, EventCommand& command);  // map 0
int home_town_events(int16_t case_number, EventCommand& command);  // map 1
// Maps whose scripts are not written yet: every case does nothing.
int no_events(int16_t case_number, EventCommand& command);
