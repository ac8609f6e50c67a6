// The one record every event command passes through, and the runner that plays it over several frames.
#pragma once

#include <cstdint>

constexpr int message_line_capacity = 31;  // 30 bytes of Shift-JIS and the terminator

enum class CommandType : int16_t { End = 0, Message = 1, MoveObjects = 2, Choice = 3, Warp = 5, Battle = 6, Pause = 7, Save = 8 };

enum ChoiceAnswer : uint8_t { NoChoice = 0, ChoiceYes = 1, ChoiceNo = 2 };

struct EventCommand {
    int16_t next_case;
    char line1[message_line_capacity];
    char line2[message_line_capacity];
    char line3[message_line_capacity];
    int16_t face1;
    int16_t face2;
    int16_t face3;
    int16_t step;
    int16_t timer;  // frames of the current command
    CommandType type;
    int16_t battle_group;
    uint8_t active;
    uint8_t choice;
    uint8_t text_dirty;
    uint8_t silent;  // no window and no faces; the field shows the warp transition
};

// A command as a script writes it: one row of the script's table.
struct CommandEntry {
    int16_t group;  // the enemy group of a Battle row
    const char* line1;
    const char* line2;
    const char* line3;
    int16_t face1, face2, face3;
    CommandType type;
};

extern EventCommand event_command;

void clear_command();
void fill_command(EventCommand& command, const CommandEntry& entry);
void call_event_handler();
void event_start_frame();
void event_wait_frame();
void open_save_point();
