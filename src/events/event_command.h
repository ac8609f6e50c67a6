// The one record every event command passes through.
#pragma once

#include <cstdint>

constexpr int message_line_capacity = 31;  // 30 bytes of Shift-JIS and the terminator

enum class CommandType : int16_t { End = 0, Message = 1, MoveObjects = 2, Choice = 3, Warp = 5, Battle = 6, Pause = 7, Save = 8 };

struct EventCommand {
    int16_t next_case;
    char line1[message_line_capacity];
    char line2[message_line_capacity];
    char line3[message_line_capacity];
    int16_t face1;
    int16_t face2;
    int16_t face3;
    int16_t step;
    int16_t timer;
    CommandType type;
    int16_t battle_group;
    uint8_t active;
    uint8_t choice;
    uint8_t text_dirty;
    uint8_t silent;
};

extern EventCommand event_command;

void clear_command();
