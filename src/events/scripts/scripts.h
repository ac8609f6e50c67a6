// The twenty maps' event handlers, one file each.
#pragma once

#include "events/event_command.h"

// Declares one handler per map, numbered 0 to 19 without a gap, all with the same signature so
// that a single function pointer type fits them. A case number has meaning only within its map: 6
// starts the trial in the magicians' town but a guardian's fight in the secret dungeon. The
// command is passed by reference because it carries the current step from one call to the next.
int world_map_events(int16_t case_number, EventCommand& command);          // map 0
int home_town_events(int16_t case_number, EventCommand& command);          // map 1
int magicians_town_events(int16_t case_number, EventCommand& command);     // map 2
int slayer_town_events(int16_t case_number, EventCommand& command);        // map 3
int castle_town_events(int16_t case_number, EventCommand& command);        // map 4
int hermit_house_events(int16_t case_number, EventCommand& command);       // map 5
int temple_town_events(int16_t case_number, EventCommand& command);        // map 6
int gate_cave_events(int16_t case_number, EventCommand& command);          // map 7
// Its guardian's number, 52, is the flag the magicians' town reads to praise the mirror.
int north_cave_events(int16_t case_number, EventCommand& command);         // map 8
int west_cave_events(int16_t case_number, EventCommand& command);          // map 9
int snowy_mountain_events(int16_t case_number, EventCommand& command);     // map 10
int treasury_maze_events(int16_t case_number, EventCommand& command);      // map 11
int volcano_events(int16_t case_number, EventCommand& command);            // map 12
int god_castle_events(int16_t case_number, EventCommand& command);         // map 13
int fortress_gate_events(int16_t case_number, EventCommand& command);      // map 14
int fortress_passage_events(int16_t case_number, EventCommand& command);   // map 15
int fortress_tower_events(int16_t case_number, EventCommand& command);     // map 16
int southern_fortress_events(int16_t case_number, EventCommand& command);  // map 17
int ending_events(int16_t case_number, EventCommand& command);             // map 18
// Unlike the town handlers, it deals with negative cases before its switch, then looks up seals
// and guardians in a table.
int secret_dungeon_events(int16_t case_number, EventCommand& command);     // map 19
